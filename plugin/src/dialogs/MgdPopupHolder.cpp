#include "MgdPopupHolder.h"

#include "MgdPanel.h"
#include "MgdPlugin.h"
#include "MgdResourceIds.h"

#include "sdk/ErrorCodes.h"

int32_t MgdPopupHolder::DoModalPrefs() {
    MgdPlugin* plugin = RunningPlugin();
    if (plugin == nullptr) {
        return 0;
    }
    MgdPopupDialog& dialog = Dialog();
    dialog.mOrigin = mPanel->mPopupOrigin;
    dialog.mRestricted = mPanel->mPopupRestricted;
    dialog.mHostVersion = mPanel->mHostVersion;
    const MgdPopupKind& kind = dialog.Kind();
    const int32_t closedBy =
        dialog.PopupModal(plugin->GetPluginRef(), kind.name, kind.resourceID, 0);
    return closedBy == kMgdPopupPictureItem ? dialog.mResult : 0;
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
