// Which buttons and panel-menu entries the user may use, recomputed from the counts on every
// call.
#include "MgdPanel.h"

#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

struct EnablingCounts {
    bool document = false;         // D: at least one document is open
    int32_t selectedSets = 0;      // S
    int32_t selectedEntries = 0;   // A: at every level
    int32_t selectedSetLayers = 0; // SL
    int32_t setLayers = 0;         // L
    int32_t undo = 0;              // U
    int32_t redo = 0;              // R
};

void EnableItem(ADMDialogRef dialog, int32_t id, bool enable) {
    sADMItem->Enable(sADMDialog->GetItem(dialog, id), enable ? 1 : 0);
}

// The panel menu's entries stand in command order; positions 5 and 10 are separators and
// positions past the last command carry none.
bool MenuPositionEnabled(int32_t position, const EnablingCounts& c) {
    if (!c.document) {
        return false;
    }
    switch (position) {
    case 0: // New
        return true;
    case 1: // Edit
    case 4: // Rename
        return c.selectedSets == 1;
    case 2: // Duplicate
    case 3: // Delete, selected sets only
        return c.selectedSets >= 1;
    case 6:  // Export selected sets
    case 7:  // ... with linked files
    case 11: // Print selected sets
        return c.selectedSetLayers >= 1;
    case 8:  // Export each set
    case 9:  // ... with linked files
    case 12: // Print all sets
        return c.setLayers > 0;
    default:
        return false;
    }
}

// One panel-menu entry; 'CANT' when the host hands over no entry at the position.
ASErr EnableMenuEntry(ADMListRef menu, int32_t position, bool enable) {
    const ADMEntryRef entry = sADMList->IndexEntry(menu, position);
    if (entry == nullptr) {
        return kCantHappenErr;
    }
    sADMEntry->Enable(entry, enable ? 1 : 0);
    return kNoErr;
}

} // namespace

ASErr MgdPanel::SetButtonMenuEnabled(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMDialogRef dialog = sADMItem->GetDialog(item.GetRef());
    const IADMItem listItem(sADMDialog->GetItem(dialog, kMgdSetListItem));

    EnablingCounts counts;
    int32_t documents = 0;
    sAIDocumentList->Count(&documents);
    counts.document = documents > 0;
    counts.selectedSets = GetSelectedSetCount(listItem, 1);
    counts.selectedEntries = GetSelectedSetCount(listItem, 0);
    counts.selectedSetLayers = GetSelectedLayerCount(listItem);
    counts.setLayers = GetSetLayerCount(listItem);

    const bool d = counts.document;
    EnableItem(dialog, kMgdNewButtonItem, d);
    EnableItem(dialog, kMgdExportButtonItem, d && counts.setLayers > 0);
    EnableItem(dialog, kMgdRenameButtonItem, d && counts.selectedSets == 1);
    EnableItem(dialog, kMgdPrintButtonItem, d && counts.setLayers > 0);

    if (d) {
        AIDocumentHandle current = nullptr;
        const ASErr error = sAIDocument->GetDocument(&current);
        if (error != kNoErr) {
            return error;
        }
        for (const MgdPanelDocRecord& record : panel->mHistory) {
            if (record.document != nullptr && record.document == current) {
                counts.undo = record.undoCount;
                counts.redo = record.redoCount;
                break;
            }
        }
    }
    EnableItem(dialog, kMgdUndoButtonItem, d && counts.undo > 0);
    EnableItem(dialog, kMgdRedoButtonItem, d && counts.redo > 0);
    EnableItem(dialog, kMgdDeleteButtonItem, d && counts.selectedEntries > 0);

    const ADMListRef menu = sADMItem->GetList(sADMDialog->GetItem(dialog, kADMPanelMenuItemID));
    const int32_t entries = sADMList->NumberOfEntries(menu);
    // A refused entry does not stop the others; the answer is the last entry's.
    ASErr result = kNoErr;
    for (int32_t position = 0; position < entries; ++position) {
        result = EnableMenuEntry(menu, position, MenuPositionEnabled(position, counts));
    }
    return result;
}
