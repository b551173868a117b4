// The set list's drawing: after the host draws an entry, every eye and layer icon item is put
// level with its entry and shown only while its row lies wholly inside the list (icons also
// only while their set is expanded), and the filler picture closes the eye column below the
// last set.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"

namespace {

// The filler never rises above the list: there it would lie over the panel's buttons.
void PlaceFiller(ADMDialogRef dialog, const ADMRect& list, int32_t last) {
    const ADMItemRef filler = sADMDialog->GetItem(dialog, kMgdFillerItem);
    if (filler == nullptr) {
        return;
    }
    const int16_t top = MgdClamp16(std::max<int32_t>(last, list.top));
    ADMRect bounds{};
    sADMItem->GetBoundsRect(filler, &bounds);
    if (bounds.top == top) {
        return;
    }
    const ADMRect placed{top, bounds.left,
                         MgdClamp16(int32_t{top} + (int32_t{bounds.bottom} - bounds.top)),
                         bounds.right};
    sADMItem->SetBoundsRect(filler, &placed);
}

// The row shown right below the entry's, null for the last row of the list.
ADMListEntryRef RowBelow(ADMListEntryRef entry) {
    if (sADMListEntry->IsExpanded(entry) != 0) {
        const ADMHierarchyListRef children = sADMListEntry->GetChildList(entry);
        if (MgdEntryCountOf(children) > 0) {
            return sADMHierarchyList->IndexEntry(children, 0);
        }
    }
    // The next entry of its list, else the one after its parent's, and so on up.
    for (ADMListEntryRef at = entry; at != nullptr;) {
        const ADMHierarchyListRef list = sADMListEntry->GetList(at);
        const int32_t next = sADMListEntry->GetIndex(at) + 1;
        if (next > 0 && next < sADMHierarchyList->NumberOfEntries(list)) {
            return sADMHierarchyList->IndexEntry(list, next);
        }
        at = sADMHierarchyList->GetParentEntry(list);
    }
    return nullptr;
}

// Whether the entry's row is the last the host draws in a drawing of the list: the host
// draws every row that the visible area shows, from the top, so the last is the one whose
// row below lies out of view.
bool LastRowDrawn(ADMListEntryRef entry, ADMItemRef listItem) {
    const ADMListEntryRef below = RowBelow(entry);
    if (below == nullptr) {
        return true;
    }
    const ADMRect bounds = MgdListBounds(listItem);
    ADMRect row{};
    sADMListEntry->GetBoundsRect(below, &row);
    return row.bottom <= 0 || row.top >= int32_t{bounds.bottom} - bounds.top;
}

} // namespace

// Aligning walks the whole list, so it is done once per drawing of the list, after the host
// has drawn its last row (so that the drag indicator is drawn again over all of them), rather
// than after every row drawn. The last row may be a layer's: every child list carries this
// procedure too (MgdCreateLayerList), whether or not the host hands it down.
void MgdPanel::HlstRootDrawProc(ADMListEntryRef entry, ADMDrawerRef drawer) {
    try {
        sADMListEntry->DefaultDraw(entry, drawer);
        const ADMItemRef listItem = sADMListEntry->GetItem(entry);
        if (LastRowDrawn(entry, listItem)) {
            DrawHierLayer(IADMItem(listItem));
        }
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdPanel::DrawHierLayer(IADMItem listItem) {
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets == 0) {
        return;
    }
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    const ADMRect bounds = MgdListBounds(listItem.GetRef());
    int32_t last = bounds.top;
    for (int32_t index = 0; index < sets; ++index) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
        const MgdPanelEntryData* data = MgdEntryData(set);
        if (data == nullptr || data->item == nullptr) {
            continue;
        }
        const MgdEntryPlace place = MgdPlaceOf(set, bounds);
        MgdPlaceEntryItem(data->item, place, true);
        last = place.bottom;
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        const int32_t count = MgdEntryCountOf(layers);
        const bool expanded = sADMListEntry->IsExpanded(set) != 0;
        for (int32_t layer = 0; layer < count; ++layer) {
            const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, layer);
            const MgdPanelEntryData* icon = MgdEntryData(entry);
            if (icon == nullptr || icon->item == nullptr) {
                continue;
            }
            MgdPlaceEntryItem(icon->item, MgdPlaceOf(entry, bounds), expanded);
        }
    }
    PlaceFiller(dialog, bounds, last);
    const ADMItemRef indicator = sADMDialog->GetItem(dialog, kMgdDragIndicatorItem);
    if (indicator != nullptr && sADMItem->IsVisible(indicator)) {
        sADMItem->Invalidate(indicator);
        sADMItem->Update(indicator);
    }
}

void MgdPanel::SetPaddingTail(IADMItem listItem) {
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    const ADMRect bounds = MgdListBounds(listItem.GetRef());
    int32_t last = bounds.top;
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets > 0) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, sets - 1);
        const MgdPanelEntryData* data = MgdEntryData(set);
        if (data != nullptr && data->item != nullptr) {
            last = MgdPlaceOf(set, bounds).bottom;
        }
    }
    PlaceFiller(dialog, bounds, last);
}
