// Finding the panel object from its window or from an item on it: the list item carries it.
#include "MgdPanel.h"

#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

MgdPanel* MgdPanel::GetThisPointer(ADMDialogRef dialog) {
    const ADMItemRef listItem = sADMDialog->GetItem(dialog, kMgdSetListItem);
    void* panel = listItem != nullptr ? sADMItem->GetUserData(listItem) : nullptr;
    if (panel == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    return static_cast<MgdPanel*>(panel);
}

MgdPanel* MgdPanel::GetThisPointer(ADMItemRef item) {
    return GetThisPointer(sADMItem->GetDialog(item));
}
