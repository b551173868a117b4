/*
 * Walks the original folder and the copy side by side through folder descriptors, checking each
 * original entry against the record the copy kept in CopiedFolder. holdsCopyOf opens both roots
 * and hands them to holdsFolder, which lists the original's names and calls holdsEntry for each.
 * holdsEntry compares kinds and stamps, then descends through holdsSubFolder or compares contents
 * with sameBytes or sameLinkTarget. Descriptor closes each descriptor opened along the way, and
 * the first mismatch or failed call ends the walk with false.
 */
#include "copy_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

using gui::CopiedEntry;
using gui::CopiedFolder;
using gui::EntryStamp;

namespace {

// An open descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

// The names in the open folder; false when it cannot be listed to its end.
bool namesIn(int folder, std::vector<std::string>& names) {
    // A second descriptor to the same folder is opened because fdopendir takes over the one it is
    // given and closedir closes it, so the caller's folder descriptor stays open.
    const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (dir == nullptr) {
        if (own >= 0) {
            ::close(own);
        }
        return false;
    }
    bool complete = true;
    for (;;) {
        // errno is cleared before each readdir because a null return means either the end or an
        // error, and only errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            complete = errno == 0;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    return complete;
}

// Reads `size` bytes, fewer only where the file ends; -1 on an error.
ssize_t readUpTo(int file, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(file, into + got, size - got);
        // A read interrupted by a signal is retried instead of being reported as an error.
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return -1;
        }
        // Zero means end of file, so the count returned falls short of size only there.
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return static_cast<ssize_t>(got);
}

// Compares two same-named files chunk by chunk; a failed open, a read error or any difference in
// length or bytes gives false.
bool sameBytes(int copy, int original, const std::string& name) {
    // O_NOFOLLOW makes the open fail when the name is a link, so no bytes are ever read through
    // one.
    const Descriptor copyFile(::openat(copy, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const Descriptor originalFile(
        ::openat(original, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!copyFile.isOpen() || !originalFile.isOpen()) {
        return false;
    }
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> copyBytes(kChunk);
    std::vector<char> originalBytes(kChunk);
    for (;;) {
        const ssize_t copyLength = readUpTo(copyFile.get(), copyBytes.data(), kChunk);
        const ssize_t originalLength = readUpTo(originalFile.get(), originalBytes.data(), kChunk);
        // copyLength is tested below zero before memcmp uses it as a count; an original read error
        // gives -1, which cannot equal a non-negative copy length.
        if (copyLength < 0 || copyLength != originalLength ||
            std::memcmp(copyBytes.data(), originalBytes.data(),
                        static_cast<std::size_t>(copyLength)) != 0) {
            return false;
        }
        // A short chunk means both files ended at the same point: a 100000-byte file gives 65536
        // bytes, then 34464, which ends the loop. A file of exactly 65536 bytes ends on an empty
        // second chunk.
        if (static_cast<std::size_t>(copyLength) < kChunk) {
            return true;
        }
    }
}

bool sameLinkTarget(int copy, int original, const std::string& name, off_t size) {
    // One byte more than the status tells shows a target that is longer than that.
    std::string copyTarget(static_cast<std::size_t>(size) + 1, '\0');
    std::string originalTarget(copyTarget.size(), '\0');
    const ssize_t copyLength =
        ::readlinkat(copy, name.c_str(), copyTarget.data(), copyTarget.size());
    const ssize_t originalLength =
        ::readlinkat(original, name.c_str(), originalTarget.data(), originalTarget.size());
    // With size 5, a target of six bytes or more fills all six bytes of the buffer and fails
    // copyLength == size.
    return copyLength >= 0 && copyLength == originalLength && copyLength == size &&
           copyTarget == originalTarget;
}

// Declared ahead because holdsSubFolder calls it and it reaches holdsSubFolder again through
// holdsEntry.
bool holdsFolder(int copy, int original, const CopiedFolder& copied);

// The copy's folder and the original's, opened without following a link; the copy's must be the
// one that was made.
bool holdsSubFolder(int copy, int original, const std::string& name, const CopiedEntry& entry) {
    // O_PATH is enough for the copy's folder: it is only passed to fstat and used as the base for
    // the *at calls, never listed.
    const Descriptor copyFolder(
        ::openat(copy, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const Descriptor originalFolder(
        ::openat(original, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat copyStatus {};
    // fstat on the opened descriptor shows that the folder reached is the one the copy made, not
    // just whatever now has that name.
    return copyFolder.isOpen() && originalFolder.isOpen() && entry.folder &&
           ::fstat(copyFolder.get(), &copyStatus) == 0 &&
           EntryStamp::of(copyStatus).sameEntry(entry.copy) &&
           holdsFolder(copyFolder.get(), originalFolder.get(), *entry.folder);
}

// Stats both entries without following links and requires the same file type, then applies the
// check for the kind the copy recorded.
bool holdsEntry(int copy, int original, const std::string& name, const CopiedEntry& entry) {
    struct stat copyStatus {};
    struct stat originalStatus {};
    if (::fstatat(original, name.c_str(), &originalStatus, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(copy, name.c_str(), &copyStatus, AT_SYMLINK_NOFOLLOW) != 0 ||
        (copyStatus.st_mode & S_IFMT) != (originalStatus.st_mode & S_IFMT)) {
        return false;
    }
    switch (entry.kind) {
    case CopiedEntry::Kind::Folder:
        // For a folder only the copy's stamp is matched; the original's contents are checked by
        // the recursion.
        return S_ISDIR(originalStatus.st_mode) &&
               EntryStamp::of(copyStatus).sameEntry(entry.copy) &&
               holdsSubFolder(copy, original, name, entry);
    case CopiedEntry::Kind::Link:
        return S_ISLNK(originalStatus.st_mode) && EntryStamp::of(originalStatus) == entry.source &&
               EntryStamp::of(copyStatus).sameEntry(entry.copy) &&
               copyStatus.st_size == originalStatus.st_size &&
               sameLinkTarget(copy, original, name, originalStatus.st_size);
    case CopiedEntry::Kind::File:
        // A file's copy stamp must match in full with ==, while folders and links need only
        // sameEntry; the bytes are read only when sourceSettled is not set.
        return S_ISREG(originalStatus.st_mode) && EntryStamp::of(originalStatus) == entry.source &&
               EntryStamp::of(copyStatus) == entry.copy &&
               copyStatus.st_size == originalStatus.st_size &&
               (entry.sourceSettled || sameBytes(copy, original, name));
    }
    return false;
}

// Only names listed in the original are checked, each needing a record in copied.entries. Extra
// entries in the copy are never looked at, and an empty original folder passes.
bool holdsFolder(int copy, int original, const CopiedFolder& copied) {
    std::vector<std::string> names;
    if (!namesIn(original, names)) {
        return false;
    }
    for (const std::string& name : names) {
        const auto found = copied.entries.find(name);
        if (found == copied.entries.end() || !holdsEntry(copy, original, name, found->second)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool holdsCopyOf(const gui::FolderItem& copy, const gui::FolderItem& original) {
    const std::shared_ptr<const CopiedFolder> copied = copy.copied();
    // Without the record of what the copy made there is nothing to compare against.
    if (!copied) {
        return false;
    }
    // The original as the copy found it: through a link that stands at its own path.
    const Descriptor originalFolder(
        ::open(original.nativePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The copy's root is opened with O_NOFOLLOW and matched against copied->self, so a link placed
    // at its path fails.
    const Descriptor copyFolder(
        ::open(copy.nativePath().c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat copyStatus {};
    return originalFolder.isOpen() && copyFolder.isOpen() &&
           ::fstat(copyFolder.get(), &copyStatus) == 0 &&
           EntryStamp::of(copyStatus).sameEntry(copied->self) &&
           holdsFolder(copyFolder.get(), originalFolder.get(), *copied);
}
