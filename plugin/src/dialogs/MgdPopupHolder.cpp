/*
 * Runs a popup on the panel's behalf. Before each run it copies the panel's origin, restriction
 * and host version into the dialog. The mouse-moved and close calls then read the panel's current
 * mouse point.
 */
#include "MgdPopupHolder.h"

#include "MgdPanel.h"
#include "MgdPlugin.h"

#include "sdk/ErrorCodes.h"

namespace {
constexpr int32_t kChosen = 1;
} // namespace

void MgdPopupHolder::SetDialogPreferences(MgdPanel* panel) {
    if (panel != nullptr) {
        mPanel = panel;
    }
}

int32_t MgdPopupHolder::DoModalPrefs() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr || mPanel == nullptr) {
        return 0;
    }
    MgdPopupDialog& dialog = Dialog();
    // These must be set before PopupModal, because Init moves the popup to mOrigin and PictureFor
    // reads the restriction and host version.
    dialog.mOrigin = mPanel->mPopupOrigin;
    dialog.mRestricted = mPanel->mPopupRestricted;
    dialog.mHostVersion = mPanel->mHostVersion;
    const MgdPopupKind& kind = dialog.Kind();
    const int32_t closedBy =
        dialog.PopupModal(plugin->GetPluginRef(), kind.name, kind.resourceID, 0);
    // Any end other than kChosen, including a release on no row or on a refused row, answers 0.
    return closedBy == kChosen ? dialog.mResult : 0;
}

ASErr MgdPopupHolder::MouseMovedDownDialog() {
    if (mPanel == nullptr) {
        return kCantHappenErr;
    }
    Dialog().SelectionText(mPanel->mPopupMousePoint);
    return kNoErr;
}

ASErr MgdPopupHolder::CloseModalDialog() {
    if (mPanel == nullptr) {
        return kCantHappenErr;
    }
    Dialog().CloseDialog(mPanel->mPopupMousePoint);
    return kNoErr;
}
