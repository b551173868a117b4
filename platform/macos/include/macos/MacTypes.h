// The Mac's basic scalar types and the result codes shared by the File Manager, Core
// Foundation and Launch Services stand-ins. Sizes are those of the 32-bit Mac target.
#pragma once

#include <stdint.h>

typedef uint8_t UInt8;
typedef int8_t SInt8;
typedef uint16_t UInt16;
typedef int16_t SInt16;
typedef uint32_t UInt32;
typedef int32_t SInt32;
typedef int64_t SInt64;
typedef uint8_t Boolean;

typedef SInt16 OSErr;    // File Manager results
typedef SInt32 OSStatus; // results of the newer calls (object copy and move, Launch Services)
typedef UInt32 OptionBits;
typedef UInt16 UniChar; // one UTF-16 code unit
typedef UInt32 UniCharCount;
typedef UInt32 ByteCount;

// Result codes. 0 is success; callers tell dupFNErr and eofErr apart from every other code.
enum {
    noErr = 0,
    unimpErr = -4,       // the stand-in has no body for this request (an option, a mode)
    ioErr = -36,         // any other file-system failure
    bdNamErr = -37,      // a name the file system refuses: empty, ".", "..", invalid text, too long
    eofErr = -39,        // a read reached the end of the file
    fnfErr = -43,        // no object at that place
    dupFNErr = -48,      // an object of that name already exists and replacing was not asked for
    paramErr = -50,      // a missing or malformed argument
    rfNumErr = -51,      // an unknown or closed fork reference
    dirNFErr = -120,     // the destination is not a folder
    notAFileErr = -1302, // a fork of a folder was asked for
    errFSForkNotFound = -1409 // a fork other than the data fork was asked for
};
