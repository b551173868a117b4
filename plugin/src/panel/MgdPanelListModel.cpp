// The set list as the model of the current document's sets: adding a set's layers, the
// refresh from the document (gone layers, titles, visibility, layer order, the eye rule),
// clearing the list and whether a set holds a layer. The eye rule sets every eye by the
// document; a person's click on one eye is MgdPanelEye.cpp's. A layer's index in the document
// is found with MgdPanelLookup.cpp's GetLayerNth.
#include "MgdPanel.h"

#include "MgdDocumentLayers.h"
#include "MgdMessages.h"
#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct HostFreeDeleter {
    void operator()(void* block) const { ai::HostFree(block); }
};
using OrderRecords = std::unique_ptr<MgdPanelEntryIdxByLayerOrder[], HostFreeDeleter>;

// What one refresh works with, collected or sized once and used for every set in turn.
struct Refresh {
    MgdPanel& panel;
    ADMDialogRef dialog;
    const MgdDocumentLayers& document;
    MgdPanelEntryIdxByLayerOrder* records; // as long as the largest set
    std::vector<int32_t> recordAt;         // by entry position: the record of the entry there
    std::vector<int32_t> countedFor;       // by document layer: the last set that counted it
    std::vector<const ASUnicode*> titles;  // by document layer: its title, for layers held
    uint8_t* changed;
};

// The titles of the document's layers that some layer entry holds, each read once. They are
// read before any entry changes, so that a refused read ends the refresh with the list as it
// was, as a refused count or layer does.
ASErr ReadHeldTitles(ADMHierarchyListRef list, const MgdDocumentLayers& document,
                     std::vector<const ASUnicode*>* titles) {
    std::vector<uint8_t> read(static_cast<std::size_t>(document.Count()), 0);
    return MgdForEachLayerRecord(list, [&](int32_t, int32_t, const MgdPanelEntryData& data) {
        const int32_t at = MgdPanel::GetLayerNth(document, data.layer);
        if (at < 0 || read[static_cast<std::size_t>(at)] != 0) {
            return kNoErr;
        }
        read[static_cast<std::size_t>(at)] = 1;
        return sAILayer->GetLayerTitle(data.layer, &(*titles)[static_cast<std::size_t>(at)]);
    });
}

// The eye is on exactly when every layer the set holds is visible and the set holds every
// visible layer of the document. A layer the set holds twice counts once.
void ApplyEyeRule(Refresh& refresh, int32_t set, ADMItemRef eye, ADMHierarchyListRef layers,
                  int32_t count) {
    const MgdDocumentLayers& document = refresh.document;
    int32_t visibleInSet = 0;
    bool everyLayerVisible = count > 0;
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        const int32_t at = data != nullptr ? MgdPanel::GetLayerNth(document, data->layer) : -1;
        if (at < 0 || !document.IsVisible(at)) {
            everyLayerVisible = false;
            continue;
        }
        if (refresh.countedFor[static_cast<std::size_t>(at)] == set) {
            continue;
        }
        refresh.countedFor[static_cast<std::size_t>(at)] = set;
        ++visibleInSet;
    }
    const bool on = everyLayerVisible && visibleInSet == document.VisibleCount();
    const int32_t wanted = on ? kMgdEyeOnPictureID : kMgdEyeOffPictureID;
    int32_t picture = 0;
    sADMItem->GetPictureID(eye, &picture, nullptr);
    if (picture != wanted) {
        sADMItem->SetPictureID(eye, wanted, nullptr);
        *refresh.changed = 1;
    }
}

