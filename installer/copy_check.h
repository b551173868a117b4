#pragma once

#include "gui/folder_item.h"

// Whether the folder that `copy` made (FolderItem::createAsFolder) holds, at its path now, what the
// folder `original` holds now: every entry of the original at the same relative path, with the
// same name bytes and kind, and the contents it has now. Each file and link must be the very one
// the copy read, unchanged since (by its identity and status change time, or by its bytes where
// that time cannot tell), and each entry at the copy's path the very one the copy wrote, so that
// nothing swapped in or rewritten on either side while the copy ran passes. Entries of the copy
// that the original lacks do not count. An entry that cannot be looked at, and an original that is
// no folder, count as a difference. Nothing is looked up through a link below the copy's path.
bool holdsCopyOf(const gui::FolderItem& copy, const gui::FolderItem& original);
