// The export commands as the export and an exported copy's stored command key give them: which
// kind of export a command is, and what an opened copy keeps of its stored sets. Commands 7 and
// 8 export the selected sets, 9 and 10 each set on its own; 8 and 10 copy the linked files too.
#pragma once

#include <cstdint>

enum class MgdExportKind { None, SelectedSets, EachSet };

MgdExportKind MgdExportKindOf(int64_t command);

// What a document keeps of its stored sets as it opens, under the command stored in it and the
// panel's kept-set index.
class MgdExportFilter {
public:
    MgdExportFilter(int32_t command, int32_t keepSetIndex)
        : mKind(MgdExportKindOf(command)), mCommand(command), mKeepSetIndex(keepSetIndex) {}

    // Whether the document is an export copy to cut down: it keeps the sets stored as
    // selected (7, 8) or, while the export names a set to keep, that set alone (9, 10).
    bool Filters() const;
    // Whether the stored set at `position` is kept; every set is when the copy is not filtered.
    bool Keeps(int32_t position, bool selected) const;
    // Whether a filtered copy gets copies of its linked files.
    bool CopiesLinkedFiles() const;

private:
    MgdExportKind mKind;
    int32_t mCommand;
    int32_t mKeepSetIndex;
};
