/*
 * Runs the edit-set dialog seeded with the panel's current name and layer array. The panel takes
 * the choices back only when item 1 closes the dialog.
 */
#include "MgdSetEdit.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdSetEdit::DoModalPrefs() {
    MgdPlugin* plugin = RunningPlugin();
    if (plugin == nullptr) {
        return 0;
    }
    mDialog.mName = mPanel->mSetName;
    mDialog.mChosenLayers = mPanel->mSetLayers; // lent: it stays the panel's
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kMgdSetEditDialogName, kMgdSetEditDialogID, 0, 0);
    if (closedBy != kMgdConfirmItem) {
        // On any other close, the lent pointer is cleared so that the dialog never holds the
        // panel's array after the run.
        mDialog.mChosenLayers = nullptr;
        return closedBy;
    }
    mDialog.HandChoicesTo(*mPanel);
    return closedBy;
}
