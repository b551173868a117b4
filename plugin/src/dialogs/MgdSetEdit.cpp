#include "MgdSetEdit.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

#include "kit/HostMemory.h"

void MgdSetEdit::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

int32_t MgdSetEdit::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr || mPanel == nullptr) {
        return 0;
    }
    mDialog.mName = mPanel->mSetName;
    mDialog.mChosenLayers = mPanel->mSetLayers; // lent: it stays the panel's
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kMgdSetEditDialogName, kMgdSetEditDialogID, 0, 0);
    if (closedBy != kMgdConfirmItem) {
        mDialog.mChosenLayers = nullptr;
        return closedBy;
    }
    // A confirmation that made no array of its own still holds the lent one, which must
    // neither be freed nor handed back as new.
    if (mDialog.mChosenLayers != mPanel->mSetLayers) {
        ai::HostFree(mPanel->mSetLayers);
    }
    mPanel->mSetLayers = mDialog.mChosenLayers;
    mDialog.mChosenLayers = nullptr;
    mPanel->mSetName = mDialog.mName;
    return closedBy;
}