// Brings one layer entry in line with its layer: gone from the document, a new title, a new
// visibility. Answers -1 for an entry without its record.
ASErr RefreshLayerEntry(Refresh& refresh, ADMHierarchyListRef layers, int32_t index) {
    const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, index);
    MgdPanelEntryData* data = MgdEntryData(entry);
    if (data == nullptr || data->item == nullptr || data->layer == nullptr) {
        return kMgdRefused;
    }
    const int32_t at = MgdPanel::GetLayerNth(refresh.document, data->layer);
    if (at == -1) {
        *refresh.changed = 1;
        MgdReleaseLayerEntry(refresh.panel, refresh.dialog, entry);
        sADMHierarchyList->RemoveEntry(layers, index);
        return kNoErr;
    }
    const ASUnicode* title = refresh.titles[static_cast<std::size_t>(at)];
    // A title over 255 units never equals what is read back, so it counts as changed on every
    // refresh; the entry keeps its first 255 units, and so follows a title cut to them. The
    // title is compared where the host holds it: the refresh copies only what changed.
    if (!MgdEntryTextIs(entry, title)) {
        *refresh.changed = 1;
        sADMListEntry->SetTextW(entry,
                                MgdCutText(ai::UnicodeString(title), kMgdNameUnits).as_ASUnicode());
    }
    const uint8_t seen = refresh.document.IsVisible(at) ? 1 : 0;
    if (seen != data->visible) {
        *refresh.changed = 1;
        data->visible = seen;
        sADMListEntry->SetUserData(entry, data);
    }
    return kNoErr;
}

// Moves each layer entry to the place the document's layer order gives it.
ASErr OrderLayerEntries(Refresh& refresh, ADMHierarchyListRef layers, int32_t count) {
    MgdPanelEntryIdxByLayerOrder* records = refresh.records;
    const ASErr error = MgdPanel::GetData_EntryIndexByLayerOrder(layers, refresh.document, records);
    if (error != kNoErr) {
        return error;
    }
    // Which record's entry stands at each position, so that the entry an exchange moves away
    // is found without a search.
    std::vector<int32_t>& recordAt = refresh.recordAt;
    for (int32_t position = 0; position < count; ++position) {
        recordAt[static_cast<std::size_t>(records[position].entryIndex)] = position;
    }
    for (int32_t position = 0; position < count; ++position) {
        const int32_t current = records[position].entryIndex;
        if (current == position) {
            continue;
        }
        *refresh.changed = 1;
        sADMHierarchyList->SwapEntries(layers, position, current);
        records[position].entryIndex = position;
        // The entry that stood here now stands where the moved one was; its record is a later
        // one, as every earlier entry already stands in its place.
        const int32_t displaced = recordAt[static_cast<std::size_t>(position)];
        records[displaced].entryIndex = current;
        recordAt[static_cast<std::size_t>(current)] = displaced;
        recordAt[static_cast<std::size_t>(position)] = position;
    }
    return kNoErr;
}

ASErr RefreshSet(Refresh& refresh, int32_t setIndex, ADMListEntryRef set) {
    ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t before = MgdEntryCountOf(layers);
    for (int32_t index = before - 1; index >= 0; --index) {
        const ASErr error = RefreshLayerEntry(refresh, layers, index);
        if (error != kNoErr) {
            return error;
        }
    }
    const MgdPanelEntryData* data = MgdEntryData(set);
    if (data == nullptr || data->item == nullptr) {
        return kMgdRefused;
    }
    const int32_t count = MgdEntryCountOf(layers);
    if (count == 0) {
        // Not reported as a change of its own: losing the last layer already was one.
        MgdSettleSetWithoutLayers(set);
        return kNoErr;
    }
    if (count > 1) {
        const ASErr error = OrderLayerEntries(refresh, layers, count);
        if (error != kNoErr) {
            return error;
        }
    }
    ApplyEyeRule(refresh, setIndex, data->item, layers, count);
    return kNoErr;
}

// Records by their layer index; equal layer indexes never change places. This is the exchange
// sort's order: with distinct indexes there is only one, and with a layer held twice the
// exchange sort itself runs, so that the entries end where they always did.
void SortByLayerOrder(MgdPanelEntryIdxByLayerOrder* records, int32_t count) {
    const auto byLayer = [](const MgdPanelEntryIdxByLayerOrder& a,
                            const MgdPanelEntryIdxByLayerOrder& b) {
        return a.layerIndex < b.layerIndex;
    };
    std::sort(records, records + count, byLayer);
    const auto sameLayer = [](const MgdPanelEntryIdxByLayerOrder& a,
                              const MgdPanelEntryIdxByLayerOrder& b) {
        return a.layerIndex == b.layerIndex;
    };
    if (std::adjacent_find(records, records + count, sameLayer) == records + count) {
        return;
    }
    std::sort(records, records + count,
              [](const MgdPanelEntryIdxByLayerOrder& a, const MgdPanelEntryIdxByLayerOrder& b) {
                  return a.entryIndex < b.entryIndex;
              });
    for (int32_t p = 0; p + 1 < count; ++p) {
        for (int32_t q = p + 1; q < count; ++q) {
            if (records[p].layerIndex > records[q].layerIndex) {
                std::swap(records[p], records[q]);
            }
        }
    }
}

} // namespace

