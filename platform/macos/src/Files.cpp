/*
 * Carries out File Manager calls with std::filesystem and POSIX. An FSRef holds a canonical
 * absolute path that only FSRefAccess reads or sets. Copy and move both go through
 * operateOnObject: a copy, or a move across volumes, is built under a scratch name beside the
 * target and then renamed into place, while a move within one volume is a single rename. Fork
 * calls share one process-wide table from fork number to file descriptor: FSOpenFork fills it,
 * FSReadFork reads through it and FSCloseFork empties it. System errors are turned into OSErr
 * codes by fromErrno.
 */
#include "macos/Files.h"

#include "CFObjects.h"
#include "utf/Conversion.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace macos {

// The only friend of FSRef, so this is the one place the private path is read or set.
class FSRefAccess {
public:
    static const std::string& path(const FSRef& ref) { return ref.fPath; }
    static void set(FSRef& ref, std::string path) { ref.fPath = std::move(path); }
};

} // namespace macos

namespace {

using macos::FSRefAccess;

// The limit is on UTF-8 bytes, not UTF-16 units.
constexpr std::size_t kMaxNameBytes = 255;

// ENOTDIR counts as a missing object because a file in the middle of a path means nothing is
// there. ENOTEMPTY counts as a duplicate because renaming onto a non-empty folder reports it.
OSErr fromErrno(int error) {
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
    case ENOTDIR:
        return fnfErr;
    case EEXIST:
    case ENOTEMPTY:
        return dupFNErr;
    case ENAMETOOLONG:
        return bdNamErr;
    case EINVAL:
        return paramErr;
    default:
        return ioErr;
    }
}

// Only the generic and system categories carry errno values; any other category becomes ioErr.
OSErr fromErrorCode(const std::error_code& error) {
    return error.category() == std::generic_category() || error.category() == std::system_category()
               ? fromErrno(error.value())
               : ioErr;
}

// The path of an object that a reference names and that is still there.
OSStatus pathOf(const FSRef* ref, fs::path& path) {
    if (ref == nullptr || FSRefAccess::path(*ref).empty()) {
        return paramErr;
    }
    path = FSRefAccess::path(*ref);
    std::error_code error;
    // symlink_status is used so that a dangling symbolic link still counts as present. The object
    // named by the reference may have gone since the reference was made.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
        return fnfErr;
    }
    return error ? fromErrorCode(error) : noErr;
}

OSStatus makeRef(const fs::path& path, FSRef* ref) {
    std::error_code error;
    // canonical fails for a missing object (fnfErr) and resolves links, so two references to one
    // object hold the same path.
    const fs::path canonical = fs::canonical(path, error);
    if (error) {
        return fromErrorCode(error);
    }
    // A null ref is allowed; then the call only checks that the object exists.
    if (ref != nullptr) {
        FSRefAccess::set(*ref, canonical.string());
    }
    return noErr;
}

// One path component from UTF-16 units. The name can never leave the folder it is used in: "/"
// becomes ":" as the Mac file system shows it, and "", "." and ".." are refused.
OSStatus componentFromUnits(const UniChar* units, std::size_t count, std::string& name) {
    bool wellFormed = false;
    name = utf::toUtf8(units, count, &wellFormed);
    // An empty name, NULL units or text that utf::toUtf8 reports as ill-formed is refused.
    if (count == 0 || units == nullptr || !wellFormed) {
        return bdNamErr;
    }
    // An embedded NUL would cut the path short at the system call. The size counts UTF-8 bytes, so
    // 128 "é" units (256 bytes) are refused.
    if (name.find('\0') != std::string::npos || name == "." || name == ".." ||
        name.size() > kMaxNameBytes) {
        return bdNamErr;
    }
    // The replacement comes after the "." and ".." checks, so "a/b" becomes the single entry
    // "a:b".
    for (char& c : name) {
        if (c == '/') {
            c = ':';
        }
    }
    return noErr;
}

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Links are not followed, so a link to a folder is not treated as a folder here.
bool isDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// Whether `inner` is `outer` itself or lies somewhere inside it (both canonical).
bool isWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole components: "/a/bc" is not within "/a/b" because "bc" differs from "b",
    // although a string-prefix test would match it.
    auto outerPart = outer.begin();
    auto innerPart = inner.begin();
    for (; outerPart != outer.end(); ++outerPart, ++innerPart) {
        if (innerPart == inner.end() || *innerPart != *outerPart) {
            return false;
        }
    }
    return true;
}

