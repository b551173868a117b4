// The operations that change the panel's sets: New, Duplicate, Edit, Rename and Delete, with
// the preparations that fill the fields the set dialogs read. Each apply step ends with the
// history snapshot and the enabling; the commands that run them write the sets afterwards. A
// step stopped part way by New, Duplicate or Edit writes what it made itself.
#include "MgdPanel.h"

#include "MgdMessages.h"
#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

namespace {

// A duplicate's name keeps room for the suffix and for the unique name's " 999".
constexpr std::size_t kDuplicateNameRoom = 250;

bool HasLayers(const MgdPanel& panel) {
    return panel.mSetLayers != nullptr && panel.mSetLayers[0] != nullptr;
}

// The one selected set, or null after the error alert.
ADMListEntryRef OneSelectedSet(ADMHierarchyListRef list) {
    if (sADMHierarchyList->NumberOfSelectedEntries(list) != 1) {
        MgdShowErrorAlert(kMgdNotOneSelectedText);
        return nullptr;
    }
    return sADMHierarchyList->IndexSelectedEntry(list, 0);
}

// A new set entry at the end of the list with its eye item and record. The eye starts off;
// the caller decides whether it may be clicked.
ASErr AppendSet(MgdPanel& panel, ADMHierarchyListRef list, ADMDialogRef dialog,
                const ai::UnicodeString& name, const MgdPanelEntryData& like,
                ADMListEntryRef* made) {
    const ASErr error =
        MgdAppendSetEntry(panel, dialog, list, name.as_ASUnicode(), like.layer, like.visible, made);
    if (error != kNoErr) {
        return error;
    }
    sADMItem->SetPictureID(MgdEntryData(*made)->item, kMgdEyeOffPictureID, nullptr);
    // The host drew the list when the entry went in, before it had its eye: the filler still
    // stands below the eye before it.
    MgdPanel::SetPaddingTail(IADMItem(sADMHierarchyList->GetItem(list)));
    return kNoErr;
}

// The layers chosen in the set dialog go under `set`, and the eyes then follow the document.
ASErr AddChosenLayers(IADMItem item, ADMListEntryRef set) {
    const ASErr error = MgdPanel::ApplyChildLayer(set);
    if (error != kNoErr) {
        return error;
    }
    uint8_t changed = 0;
    return MgdPanel::ApplyLayer(IADMItem(MgdListItemOf(item)), &changed);
}

// The layer entries of `source` copied under `copy`, each with an icon of its own.
ASErr CopyLayerEntries(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef source,
                       ADMListEntryRef copy) {
    const ADMHierarchyListRef from = sADMListEntry->GetChildList(source);
    const int32_t count = MgdEntryCountOf(from);
    if (count == 0) {
        return kNoErr;
    }
    const ADMHierarchyListRef to = MgdCreateLayerList(copy);
    // A copy refused its first layer must not keep its source's eye.
    const MgdSettleIfNoLayers settle(copy);
    for (int32_t index = 0; index < count; ++index) {
        const ADMListEntryRef layer = sADMHierarchyList->IndexEntry(from, index);
        const MgdPanelEntryData* original = MgdEntryData(layer);
        if (original == nullptr || original->item == nullptr || original->layer == nullptr) {
            return kMgdRefused;
        }
        if (panel.mLayerItemCount >= kMgdItemLimit) {
            MgdShowUserMessage(panel, kMgdLayerLimitText);
            return kMgdRefused;
        }
        const ASErr error = MgdAppendLayerEntry(panel, dialog, to, original->layer,
                                                MgdEntryText(layer), original->visible);
        if (error != kNoErr) {
            return error;
        }
    }
    return kNoErr;
}

// Whether every layer entry of the set has its record and icon, so that they can all go.
bool LayerEntriesWhole(ADMListEntryRef set) {
    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t count = MgdEntryCountOf(layers);
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        if (data == nullptr || data->item == nullptr) {
            return false;
        }
    }
    return true;
}

// The set's layer entries, each whole, go with their icons and records; the set keeps no child
// list.
void DropLayerEntries(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef set) {
    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t count = MgdEntryCountOf(layers);
    for (int32_t index = count - 1; index >= 0; --index) {
        MgdReleaseLayerEntry(panel, dialog, sADMHierarchyList->IndexEntry(layers, index));
    }
    sADMListEntry->DeleteChildList(set);
}

