#include "gui/folder_listing.h"

#include "gui/change_stamp.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <deque>
#include <optional>
#include <unordered_map>

namespace gui {

namespace {

FolderListing::Read gRead = &FolderListing::readWithSystem;
FolderListing::StartWatch gStartWatch = &FolderListing::startWatchWithSystem;

// What changes a folder's entries: an entry made, removed or moved in or out, or the folder itself
// removed or moved away from its path.
constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The kernel's change reports for every listed folder, read from one inotify queue. A folder that
// cannot be watched is simply listed again on every use.
class ChangeWatcher {
public:
    static ChangeWatcher& instance() {
        static ChangeWatcher watcher;
        return watcher;
    }

    ~ChangeWatcher() {
        if (queue_ >= 0) {
            ::close(queue_);
        }
    }
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    // Starts watching the folder, or joins the watch already set on it; -1 when it cannot be
    // watched.
    int watch(const std::string& folder) {
        if (queue_ < 0) {
            return -1;
        }
        const int watch = gStartWatch(queue_, folder, kEntryChanges);
        if (watch < 0) {
            return -1;
        }
        Watch& entry = watches_[watch];
        if (entry.ended) {
            entry = Watch{.changes = entry.changes + 1, .holders = entry.holders};
        }
        ++entry.holders;
        return watch;
    }

    // A watch nobody holds is kept for a while: removing one costs the kernel more than the
    // listing it guards, and a folder copied once is often listed again soon.
    void unwatch(int watch) {
        const auto found = watches_.find(watch);
        if (found == watches_.end() || --found->second.holders > 0) {
            return;
        }
        idle_.push_back(watch);
        while (idle_.size() > kIdleWatches) {
            const int oldest = idle_.front();
            idle_.pop_front();
            const auto old = watches_.find(oldest);
            if (old != watches_.end() && old->second.holders == 0) {
                if (!old->second.ended) {
                    ::inotify_rm_watch(queue_, oldest);
                }
                watches_.erase(old);
            }
        }
    }

    // The number of changes reported for the watch so far, after taking in what the kernel has
    // queued; nothing once the watch has ended, since nothing further would be reported.
    std::optional<std::uint64_t> changes(int watch) {
        readQueue();
        const auto found = watches_.find(watch);
        if (found == watches_.end() || found->second.ended) {
            return std::nullopt;
        }
        return found->second.changes;
    }

private:
    struct Watch {
        std::uint64_t changes = 0;
        int holders = 0;
        bool ended = false;
    };

    ChangeWatcher() : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

    void readQueue() {
        if (queue_ < 0) {
            return;
        }
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (;;) {
            const ssize_t length = ::read(queue_, buffer, sizeof buffer);
            if (length < 0 && errno == EINTR) {
                continue;
            }
            if (length <= 0) {
                // Anything but an empty queue may have lost reports: count a change everywhere.
                if (length < 0 && errno != EAGAIN) {
                    changedEverywhere();
                }
                return;
            }
            for (ssize_t at = 0; at < length;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                at += static_cast<ssize_t>(sizeof event + event.len);
                take(event);
            }
        }
    }

    void take(const inotify_event& event) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            changedEverywhere();
            return;
        }
        const auto found = watches_.find(event.wd);
        if (found == watches_.end()) {
            return;
        }
        ++found->second.changes;
        if ((event.mask & IN_IGNORED) != 0) {
            found->second.ended = true;
        }
    }

    void changedEverywhere() {
        for (auto& [watch, entry] : watches_) {
            ++entry.changes;
        }
    }

    static constexpr std::size_t kIdleWatches = 256;

    int queue_;
    std::unordered_map<int, Watch> watches_;
    // Watches nobody holds, oldest first; one may have been taken up again since.
    std::deque<int> idle_;
};

// Whether the folder's status change time is later than the clock now: then no change made since
// it was stamped can have left that time, since every change takes the clock's time (as it stood
// before it was set back). The modification time proves nothing of the kind: anyone may set it.
bool changedLaterThanTheClock(const timespec& changed) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return changed.tv_sec > now.tv_sec ||
           (changed.tv_sec == now.tv_sec && changed.tv_nsec > now.tv_nsec);
}

} // namespace

FolderListing::FolderListing(std::string folder) : folder_(std::move(folder)) {}

FolderListing::~FolderListing() {
    ChangeWatcher::instance().unwatch(watch_);
}

bool FolderListing::stampOf(const std::string& folder, Stamp& stamp) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return false;
    }
    stamp = Stamp{.device = status.st_dev,
                  .inode = status.st_ino,
                  .modifiedSeconds = status.st_mtim.tv_sec,
                  .modifiedNanoseconds = status.st_mtim.tv_nsec,
                  .changedSeconds = status.st_ctim.tv_sec,
                  .changedNanoseconds = status.st_ctim.tv_nsec};
    return true;
}

bool FolderListing::unchanged() const {
    // A folder watched or stamped is that of the path only while the path still names it: one of
    // its parents may have been moved or swapped since, which no report on the folder tells.
    Stamp now;
    if (!listed_ || !stampOf(folder_, now) || now.device != stamp_.device ||
        now.inode != stamp_.inode) {
        return false;
    }
    if (watch_ >= 0) {
        return ChangeWatcher::instance().changes(watch_) == changesSeen_;
    }
    return now == stamp_ &&
           (stampTellsChanges_ || changedLaterThanTheClock({.tv_sec = now.changedSeconds,
                                                            .tv_nsec = now.changedNanoseconds}));
}

int FolderListing::refresh() {
    if (unchanged()) {
        return 0;
    }
    // The clock is read, the folder stamped and the watch set before the folder is read, so that a
    // change made while it is read shows; when the path named another folder after the reading
    // than before, nothing learnt here is kept.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    Stamp before;
    const bool found = stampOf(folder_, before);
    ChangeWatcher& watcher = ChangeWatcher::instance();
    const int previous = watch_;
    watch_ = watcher.watch(folder_);
    watcher.unwatch(previous);
    changesSeen_ = watch_ >= 0 ? watcher.changes(watch_).value_or(0) : 0;

    ++serial_;
    entries_.clear();
    error_ = gRead(folder_, entries_);
    std::ranges::sort(entries_, {}, &Entry::name);
    Stamp after;
    listed_ = error_ == 0 && found && stampOf(folder_, after) && after == before;
    stamp_ = before;
    stampTellsChanges_ =
        changesWouldShow({.tv_sec = before.modifiedSeconds, .tv_nsec = before.modifiedNanoseconds},
                         now) ||
        changesWouldShow({.tv_sec = before.changedSeconds, .tv_nsec = before.changedNanoseconds},
                         now);
    if (error_ != 0) {
        entries_.clear();
    }
    return error_;
}

int FolderListing::readWithSystem(const std::string& folder, std::vector<Entry>& entries) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        // Nothing there, or no folder, lists as empty.
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            entries.push_back({entry->d_name, entry->d_type});
        }
    }
    ::closedir(dir);
    return error;
}

int FolderListing::startWatchWithSystem(int queue, const std::string& folder,
                                        std::uint32_t changes) {
    return ::inotify_add_watch(queue, folder.c_str(), changes);
}

FolderListing::Read FolderListing::setRead(Read read) {
    const Read previous = gRead;
    gRead = read != nullptr ? read : &readWithSystem;
    return previous;
}

FolderListing::StartWatch FolderListing::setStartWatch(StartWatch start) {
    const StartWatch previous = gStartWatch;
    gStartWatch = start != nullptr ? start : &startWatchWithSystem;
    return previous;
}

} // namespace gui
