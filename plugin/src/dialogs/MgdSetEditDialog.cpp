#include "MgdSetEditDialog.h"

#include "MgdMessages.h"
#include "MgdSetDialogParts.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdSetEditDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    MgdSetUpConfirmButton(fDialogRef, this, kMgdSetEditDialogName,
                          &MgdSetEditDialog::ChangeButtonNotifyProc);
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdSetNameItem), mName.as_ASUnicode());
    // The set's own layers are chosen; a lent layer the document no longer has matches none.
    const AILayerHandle* lent = mChosenLayers;
    return MgdListDocumentLayers(fDialogRef, [lent](AILayerHandle layer, bool* chosen) {
        *chosen = false;
        for (const AILayerHandle* at = lent; at != nullptr && *at != nullptr; ++at) {
            if (*at == layer) {
                *chosen = true;
                break;
            }
        }
        return kNoErr;
    });
}

int32_t MgdSetEditDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                                int32_t options) {
    return BaseADMDialog::Modal(plugin, name, resID, style, options);
}

MgdSetEditDialog* MgdSetEditDialog::GetThisPointer(ADMItemRef item) {
    return static_cast<MgdSetEditDialog*>(MgdDialogObjectOf(item));
}

// The run ends with item 1 once this returns; what the dialog shows is read back meanwhile.
// The lent array stays the panel's: the new array only replaces the pointer.
void MgdSetEditDialog::ChangeButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        MgdSetEditDialog* self = GetThisPointer(item);
        const ADMDialogRef dialog = sADMItem->GetDialog(item);
        self->mChosenLayers = MgdSelectedLayers(dialog);
        self->mName = MgdReadSetName(dialog, kMgdSetNameItem, &self->mMessage);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
