// Storage of the sets in the document's dictionary.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

constexpr const char* kCommandMenuKey = "Marigold_Key_CommandMenu";
constexpr const char* kDocVersionKey = "Marigold_Key_DocVersion";
constexpr const char* kNotClearedText = "Error: seemed not cleared";

} // namespace

// The sets are not written into the document yet: every change ends as if the write had
// succeeded, so that the host is still told of the change.
ASErr MgdPanel::SaveHierLayerToDocDic(IADMItem) {
    return kNoErr;
}

// A document that holds no sets, and no export command, leaves the list empty. Loading stored
// sets and applying an export command are not built yet and answer kNotImplementedErr.
ASErr MgdPanel::CreateHierLayerFromDocDic(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    if (panel->mEyeItemCount != 0 || panel->mLayerItemCount != 0) {
        MgdShowErrorAlert(kNotClearedText);
        throw ai::Error(kCantHappenErr);
    }
    AIDictionaryRef dictionary = nullptr;
    ASErr error = sAIDocument->GetDictionary(&dictionary);
    if (error != kNoErr) {
        return error;
    }
    const AIDictKey command = sAIDictionary->Key(kCommandMenuKey);
    if (sAIDictionary->IsKnown(dictionary, command) ||
        sAIDictionary->IsKnown(dictionary, sAIDictionary->Key(kDocVersionKey))) {
        error = kNotImplementedErr;
    } else {
        error = sAIDictionary->DeleteEntry(dictionary, command);
    }
    sAIDictionary->Release(dictionary);
    return error;
}
