// The per-document undo and redo history: one record per document, each with a ring of six
// snapshots of the list, so that Undo reaches five earlier states and Redo comes forward again.
// Stepping rebuilds the list from the snapshot, gives the layers their recorded visibility back
// and stores the result in the document. Also the reset of the panel's scratch fields, which
// frees the histories of documents that are no longer open.
#include "MgdPanel.h"

#include "MgdDocumentLayers.h"
#include "MgdMessages.h"
#include "MgdPanelEntries.h"
#include "MgdProcedureGuard.h"
#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {

void EmptySlot(MgdPanelHistorySlot& slot) {
    for (int32_t n = 0; n < slot.entryCount && slot.entries != nullptr; ++n) {
        ai::HostFree(slot.entries[n].name);
    }
    ai::HostFree(slot.entries);
    slot.entries = nullptr;
    slot.entryCount = 0;
}

int32_t NextSlot(int32_t slot) {
    return slot == kMgdHistoryRingSize - 1 ? 0 : slot + 1;
}

int32_t PreviousSlot(int32_t slot) {
    return slot == 0 ? kMgdHistoryRingSize - 1 : slot - 1;
}

// The panel of an item, the current document and that document's history record.
struct CurrentHistory {
    MgdPanel* panel = nullptr;
    AIDocumentHandle document = nullptr;
    MgdPanelDocRecord* record = nullptr; // null when the document has none yet
};

// Answers the current-document request's error; the record stays null then.
ASErr CurrentHistoryOf(IADMItem item, CurrentHistory* current) {
    current->panel = MgdPanel::GetThisPointer(item.GetRef());
    const ASErr error = sAIDocument->GetDocument(&current->document);
    if (error != kNoErr) {
        return error;
    }
    for (MgdPanelDocRecord& record : current->panel->mHistory) {
        if (record.document != nullptr && record.document == current->document) {
            current->record = &record;
            break;
        }
    }
    return kNoErr;
}

// Takes the first free record for the document, with an empty ring; null when none is free or
// the ring cannot be had.
MgdPanelDocRecord* TakeRecord(MgdPanel& panel, AIDocumentHandle document, ASErr* error) {
    for (MgdPanelDocRecord& record : panel.mHistory) {
        if (record.document != nullptr) {
            continue;
        }
        void* block = ai::HostAlloc(sizeof(MgdPanelHistorySlot) * kMgdHistoryRingSize);
        if (block == nullptr) {
            *error = kOutOfMemoryErr;
            return nullptr;
        }
        auto* ring = static_cast<MgdPanelHistorySlot*>(block);
        for (int slot = 0; slot < kMgdHistoryRingSize; ++slot) {
            new (&ring[slot]) MgdPanelHistorySlot{slot, 0, nullptr};
        }
        record.document = document;
        record.currentSlot = 0;
        record.undoCount = 0;
        record.redoCount = 0;
        record.ring = ring;
        return &record;
    }
    MgdShowUserMessage(panel, kMgdNoHistoryRecordText);
    *error = kMgdRefused;
    return nullptr;
}

// Fills the slot with the list as it stands: each set entry followed at once by its layer
// entries. On a failure the slot keeps the entries appended before it.
ASErr FillSlot(MgdPanelHistorySlot& slot, IADMItem listItem) {
    const int32_t total = MgdPanel::GetAllEntryCount(listItem);
    if (total > 0) {
        void* block = ai::HostAlloc(sizeof(MgdPanelHistoryEntry) * static_cast<std::size_t>(total));
        if (block == nullptr) {
            return kOutOfMemoryErr;
        }
        slot.entries = static_cast<MgdPanelHistoryEntry*>(block);
        for (int32_t n = 0; n < total; ++n) {
            new (&slot.entries[n]) MgdPanelHistoryEntry{};
        }
    }
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t s = 0; s < sets; ++s) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, s);
        MgdSetEntryState state;
        ASErr error = MgdReadSetEntryState(set, &state);
        if (error != kNoErr) {
            return error;
        }
        auto* name =
            static_cast<ASUnicode*>(ai::HostAlloc(sizeof(ASUnicode) * (kMgdNameUnits + 1)));
        if (name == nullptr) {
            return kOutOfMemoryErr;
        }
        std::copy(std::begin(state.name), std::end(state.name), name);
        MgdPanelHistoryEntry& entry = slot.entries[slot.entryCount];
        entry.sequence = slot.entryCount;
        entry.kind = kMgdSetEntryKind;
        entry.setIndex = s;
        entry.selected = state.selected;
        entry.expanded = state.expanded;
        entry.eyeOn = state.eyeOn;
        entry.name = name;
        ++slot.entryCount;

        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        const int32_t count = MgdEntryCountOf(layers);
        for (int32_t j = 0; j < count; ++j) {
            const MgdPanelEntryData* layerData =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, j));
            if (layerData == nullptr || layerData->layer == nullptr) {
                return kMgdRefused;
            }
            ASBoolean visible = 0;
            error = sAILayer->GetLayerVisible(layerData->layer, &visible);
            if (error != kNoErr) {
                return error;
            }
            MgdPanelHistoryEntry& layer = slot.entries[slot.entryCount];
            layer.sequence = slot.entryCount;
            layer.kind = kMgdLayerEntryKind;
            layer.setIndex = s;
            layer.layer = layerData->layer;
            layer.layerVisible = visible != 0 ? 1 : 0;
            layer.indexInSet = j;
            ++slot.entryCount;
        }
    }
    return kNoErr;
}

