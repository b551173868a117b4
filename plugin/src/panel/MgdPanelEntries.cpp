/*
 * Makes, reads and destroys the entries of the panel's set list, each paired with a record from
 * host memory and a picture item (an eye for a set, an icon for a layer) placed level with the
 * entry's row. Appending builds the record first, inserts the entry, makes the item, and only then
 * attaches the record, taking the entry out again if the item fails. The panel's mEyeItemCount and
 * mLayerItemCount give each new item its ID and go down when an entry is released. Placement turns
 * list-relative row bounds into panel coordinates and hides items whose rows lie outside the
 * list's visible area.
 */
#include "MgdPanelEntries.h"

#include "MgdMessages.h"
#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/HostMemory.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <new>

ADMItemRef MgdListItemOf(IADMItem item) {
    return sADMDialog->GetItem(sADMItem->GetDialog(item.GetRef()), kMgdSetListItem);
}

ADMHierarchyListRef MgdSetListOf(IADMItem item) {
    return sADMItem->GetHierarchyList(MgdListItemOf(item));
}

MgdPanelEntryData* MgdEntryData(ADMListEntryRef entry) {
    return static_cast<MgdPanelEntryData*>(sADMListEntry->GetUserData(entry));
}

int32_t MgdEntryCountOf(ADMHierarchyListRef list) {
    return list != nullptr ? sADMHierarchyList->NumberOfEntries(list) : 0;
}

int32_t MgdLayerEntryCount(ADMListEntryRef set) {
    return MgdEntryCountOf(sADMListEntry->GetChildList(set));
}

ai::UnicodeString MgdEntryText(ADMListEntryRef entry) {
    // Zero-filled so the result stays terminated however few units the host copies.
    ASUnicode buffer[kMgdNameUnits + 1] = {};
    sADMListEntry->GetTextW(entry, buffer, kMgdNameUnits);
    // The last unit is forced to 0 in case the host fills all kMgdNameUnits units.
    buffer[kMgdNameUnits] = 0;
    return ai::UnicodeString(buffer);
}

bool MgdEntryTextIs(ADMListEntryRef entry, const ASUnicode* text) {
    static constexpr ASUnicode kEmpty[1] = {0};
    // A null `text` compares as empty, so it matches only an entry with no text.
    text = text != nullptr ? text : kEmpty;
    // The host ends what it copies with a 0 unit; the buffer is not cleared beforehand, as this
    // runs for every layer entry of every refresh.
    ASUnicode buffer[kMgdNameUnits + 1];
    buffer[0] = 0;
    sADMListEntry->GetTextW(entry, buffer, kMgdNameUnits);
    buffer[kMgdNameUnits] = 0;
    std::size_t unit = 0;
    // Walks both strings while they agree; e.g. entry "ab" against "abc" stops at unit 2, where 0
    // differs from 'c', giving false.
    while (buffer[unit] != 0 && buffer[unit] == text[unit]) {
        ++unit;
    }
    // True only when both strings end at the same unit; a longer `text` cannot match a truncated
    // entry text.
    return buffer[unit] == text[unit];
}

ASErr MgdLayerTitle(AILayerHandle layer, ai::UnicodeString* title) {
    const ASUnicode* units = nullptr;
    const ASErr error = sAILayer->GetLayerTitle(layer, &units);
    if (error != kNoErr) {
        return error;
    }
    *title = ai::UnicodeString(units);
    return kNoErr;
}

ADMHierarchyListRef MgdCreateLayerList(ADMListEntryRef set) {
    const ADMHierarchyListRef layers = sADMListEntry->CreateChildList(set);
    sADMHierarchyList->SetEntryHeight(layers, kMgdEntryHeight);
    sADMHierarchyList->SetEntryDrawProc(layers, &MgdPanel::HlstRootDrawProc);
    return layers;
}

MgdPanelEntryData* MgdNewEntryData(ADMItemRef item, AILayerHandle layer, uint8_t visible) {
    // The record is built in place in host memory, so it goes back with HostFree rather than
    // delete.
    void* block = ai::HostAlloc(sizeof(MgdPanelEntryData));
    if (block == nullptr) {
        return nullptr;
    }
    return new (block) MgdPanelEntryData{item, layer, visible};
}

