// A copy the host writes of the current document holds the dictionary as it stands while the
// copy is written. While the document's stored sets are held (MgdPanel::mStoredSetsHeld) they
// are not what the list shows, and a copy that an export cuts down by its stored sets must
// hold the sets shown: for the time of the save, the list as shown is stored, and the
// document's own stored entries are then put back exactly as they were.
#pragma once

#include "storage/MgdDocSetDictionary.h"

#include "kit/ADMWrappers.h"
#include "sdk/Types.h"

#include <vector>

class MgdShownSetsForCopy {
public:
    explicit MgdShownSetsForCopy(IADMItem item) : mItem(item) {}
    // Puts back what Store replaced, if Restore was not called.
    ~MgdShownSetsForCopy();
    MgdShownSetsForCopy(const MgdShownSetsForCopy&) = delete;
    MgdShownSetsForCopy& operator=(const MgdShownSetsForCopy&) = delete;

    // Stores the list as shown when the stored sets are held, else does nothing. On a failure
    // whatever was replaced is put back before the error is answered.
    ASErr Store();
    // Puts back the stored entries that Store replaced, each of its own kind, and deletes the
    // ones that were absent. 0 or the first error.
    ASErr Restore();

private:
    IADMItem mItem;
    bool mStored = false;
    std::vector<MgdDocEntry> mEntries; // the set keys' entries, in the stored format's order
};
