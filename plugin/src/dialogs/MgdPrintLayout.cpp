/*
 * Runs the print settings dialog with the panel's preset name and copy count. Both values are
 * written back to the panel only when the run ends with item 1, the apply button; any other end
 * leaves the panel unchanged.
 */
#include "MgdPrintLayout.h"

#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

namespace {
constexpr const char* kDialogName = "Print settings";
constexpr int32_t kConfirmed = 1;
} // namespace

void MgdPrintLayout::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

int32_t MgdPrintLayout::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr || mPanel == nullptr) {
        return 0;
    }
    mDialog.mPresetName = mPanel->mPrintPresetName;
    mDialog.mCopies = mPanel->mPrintCopies;
    const int32_t closedBy =
        mDialog.Modal(plugin->GetPluginRef(), kDialogName, kMgdPrintLayoutDialogID, 0, 0);
    // The dialog's own fields are overwritten on the next run, so an unconfirmed edit is lost
    // there too.
    if (closedBy == kConfirmed) {
        mPanel->mPrintPresetName = mDialog.mPresetName;
        mPanel->mPrintCopies = mDialog.mCopies;
    }
    return closedBy;
}