bool sameVolume(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    // When either stat fails the answer is false, and a move then takes the copy path.
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev;
}

// A name in `folder` that nothing uses, for building a copy before it takes its real name.
fs::path scratchPath(const fs::path& folder) {
    // The process ID keeps the names of different processes apart, and the loop skips any name
    // already in use.
    static unsigned counter = 0;
    fs::path candidate;
    do {
        candidate =
            folder / (".mgd-partial-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    } while (isThere(candidate));
    return candidate;
}

OSStatus copyTo(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    if (isDirectory(source)) {
        // Folders are copied recursively, with symbolic links copied as links rather than
        // followed.
        fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
                 error);
    } else {
        fs::copy_file(source, destination, error);
    }
    if (error) {
        // A failed copy leaves nothing behind under the scratch name.
        std::error_code ignored;
        fs::remove_all(destination, ignored);
        return fromErrorCode(error);
    }
    return noErr;
}

// Puts `built` at `target`, replacing what is there when `replace` is set. Folders cannot be
// renamed over a non-empty folder, so whatever stands at the target goes first.
OSStatus putInPlace(const fs::path& built, const fs::path& target, bool replace) {
    std::error_code error;
    // Between two files, rename replaces the target by itself. When either one is a folder, the
    // target is removed first. When replace is false, operateOnObject has already refused an
    // existing target.
    if (replace && isThere(target) && (isDirectory(target) || isDirectory(built))) {
        fs::remove_all(target, error);
        if (error) {
            return fromErrorCode(error);
        }
    }
    fs::rename(built, target, error);
    return error ? fromErrorCode(error) : noErr;
}

OSStatus operateOnObject(bool copy, const FSRef* sourceRef, const FSRef* destDirRef,
                         CFStringRef destName, FSRef* targetRef, OptionBits options) {
    // Any option bit other than overwrite is refused before the disk is touched.
    if ((options & ~static_cast<OptionBits>(kFSFileOperationOverwrite)) != 0) {
        return unimpErr;
    }
    const bool replace = (options & kFSFileOperationOverwrite) != 0;
    fs::path source;
    fs::path destDir;
    if (OSStatus status = pathOf(sourceRef, source); status != noErr) {
        return status;
    }
    if (OSStatus status = pathOf(destDirRef, destDir); status != noErr) {
        return status;
    }
    std::error_code error;
    // is_directory follows links, so a link to a folder is accepted as the destination.
    if (!fs::is_directory(destDir, error)) {
        return dirNFErr;
    }
    // The default name is the source's last component; destName replaces it after
    // componentFromUnits has checked it.
    std::string name = source.filename().string();
    if (destName != nullptr) {
        if (OSStatus status =
                componentFromUnits(destName->units.data(), destName->units.size(), name);
            status != noErr) {
            return status;
        }
    }
    if (name.empty()) {
        return paramErr; // the root has no name to keep
    }
    const fs::path target = destDir / name;
    // Moving /a into /a/b, or into /a itself, is refused.
    if (isDirectory(source) && isWithin(destDir, source)) {
        return paramErr; // a folder cannot go inside itself
    }
    if (isThere(target)) {
        if (!replace) {
            return dupFNErr;
        }
        // For example, an object moved into its own folder under its own name is already where it
        // was asked to go.
        if (fs::equivalent(target, source, error)) {
            return makeRef(source, targetRef); // already the object asked for
        }
        if (isWithin(source, target)) {
            return paramErr; // replacing the target would remove the source with it
        }
    }

    // rename cannot cross volumes, so a move between volumes is done as a copy followed by
    // removing the source. A move within one volume, such as a rename in the same folder, stays a
    // single rename.
    if (copy || !sameVolume(source, destDir)) {
        // Built beside the target under a scratch name first, so a failed copy never costs the
        // object being replaced.
        const fs::path built = scratchPath(destDir);
        if (OSStatus status = copyTo(source, built); status != noErr) {
            return status;
        }
        if (OSStatus status = putInPlace(built, target, replace); status != noErr) {
            // The scratch copy is removed when it cannot take its real name.
            fs::remove_all(built, error);
            return status;
        }
        if (!copy) {
            // The source goes only after the copy is in place; if removing it fails, the copy
            // stays at the target and the error is returned.
            fs::remove_all(source, error);
            if (error) {
                return fromErrorCode(error);
            }
        }
    } else if (OSStatus status = putInPlace(source, target, replace); status != noErr) {
        return status;
    }
    return makeRef(target, targetRef);
}

struct OpenFork {
    int fd;
};

// A function-local static, created on first use and shared by the open, read and close calls.
std::map<FSIORefNum, OpenFork>& openForks() {
    static std::map<FSIORefNum, OpenFork> forks;
    return forks;
}

FSIORefNum nextForkNumber() {
    static FSIORefNum last = 0;
    const auto& forks = openForks();
    do {
        // Numbers run from 1 to INT16_MAX and wrap around, skipping those in use, so 0 and
        // negative numbers are never handed out.
        last = static_cast<FSIORefNum>(last == INT16_MAX ? 1 : last + 1);
    } while (forks.count(last) != 0);
    return last;
}

// Opens a regular file for reading. Nothing else has a data fork: a folder, a pipe or a device
// is refused without waiting on it (opening a pipe that has no writer blocks, and a device may
// never end). A first look spares opening devices at all; the look at what was opened is the
// one that counts, as another object may have taken the name in between.
OSErr openRegularFile(const fs::path& path, int& fd) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return fromErrno(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notAFileErr;
    }
    // O_NONBLOCK keeps the open from hanging if a FIFO has taken the name since the stat;
    // O_CLOEXEC keeps the descriptor out of child processes; O_NOCTTY stops a terminal from
    // becoming the controlling terminal.
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return fromErrno(errno);
    }
    OSErr result = noErr;
    if (fstat(fd, &status) != 0) {
        result = fromErrno(errno);
    } else if (!S_ISREG(status.st_mode)) {
        result = notAFileErr;
    } else if (const int flags = fcntl(fd, F_GETFL);
               flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        result = ioErr;
    }
    // Any failure after the open closes the descriptor, so nothing is left open and fd is -1.
    if (result != noErr) {
        close(fd);
        fd = -1;
    }
    return result;
}

} // namespace

