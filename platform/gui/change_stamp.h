#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>

namespace gui {

// Which entry of the file system a status describes, and when that status last changed. The change
// time is the clock's at the change and cannot be set, so an entry whose stamp is the same later
// has not been changed since, provided its change time was already past when the stamp was taken
// (changesWouldShow). Its contents are not in it: rewriting a file changes its change time.
struct EntryStamp {
    bool operator==(const EntryStamp&) const = default;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    static EntryStamp of(const struct stat& status) {
        return {.device = status.st_dev,
                .inode = status.st_ino,
                .changedSeconds = status.st_ctim.tv_sec,
                .changedNanoseconds = status.st_ctim.tv_nsec};
    }

    bool sameEntry(const EntryStamp& other) const {
        return device == other.device && inode == other.inode;
    }
};

// Whether a change made from now on would show in a time stamp that reads `changed`: the file
// system stamps a change with the clock's time at its step, so one made in the step of `now` may
// carry the stamp there already. A stamp without nanoseconds comes from a file system that keeps
// whole seconds (two for some), which is waited out the same way. `now` is read from
// CLOCK_REALTIME_COARSE before the stamp.
bool changesWouldShow(const timespec& changed, const timespec& now);

} // namespace gui
