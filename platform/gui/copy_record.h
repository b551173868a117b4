#pragma once

#include "gui/change_stamp.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace gui {

struct CopiedFolder;

// One entry that a copy put into a folder it made, under the entry's name (the file system's
// bytes).
struct CopiedEntry {
    enum class Kind { File, Link, Folder };
    Kind kind = Kind::File;
    // A file or link: the source as it was read, and whether a later change of it shows in that
    // stamp (see FileCopyStamps).
    EntryStamp source;
    bool sourceSettled = false;
    // The entry written: a file or link once it had its name, a folder as it was made.
    EntryStamp copy;
    // A folder: what was copied into it.
    std::shared_ptr<const CopiedFolder> folder;
};

// What a copy made and wrote into one folder, by name; a name copied twice keeps the later copy.
struct CopiedFolder {
    EntryStamp self;
    std::unordered_map<std::string, CopiedEntry> entries;
};

} // namespace gui
