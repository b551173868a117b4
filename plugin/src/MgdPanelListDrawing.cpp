// The set list's drawing: after the host draws an entry, every eye and layer icon item is put
// level with its entry, the icons of collapsed sets are hidden, and the filler picture closes
// the eye column below the last set.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"

namespace {

// Moves the item only when its top is wrong, so that drawing an unchanged list changes
// nothing. Answers the item's bottom.
int16_t AlignWithEntry(ADMItemRef item, ADMListEntryRef entry) {
    // Entry bounds are in the list's coordinates; adding kMgdListTop (52) gives the dialog's. For
    // example, an entry top of 40 places the item's top at 92.
    ADMRect row{};
    sADMListEntry->GetBoundsRect(entry, &row);
    ADMRect bounds{};
    sADMItem->GetBoundsRect(item, &bounds);
    const int16_t top = static_cast<int16_t>(row.top + kMgdListTop);
    if (bounds.top != top) {
        sADMItem->Move(item, bounds.left, top);
        // After a move, the bottom is the new top plus the item's own height: a 20-high item moved
        // to 92 answers 112.
        return static_cast<int16_t>(top + (bounds.bottom - bounds.top));
    }
    return bounds.bottom;
}

// Moves the filler so that its top is `top`, keeping its height, left and right. A missing filler,
// or one already there, is left alone.
void PlaceFiller(ADMDialogRef dialog, int16_t top) {
    const ADMItemRef filler = sADMDialog->GetItem(dialog, kMgdFillerItem);
    if (filler == nullptr) {
        return;
    }
    ADMRect bounds{};
    sADMItem->GetBoundsRect(filler, &bounds);
    if (bounds.top == top) {
        return;
    }
    // This ADMRect takes its fields as top, left, bottom, right.
    const ADMRect placed{top, bounds.left, static_cast<int16_t>(top + (bounds.bottom - bounds.top)),
                         bounds.right};
    sADMItem->SetBoundsRect(filler, &placed);
}

int16_t ListTop(ADMItemRef listItem) {
    ADMRect bounds{};
    sADMItem->GetBoundsRect(listItem, &bounds);
    return bounds.top;
}

} // namespace

// The host calls this for each entry it draws, so every draw realigns all the list's items. Any
// exception stops here.
void MgdPanel::HlstRootDrawProc(ADMListEntryRef entry, ADMDrawerRef drawer) {
    try {
        sADMListEntry->DefaultDraw(entry, drawer);
        DrawHierLayer(IADMItem(sADMListEntry->GetItem(entry)));
    } catch (...) {
        // Nothing may pass into the host.
    }
}

void MgdPanel::DrawHierLayer(IADMItem listItem) {
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    // An empty list returns at once and leaves the filler where it is; SetPaddingTail is what puts
    // it back at the list's top.
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets == 0) {
        return;
    }
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    // If no set has an eye item, `last` stays at the list's top and the filler goes there.
    int16_t last = ListTop(listItem.GetRef());
    for (int32_t index = 0; index < sets; ++index) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(list, index);
        const MgdPanelEntryData* data = MgdEntryData(set);
        if (data == nullptr || data->item == nullptr) {
            continue;
        }
        // Only set eye items move `last`, and layer icons never do. The filler's top is therefore
        // the bottom of the last set that has an item.
        last = AlignWithEntry(data->item, set);
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        const int32_t count = layers != nullptr ? sADMHierarchyList->NumberOfEntries(layers) : 0;
        const bool expanded = sADMListEntry->IsExpanded(set) != 0;
        for (int32_t layer = 0; layer < count; ++layer) {
            const ADMListEntryRef entry = sADMHierarchyList->IndexEntry(layers, layer);
            const MgdPanelEntryData* icon = MgdEntryData(entry);
            if (icon == nullptr || icon->item == nullptr) {
                continue;
            }
            AlignWithEntry(icon->item, entry);
            // Show is called only when the icon's visibility differs from its set's expansion, so
            // an unchanged list shows and hides nothing.
            if ((sADMItem->IsVisible(icon->item) != 0) != expanded) {
                sADMItem->Show(icon->item, expanded ? 1 : 0);
            }
        }
    }
    PlaceFiller(dialog, last);
    const ADMItemRef indicator = sADMDialog->GetItem(dialog, kMgdDragIndicatorItem);
    // A visible drag indicator is invalidated and redrawn at once, after the items have moved; a
    // hidden one is left alone.
    if (indicator != nullptr && sADMItem->IsVisible(indicator)) {
        sADMItem->Invalidate(indicator);
        sADMItem->Update(indicator);
    }
}

// Places the filler under the last set's eye item without moving any item. With no sets, or a last
// set without an item, it goes to the list item's top.
void MgdPanel::SetPaddingTail(IADMItem listItem) {
    const ADMHierarchyListRef list = sADMItem->GetHierarchyList(listItem.GetRef());
    const ADMDialogRef dialog = sADMItem->GetDialog(listItem.GetRef());
    int16_t last = ListTop(listItem.GetRef());
    const int32_t sets = sADMHierarchyList->NumberOfEntries(list);
    if (sets > 0) {
        const MgdPanelEntryData* data = MgdEntryData(sADMHierarchyList->IndexEntry(list, sets - 1));
        if (data != nullptr && data->item != nullptr) {
            ADMRect bounds{};
            sADMItem->GetBoundsRect(data->item, &bounds);
            last = bounds.bottom;
        }
    }
    PlaceFiller(dialog, last);
}
