#include "MgdSetNewDialog.h"

#include "MgdMessages.h"
#include "MgdSetDialogParts.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdSetNewDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    MgdSetUpConfirmButton(fDialogRef, this, kMgdSetNewDialogName,
                          &MgdSetNewDialog::CreateButtonNotifyProc);
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdSetNameItem), mName.as_ASUnicode());
    // A new set proposes what the document shows now.
    return MgdListDocumentLayers(fDialogRef, [](AILayerHandle layer, bool* chosen) {
        ASBoolean visible = 0;
        const ASErr error = sAILayer->GetLayerVisible(layer, &visible);
        *chosen = visible != 0;
        return error;
    });
}

int32_t MgdSetNewDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                               int32_t options) {
    return BaseADMDialog::Modal(plugin, name, resID, style, options);
}

MgdSetNewDialog* MgdSetNewDialog::GetThisPointer(ADMItemRef item) {
    return static_cast<MgdSetNewDialog*>(MgdDialogObjectOf(item));
}

// The run ends with item 1 once this returns; what the dialog shows is read back meanwhile.
void MgdSetNewDialog::CreateButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdSetNewDialog* self = GetThisPointer(item);
        const ADMDialogRef dialog = sADMItem->GetDialog(item);
        self->mChosenLayers = MgdSelectedLayers(dialog);
        self->mName = MgdReadSetName(dialog, kMgdSetNameItem, &self->mMessage);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
