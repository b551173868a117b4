// The per-document undo and redo history of the set list: one record per document, each
// with a ring of six snapshots. Plain data; the panel's history operations own the memory.
#pragma once

#include "MgdNameUnits.h"

#include "sdk/Types.h"

#include <cstdint>

inline constexpr int kMgdHistoryRecordCount = 100;
inline constexpr int kMgdHistoryRingSize = 6;
inline constexpr int32_t kMgdHistoryMaxSteps = 5;

enum MgdPanelEntryKind : int32_t { kMgdSetEntryKind = 0, kMgdLayerEntryKind = 1 };

// One entry of a snapshot: a set (kind 0) or one layer of the set before it (kind 1).
struct MgdPanelHistoryEntry {
    int32_t sequence = 0;
    int32_t kind = kMgdSetEntryKind;
    int32_t setIndex = 0;
    uint8_t selected = 0;          // set entries
    uint8_t expanded = 0;          // set entries
    uint8_t eyeOn = 0;             // set entries
    ASUnicode* name = nullptr;     // set entries: kMgdNameUnits + 1 units, owned by the entry
    AILayerHandle layer = nullptr; // layer entries
    uint8_t layerVisible = 0;      // layer entries
    int32_t indexInSet = 0;        // layer entries
};

// One snapshot of the list; empty when entryCount is 0.
struct MgdPanelHistorySlot {
    int32_t slotIndex = 0;
    int32_t entryCount = 0;
    MgdPanelHistoryEntry* entries = nullptr; // owned by the slot
};

// The history of one document. A free record has no document, current slot -1 and no ring.
struct MgdPanelDocRecord {
    AIDocumentHandle document = nullptr;
    int32_t currentSlot = -1;
    int32_t undoCount = 0;
    int32_t redoCount = 0;
    MgdPanelHistorySlot* ring = nullptr; // kMgdHistoryRingSize slots, owned by the record
};
