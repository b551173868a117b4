#pragma once

#include <string>

// Whether the folder at `copy` holds every entry that the folder at `original` holds now, at the
// same relative path, with the same name bytes and kind: a folder, a file of the same size, or a
// link with the same target text. Entries of the copy that the original lacks do not count. An
// entry that cannot be looked at, and an original that is no folder, count as a difference.
bool holdsCopyOf(const std::string& copy, const std::string& original);
