// Storing the list as shown for the time a copy of the document is written, and putting the
// document's own stored entries back after it.
#include "MgdShownSetsForCopy.h"

#include "MgdPanel.h"
#include "storage/MgdDocSetDictionary.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <cstddef>
#include <utility>
#include <vector>

// When the stored sets are not held, the dictionary already matches the list, so nothing is
// replaced and mStored stays false, which leaves Restore and the destructor with nothing to do.
ASErr MgdShownSetsForCopy::Store() {
    if (MgdPanel::GetThisPointer(mItem.GetRef())->mStoredSetsHeld == 0) {
        return kNoErr;
    }
    {
        // The dictionary is released at the end of this block, before SaveHierLayerToDocDic
        // obtains it again for its own write.
        MgdHeldDictionary held;
        ASErr error = held.Obtain();
        if (error != kNoErr) {
            return error;
        }
        // Every entry is read before any is kept, so a failed read leaves mEntries and mStored
        // untouched and nothing is written.
        std::vector<MgdDocEntry> entries;
        for (const AIDictKey key : MgdDocSetEntryKeys()) {
            entries.emplace_back();
            if ((error = MgdReadDocEntry(held.get(), key, &entries.back())) != kNoErr) {
                return error;
            }
        }
        mEntries = std::move(entries);
    }
    // Set before the write so that Restore, called here on failure or later from the destructor,
    // puts back entries that a partial write may already have changed.
    mStored = true;
    const ASErr error = MgdPanel::SaveHierLayerToDocDic(mItem);
    if (error != kNoErr) {
        Restore();
    }
    return error;
}

ASErr MgdShownSetsForCopy::Restore() {
    if (!mStored) {
        return kNoErr;
    }
    // Cleared first, so a second call, or the destructor after an explicit Restore, writes nothing
    // again.
    mStored = false;
    MgdHeldDictionary held;
    ASErr error = held.Obtain();
    const std::vector<AIDictKey> keys = MgdDocSetEntryKeys();
    // mEntries was filled from the same key list in the same order, so the n-th entry belongs to
    // the n-th key; after the first error the later keys keep what the shown list wrote.
    for (std::size_t n = 0; n < keys.size() && error == kNoErr; ++n) {
        error = MgdWriteDocEntry(held.get(), keys[n], mEntries[n]);
    }
    return error;
}

MgdShownSetsForCopy::~MgdShownSetsForCopy() {
    Restore();
}
