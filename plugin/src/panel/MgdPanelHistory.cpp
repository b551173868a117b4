// The per-document undo and redo history: its records' release, the reset of the panel's
// scratch fields, and the Undo and Redo buttons.
#include "MgdPanel.h"

#include "MgdProcedureGuard.h"

#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

void EmptySlot(MgdPanelHistorySlot& slot) {
    for (int32_t n = 0; n < slot.entryCount && slot.entries != nullptr; ++n) {
        ai::HostFree(slot.entries[n].name);
    }
    ai::HostFree(slot.entries);
    slot.entries = nullptr;
    slot.entryCount = 0;
}

} // namespace

void MgdPanel::FreeDocRecord(MgdPanelDocRecord& record) {
    if (record.ring != nullptr) {
        for (int slot = 0; slot < kMgdHistoryRingSize; ++slot) {
            EmptySlot(record.ring[slot]);
        }
        ai::HostFree(record.ring);
    }
    record = MgdPanelDocRecord{};
}

// The chosen-layers array is the panel's own, so it is released here rather than dropped.
void MgdPanel::ClearVariable() {
    ai::HostFree(mSetLayers);
    mSetLayers = nullptr;
    mSetName.clear();
    mEyeItemCount = 0;
    mLayerItemCount = 0;
    mPopupResult = 0;

    int32_t documents = 0;
    sAIDocumentList->Count(&documents);
    for (MgdPanelDocRecord& record : mHistory) {
        if (record.document == nullptr) {
            continue;
        }
        bool open = false;
        for (int32_t n = 0; n < documents && !open; ++n) {
            AIDocumentHandle document = nullptr;
            if (sAIDocumentList->GetNthDocument(&document, n) != kNoErr) {
                // The list cannot be read: keep this record and the later ones as they are.
                return;
            }
            open = document == record.document;
        }
        if (!open) {
            FreeDocRecord(record);
        }
    }
}

// The history itself is not built yet: the buttons do nothing beyond their guard.
void MgdPanel::UndoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
    }
}

void MgdPanel::RedoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        MgdUserChangedWithDocument(item, notifier);
    } catch (...) {
    }
}

// Snapshots come with the history itself; until then a change of the sets records nothing.
ASErr MgdPanel::RecordHistoryData(IADMItem) {
    return kNoErr;
}