// Rebuilds the list from a snapshot. A layer the document no longer holds does not come back;
// every other one gets its recorded visibility.
class SnapshotRebuild {
public:
    SnapshotRebuild(MgdPanel& panel, IADMItem listItem)
        : mPanel(panel), mDialog(sADMItem->GetDialog(listItem.GetRef())),
          mList(sADMItem->GetHierarchyList(listItem.GetRef())) {}

    ASErr Run(const MgdPanelHistorySlot& slot) {
        // The layers as they stand before anything is restored: which the document still holds,
        // and how many are visible. Restoring changes visibility only, never which layers exist.
        ASErr error = mDocument.Collect();
        if (error != kNoErr) {
            return error;
        }
        const int32_t visibleLayers = mDocument.VisibleCount();
        ADMHierarchyListRef layers = nullptr;
        for (int32_t n = 0; n < slot.entryCount; ++n) {
            const MgdPanelHistoryEntry& entry = slot.entries[n];
            error = entry.kind == kMgdSetEntryKind ? RebuildSet(slot, n, visibleLayers, &layers)
                                                   : RebuildLayer(entry, layers);
            if (error != kNoErr) {
                // A set stopped before its first layer keeps the list's rule.
                if (layers != nullptr && sADMHierarchyList->NumberOfEntries(layers) == 0) {
                    MgdSettleSetWithoutLayers(sADMHierarchyList->GetParentEntry(layers));
                }
                return error;
            }
        }
        return kNoErr;
    }

private:
    ASErr RebuildSet(const MgdPanelHistorySlot& slot, int32_t n, int32_t visibleLayers,
                     ADMHierarchyListRef* layers) {
        const MgdPanelHistoryEntry& entry = slot.entries[n];
        *layers = nullptr;
        ADMListEntryRef set = nullptr;
        try {
            const ASErr error =
                MgdAppendRestoredSet(mPanel, mDialog, mList, entry.setIndex, entry.selected != 0,
                                     entry.expanded != 0 ? 1 : 0, entry.name, &set);
            if (error != kNoErr) {
                return error;
            }
        } catch (const ai::Error& error) {
            return error.code();
        }
        // The set's layers stand right after it in the snapshot; those the document still
        // holds count, and how many of them are visible at this moment.
        int32_t held = 0;
        int32_t visible = 0;
        for (int32_t k = n + 1; k < slot.entryCount && slot.entries[k].kind == kMgdLayerEntryKind &&
                                slot.entries[k].setIndex == entry.setIndex;
             ++k) {
            const AILayerHandle layer = slot.entries[k].layer;
            if (MgdPanel::GetLayerNth(mDocument, layer) == -1) {
                continue;
            }
            ++held;
            ASBoolean shown = 0;
            const ASErr error = sAILayer->GetLayerVisible(layer, &shown);
            if (error != kNoErr) {
                return error;
            }
            visible += shown != 0 ? 1 : 0;
        }
        const ADMItemRef eye = MgdEntryData(set)->item;
        if (held == 0) {
            sADMItem->SetPictureID(eye, kMgdEyeOffPictureID, nullptr);
            sADMItem->Enable(eye, 0);
            return kNoErr;
        }
        const bool on = visible == held && visibleLayers == held;
        sADMItem->SetPictureID(eye, on ? kMgdEyeOnPictureID : kMgdEyeOffPictureID, nullptr);
        *layers = MgdCreateLayerList(set);
        return kNoErr;
    }