void MgdFreeEntryData(MgdPanelEntryData* data) {
    ai::HostFree(data);
}

MgdEntryPlace MgdPlaceOf(ADMListEntryRef entry, const ADMRect& listBounds) {
    ADMRect row{};
    sADMListEntry->GetBoundsRect(entry, &row);
    // The 16-bit rectangle fields are widened before subtracting so the difference cannot wrap.
    const int32_t visibleHeight = int32_t{listBounds.bottom} - listBounds.top;
    MgdEntryPlace place;
    // Row bounds are relative to the list, so the list's top on the panel is added; e.g. list top
    // 40 and row top 30 give a panel top of 70.
    place.top = int32_t{listBounds.top} + row.top;
    place.bottom = place.top + kMgdEntryHeight;
    // With a visible height of 200, a row 30–50 is in view; a row starting at -5 (scrolled above)
    // or ending at 210 is not.
    place.inView = row.top >= 0 && row.bottom > row.top && row.bottom <= visibleHeight;
    return place;
}

ADMRect MgdListBounds(ADMItemRef listItem) {
    ADMRect bounds{};
    sADMItem->GetBoundsRect(listItem, &bounds);
    return bounds;
}

void MgdPlaceEntryItem(ADMItemRef item, const MgdEntryPlace& place, bool shown) {
    const bool visible = shown && place.inView;
    if (visible) {
        ADMRect bounds{};
        sADMItem->GetBoundsRect(item, &bounds);
        // Compared after clamping, so a far-off row whose clamped bounds already match causes no
        // SetBoundsRect call.
        const int16_t top = MgdClamp16(place.top);
        const int16_t bottom = MgdClamp16(place.bottom);
        if (bounds.top != top || bounds.bottom != bottom) {
            const ADMRect placed{top, bounds.left, bottom, bounds.right};
            sADMItem->SetBoundsRect(item, &placed);
        }
    }
    // Show is called only when the visibility actually changes.
    if ((sADMItem->IsVisible(item) != 0) != visible) {
        sADMItem->Show(item, visible ? 1 : 0);
    }
}