ASErr MgdPanel::ApplyChildLayer(ADMListEntryRef setEntry) {
    MgdPanel* panel = GetThisPointer(sADMListEntry->GetItem(setEntry));
    const ADMDialogRef dialog = sADMItem->GetDialog(sADMListEntry->GetItem(setEntry));
    const ADMHierarchyListRef layers = MgdCreateLayerList(setEntry);
    // Whatever stops the adding, a set left without a single layer entry keeps the list's rule.
    const MgdSettleIfNoLayers settle(setEntry);

    for (const AILayerHandle* cursor = panel->mSetLayers; cursor != nullptr && *cursor != nullptr;
         ++cursor) {
        if (panel->mLayerItemCount > kMgdItemLimit - 1) {
            MgdShowUserMessage(*panel, kMgdLayerLimitText);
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
        error = MgdAppendLayerEntry(*panel, dialog, layers, *cursor, title, visible != 0 ? 1 : 0);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr MgdPanel::ApplyLayer(IADMItem listItem, uint8_t* changed) {
    MgdPanel* panel = GetThisPointer(listItem.GetRef());
    if (panel->mEventBusy == 1) {
        MgdShowErrorAlert(kMgdBusyRefreshText);
        return kNoErr;
    }
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets == 0) {
        return kNoErr;
    }
    // One walk of the document's layers serves every set's lookups and eye.
    MgdDocumentLayers document;
    ASErr error = document.Collect();
    if (error != kNoErr) {
        return error;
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
    Refresh refresh{*panel,
                    sADMItem->GetDialog(listItem.GetRef()),
                    document,
                    records.get(),
                    std::vector<int32_t>(static_cast<std::size_t>(largest)),
                    std::vector<int32_t>(static_cast<std::size_t>(document.Count()), -1),
                    std::vector<const ASUnicode*>(static_cast<std::size_t>(document.Count())),
                    changed};
    error = ReadHeldTitles(list, document, &refresh.titles);
    if (error != kNoErr) {
        return error;
    }
    for (int32_t index = 0; index < sets; ++index) {
        error = RefreshSet(refresh, index, sADMHierarchyList->IndexEntry(list, index));
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

ASErr MgdPanel::GetData_EntryIndexByLayerOrder(IADMHierarchyList childList,
                                               const MgdDocumentLayers& document,
                                               MgdPanelEntryIdxByLayerOrder* records) {
    MgdRequirePanel(sADMHierarchyList->GetItem(childList.GetRef()));
    const int32_t count = sADMHierarchyList->NumberOfEntries(childList.GetRef());
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data =
            MgdEntryData(sADMHierarchyList->IndexEntry(childList.GetRef(), index));
        if (data == nullptr || data->layer == nullptr) {
            return kMgdRefused;
        }
        const int32_t layerIndex = GetLayerNth(document, data->layer);
        if (layerIndex == -1) {
            return kMgdRefused;
        }
        records[index].layerIndex = layerIndex;
        records[index].entryIndex = index;
    }
    SortByLayerOrder(records, count);
    for (int32_t index = 0; index < count; ++index) {
        records[index].newIndex = index;
    }
    return kNoErr;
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
    // The walk ends at the first entry that holds the layer; the code that ends it is no error.
    const ASErr error = MgdForEachLayerRecord(sADMItem->GetHierarchyList(listItem.GetRef()),
                                              [&](int32_t, int32_t, const MgdPanelEntryData& data) {
                                                  *found = data.layer == layer ? 1 : 0;
                                                  return *found != 0 ? kCanceledErr : kNoErr;
                                              });
    return *found != 0 ? kNoErr : error;
}
