#include "MgdSetLayersDialog.h"

#include "MgdPanel.h"
#include "MgdSetDialogParts.h"

#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

int32_t MgdSetLayersDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID,
                                  ADMDialogStyle style, int32_t options) {
    return BaseADMDialog::Modal(plugin, name, resID, style, options);
}

MgdSetLayersDialog* MgdSetLayersDialog::GetThisPointer(ADMItemRef item) {
    return static_cast<MgdSetLayersDialog*>(MgdDialogObjectOf(item));
}

ASErr MgdSetLayersDialog::SetUpItems(const char* name, ADMItemNotifyProc confirm,
                                     const MgdLayerChoice& chosen) {
    MgdSetUpConfirmButton(fDialogRef, this, name, confirm);
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdSetNameItem), mName.as_ASUnicode());
    return MgdListDocumentLayers(fDialogRef, chosen);
}

// The run ends with item 1 once this returns; what the dialog shows is read back meanwhile.
// A lent array stays its owner's: the new array only replaces the pointer.
void MgdSetLayersDialog::ConfirmButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdSetLayersDialog* self = GetThisPointer(item);
        const ADMDialogRef dialog = sADMItem->GetDialog(item);
        self->mChosenLayers = MgdSelectedLayers(dialog);
        self->mName = MgdReadSetName(dialog, kMgdSetNameItem, &self->mMessage);
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdSetLayersDialog::HandChoicesTo(MgdPanel& panel) {
    if (mChosenLayers != panel.mSetLayers) {
        ai::HostFree(panel.mSetLayers);
    }
    panel.mSetLayers = mChosenLayers;
    mChosenLayers = nullptr;
    panel.mSetName = mName;
}
