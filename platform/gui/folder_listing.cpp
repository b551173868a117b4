#include "gui/folder_listing.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>

namespace gui {

namespace {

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
        const int watch = ::inotify_add_watch(queue_, folder.c_str(), kEntryChanges);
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

// The entries in byte order of their names, without "." and "..". Nothing there, or no folder,
// lists as empty.
int readEntries(const std::string& folder, std::vector<FolderListing::Entry>& entries) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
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
    std::ranges::sort(entries, {}, &FolderListing::Entry::name);
    return error;
}

} // namespace

FolderListing::FolderListing(std::string folder) : folder_(std::move(folder)) {}

FolderListing::~FolderListing() {
    ChangeWatcher::instance().unwatch(watch_);
}

bool FolderListing::unchanged() const {
    return listed_ && watch_ >= 0 && ChangeWatcher::instance().changes(watch_) == changesSeen_;
}

int FolderListing::refresh() {
    if (unchanged()) {
        return 0;
    }
    // The watch is set before the folder is read, so a change made while it is read is reported.
    ChangeWatcher& watcher = ChangeWatcher::instance();
    const int previous = watch_;
    watch_ = watcher.watch(folder_);
    watcher.unwatch(previous);
    changesSeen_ = watch_ >= 0 ? watcher.changes(watch_).value_or(0) : 0;

    ++serial_;
    entries_.clear();
    error_ = readEntries(folder_, entries_);
    listed_ = error_ == 0;
    if (!listed_) {
        entries_.clear();
    }
    return error_;
}

} // namespace gui
