// Host error codes. 0 is success; the others are four-character codes, built with
// FourCC so that no multi-character literal (implementation-defined) is needed.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
constexpr ASErr FourCC(const char (&code)[5]) {
    return static_cast<ASErr>((static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                              static_cast<uint32_t>(static_cast<unsigned char>(code[3])));
}

constexpr ASErr kNoErr = 0;
constexpr ASErr kBadParameterErr = FourCC("PARM");   // a bad argument or an unknown handle
constexpr ASErr kOutOfMemoryErr = FourCC("!MEM");    // an allocation failed
constexpr ASErr kUnhandledMsgErr = FourCC("!MSG");   // a caller/selector pair nobody answers
constexpr ASErr kCantHappenErr = FourCC("CANT");     // an object that must exist does not
constexpr ASErr kCanceledErr = FourCC("STOP");       // the user cancelled
constexpr ASErr kNotImplementedErr = FourCC("NIMP"); // the host declares the operation but has no body for it yet
constexpr ASErr kNotFoundErr = FourCC("NFND");       // a name looked up is not there

// Mac OS file-system result codes the plug-in tells apart.
constexpr ASErr kFSEndOfFileErr = -39;
constexpr ASErr kFSDuplicateNameErr = -48;
#endif
