// The File Manager calls the plug-in makes: object references, copy and move of a file or a
// whole folder, folder creation and reading a file's data fork. Paths on this system are UTF-8;
// names given as UTF-16 are converted. A name argument is always one path component: a "/" in it
// becomes ":" (as the Mac file system shows it), and an empty name, "." or ".." is refused with
// bdNamErr, so no name can reach outside the folder it is given with.
#pragma once

#include "macos/CoreFoundation.h"
#include "macos/MacTypes.h"

#include <string>

namespace macos {
class FSRefAccess;
}

// A reference to a file or folder that existed when the reference was made. Opaque: only the
// File Manager calls look inside. A default-constructed reference names nothing (paramErr).
struct FSRef {
private:
    std::string fPath; // absolute, symbolic links resolved
    friend class macos::FSRefAccess;
};

struct HFSUniStr255 {
    UInt16 length;
    UniChar unicode[255];
};

struct FSCatalogInfo; // catalogue information is never read or written here
struct FSSpec;
typedef UInt32 FSCatalogInfoBitmap;
typedef SInt16 FSIORefNum;

enum : FSCatalogInfoBitmap { kFSCatInfoNone = 0 };

enum : OptionBits {
    kFSFileOperationDefaultOptions = 0,
    kFSFileOperationOverwrite = 1 // replace an object of the same name in the destination
};

enum : SInt8 { fsCurPerm = 0, fsRdPerm = 1, fsWrPerm = 2, fsRdWrPerm = 3 };
enum : UInt16 { fsAtMark = 0, fsFromStart = 1, fsFromLEOF = 2, fsFromMark = 3 };

// *ref for the object at the 0-terminated UTF-8 `path` (relative paths start at the current
// folder); *isDirectory, when asked for, tells whether it is a folder. fnfErr when nothing is
// there (an empty path included), paramErr for NULL arguments.
OSStatus FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);

// Copies (moves) the file or folder `source` into the folder `destDir`, under `destName` or,
// when that is NULL, under its own name. With option 0 an object already at the target name
// gives dupFNErr and nothing changes; kFSFileOperationOverwrite replaces it (a copy is made
// beside it first, so a failed copy leaves the old object). Moving into the object's own folder
// under a new name renames it in place. *target, when asked for, refers to the new object.
// fnfErr: source or destination missing; dirNFErr: the destination is not a folder; paramErr:
// NULL references, or a folder copied or moved into itself; unimpErr: other option bits;
// bdNamErr: a refused name; ioErr: other failures.
OSStatus FSCopyObjectSync(const FSRef* source, const FSRef* destDir, CFStringRef destName,
                          FSRef* target, OptionBits options);
OSStatus FSMoveObjectSync(const FSRef* source, const FSRef* destDir, CFStringRef destName,
                          FSRef* target, OptionBits options);

// Makes the folder `name` (nameLength UTF-16 units) in `parentRef`. dupFNErr when a file or
// folder of that name exists there; fnfErr when the parent is missing; bdNamErr for a refused
// name. Catalogue information, an FSSpec and a folder ID are not supported: asking for any
// gives unimpErr. *newRef, when asked for, refers to the new folder.
OSErr FSCreateDirectoryUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                               FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo,
                               FSRef* newRef, FSSpec* newSpec, UInt32* newDirID);

// The name of the data fork (empty, as on the Mac).
OSErr FSGetDataForkName(HFSUniStr255* dataForkName);
// Opens the data fork of the file `ref` for reading; the mark starts at 0. Only read
// permission (fsRdPerm or fsCurPerm) is supported: others give unimpErr. notAFileErr for
// anything but a regular file (a folder, a pipe, a device), answered at once; errFSForkNotFound
// for another fork's name, fnfErr when the file is gone.
OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName,
                 SInt8 permissions, FSIORefNum* forkRefNum);
// Reads up to `requestCount` bytes from the position given by `positionMode` (fsAtMark ignores
// the offset) and moves the mark past them. *actualCount, when asked for, is the number read:
// when the file ends first the bytes that were there are delivered and the result is eofErr.
// rfNumErr for an unknown reference.
OSErr FSReadFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
                 ByteCount requestCount, void* buffer, ByteCount* actualCount);
// Closes the fork; its reference is unknown afterwards (rfNumErr).
OSErr FSCloseFork(FSIORefNum forkRefNum);
