/*
 * Maps an export command to its kind, then decides for an opening copy whether its stored sets are
 * cut down, which of them are kept, and whether linked files are copied.
 */
#include "MgdExportCommand.h"

#include "MgdCommandMenuId.h"

MgdExportKind MgdExportKindOf(int64_t command) {
    switch (command) {
    case kMenuExportSelectedSets:
    case kMenuExportSelectedSetsLinks:
        return MgdExportKind::SelectedSets;
    case kMenuExportEachSet:
    case kMenuExportEachSetLinks:
        return MgdExportKind::EachSet;
    default:
        return MgdExportKind::None;
    }
}

bool MgdExportFilter::Filters() const {
    return mKind == MgdExportKind::SelectedSets ||
           (mKind == MgdExportKind::EachSet && mKeepSetIndex >= 0);
}

bool MgdExportFilter::Keeps(int32_t position, bool selected) const {
    if (mKind == MgdExportKind::SelectedSets) {
        return selected;
    }
    if (mKind == MgdExportKind::EachSet && mKeepSetIndex >= 0) {
        return position == mKeepSetIndex;
    }
    return true;
}

// Link commands copy files only while filtering, so an each-set links export with a negative kept
// index copies none.
bool MgdExportFilter::CopiesLinkedFiles() const {
    return Filters() &&
           (mCommand == kMenuExportSelectedSetsLinks || mCommand == kMenuExportEachSetLinks);
}
