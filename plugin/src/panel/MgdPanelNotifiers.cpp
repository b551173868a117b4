// The panel's side of the document and layer notifiers, and the set list's notify procedure.
// The document switch empties the list and fills it from the document that became current;
// the layer notifiers refresh the list after the user changed layers in the host and write the
// sets when anything changed.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdPanelStorage.h"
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

// A document seen before keeps its history; one seen for the first time gets what was just
// loaded as its first snapshot.
ASErr MgdPanel::LayerListChangedNotifier(AINotifierHandle) {
    int32_t documents = 0;
    sAIDocumentList->Count(&documents);
    AIDocumentHandle current = nullptr;
    if (documents >= 1) {
        const ASErr error = sAIDocument->GetDocument(&current);
        if (error != kNoErr) {
            return error;
        }
        if (mCurDocument != nullptr && mCurDocument == current) {
            return kNoErr;
        }
    }
    mCurDocument = current;
    mDocLayerCount = 0;
    if (fDialogRef == nullptr) {
        return kNoErr;
    }
    const IADMItem listItem(sADMDialog->GetItem(fDialogRef, kMgdSetListItem));
    ASErr error = ClearHierLayer(listItem);
    if (error != kNoErr) {
        return error;
    }
    // A drag lasts while the panel shows the drag cursor, and only its release ends it; the set
    // it was dragging is gone with the old list, and the host sends that release to nobody.
    SPPluginRef cursorPlugin = nullptr;
    int32_t cursor = kADMNormalCursorID;
    sADMDialog->GetCursorID(fDialogRef, &cursorPlugin, &cursor);
    if (cursor == kADMDragCursorID) {
        sADMBasic->SetCurrentCursor(cursorPlugin, kADMNormalCursorID);
        sADMDialog->SetCursorID(fDialogRef, cursorPlugin, kADMNormalCursorID);
        sADMItem->Show(sADMDialog->GetItem(fDialogRef, kMgdDragIndicatorItem), 0);
    }
    ClearVariable();
    if (documents < 1) {
        SetButtonMenuEnabled(listItem);
        return kNoErr;
    }
    error = CreateHierLayerFromDocDic(listItem);
    if (error != kNoErr) {
        return error;
    }
    bool known = false;
    for (const MgdPanelDocRecord& record : mHistory) {
        known = known || (record.document != nullptr && record.document == current);
    }
    if (!known) {
        RecordHistoryData(listItem);
    }
    SetButtonMenuEnabled(listItem);
    return kNoErr;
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
    // Held layer records are not the list's: they follow the document's layers on their own.
    if (mStoredSetsHeld != 0) {
        bool followed = false;
        const ASErr error = mHeldLayers.Follow(&followed);
        if (error != kNoErr) {
            return error;
        }
        changed = followed ? 1 : changed;
    }
    if (fDialogRef == nullptr) {
        return kNoErr;
    }
    const IADMItem listItem(sADMDialog->GetItem(fDialogRef, kMgdSetListItem));
    const ASErr error = ApplyLayer(listItem, &changed);
    // The list may look the same while the layers it stores by index have moved.
    if (changed == 0 && error == kNoErr && mEventBusy == 0 && MgdStoredLayersMoved(listItem)) {
        changed = 1;
    }
    if (changed == 0) {
        return error;
    }
    // Like every road that changes the sets: a set may have lost its last layer, a selected
    // layer entry may be gone.
    SetButtonMenuEnabled(listItem);
    if (error != kNoErr) {
        return error;
    }
    return FinishFollowingChange(listItem);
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
        FinishFollowingChange(IADMItem(item));
    } catch (...) {
        // Nothing may pass into the host.
    }
}