ADMItemRef MgdCreateEntryItem(ADMDialogRef dialog, int32_t id, ADMListEntryRef entry, bool shown) {
    // The bounds come from the list item that holds the entry, so the item lines up with that
    // list's rows.
    const MgdEntryPlace place = MgdPlaceOf(entry, MgdListBounds(sADMListEntry->GetItem(entry)));
    const ADMRect bounds{MgdClamp16(place.top), 0, MgdClamp16(place.bottom), kMgdEyeColumnWidth};
    const ADMItemRef item =
        sADMDialog->CreateItem(dialog, id, kADMPictureStaticType, &bounds, nullptr, nullptr, 0);
    if (item == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    // The item is only ever hidden here; when shown and in view, it is left as the host made it.
    if (!(shown && place.inView)) {
        sADMItem->Show(item, 0);
    }
    return item;
}

ADMItemRef MgdCreateEyeItem(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry) {
    const ADMItemRef eye =
        MgdCreateEntryItem(dialog, kMgdFirstEyeItem + panel.mEyeItemCount, entry, true);
    sADMItem->SetNotifyProc(eye, &MgdPanel::EyeconCheckNotifyProc);
    sADMItem->SetTipString(eye, kMgdEyeToolTip);
    return eye;
}

// An icon is shown only while its set is expanded, from the start, so that none stands over a
// collapsed set's eye until the list is next drawn.
ADMItemRef MgdCreateLayerIcon(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef entry) {
    const ADMListEntryRef set = sADMHierarchyList->GetParentEntry(sADMListEntry->GetList(entry));
    // An entry whose list has no parent entry is top-level and is shown; a layer's icon follows
    // its set's expansion.
    const bool shown = set == nullptr || sADMListEntry->IsExpanded(set) != 0;
    const ADMItemRef icon =
        MgdCreateEntryItem(dialog, kMgdFirstLayerIconItem + panel.mLayerItemCount, entry, shown);
    // Hosts newer than CS3 get the newer icon picture, older ones the CS3 one.
    sADMItem->SetPictureID(icon,
                           panel.mHostVersion > kMgdHostVersionCS3 ? kMgdLayerIconPictureID
                                                                   : kMgdLayerIconCS3PictureID,
                           nullptr);
    return icon;
}

namespace {

// An entry at the end of `list` with its text, the picture item `makeItem` makes beside it, and
// `data` as its record. When no item can be made, the record is freed and the entry taken out
// again: no entry is left without its record and item.
template <typename MakeItem>
ADMListEntryRef AppendEntryWithItem(ADMHierarchyListRef list, const ASUnicode* text,
                                    MgdPanelEntryData* data, MakeItem makeItem) {
    const ADMListEntryRef entry = sADMHierarchyList->InsertEntry(list, -1);
    sADMListEntry->SetTextW(entry, text);
    try {
        // The record is attached only after the item exists, so a failed append never leaves an
        // entry pointing at freed memory.
        data->item = makeItem(entry);
    } catch (...) {
        MgdFreeEntryData(data);
        // The entry is removed by its current index, because RemoveEntry works by position.
        sADMHierarchyList->RemoveEntry(list, sADMListEntry->GetIndex(entry));
        throw;
    }
    sADMListEntry->SetUserData(entry, data);
    return entry;
}

} // namespace

ASErr MgdAppendSetEntry(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef list,
                        const ASUnicode* name, AILayerHandle layer, uint8_t visible,
                        ADMListEntryRef* made) {
    MgdPanelEntryData* data = MgdNewEntryData(nullptr, layer, visible);
    if (data == nullptr) {
        return kOutOfMemoryErr;
    }
    *made = AppendEntryWithItem(list, name, data, [&](ADMListEntryRef entry) {
        return MgdCreateEyeItem(panel, dialog, entry);
    });
    // The counter rises only after the eye was made, so the next set's eye takes the next ID.
    ++panel.mEyeItemCount;
    return kNoErr;
}

ASErr MgdAppendRestoredSet(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef list,
                           int32_t id, bool selected, int expanded, const ASUnicode* name,
                           ADMListEntryRef* made) {
    // A restored set starts with no layer and visible 0; its layers are appended afterwards.
    const ASErr error = MgdAppendSetEntry(panel, dialog, list, name, nullptr, 0, made);
    if (error != kNoErr) {
        return error;
    }
    sADMListEntry->SetID(*made, id);
    sADMListEntry->Select(*made, selected ? 1 : 0);
    // A negative value leaves expansion as the list made it; any other nonzero value expands.
    if (expanded >= 0) {
        sADMListEntry->Expand(*made, expanded != 0 ? 1 : 0);
    }
    return kNoErr;
}

ASErr MgdAppendLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef layers,
                          AILayerHandle layer, const ai::UnicodeString& title, uint8_t visible,
                          ADMListEntryRef* made) {
    MgdPanelEntryData* data = MgdNewEntryData(nullptr, layer, visible);
    if (data == nullptr) {
        return kOutOfMemoryErr;
    }
    const ADMListEntryRef entry = AppendEntryWithItem(
        layers, MgdCutText(title, kMgdNameUnits).as_ASUnicode(), data,
        [&](ADMListEntryRef added) { return MgdCreateLayerIcon(panel, dialog, added); });
    // As with sets, the icon counter advances only after a successful append.
    ++panel.mLayerItemCount;
    // Callers that do not need the entry may pass null.
    if (made != nullptr) {
        *made = entry;
    }
    return kNoErr;
}

