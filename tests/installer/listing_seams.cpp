#include "listing_seams.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

int refuseWatch(int /*queue*/, const std::string& /*folder*/, std::uint32_t /*changes*/) {
    errno = ENOSPC;
    return -1;
}

} // namespace

NoChangeWatching::NoChangeWatching() : previous_(gui::FolderListing::setStartWatch(&refuseWatch)) {}

NoChangeWatching::~NoChangeWatching() {
    gui::FolderListing::setStartWatch(previous_);
}

ListingCount::ListingCount() : previous_(gui::FolderListing::setRead(&read)) {
    listings_ = 0;
}

ListingCount::~ListingCount() {
    gui::FolderListing::setRead(previous_);
}

int ListingCount::read(const std::string& folder, std::vector<gui::FolderListing::Entry>& entries) {
    ++listings_;
    return gui::FolderListing::readWithSystem(folder, entries);
}

void dateFoldersBack(const QString& root) {
    // 2001-09-09, with nanoseconds, as a file system that keeps them would stamp it.
    const timespec past[2] = {{.tv_sec = 1000000000, .tv_nsec = 1},
                              {.tv_sec = 1000000000, .tv_nsec = 1}};
    const std::filesystem::path top(QFile::encodeName(root).toStdString());
    ASSERT_EQ(::utimensat(AT_FDCWD, top.c_str(), past, AT_SYMLINK_NOFOLLOW), 0) << top;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), past, AT_SYMLINK_NOFOLLOW), 0)
                << entry.path();
        }
    }
}
