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
constexpr OSErr noErr = 0;
constexpr OSErr unimpErr = -4; // the stand-in has no body for this request (an option, a mode)
constexpr OSErr ioErr = -36;   // any other file-system failure
// A name the file system refuses: empty, ".", "..", invalid text, too long.
constexpr OSErr bdNamErr = -37;
constexpr OSErr eofErr = -39; // a read reached the end of the file
constexpr OSErr posErr = -40; // a read positioned before the start of the file
constexpr OSErr fnfErr = -43; // no object at that place
// An object of that name already exists and replacing it was not asked for.
constexpr OSErr dupFNErr = -48;
constexpr OSErr paramErr = -50;            // a missing or malformed argument
constexpr OSErr rfNumErr = -51;            // an unknown or closed fork reference
constexpr OSErr dirNFErr = -120;           // the destination is not a folder
constexpr OSErr notAFileErr = -1302;       // a fork of a folder, pipe or device was asked for
constexpr OSErr errFSForkNotFound = -1409; // a fork other than the data fork was asked for
