// Host error codes. 0 is success; the others are four-character codes, built from their four
// characters so that no multi-character literal (whose value is implementation-defined) is
// needed. C++ spells them as constexpr constants and builds further codes with FourCC("abcd");
// C has macros of the same names and values, and SDK_FOUR_CHAR_CODE('a', 'b', 'c', 'd').
#pragma once

#include "sdk/Types.h"

// An integer constant expression in both languages, usable in case labels.
#define SDK_FOUR_CHAR_CODE(a, b, c, d)                                                             \
    ((ASErr)(((uint32_t)(unsigned char)(a) << 24) | ((uint32_t)(unsigned char)(b) << 16) |         \
             ((uint32_t)(unsigned char)(c) << 8) | (uint32_t)(unsigned char)(d)))

#ifdef __cplusplus
constexpr ASErr FourCC(const char (&code)[5]) {
    return SDK_FOUR_CHAR_CODE(code[0], code[1], code[2], code[3]);
}

constexpr ASErr kNoErr = 0;
// A NULL, out-of-range or otherwise bad argument, or an unknown or stale handle.
constexpr ASErr kBadParameterErr = FourCC("PARM");
// An allocation failed.
constexpr ASErr kOutOfMemoryErr = FourCC("!MEM");
// A caller and selector pair that the plug-in does not answer.
constexpr ASErr kUnhandledMsgErr = FourCC("!MSG");
// Something that must exist does not, or the host could not carry out what it was asked.
constexpr ASErr kCantHappenErr = FourCC("CANT");
// The user cancelled.
constexpr ASErr kCanceledErr = FourCC("STOP");
// A name looked up is not there.
constexpr ASErr kNotFoundErr = FourCC("NFND");

// The Mac OS file-system result that callers tell apart.
constexpr ASErr kFSDuplicateNameErr = -48;
#else
#define kNoErr ((ASErr)0)
#define kBadParameterErr SDK_FOUR_CHAR_CODE('P', 'A', 'R', 'M')
#define kOutOfMemoryErr SDK_FOUR_CHAR_CODE('!', 'M', 'E', 'M')
#define kUnhandledMsgErr SDK_FOUR_CHAR_CODE('!', 'M', 'S', 'G')
#define kCantHappenErr SDK_FOUR_CHAR_CODE('C', 'A', 'N', 'T')
#define kCanceledErr SDK_FOUR_CHAR_CODE('S', 'T', 'O', 'P')
#define kNotFoundErr SDK_FOUR_CHAR_CODE('N', 'F', 'N', 'D')

#define kFSDuplicateNameErr ((ASErr)-48)
#endif
