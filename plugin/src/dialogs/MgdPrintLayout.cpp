#include "MgdPrintLayout.h"

#include "MgdMessages.h"
#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

int32_t MgdPrintLayout::DoModalPrefs() {
    MgdPlugin* plugin = RunningPlugin();
    if (plugin == nullptr) {
        return 0;
    }
    mDialog.mPresetName = mPanel->mPrintPresetName;
    mDialog.mCopies = mPanel->mPrintCopies;
    const int32_t closedBy = mDialog.Modal(plugin->GetPluginRef(), kMgdPrintLayoutDialogName,
                                           kMgdPrintLayoutDialogID, 0, 0);
    if (closedBy == kMgdConfirmItem) {
        mPanel->mPrintPresetName = mDialog.mPresetName;
        mPanel->mPrintCopies = mDialog.mCopies;
    }
    return closedBy;
}
