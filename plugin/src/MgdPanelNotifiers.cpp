// The panel's side of the document and layer notifiers, and the set list's notify procedure.
// Keeping the list in step with the document comes with the list model: until then, with a
// document open, the document switch and the layer refreshes answer kNotImplementedErr.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

ASErr MgdPanel::DocumentChangedNotifier(AINotifierHandle) {
    return kNoErr;
}

ASErr MgdPanel::CurrentLayerNotifier(AINotifierHandle) {
    return kNoErr;
}

ASErr MgdPanel::LayerDeletionNotifier(AINotifierHandle) {
    return kNoErr;
}

ASErr MgdPanel::LayerListChangedNotifier(AINotifierHandle) {
    return MgdAnyDocumentOpen() ? kNotImplementedErr : kNoErr;
}

ASErr MgdPanel::LayerSetNotifier(AINotifierHandle) {
    return MgdAnyDocumentOpen() ? kNotImplementedErr : kNoErr;
}

ASErr MgdPanel::LayerOptionsNotifier(AINotifierHandle) {
    return MgdAnyDocumentOpen() ? kNotImplementedErr : kNoErr;
}

void MgdPanel::HierLayerNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
    } catch (...) {
        // Nothing may pass into the host.
    }
}
