// The set list as the model of the current document's sets: adding a set's layers, the
// refresh from the document (gone layers, titles, visibility, layer order, the eye rule),
// clearing the list and the layer lookups.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <memory>

namespace {

constexpr const char* kBusyRefreshText = "Error: mEventBusy is true!";
constexpr const char* kLayerLimitText = "Canot create any more layers";

struct HostFreeDeleter {
    void operator()(void* block) const { ai::HostFree(block); }
};
using OrderRecords = std::unique_ptr<MgdPanelEntryIdxByLayerOrder[], HostFreeDeleter>;

// Whether one of the set's layer entries holds the layer; entries without a record hold none.
bool SetHoldsLayer(ADMHierarchyListRef layers, int32_t count, AILayerHandle layer) {
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        if (data != nullptr && data->layer == layer) {
            return true;
        }
    }
    return false;
}

// The eye is on exactly when the document's visible layers are as many as the set's layer
// entries and every one of them is held by the set.
ASErr ApplyEyeRule(ADMItemRef eye, ADMHierarchyListRef layers, int32_t count, uint8_t* changed) {
    int32_t visibleLayers = 0;
    int32_t visibleInSet = 0;
    AILayerHandle layer = nullptr;
    sAILayer->GetFirstLayer(&layer);
    while (layer != nullptr) {
        ASBoolean visible = 0;
        ASErr error = sAILayer->GetLayerVisible(layer, &visible);
        if (error != kNoErr) {
            return error;
        }
        if (visible != 0) {
            ++visibleLayers;
            if (SetHoldsLayer(layers, count, layer)) {
                ++visibleInSet;
            }
        }
        AILayerHandle next = nullptr;
        error = sAILayer->GetNextLayer(layer, &next);
        if (error != kNoErr) {
            return error;
        }
        layer = next;
    }
    const bool on = visibleLayers == count && visibleLayers == visibleInSet;
    const int32_t wanted = on ? kMgdEyeOnPictureID : kMgdEyeOffPictureID;
    int32_t picture = 0;
    sADMItem->GetPictureID(eye, &picture, nullptr);
    if (picture != wanted) {
        sADMItem->SetPictureID(eye, wanted, nullptr);
        *changed = 1;
    }
    return kNoErr;
}

// Brings one layer entry in line with its layer: gone from the document, a new title, a new
// visibility. Answers -1 for an entry without its record.
ASErr RefreshLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef layers,
                        int32_t index, uint8_t* changed) {
    const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
    MgdPanelEntryData* data = MgdEntryData(entry);
    if (data == nullptr || data->item == nullptr || data->layer == nullptr) {
        return kMgdRefused;
    }
    if (MgdPanel::GetLayerNth(data->layer) == -1) {
        *changed = 1;
        MgdReleaseLayerEntry(panel, dialog, entry);
        sADMHierarchyList->RemoveEntry(layers, index);
        return kNoErr;
    }
    ai::UnicodeString title;
    ASErr error = MgdLayerTitle(data->layer, &title);
    if (error != kNoErr) {
        return error;
    }
    // A title over 255 units never equals what is read back, so it counts as changed on every
    // refresh; the entry keeps its first 255 units, and so follows a title cut to them.
    if (title.compare(MgdEntryText(entry)) != 0) {
        *changed = 1;
        sADMListEntry->SetTextW(entry, MgdCutText(title, kMgdNameUnits).as_ASUnicode());
    }
    ASBoolean visible = 0;
    error = sAILayer->GetLayerVisible(data->layer, &visible);
    if (error != kNoErr) {
        return error;
    }
    const uint8_t seen = visible != 0 ? 1 : 0;
    if (seen != data->visible) {
        *changed = 1;
        data->visible = seen;
        sADMListEntry->SetUserData(entry, data);
    }
    return kNoErr;
}

