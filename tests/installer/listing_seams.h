#pragma once

#include "gui/folder_listing.h"

#include <QString>

#include <cstdint>

// While it lives, no folder can be watched for changes, as when the user's inotify queues or
// watches are all taken: folder listings must then learn of changes in another way.
class NoChangeWatching {
public:
    NoChangeWatching();
    ~NoChangeWatching();
    NoChangeWatching(const NoChangeWatching&) = delete;
    NoChangeWatching& operator=(const NoChangeWatching&) = delete;

private:
    gui::FolderListing::StartWatch previous_;
};

// Counts the folder listings made while it lives.
class ListingCount {
public:
    ListingCount();
    ~ListingCount();
    ListingCount(const ListingCount&) = delete;
    ListingCount& operator=(const ListingCount&) = delete;

    std::uint64_t listings() const { return listings_; }

private:
    static int read(const std::string& folder, std::vector<gui::FolderListing::Entry>& entries);

    static inline std::uint64_t listings_ = 0;
    gui::FolderListing::Read previous_;
};

// Dates the last change of every folder under the root, the root too, back to a time long past,
// as for a bundle written well before it is installed, not within the clock's current step.
void dateFoldersBack(const QString& root);

// Dates the last change of every folder under the root, the root too, an hour ahead of the clock,
// as for a bundle unpacked from an archive made on a machine whose clock runs ahead; then waits out
// the clock's step, as for such an archive unpacked well before it is installed.
void dateFoldersAhead(const QString& root);

// Returns once the clock has moved past the step of every change made so far, as it has for files
// written well before they are copied: a later change of them then shows in their times. Only the
// clock's own step is waited out, whatever the machine's speed.
void waitOutTheClockStep();