// A copy of `source` at the end of the list, named with the suffix, carrying its source's eye
// and layers.
ASErr DuplicateSet(MgdPanel& panel, ADMHierarchyListRef list, ADMDialogRef dialog,
                   ADMListEntryRef source, std::size_t room) {
    const MgdPanelEntryData* original = MgdEntryData(source);
    if (original == nullptr || original->item == nullptr) {
        return kMgdRefused;
    }
    if (panel.mEyeItemCount >= kMgdItemLimit) {
        MgdShowUserMessage(panel, kMgdSetLimitText);
        return kMgdRefused;
    }
    ai::UnicodeString name = MgdEntryText(source);
    if (name.length() > room) {
        MgdShowUserMessage(panel, kMgdDuplicateNameTooLongText);
        return kMgdRefused;
    }
    name.append(panel.mCopySuffix);
    ai::UnicodeString unique;
    ASErr error = MgdPanel::GetUniqueSetName(list, name, &unique);
    if (error != kNoErr) {
        return error;
    }
    ADMListEntryRef copy = nullptr;
    error = AppendSet(panel, list, dialog, unique, *original, &copy);
    if (error != kNoErr) {
        return error;
    }
    // The copy carries its source's eye: nothing is refreshed from the document here.
    const ADMItemRef eye = MgdEntryData(copy)->item;
    int32_t picture = 0;
    sADMItem->GetPictureID(original->item, &picture, nullptr);
    sADMItem->SetPictureID(eye, picture, nullptr);
    sADMItem->Enable(eye, sADMItem->IsEnabled(original->item));
    return CopyLayerEntries(panel, dialog, source, copy);
}

// The end of an apply step that changed the list: the history snapshot and the enabling. A
// step stopped part way (a limit reached, a host error) leaves what it made, and the sets it
// touched then hold other layers than it meant them to: their eyes are brought to the
// document, and the list is stored with the host's two calls like any change, so that the
// document holds what the panel shows. The stop's code is still the answer.
ASErr EndChange(IADMItem item, ASErr stop) {
    if (stop != kNoErr) {
        uint8_t changed = 0;
        MgdPanel::ApplyLayer(IADMItem(MgdListItemOf(item)), &changed);
    }
    MgdPanel::RecordHistoryData(item);
    MgdPanel::SetButtonMenuEnabled(item);
    if (stop != kNoErr) {
        MgdPanel::FinishSetCommand(item);
    }
    return stop;
}

// The name a set gets when `wanted` differs from its own: unique among the list's entries.
ASErr RenameSet(ADMHierarchyListRef list, ADMListEntryRef set, const ai::UnicodeString& wanted) {
    if (MgdEntryText(set).compare(wanted) == 0) {
        return kNoErr;
    }
    ai::UnicodeString unique;
    const ASErr error = MgdPanel::GetUniqueSetName(list, wanted, &unique);
    if (error != kNoErr) {
        return error;
    }
    sADMListEntry->SetTextW(set, unique.as_ASUnicode());
    return kNoErr;
}

// The one selected set of the panel's list takes the panel's mSetName; -1 without exactly one
// selected set.
ASErr RenameSelectedSet(IADMItem item) {
    const MgdPanel* panel = MgdPanel::GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    const ADMListEntryRef set = OneSelectedSet(list);
    if (set == nullptr) {
        return kMgdRefused;
    }
    return RenameSet(list, set, panel->mSetName);
}

} // namespace

ASErr MgdPanel::SetEditSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMListEntryRef set = OneSelectedSet(MgdSetListOf(item));
    if (set == nullptr) {
        return kMgdRefused;
    }
    panel->mSetName = MgdEntryText(set);
    ai::HostFree(panel->mSetLayers);
    panel->mSetLayers = nullptr;

    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t count = MgdEntryCountOf(layers);
    auto* chosen = static_cast<AILayerHandle*>(
        ai::HostAlloc(sizeof(AILayerHandle) * (static_cast<std::size_t>(count) + 1)));
    if (chosen == nullptr) {
        return kOutOfMemoryErr;
    }
    for (int32_t index = 0; index < count; ++index) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(layers, index));
        if (data == nullptr || data->layer == nullptr) {
            ai::HostFree(chosen);
            return kMgdRefused;
        }
        chosen[index] = data->layer;
    }
    chosen[count] = nullptr;
    panel->mSetLayers = chosen;
    return kNoErr;
}

ASErr MgdPanel::SetRenameSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMListEntryRef set = OneSelectedSet(MgdSetListOf(item));
    if (set == nullptr) {
        return kMgdRefused;
    }
    panel->mSetName = MgdEntryText(set);
    return kNoErr;
}

ASErr MgdPanel::ApplyNewSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    if (panel->mEyeItemCount >= kMgdItemLimit) {
        MgdShowUserMessage(*panel, kMgdSetLimitText);
        return kMgdRefused;
    }
    ai::UnicodeString name;
    ASErr error = GetUniqueSetName(list, panel->mSetName, &name);
    if (error != kNoErr) {
        return error;
    }
    ADMListEntryRef set = nullptr;
    error = AppendSet(*panel, list, sADMItem->GetDialog(item.GetRef()), name, MgdPanelEntryData{},
                      &set);
    if (error != kNoErr) {
        return error;
    }
    const bool hasLayers = HasLayers(*panel);
    sADMItem->Enable(MgdEntryData(set)->item, hasLayers ? 1 : 0);
    const ASErr added = hasLayers ? AddChosenLayers(item, set) : kNoErr;
    sADMHierarchyList->DeselectAll(list);
    sADMListEntry->Select(set, 1);
    sADMListEntry->MakeInBounds(set);
    return EndChange(item, added);
}

