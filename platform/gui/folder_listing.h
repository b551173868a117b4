#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gui {

// The entries of one folder, sorted by the bytes of their names, listed once and answered again for
// as long as the kernel reports no change to the folder. This is what lets a copy read a folder's
// count and entries before every entry without listing the whole folder each time. Used on the
// event-loop thread only.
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
    // listing (or when no change can be watched for). A path that names nothing or no folder lists
    // as empty. Answers 0, or the system's error code when the folder could not be listed to its
    // end; the entries are then empty.
    int refresh();

    const std::vector<Entry>& entries() const { return entries_; }

    // What the last refresh() answered.
    int error() const { return error_; }

    // Counts the listings made: what was learnt from one listing holds while this is unchanged
    // after a refresh().
    std::uint64_t serial() const { return serial_; }

private:
    bool unchanged() const;

    std::string folder_;
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
    int error_ = 0;
    int watch_ = -1;
    std::uint64_t changesSeen_ = 0;
    bool listed_ = false;
};

} // namespace gui