OSStatus FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory) {
    if (path == nullptr || ref == nullptr) {
        return paramErr;
    }
    const fs::path p(reinterpret_cast<const char*>(path));
    // An empty path would resolve to the current folder, so it is reported as missing instead.
    if (p.empty()) {
        return fnfErr;
    }
    FSRef made;
    if (OSStatus status = makeRef(p, &made); status != noErr) {
        return status;
    }
    if (isDirectory != nullptr) {
        std::error_code error;
        *isDirectory = fs::is_directory(FSRefAccess::path(made), error);
    }
    *ref = std::move(made);
    return noErr;
}

OSStatus FSCopyObjectSync(const FSRef* source, const FSRef* destDir, CFStringRef destName,
                          FSRef* target, OptionBits options) {
    return operateOnObject(true, source, destDir, destName, target, options);
}

OSStatus FSMoveObjectSync(const FSRef* source, const FSRef* destDir, CFStringRef destName,
                          FSRef* target, OptionBits options) {
    return operateOnObject(false, source, destDir, destName, target, options);
}

OSErr FSCreateDirectoryUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                               FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo,
                               FSRef* newRef, FSSpec* newSpec, UInt32* newDirID) {
    // Unsupported outputs are refused before anything else is checked.
    if (whichInfo != kFSCatInfoNone || catalogInfo != nullptr || newSpec != nullptr ||
        newDirID != nullptr) {
        return unimpErr;
    }
    // A zero length is refused later as bdNamErr by componentFromUnits.
    if (nameLength > 0 && name == nullptr) {
        return paramErr;
    }
    fs::path parent;
    if (OSStatus status = pathOf(parentRef, parent); status != noErr) {
        return static_cast<OSErr>(status);
    }
    std::error_code error;
    if (!fs::is_directory(parent, error)) {
        return dirNFErr;
    }
    std::string component;
    if (OSStatus status = componentFromUnits(name, nameLength, component); status != noErr) {
        return static_cast<OSErr>(status);
    }
    const fs::path folder = parent / component;
    // Checked first so that an existing file, not only a folder, gives dupFNErr.
    if (isThere(folder)) {
        return dupFNErr;
    }
    if (!fs::create_directory(folder, error)) {
        // create_directory returns false without an error when a folder appeared there in between,
        // which is also a duplicate.
        return error ? fromErrorCode(error) : dupFNErr;
    }
    return static_cast<OSErr>(makeRef(folder, newRef));
}

