// The trackers of the Export and Print buttons. The press opens the button's popup, the mouse
// button still held; while it runs, the host hands the moves and the release to the same
// tracker, nested inside the press, and these update and close the popup. The row chosen goes
// to the panel and the button is told, so that its notify procedure runs that row's command.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdPlugin.h"
#include "MgdPopupKinds.h"
#include "MgdProcedureGuard.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

// What a popup button pairs with its popup: the panel field its row goes to and the glue that
// reaches its holder.
struct PopupButton {
    const MgdPopupKind& kind;
    int32_t MgdPanel::*result;
    int32_t (MgdPlugin::*run)();
    ASErr (MgdPlugin::*hover)();
    ASErr (MgdPlugin::*close)();
};

const PopupButton kExportButton{
    kMgdExportPopupKind, &MgdPanel::mExportPopupResult, &MgdPlugin::DoModalPrefs_ExportPopup,
    &MgdPlugin::MouseMovedDown_ExportPopup, &MgdPlugin::CloseModal_ExportPopup};
const PopupButton kPrintButton{
    kMgdPrintPopupKind, &MgdPanel::mPopupResult, &MgdPlugin::DoModalPrefs_PrintPopup,
    &MgdPlugin::MouseMovedDown_PrintPopup, &MgdPlugin::CloseModal_PrintPopup};

MgdPlugin& ThePlugin() {
    MgdPlugin* plugin = MgdThePlugin();
    if (plugin == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    return *plugin;
}

// Level with the button's top: right of the button, or left of it when the popup would pass
// the right edge of the screen area.
ADMPoint PopupOrigin(ADMItemRef button, int16_t width) {
    ADMRect local{};
    sADMItem->GetLocalRect(button, &local);
    ADMPoint corner{local.top, local.right};
    sADMItem->LocalToScreenPoint(button, &corner);
    ADMRect screen{};
    sADMBasic->GetScreenDimensions(&screen);
    ADMPoint origin{local.top, local.right};
    if (corner.h + width > screen.right) {
        origin.h = static_cast<int16_t>(local.left - width);
    }
    sADMItem->LocalToScreenPoint(button, &origin);
    return origin;
}

ASBoolean TrackPopupButton(ADMItemRef item, ADMTrackerRef tracker, const PopupButton& button) {
    MgdPanel* panel = MgdPanel::GetThisPointer(item);
    const int32_t action = sADMTracker->GetAction(tracker);
    if (action != kADMButtonDownAction && action != kADMMouseMovedDownAction &&
        action != kADMButtonUpAction) {
        return sADMItem->DefaultTrack(item, tracker);
    }
    // Without a document no popup ever opens and the host does no tracking either.
    if (!MgdAnyDocumentOpen()) {
        return 0;
    }
    ADMPoint point{};
    sADMTracker->GetPoint(tracker, &point);
    sADMItem->LocalToScreenPoint(item, &point);
    if (action == kADMButtonDownAction) {
        panel->mPopupOrigin = PopupOrigin(item, button.kind.width);
        panel->mPopupRestricted = MgdPanel::GetSelectedLayerCount(MgdListItemOf(item)) <= 0 ? 1 : 0;
        const int32_t row = (ThePlugin().*button.run)();
        panel->*button.result = row;
        // The release has been taken by the popup; the host must not take it for a click.
        sADMTracker->Abort(tracker);
        if (row >= 1) {
            sADMItem->SendNotify(item, kADMUserChangedNotifier);
        }
        return 0;
    }
    panel->mPopupMousePoint = point;
    if (action == kADMMouseMovedDownAction) {
        (ThePlugin().*button.hover)();
    } else {
        (ThePlugin().*button.close)();
        sADMTracker->Abort(tracker);
    }
    return sADMItem->DefaultTrack(item, tracker);
}

} // namespace

ASBoolean MgdPanel::ExportButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker) {
    try {
        return TrackPopupButton(item, tracker, kExportButton);
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}

ASBoolean MgdPanel::PrintButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker) {
    try {
        return TrackPopupButton(item, tracker, kPrintButton);
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}
