#include "MgdSetNew.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

#include "kit/HostMemory.h"

void MgdSetNew::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

int32_t MgdSetNew::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr || mPanel == nullptr) {
        return 0;
    }
    mDialog.mName = mPanel->mSetName;
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kMgdSetNewDialogName, kMgdSetNewDialogID, 0, 0);
    if (closedBy != kMgdConfirmItem) {
        return closedBy;
    }
    // The array is the panel's from here on; the dialog forgets it, so that a later run can
    // never hand the panel an array it has freed.
    if (mDialog.mChosenLayers != mPanel->mSetLayers) {
        ai::HostFree(mPanel->mSetLayers);
    }
    mPanel->mSetLayers = mDialog.mChosenLayers;
    mDialog.mChosenLayers = nullptr;
    mPanel->mSetName = mDialog.mName;
    return closedBy;
}
