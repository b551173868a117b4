/*
 * Runs the new-set dialog seeded with the panel's name. Only a close by item 1 gives the chosen
 * layers and name to the panel; any other close leaves the panel untouched.
 */
#include "MgdSetNew.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdSetNew::DoModalPrefs() {
    MgdPlugin* plugin = RunningPlugin();
    if (plugin == nullptr) {
        return 0;
    }
    mDialog.mName = mPanel->mSetName;
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kMgdSetNewDialogName, kMgdSetNewDialogID, 0, 0);
    if (closedBy != kMgdConfirmItem) {
        return closedBy;
    }
    mDialog.HandChoicesTo(*mPanel);
    return closedBy;
}