OSErr FSGetDataForkName(HFSUniStr255* dataForkName) {
    if (dataForkName == nullptr) {
        return paramErr;
    }
    // Only the length is written: the name is empty.
    dataForkName->length = 0;
    return noErr;
}

OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar*, SInt8 permissions,
                 FSIORefNum* forkRefNum) {
    if (forkRefNum == nullptr) {
        return paramErr;
    }
    if (permissions != fsRdPerm && permissions != fsCurPerm) {
        return unimpErr;
    }
    fs::path path;
    if (OSStatus status = pathOf(ref, path); status != noErr) {
        return static_cast<OSErr>(status);
    }
    // Any non-empty name means another fork; its text is not examined.
    if (forkNameLength != 0) {
        return errFSForkNotFound; // only the data fork, whose name is empty, exists here
    }
    int fd = -1;
    if (OSErr status = openRegularFile(path, fd); status != noErr) {
        return status;
    }
    const FSIORefNum number = nextForkNumber();
    // The descriptor stays open under this number until FSCloseFork is called.
    openForks()[number] = OpenFork{fd};
    *forkRefNum = number;
    return noErr;
}

OSErr FSReadFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
                 ByteCount requestCount, void* buffer, ByteCount* actualCount) {
    // Zeroed first, so every early return reports 0 bytes read.
    if (actualCount != nullptr) {
        *actualCount = 0;
    }
    const auto fork = openForks().find(forkRefNum);
    if (fork == openForks().end()) {
        return rfNumErr;
    }
    // A zero count with a NULL buffer is allowed and reads nothing.
    if (requestCount > 0 && buffer == nullptr) {
        return paramErr;
    }
    const int fd = fork->second.fd;
    off_t position = 0;
    // Example: for a 100-byte file, fsFromLEOF with offset -10 gives position 90; a request for 20
    // bytes then delivers 10 and returns eofErr.
    switch (positionMode & 3) { // the higher bits are cache hints
    case fsAtMark:
        position = lseek(fd, 0, SEEK_CUR);
        break;
    case fsFromStart:
        position = positionOffset;
        break;
    case fsFromLEOF:
        position = lseek(fd, 0, SEEK_END) + positionOffset;
        break;
    case fsFromMark:
        position = lseek(fd, 0, SEEK_CUR) + positionOffset;
        break;
    }
    // A position before the start, such as fsFromMark with -5 at mark 3, is refused without moving
    // the mark.
    if (position < 0) {
        return posErr;
    }
    // Seeking sets the mark. A position past the end is accepted, and the read then finds no bytes
    // (eofErr).
    if (lseek(fd, position, SEEK_SET) < 0) {
        return ioErr;
    }
    ByteCount total = 0;
    auto* bytes = static_cast<char*>(buffer);
    // read may deliver fewer bytes than asked, so the loop repeats until the request is met. EINTR
    // is retried, and 0 means the end of the file.
    while (total < requestCount) {
        const ssize_t got = read(fd, bytes + total, requestCount - total);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (actualCount != nullptr) {
                *actualCount = total;
            }
            return ioErr;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<ByteCount>(got);
    }
    if (actualCount != nullptr) {
        *actualCount = total;
    }
    // A short read still delivers its bytes, but the result is eofErr.
    return total < requestCount ? eofErr : noErr;
}

OSErr FSCloseFork(FSIORefNum forkRefNum) {
    const auto fork = openForks().find(forkRefNum);
    if (fork == openForks().end()) {
        return rfNumErr;
    }
    const int result = close(fork->second.fd);
    // The entry is erased even when close fails, so the number is unknown afterwards in either
    // case.
    openForks().erase(fork);
    return result == 0 ? noErr : ioErr;
}
