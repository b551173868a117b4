// The trackers of the Export and Print buttons. The popups they open come with export and
// print; for now a press with a document open gets the host's own tracking.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"

#include "kit/Suites.h"

namespace {

ASBoolean TrackPopupButton(ADMItemRef item, ADMTrackerRef tracker) {
    const int32_t action = sADMTracker->GetAction(tracker);
    const bool popupAction = action == kADMButtonDownAction || action == kADMMouseMovedDownAction ||
                             action == kADMButtonUpAction;
    // Without a document no popup ever opens and the host does no tracking either.
    if (popupAction && !MgdAnyDocumentOpen()) {
        return 0;
    }
    return sADMItem->DefaultTrack(item, tracker);
}

} // namespace

ASBoolean MgdPanel::ExportButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker) {
    try {
        return TrackPopupButton(item, tracker);
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}

ASBoolean MgdPanel::PrintButtonTrackerProc(ADMItemRef item, ADMTrackerRef tracker) {
    try {
        return TrackPopupButton(item, tracker);
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}
