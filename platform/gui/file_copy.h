#pragma once

#include "gui/change_stamp.h"

#include <cstdint>
#include <string>

namespace gui {

// What one copy of a file read and what it wrote.
struct FileCopyStamps {
    // Of the source as it was read: the open file, or the link, stamped before its contents.
    EntryStamp source;
    // Whether a later change of the source shows in that stamp (changesWouldShow); where it does
    // not, only its contents can tell.
    bool sourceSettled = false;
    // Of the copy, once it had its name.
    EntryStamp copy;
    // Whether the source was a symbolic link, copied as one.
    bool link = false;
};

// Copies the file at `from` into the open folder `folder` (a descriptor, O_PATH will do) under
// `name`, which names the copy itself. A symbolic link is copied as a link with the same target
// text, never followed; anything else that is not a plain file is not copied; `likelyPlain` says
// the source was listed as a plain file, which saves looking it up first. The copy is
// written without a name, or under a temporary name where the file system cannot do that, in that
// folder, and given its name only once it is whole, replacing in one step what stood there: a copy
// that fails leaves nothing behind, and a file that stood there stays as it was. Every name is
// looked up in the open folder itself and no link is followed there, so that the copy lands in
// that folder whatever becomes of its path, and however long that path is. Answers 0, or the
// system's error code; `stamps`, when given, are set on success.
int copyFileIntoFolder(const std::string& from, bool likelyPlain, int folder,
                       const std::string& name, FileCopyStamps* stamps);

// Moves `size` bytes, or fewer if the file ends before, from the open file `from` at its offset
// into the open file `to`: the step of a copy that meets a full disk or a failing drive. Answers 0,
// or the error code of the read or write that failed.
using ContentsCopy = int (*)(int from, int to, std::uint64_t size);

// The system's contents copy. A test puts its own in place with setContentsCopy to make those
// faults happen; nullptr puts the system's back. Answers the one that was in use.
int copyContentsWithSystem(int from, int to, std::uint64_t size);
ContentsCopy setContentsCopy(ContentsCopy copy);

} // namespace gui
