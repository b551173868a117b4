/*
 * Rename dialog. Init stores the object on item 1 and shows the name, and the static change
 * procedure finds the object again through item 1 to read the name before the run ends. Modal only
 * forwards to the base dialog.
 */
#include "MgdSetRenameDialog.h"

#include "MgdMessages.h"
#include "MgdSetDialogParts.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdSetRenameDialog::Init() {
    const ASErr error = BaseADMDialog::Init();
    if (error != kNoErr) {
        return error;
    }
    MgdSetUpConfirmButton(fDialogRef, this, kMgdSetRenameDialogName,
                          &MgdSetRenameDialog::ChangeButtonNotifyProc);
    // Here the name field is item 4 (kMgdRenameNameItem), whereas the set dialogs use item 6.
    sADMItem->SetTextW(sADMDialog->GetItem(fDialogRef, kMgdRenameNameItem), mName.as_ASUnicode());
    return kNoErr;
}

int32_t MgdSetRenameDialog::Modal(SPPluginRef plugin, const char* name, int32_t resID,
                                  ADMDialogStyle style, int32_t options) {
    return BaseADMDialog::Modal(plugin, name, resID, style, options);
}

MgdSetRenameDialog* MgdSetRenameDialog::GetThisPointer(ADMItemRef item) {
    return static_cast<MgdSetRenameDialog*>(MgdDialogObjectOf(item));
}

// The run ends with item 1 once this returns; the name is read back meanwhile.
void MgdSetRenameDialog::ChangeButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        // Other notifications get only the default handling; only a change by the user reads the
        // name back.
        if (!sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        // If no object is found, this throws; the catch below swallows the exception and mName
        // keeps the value it was seeded with.
        MgdSetRenameDialog* self = GetThisPointer(item);
        self->mName =
            MgdReadSetName(sADMItem->GetDialog(item), kMgdRenameNameItem, &self->mMessage);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
