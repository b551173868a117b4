/*
 * Runs the rename dialog on the panel's current set name. The new name is written back only when
 * item 1 closes the dialog; the set's layers are not touched.
 */
#include "MgdSetRename.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdSetRename::DoModalPrefs() {
    MgdPlugin* plugin = RunningPlugin();
    if (plugin == nullptr) {
        return 0;
    }
    mDialog.mName = mPanel->mSetName;
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kMgdSetRenameDialogName, kMgdSetRenameDialogID, 0, 0);
    if (closedBy == kMgdConfirmItem) {
        mPanel->mSetName = mDialog.mName;
    }
    return closedBy;
}