    ASErr RebuildLayer(const MgdPanelHistoryEntry& entry, ADMHierarchyListRef layers) {
        if (layers == nullptr || MgdPanel::GetLayerNth(mDocument, entry.layer) == -1) {
            return kNoErr;
        }
        ai::UnicodeString title;
        ASErr error = MgdLayerTitle(entry.layer, &title);
        if (error != kNoErr) {
            return error;
        }
        // The layer gets its recorded visibility before its entry exists, so that a refusal
        // leaves no entry without its record.
        error = sAILayer->SetLayerVisible(entry.layer, entry.layerVisible);
        if (error != kNoErr) {
            return error;
        }
        try {
            return MgdAppendRestoredLayer(mPanel, mDialog, layers, entry.indexInSet, entry.layer,
                                          title, entry.layerVisible);
        } catch (const ai::Error& failure) {
            return failure.code();
        }
    }

    MgdPanel& mPanel;
    ADMDialogRef mDialog;
    ADMHierarchyListRef mList;
    MgdDocumentLayers mDocument;
};

// Undo (1) or Redo (0) from a button: the step, then the write and the host's two calls.
void StepFromButton(ADMItemRef item, ADMNotifierRef notifier, uint8_t undo) {
    if (!MgdUserChangedWithDocument(item, notifier)) {
        return;
    }
    if (MgdPanel::DoSetUndoRedo(IADMItem(item), undo) != kNoErr) {
        return;
    }
    MgdPanel::FinishSetCommand(IADMItem(item));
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

ASErr MgdPanel::RecordHistoryData(IADMItem item) {
    CurrentHistory current;
    ASErr error = CurrentHistoryOf(item, &current);
    if (error != kNoErr) {
        return error;
    }
    auto& [panel, document, record] = current;
    if (record == nullptr) {
        // The first snapshot goes to slot 0 and leaves both counts at 0.
        record = TakeRecord(*panel, document, &error);
        if (record == nullptr) {
            return error;
        }
    } else {
        // The redo tail goes, then the ring moves on; at five undo steps the oldest snapshot is
        // the one overwritten.
        int32_t slot = record->currentSlot;
        for (int32_t n = 0; n < record->redoCount; ++n) {
            slot = NextSlot(slot);
            EmptySlot(record->ring[slot]);
        }
        record->redoCount = 0;
        record->currentSlot = NextSlot(record->currentSlot);
        record->undoCount = std::min(record->undoCount + 1, kMgdHistoryMaxSteps);
        EmptySlot(record->ring[record->currentSlot]);
    }
    MgdPanelHistorySlot& slot = record->ring[record->currentSlot];
    slot.slotIndex = record->currentSlot;
    return FillSlot(slot, IADMItem(MgdListItemOf(item)));
}

ASErr MgdPanel::DoSetUndoRedo(IADMItem item, uint8_t undo) {
    CurrentHistory current;
    ASErr error = CurrentHistoryOf(item, &current);
    if (error != kNoErr) {
        return error;
    }
    MgdPanel* const panel = current.panel;
    MgdPanelDocRecord* const record = current.record;
    if (record == nullptr) {
        return kMgdRefused;
    }
    if (undo != 0) {
        if (record->undoCount < 1) {
            return kMgdRefused;
        }
        record->currentSlot = PreviousSlot(record->currentSlot);
        --record->undoCount;
        ++record->redoCount;
    } else {
        if (record->redoCount < 1) {
            return kMgdRefused;
        }
        record->currentSlot = NextSlot(record->currentSlot);
        ++record->undoCount;
        --record->redoCount;
    }
    const IADMItem listItem(MgdListItemOf(item));
    error = ClearHierLayer(listItem);
    if (error != kNoErr) {
        return error;
    }
    SnapshotRebuild rebuild(*panel, listItem);
    error = rebuild.Run(record->ring[record->currentSlot]);
    if (error != kNoErr) {
        return error;
    }
    SetButtonMenuEnabled(item);
    return FinishSetCommand(item);
}

void MgdPanel::UndoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        StepFromButton(item, notifier, 1);
    } catch (...) {
        // Nothing may pass into the host; what was rebuilt stays.
    }
}

void MgdPanel::RedoButtonNotifyProc(ADMItemRef item, ADMNotifierRef notifier) {
    try {
        StepFromButton(item, notifier, 0);
    } catch (...) {
        // Nothing may pass into the host; what was rebuilt stays.
    }
}
