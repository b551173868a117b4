// The panel's side of the document and layer notifiers, and the set list's notify procedure.
// The layer notifiers refresh the list after the user changed layers in the host and write
// the sets when anything changed. The document switch comes with the storage of the sets:
// until then, with a document open, it answers kNotImplementedErr.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"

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
    return RefreshAfterLayerChange();
}

ASErr MgdPanel::LayerOptionsNotifier(AINotifierHandle) {
    return RefreshAfterLayerChange();
}

// A change of the document's layer count is a change of the sets' document even when no set
// holds the layer that came or went; the first notification after a switch knows no count yet.
ASErr MgdPanel::RefreshAfterLayerChange() {
    uint8_t changed = 0;
    if (!MgdAnyDocumentOpen()) {
        mDocLayerCount = 0;
    } else {
        const int32_t before = mDocLayerCount;
        int32_t count = 0;
        const ASErr error = sAILayer->CountLayers(&count);
        if (error != kNoErr) {
            return error;
        }
        mDocLayerCount = count;
        if (before > 0 && before != count) {
            changed = 1;
        }
    }
    if (fDialogRef == nullptr) {
        return kNoErr;
    }
    const IADMItem listItem(sADMDialog->GetItem(fDialogRef, kMgdSetListItem));
    const ASErr error = ApplyLayer(listItem, &changed);
    if (error != kNoErr || changed == 0) {
        return error;
    }
    return FinishSetCommand(listItem);
}

// Selection and expansion changes reach the document at once, but not the history.
void MgdPanel::HierLayerNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        sADMItem->DefaultNotify(item, notifier);
        if (!sADMNotifier->IsNotifierType(notifier, kADMIntermediateChangedNotifier) &&
            !sADMNotifier->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return;
        }
        SetButtonMenuEnabled(IADMItem(item));
        FinishSetCommand(IADMItem(item));
    } catch (...) {
        // Nothing may pass into the host.
    }
}