// Moves each layer entry to the place the document's layer order gives it.
ASErr OrderLayerEntries(ADMHierarchyListRef layers, int32_t count,
                        MgdPanelEntryIdxByLayerOrder* records, uint8_t* changed) {
    const ASErr error = MgdPanel::GetData_EntryIndexByLayerOrder(layers, records);
    if (error != kNoErr) {
        return error;
    }
    for (int32_t position = 0; position < count; ++position) {
        const int32_t current = records[position].entryIndex;
        if (current == position) {
            continue;
        }
        *changed = 1;
        sADMHierarchyList->SwapEntries(layers, position, current);
        records[position].entryIndex = position;
        // The entry that stood here now stands where the moved one was.
        for (int32_t later = position + 1; later < count; ++later) {
            if (records[later].entryIndex == position) {
                records[later].entryIndex = current;
                break;
            }
        }
    }
    return kNoErr;
}

ASErr RefreshSet(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef set,
                 MgdPanelEntryIdxByLayerOrder* records, uint8_t* changed) {
    ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t before = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
    for (int32_t index = before - 1; index >= 0; --index) {
        const ASErr error = RefreshLayerEntry(panel, dialog, layers, index, changed);
        if (error != kNoErr) {
            return error;
        }
    }
    const MgdPanelEntryData* data = MgdEntryData(set);
    if (data == nullptr || data->item == nullptr) {
        return kMgdRefused;
    }
    const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
    if (count == 0) {
        // Not reported as a change of its own: losing the last layer already was one.
        MgdSettleSetWithoutLayers(set);
        return kNoErr;
    }
    if (count > 1) {
        const ASErr error = OrderLayerEntries(layers, count, records, changed);
        if (error != kNoErr) {
            return error;
        }
    }
    return ApplyEyeRule(data->item, layers, count, changed);
}

} // namespace

ASErr MgdPanel::ApplyChildLayer(ADMListEntryRef setEntry) {
    MgdPanel* panel = GetThisPointer(sADMListEntry->GetItem(setEntry));
    const ADMDialogRef dialog = sADMItem->GetDialog(sADMListEntry->GetItem(setEntry));
    const ADMHierarchyListRef layers = sADMListEntry->CreateChildList(setEntry);
    sADMHierarchyList->SetEntryHeight(layers, kMgdEntryHeight);
    // Whatever stops the adding, a set left without a single layer entry keeps the list's rule.
    const MgdSettleIfNoLayers settle(setEntry);

    for (const AILayerHandle* cursor = panel->mSetLayers; cursor != nullptr && *cursor != nullptr;
         ++cursor) {
        if (panel->mLayerItemCount > kMgdItemLimit - 1) {
            MgdShowUserMessage(*panel, kLayerLimitText);
            return kMgdRefused;
        }
        // Everything the host may refuse is asked before the entry exists, so that no entry
        // is ever left without its record and icon.
        ai::UnicodeString title;
        ASErr error = MgdLayerTitle(*cursor, &title);
        if (error != kNoErr) {
            return error;
        }
        ASBoolean visible = 0;
        error = sAILayer->GetLayerVisible(*cursor, &visible);
        if (error != kNoErr) {
            return error;
        }
        MgdPanelEntryData* data = MgdNewEntryData(nullptr, *cursor, visible != 0 ? 1 : 0);
        if (data == nullptr) {
            return kOutOfMemoryErr;
        }
        const ADMListEntryRef entry = sADMHierarchyList->InsertEntry(layers, -1);
        sADMListEntry->SetTextW(entry, MgdCutText(title, kMgdNameUnits).as_ASUnicode());
        try {
            data->item = MgdCreateLayerIcon(*panel, dialog, entry);
        } catch (...) {
            MgdFreeEntryData(data);
            sADMHierarchyList->RemoveEntry(layers, sADMListEntry->GetIndex(entry));
            throw;
        }
        sADMListEntry->SetUserData(entry, data);
        ++panel->mLayerItemCount;
    }
    return kNoErr;
}

