// The basic suite, handed to the plug-in in every message (SPMessageData.basic): every other
// suite is acquired and released through it by name and version (SuiteNames.h), and the host's
// block allocator is reached through it too. It may be called from any plug-in call, the
// start-up message included.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SPBasicSuite {
    // Hands out the suite `name` at exactly `version` in *suite: a table of the host's, valid
    // for the run, that the plug-in never writes. 'NFND' when the host has no such suite or not
    // at that version (the host logs the versions it has); 'PARM' for a NULL argument. Every
    // successful acquisition is balanced by a release: the host counts them and logs at quit the
    // suites acquired more often than released.
    ASErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    // Gives back one acquisition of `name` at `version`. 'PARM' when none is held.
    ASErr (*ReleaseSuite)(const char* name, int32_t version);
    // Allocates `size` bytes (a size of 0 gives a block too) into *block, suitably aligned for
    // any type. '!MEM' with *block = NULL when the host has no memory left. The block is the
    // plug-in's until it frees it; blocks still held when the host ends are freed with it.
    ASErr (*AllocateBlock)(size_t size, void** block);
    // Frees a block from AllocateBlock. NULL is accepted and answers 0; 'PARM' for a pointer
    // the host did not hand out or has freed already.
    ASErr (*FreeBlock)(void* block);
} SPBasicSuite;

#ifdef __cplusplus
}
#endif
