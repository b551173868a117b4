#include "copy_check.h"

#include "gui/folder_listing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

bool sameLinkTarget(const std::string& copy, const std::string& original, off_t size) {
    // One byte more than the status tells shows a target that is longer than that.
    std::string copyTarget(static_cast<std::size_t>(size) + 1, '\0');
    std::string originalTarget(copyTarget.size(), '\0');
    const ssize_t copyLength = ::readlink(copy.c_str(), copyTarget.data(), copyTarget.size());
    const ssize_t originalLength =
        ::readlink(original.c_str(), originalTarget.data(), originalTarget.size());
    return copyLength >= 0 && copyLength == originalLength && copyLength == size &&
           copyTarget == originalTarget;
}

bool holdsEntry(const std::string& copy, const std::string& original) {
    struct stat copyStatus {};
    struct stat originalStatus {};
    if (::lstat(original.c_str(), &originalStatus) != 0 ||
        ::lstat(copy.c_str(), &copyStatus) != 0 ||
        (copyStatus.st_mode & S_IFMT) != (originalStatus.st_mode & S_IFMT)) {
        return false;
    }
    if (S_ISREG(originalStatus.st_mode)) {
        return copyStatus.st_size == originalStatus.st_size;
    }
    if (S_ISLNK(originalStatus.st_mode)) {
        return copyStatus.st_size == originalStatus.st_size &&
               sameLinkTarget(copy, original, originalStatus.st_size);
    }
    if (!S_ISDIR(originalStatus.st_mode)) {
        return false;
    }
    std::vector<gui::FolderListing::Entry> entries;
    if (gui::FolderListing::readWithSystem(original, entries) != 0) {
        return false;
    }
    for (const gui::FolderListing::Entry& entry : entries) {
        if (!holdsEntry(copy + '/' + entry.name, original + '/' + entry.name)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool holdsCopyOf(const std::string& copy, const std::string& original) {
    return holdsEntry(copy, original);
}
