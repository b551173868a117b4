// The basic suite, handed to the plug-in in every message: every other suite is
// acquired and released through it by name and version, and the host's block
// allocator is reached through it too.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SPBasicSuite {
    /* Hands out the suite `name` at exactly `version` in *suite. 0, or 'NFND' when the host has
       no such suite or not at that version (*suite untouched). Every successful acquire must be
       balanced by a release; the host counts them. */
    ASErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    /* Gives back one acquisition. 'PARM' when nothing of that name and version is held. */
    ASErr (*ReleaseSuite)(const char* name, int32_t version);
    /* Host block allocator: *block gets `size` bytes, or '!MEM' and *block = NULL.
       Tests may make it fail on demand. */
    ASErr (*AllocateBlock)(size_t size, void** block);
    /* Frees a block from AllocateBlock; NULL is accepted; 'PARM' for a pointer the host did not
       hand out. */
    ASErr (*FreeBlock)(void* block);
} SPBasicSuite;

#ifdef __cplusplus
}
#endif