ASErr MgdPanel::ApplyLayer(IADMItem listItem, uint8_t* changed) {
    MgdPanel* panel = GetThisPointer(listItem.GetRef());
    if (panel->mEventBusy == 1) {
        MgdShowErrorAlert(kBusyRefreshText);
        return kNoErr;
    }
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets == 0) {
        return kNoErr;
    }
    int32_t largest = 1;
    for (int32_t index = 0; index < sets; ++index) {
        const int32_t count = MgdLayerEntryCount(sADMHierarchyList->IndexEntry(list, index));
        largest = count > largest ? count : largest;
    }
    // One work array, as long as the largest set, serves every set in turn.
    OrderRecords records(static_cast<MgdPanelEntryIdxByLayerOrder*>(
        ai::HostAlloc(sizeof(MgdPanelEntryIdxByLayerOrder) * static_cast<std::size_t>(largest))));
    if (records == nullptr) {
        return kOutOfMemoryErr;
    }
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    for (int32_t index = 0; index < sets; ++index) {
        const ASErr error = RefreshSet(*panel, dialog, sADMHierarchyList->IndexEntry(list, index),
                                       records.get(), changed);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr MgdPanel::GetData_EntryIndexByLayerOrder(IADMHierarchyList childList,
                                               MgdPanelEntryIdxByLayerOrder* records) {
    GetThisPointer(sADMHierarchyList->GetItem(childList.GetRef()));
    const int32_t count = sADMHierarchyList->NumberOfEntries(childList.GetRef());
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data =
            MgdEntryData(sADMHierarchyList->IndexEntry(childList.GetRef(), index));
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        const int32_t layerIndex = GetLayerNth(data->layer);
        if (layerIndex == -1) {
            return kMgdRefused;
        }
        records[index].layerIndex = layerIndex;
        records[index].entryIndex = index;
    }
    // An exchange sort: equal layer indexes never change places.
    for (int32_t p = 0; p + 1 < count; ++p) {
        for (int32_t q = p + 1; q < count; ++q) {
            if (records[p].layerIndex > records[q].layerIndex) {
                const MgdPanelEntryIdxByLayerOrder held = records[p];
                records[p].layerIndex = records[q].layerIndex;
                records[p].entryIndex = records[q].entryIndex;
                records[q].layerIndex = held.layerIndex;
                records[q].entryIndex = held.entryIndex;
            }
        }
    }
    for (int32_t index = 0; index < count; ++index) {
        records[index].newIndex = index;
    }
    return kNoErr;
}

int32_t MgdPanel::GetLayerNth(AILayerHandle layer) {
    int32_t count = 0;
    sAILayer->CountLayers(&count);
    for (int32_t index = 0; index < count; ++index) {
        AILayerHandle nth = nullptr;
        const ASErr error = sAILayer->GetNthLayer(index, &nth);
        if (error != kNoErr) {
            throw ai::Error(error);
        }
        if (nth != nullptr && nth == layer) {
            return index;
        }
    }
    return -1;
}

ASErr MgdPanel::ClearHierLayer(IADMItem listItem) {
    MgdPanel* panel = GetThisPointer(listItem.GetRef());
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    for (int32_t index = sADMHierarchyList->NumberOfEntries(list) - 1; index >= 0; --index) {
        MgdReleaseSetEntry(*panel, dialog, sADMHierarchyList->IndexEntry(list, index));
        sADMHierarchyList->RemoveEntry(list, index);
    }
    panel->mEyeItemCount = 0;
    panel->mLayerItemCount = 0;
    SetPaddingTail(listItem);
    return kNoErr;
}

ASErr MgdPanel::ExistLayerInSet(IADMItem listItem, AILayerHandle layer, uint8_t* found) {
    *found = 0;
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    for (int32_t set = 0; set < sets; ++set) {
        const ADMHierarchyListRef layers =
            sADMListEntry->GetChildList(sADMHierarchyList->IndexEntry(list, set));
        const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
        for (int32_t index = 0; index < count; ++index) {
            const MgdPanelEntryData* data =
                MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
            if (data == nullptr || data->layer == nullptr) {
                return kMgdRefused;
            }
            if (data->layer == layer) {
                *found = 1;
                return kNoErr;
            }
        }
    }
    return kNoErr;
}