ASErr MgdAppendRestoredLayer(MgdPanel& panel, ADMDialogRef dialog, ADMHierarchyListRef layers,
                             int32_t id, AILayerHandle layer, const ai::UnicodeString& title,
                             uint8_t visible) {
    ADMListEntryRef entry = nullptr;
    const ASErr error = MgdAppendLayerEntry(panel, dialog, layers, layer, title, visible, &entry);
    // The stored ID is applied only when the entry was actually made; otherwise the error is
    // passed on unchanged.
    if (error == kNoErr) {
        sADMListEntry->SetID(entry, id);
    }
    return error;
}

void MgdReleaseLayerEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef layer) {
    MgdPanelEntryData* data = MgdEntryData(layer);
    if (data == nullptr) {
        return;
    }
    // The counter goes down only when an item was destroyed, keeping it equal to the live items of
    // that kind.
    if (data->item != nullptr) {
        sADMDialog->DestroyItem(dialog, data->item);
        --panel.mLayerItemCount;
    }
    // The user data is cleared before freeing, so later readers see no record instead of freed
    // memory.
    sADMListEntry->SetUserData(layer, nullptr);
    MgdFreeEntryData(data);
}

void MgdReleaseSetEntry(MgdPanel& panel, ADMDialogRef dialog, ADMListEntryRef set) {
    MgdPanelEntryData* data = MgdEntryData(set);
    if (data != nullptr) {
        if (data->item != nullptr) {
            sADMDialog->DestroyItem(dialog, data->item);
            --panel.mEyeItemCount;
        }
        sADMListEntry->SetUserData(set, nullptr);
        MgdFreeEntryData(data);
    }
    // Layer entries are released even when the set itself had no record; the child list itself is
    // left in place.
    const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
    const int32_t count = MgdEntryCountOf(layers);
    for (int32_t index = 0; index < count; ++index) {
        MgdReleaseLayerEntry(panel, dialog, sADMHierarchyList->IndexEntry(layers, index));
    }
}

void MgdShowUserMessage(MgdPanel& panel, const char* text) {
    // mMessage keeps the converted text, so the units handed to the alert belong to a string that
    // outlives this call.
    panel.mMessage = ai::UnicodeString(text);
    sADMBasic->MessageAlertW(panel.mMessage.as_ASUnicode());
}

void MgdShowErrorAlert(const char* text) {
    sADMBasic->ErrorAlert(text);
}

bool MgdEyeIsOn(ADMItemRef eye) {
    int32_t picture = 0;
    sADMItem->GetPictureID(eye, &picture, nullptr);
    // Any picture other than the off picture counts as on.
    return picture != kMgdEyeOffPictureID;
}

ASErr MgdReadSetEntryState(ADMListEntryRef set, MgdSetEntryState* state) {
    const MgdPanelEntryData* data = MgdEntryData(set);
    if (data == nullptr || data->item == nullptr) {
        // Without the eye item no eye state can be read, so the whole read is refused.
        return kMgdRefused;
    }
    sADMListEntry->GetTextW(set, state->name, kMgdNameUnits);
    // GetTextW may fill all kMgdNameUnits units, so the terminator is written explicitly.
    state->name[kMgdNameUnits] = 0;
    int32_t picture = 0;
    sADMItem->GetPictureID(data->item, &picture, nullptr);
    state->selected = sADMListEntry->IsSelected(set) != 0 ? 1 : 0;
    state->expanded = sADMListEntry->IsExpanded(set) != 0 ? 1 : 0;
    // Unlike MgdEyeIsOn, only the on picture reads as 1; any other picture reads as 0.
    state->eyeOn = picture == kMgdEyeOnPictureID ? 1 : 0;
    return kNoErr;
}

void MgdSettleSetWithoutLayers(ADMListEntryRef set) {
    // The child list goes first, so a set without layers has none, matching MgdEntryCountOf's
    // answer of 0.
    sADMListEntry->DeleteChildList(set);
    const MgdPanelEntryData* data = MgdEntryData(set);
    if (data != nullptr && data->item != nullptr) {
        // The eye is switched off and disabled, as a set with no layers has nothing to show or
        // hide.
        sADMItem->SetPictureID(data->item, kMgdEyeOffPictureID, nullptr);
        sADMItem->Enable(data->item, 0);
    }
}
