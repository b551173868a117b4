#pragma once

#include <cstdint>
#include <string>

namespace gui {

// Copies the file at `from` to `to`, which names the copy itself. A symbolic link is copied as a
// link with the same target text, never followed; anything else that is not a plain file is not
// copied. The copy is written without a name, or under a temporary name where the file system
// cannot do that, in the folder of `to`, and given its name only once it is whole, replacing in one
// step what stood there: a copy that fails leaves nothing behind, and a file that stood at `to`
// stays as it was. Answers 0, or the system's error code.
int copyFileIntoPlace(const std::string& from, const std::string& to);

// The same for a source already known to be a plain file, which saves looking it up first; a
// source that turns out to be anything else is refused.
int copyPlainFileIntoPlace(const std::string& from, const std::string& to);

// Moves `size` bytes, or fewer if the file ends before, from the open file `from` at its offset
// into the open file `to`: the step of a copy that meets a full disk or a failing drive. Answers 0,
// or the error code of the read or write that failed.
using ContentsCopy = int (*)(int from, int to, std::uint64_t size);

// The system's contents copy. A test puts its own in place with setContentsCopy to make those
// faults happen; nullptr puts the system's back. Answers the one that was in use.
int copyContentsWithSystem(int from, int to, std::uint64_t size);
ContentsCopy setContentsCopy(ContentsCopy copy);

} // namespace gui
