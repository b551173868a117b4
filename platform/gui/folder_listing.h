#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gui {

// The entries of one folder, sorted by the bytes of their names, listed once and answered again for
// as long as the folder is unchanged: the kernel reports no change to it, or, where it cannot be
// watched, its times of change say so. This is what lets a copy read a folder's count and entries
// before every entry without listing the whole folder each time, whatever times the folder
// carries. Used on the event-loop thread only.
class FolderListing {
public:
    // An entry's kind is the listing's own (DT_DIR, DT_REG, DT_LNK, ...), or DT_UNKNOWN where the
    // file system does not tell it.
    struct Entry {
        std::string name;
        unsigned char kind;
    };

    explicit FolderListing(std::string folder);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    // Brings the entries up to date, listing the folder again only when it changed since the last
    // listing, or when its path now names another folder. A path that names nothing or no folder
    // lists as empty. Answers 0, or the system's error code when the folder could not be listed to
    // its end; the entries are then empty.
    int refresh();

    const std::vector<Entry>& entries() const { return entries_; }

    // What the last refresh() answered.
    int error() const { return error_; }

    // Counts the listings made: what was learnt from one listing holds while this is unchanged
    // after a refresh().
    std::uint64_t serial() const { return serial_; }

    // Lists the folder's entries, in any order, without "." and "..": answers 0 or the error code
    // of opening or reading it. Starts the kernel's change reports for a folder on an inotify
    // queue: answers the watch, or -1 with errno set, as when the user's inotify watches or queues
    // are all taken. A test puts its own in place to count listings or to take watching away;
    // nullptr puts the system's back. Each answers the one that was in use.
    using Read = int (*)(const std::string& folder, std::vector<Entry>& entries);
    using StartWatch = int (*)(int queue, const std::string& folder, std::uint32_t changes);
    static int readWithSystem(const std::string& folder, std::vector<Entry>& entries);
    static int startWatchWithSystem(int queue, const std::string& folder, std::uint32_t changes);
    static Read setRead(Read read);
    static StartWatch setStartWatch(StartWatch start);

private:
    // What the folder's status tells of it: which folder the path names, and its times of last
    // change. A change of its entries sets both its modification time and its status change time
    // to the clock's; the first can be set to anything afterwards, the second cannot.
    struct Stamp {
        bool operator==(const Stamp&) const = default;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;
    };

    bool unchanged() const;
    static bool stampOf(const std::string& folder, Stamp& stamp);

    std::string folder_;
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
    int error_ = 0;
    int watch_ = -1;
    std::uint64_t changesSeen_ = 0;
    Stamp stamp_;
    // Whether the stamp tells every later change: not when both its times fall within the clock's
    // step at the listing, since a change in that same step would leave the stamp as it is.
    bool stampTellsChanges_ = false;
    bool listed_ = false;
};

} // namespace gui