ASErr MgdPanel::ApplyDupSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    const ADMDialogRef dialog = sADMItem->GetDialog(item.GetRef());
    const int32_t selected = sADMHierarchyList->NumberOfSelectedEntries(list);
    if (selected < 1) {
        MgdShowErrorAlert(kMgdNoneSelectedText);
        return kMgdRefused;
    }
    const std::size_t room = kDuplicateNameRoom - panel->mCopySuffix.length();
    const int32_t before = sADMHierarchyList->NumberOfEntries(list);
    ASErr stop = kNoErr;
    // New entries are inserted unselected, so the selection stays as it was at the start.
    for (int32_t n = 0; n < selected && stop == kNoErr; ++n) {
        stop = DuplicateSet(*panel, list, dialog, sADMHierarchyList->IndexSelectedEntry(list, n),
                            room);
    }
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets == before) {
        return stop;
    }
    sADMHierarchyList->DeselectAll(list);
    for (int32_t index = before; index < sets; ++index) {
        sADMListEntry->Select(sADMHierarchyList->IndexEntry(list, index), 1);
    }
    sADMListEntry->MakeInBounds(sADMHierarchyList->IndexEntry(list, sets - 1));
    return EndChange(item, stop);
}

ASErr MgdPanel::ApplyEditSetInfo(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMHierarchyListRef list = MgdSetListOf(item);
    const ADMListEntryRef set = OneSelectedSet(list);
    if (set == nullptr) {
        return kMgdRefused;
    }
    // Whatever may refuse the set's records is asked before anything of the set changes.
    const MgdPanelEntryData* data = MgdEntryData(set);
    if (data == nullptr || data->item == nullptr || !LayerEntriesWhole(set)) {
        return kMgdRefused;
    }
    const ASErr error = RenameSet(list, set, panel->mSetName);
    if (error != kNoErr) {
        return error;
    }
    const bool hasLayers = HasLayers(*panel);
    sADMItem->SetPictureID(data->item, kMgdEyeOffPictureID, nullptr);
    sADMItem->Enable(data->item, hasLayers ? 1 : 0);
    DropLayerEntries(*panel, sADMItem->GetDialog(item.GetRef()), set);
    return EndChange(item, hasLayers ? AddChosenLayers(item, set) : kNoErr);
}

ASErr MgdPanel::ApplyRenameSetInfo(IADMItem item) {
    const ASErr error = RenameSelectedSet(item);
    if (error != kNoErr) {
        return error;
    }
    RecordHistoryData(item);
    SetButtonMenuEnabled(item);
    return kNoErr;
}

ASErr MgdPanel::ApplyDeleteInfo(IADMItem item, uint8_t setsOnly) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const ADMItemRef listItem = MgdListItemOf(item);
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem);
    const ADMDialogRef dialog = sADMItem->GetDialog(item.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfSelectedEntries(list);
    const int32_t entries = sADMHierarchyList->NumberOfSelectedEntriesInHierarchy(list);
    if ((setsOnly != 0 ? sets : entries) < 1) {
        MgdShowErrorAlert(kMgdNoneSelectedText);
        return kMgdRefused;
    }
    // From the last to the first, so that the indexes still to come stay valid.
    if (sets >= 1) {
        for (int32_t n = sets - 1; n >= 0; --n) {
            const ADMListEntryRef set = sADMHierarchyList->IndexSelectedEntry(list, n);
            MgdReleaseSetEntry(*panel, dialog, set);
            sADMHierarchyList->RemoveEntry(list, sADMListEntry->GetIndex(set));
        }
    } else {
        for (int32_t n = entries - 1; n >= 0; --n) {
            const ADMListEntryRef layer = sADMHierarchyList->IndexSelectedEntryInHierarchy(list, n);
            const ADMHierarchyListRef layers = sADMListEntry->GetList(layer);
            MgdReleaseLayerEntry(*panel, dialog, layer);
            sADMHierarchyList->RemoveEntry(layers, sADMListEntry->GetIndex(layer));
            if (sADMHierarchyList->NumberOfEntries(layers) > 0) {
                continue;
            }
            MgdSettleSetWithoutLayers(sADMHierarchyList->GetParentEntry(layers));
        }
    }
    uint8_t changed = 0;
    const ASErr error = ApplyLayer(IADMItem(listItem), &changed);
    if (error != kNoErr) {
        return error;
    }
    RecordHistoryData(item);
    SetButtonMenuEnabled(item);
    if (sADMHierarchyList->NumberOfEntries(list) == 0) {
        panel->mLayerItemCount = 0;
        panel->mEyeItemCount = 0;
        SetPaddingTail(IADMItem(listItem));
    }
    return kNoErr;
}
