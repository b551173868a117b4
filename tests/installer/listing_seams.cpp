/*
 * Swaps FolderListing's hooks for the length of an object: one makes every change watch fail, the
 * other counts folder reads while still reading the real folder. Each keeps the hook it replaced
 * and puts it back on destruction, so nested objects must end in reverse order. The date helpers
 * stamp every real folder under a root with one fixed time, either in the past or an hour ahead of
 * the clock.
 */
#include "listing_seams.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Fails the way a system call does, returning -1 with errno set to ENOSPC.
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
    // The count starts from zero for each new object.
    listings_ = 0;
}

ListingCount::~ListingCount() {
    gui::FolderListing::setRead(previous_);
}

int ListingCount::read(const std::string& folder, std::vector<gui::FolderListing::Entry>& entries) {
    ++listings_;
    // The read is delegated, so the listings stay the same and only the count changes.
    return gui::FolderListing::readWithSystem(folder, entries);
}

namespace {

void dateFolders(const QString& root, const timespec& time) {
    const timespec times[2] = {time, time};
    const std::filesystem::path top(QFile::encodeName(root).toStdString());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        // Links are skipped, and AT_SYMLINK_NOFOLLOW keeps the call off any link target. Both
        // access and modification times are set.
        if (entry.is_directory() && !entry.is_symlink()) {
            ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), times, AT_SYMLINK_NOFOLLOW), 0)
                << entry.path();
        }
    }
    // The root last, so that its status changed last.
    ASSERT_EQ(::utimensat(AT_FDCWD, top.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << top;
}

} // namespace

void dateFoldersBack(const QString& root) {
    // 2001-09-09, with nanoseconds, as a file system that keeps them would stamp it.
    dateFolders(root, {.tv_sec = 1000000000, .tv_nsec = 1});
}

// The time is one hour past the current clock.
void dateFoldersAhead(const QString& root) {
    timespec now{};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &now), 0);
    dateFolders(root, {.tv_sec = now.tv_sec + 3600, .tv_nsec = now.tv_nsec});
    waitOutTheClockStep();
}

// Waits, pausing 1 ms per try, until the coarse clock passes the fine time read on entry. For
// example, with an entry time of 10.0005 s and a coarse clock still at 10.000 s, it returns once
// the coarse clock steps to 10.004 s.
void waitOutTheClockStep() {
    // Every change made so far carries a time no later than this.
    timespec last{};
    ::clock_gettime(CLOCK_REALTIME, &last);
    for (;;) {
        timespec step{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &step);
        if (step.tv_sec > last.tv_sec ||
            (step.tv_sec == last.tv_sec && step.tv_nsec > last.tv_nsec)) {
            return;
        }
        const timespec pause{.tv_sec = 0, .tv_nsec = 1000000};
        ::nanosleep(&pause, nullptr);
    }
}
