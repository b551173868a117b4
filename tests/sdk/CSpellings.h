// The C spelling of the constants in SeparateSpellings.inc, as tables a C++ test can read.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NamedCode {
    const char* name;
    ASErr value;
} NamedCode;

typedef struct NamedText {
    const char* name;
    const char* value;
} NamedText;

extern const NamedCode kCErrorCodes[];
extern const size_t kCErrorCodeCount;
extern const NamedText kCMessageTexts[];
extern const size_t kCMessageTextCount;

#ifdef __cplusplus
}
#endif
