// Lookups: the panel object from its window or from an item on it (the list item carries it),
// and a layer's index in the document's layer order.
#include "MgdPanel.h"

#include "MgdDocumentLayers.h"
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

int32_t MgdPanel::GetLayerNth(const MgdDocumentLayers& document, AILayerHandle layer) {
    return document.IndexOf(layer);
}
