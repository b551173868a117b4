// Mouse handling on the set list's entries, on top of the host list's own selection and
// expansion handling. A click with a modifier key writes the sets at once. A press on a set
// that leaves the set's row starts a drag: the list scrolls one entry per move while the
// pointer is above or below it, an indicator follows the pointer, and the release moves the
// selected sets as one block next to the set under the pointer, or deletes as the Delete
// button does when it lands on that button.
//
// The panel keeps no drag state of its own: a drag lasts exactly while the panel dialog's
// cursor is the drag cursor, which the host keeps between the tracker calls of one gesture.
#include "MgdPanel.h"

#include "MgdPanelEntries.h"
#include "MgdResourceIds.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <vector>

namespace {

// Tested in this order; which keys they stand for is the host's, and all count alike.
constexpr int32_t kModifierBits[] = {kADMShiftKeyModifier, kADMMenuKeyModifier,
                                     kADMModKeyModifier,   kADMTabKeyModifier,
                                     kADMCapsLockModifier, kADMDoubleClickModifier};
// The indicator stops this far short of the panel's right edge.
constexpr int32_t kIndicatorRightMargin = 15;

bool Within(ADMPoint point, const ADMRect& rect) {
    return point.v >= rect.top && point.v <= rect.bottom && point.h >= rect.left &&
           point.h <= rect.right;
}

// The entry's own extent: top, left and right of its own row, the bottom of its expanded
// extent.
ADMRect OwnRect(ADMListEntryRef entry) {
    ADMRect row{};
    ADMRect expanded{};
    sADMListEntry->GetLocalRect(entry, &row);
    sADMListEntry->GetExpandedLocalRect(entry, &expanded);
    return ADMRect{row.top, row.left, expanded.bottom, row.right};
}

ADMRect EntryRect(ADMListEntryRef entry) {
    ADMRect rect{};
    sADMListEntry->GetBoundsRect(entry, &rect);
    return rect;
}

class ListTracking {
public:
    ListTracking(ADMListEntryRef entry, ADMTrackerRef tracker)
        : mEntry(entry), mTracker(tracker), mListItem(sADMListEntry->GetItem(entry)),
          mList(sADMItem->GetHierarchyList(mListItem)), mDialog(sADMItem->GetDialog(mListItem)) {
        MgdRequirePanel(mListItem);
        mIndicator = sADMDialog->GetItem(mDialog, kMgdDragIndicatorItem);
        sADMDialog->GetCursorID(mDialog, &mPlugin, &mCursor);
    }

    ASBoolean Track();

private:
    bool Dragging() const { return mCursor == kADMDragCursorID; }
    ASBoolean Default() { return sADMListEntry->DefaultTrack(mEntry, mTracker); }
    ADMPoint Point() const {
        ADMPoint point{0, 0};
        sADMTracker->GetPoint(mTracker, &point);
        return point;
    }

    void StartDrag();
    void EndDrag();
    ASBoolean ModifierClick();
    ASBoolean PressOrMove();
    ASBoolean Release();
    bool ScrollUp();
    bool ScrollDown();
    void PlaceIndicator();
    ADMListEntryRef TargetOf(ADMPoint point, const ADMRect& pressed, int32_t sets) const;
    void MoveSelectedNextTo(ADMListEntryRef target, bool before, int32_t sets);

    ADMListEntryRef mEntry;
    ADMTrackerRef mTracker;
    ADMItemRef mListItem;
    ADMHierarchyListRef mList;
    ADMDialogRef mDialog;
    ADMItemRef mIndicator = nullptr;
    SPPluginRef mPlugin = nullptr;
    int32_t mCursor = kADMNormalCursorID;
};

void ListTracking::StartDrag() {
    sADMBasic->SetCurrentCursor(mPlugin, kADMDragCursorID);
    sADMDialog->SetCursorID(mDialog, mPlugin, kADMDragCursorID);
    sADMItem->Show(mIndicator, 1);
    mCursor = kADMDragCursorID;
}

void ListTracking::EndDrag() {
    sADMBasic->SetCurrentCursor(mPlugin, kADMNormalCursorID);
    sADMDialog->SetCursorID(mDialog, mPlugin, kADMNormalCursorID);
    sADMItem->Show(mIndicator, 0);
    mCursor = kADMNormalCursorID;
}

ASBoolean ListTracking::Track() {
    for (const int32_t bit : kModifierBits) {
        if (sADMTracker->TestModifier(mTracker, bit)) {
            return ModifierClick();
        }
    }
    const int32_t action = sADMTracker->GetAction(mTracker);
    if (action == kADMButtonDownAction || action == kADMMouseMovedDownAction) {
        return PressOrMove();
    }
    if (action == kADMButtonUpAction && Dragging()) {
        return Release();
    }
    return Default();
}

// A modifier key ends any drag without moving anything, and the list is written before the
// host's own handling of the click runs.
ASBoolean ListTracking::ModifierClick() {
    if (Dragging()) {
        EndDrag();
    }
    const IADMItem listItem(mListItem);
    MgdPanel::SetButtonMenuEnabled(listItem);
    if (MgdPanel::FinishFollowingChange(listItem) != kNoErr) {
        return 0;
    }
    return Default();
}

ASBoolean ListTracking::PressOrMove() {
    if (mCursor == kADMNormalCursorID && !Within(Point(), OwnRect(mEntry))) {
        StartDrag();
    }
    if (!sADMItem->IsVisible(mIndicator)) {
        return Default();
    }
    ADMRect list{};
    sADMItem->GetLocalRect(mListItem, &list);
    const int32_t v = int32_t{Point().v} + EntryRect(mEntry).top;
    if (v < list.top && ScrollUp()) {
        return 0;
    }
    if (v > list.bottom && ScrollDown()) {
        return 0;
    }
    PlaceIndicator();
    return Default();
}

// One entry further up: the entry just above the visible area, in display order (each set,
// then the layers of an expanded set).
bool ListTracking::ScrollUp() {
    const int32_t sets = sADMHierarchyList->NumberOfEntries(mList);
    ADMListEntryRef remembered = nullptr;
    const auto above = [&remembered](ADMListEntryRef entry) {
        if (EntryRect(entry).top >= 0) {
            return false;
        }
        if (!sADMListEntry->IsInBounds(entry)) {
            remembered = entry;
        }
        return true;
    };
    bool walking = true;
    for (int32_t s = 0; s < sets && walking; ++s) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(mList, s);
        walking = above(set);
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        if (!walking || layers == nullptr || !sADMListEntry->IsExpanded(set)) {
            continue;
        }
        const int32_t count = sADMHierarchyList->NumberOfEntries(layers);
        for (int32_t j = 0; j < count && walking; ++j) {
            walking = above(sADMHierarchyList->IndexEntry(layers, j));
        }
    }
    if (remembered != nullptr) {
        sADMListEntry->MakeInBounds(remembered);
        return true;
    }
    const ADMListEntryRef first = sets > 0 ? sADMHierarchyList->IndexEntry(mList, 0) : nullptr;
    if (first != nullptr && EntryRect(first).top < 0) {
        sADMListEntry->MakeInBounds(first);
        return true;
    }
    return false;
}

// One entry further down: the first entry from the pressed set on that is not wholly shown
// and starts below the top; else the list's last entry while it reaches past the bottom.
bool ListTracking::ScrollDown() {
    const int32_t sets = sADMHierarchyList->NumberOfEntries(mList);
    const auto hidden = [](ADMListEntryRef entry) {
        return !sADMListEntry->IsInBounds(entry) && EntryRect(entry).top > 0;
    };
    ADMListEntryRef last = nullptr;
    for (int32_t s = std::max(sADMListEntry->GetIndex(mEntry), 0); s < sets; ++s) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(mList, s);
        if (hidden(set)) {
            sADMListEntry->MakeInBounds(set);
            return true;
        }
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(set);
        if (layers == nullptr || !sADMListEntry->IsExpanded(set)) {
            continue;
        }
        const int32_t count = sADMHierarchyList->NumberOfEntries(layers);
        for (int32_t j = 0; j < count; ++j) {
            const ADMListEntryRef layer = sADMHierarchyList->IndexEntry(layers, j);
            if (hidden(layer)) {
                sADMListEntry->MakeInBounds(layer);
                return true;
            }
        }
    }
    if (sets > 0) {
        last = sADMHierarchyList->IndexEntry(mList, sets - 1);
        const ADMHierarchyListRef layers = sADMListEntry->GetChildList(last);
        const int32_t count = MgdEntryCountOf(layers);
        if (count > 0 && sADMListEntry->IsExpanded(last)) {
            last = sADMHierarchyList->IndexEntry(layers, count - 1);
        }
    }
    ADMRect list{};
    sADMItem->GetLocalRect(mListItem, &list);
    if (last != nullptr && EntryRect(last).bottom > list.bottom) {
        sADMListEntry->MakeInBounds(last);
        return true;
    }
    return false;
}

// From the pressed entry's left edge to just short of the panel's right edge, one entry high
// for every selected entry, its top half an entry above the pointer.
void ListTracking::PlaceIndicator() {
    const ADMRect own = OwnRect(mEntry);
    const ADMRect entry = EntryRect(mEntry);
    const ADMRect list = MgdListBounds(mListItem);
    ADMRect panel{};
    sADMDialog->GetLocalRect(mDialog, &panel);
    const ADMPoint point = Point();
    const int32_t selected = MgdPanel::GetSelectedSetCount(IADMItem(mListItem), 0);
    const int32_t left = int32_t{own.left} + entry.left + list.left;
    const int32_t top =
        int32_t{own.top} + (int32_t{entry.top} + list.top + point.v) - own.bottom / 2;
    const int32_t right = int32_t{panel.right} - panel.left - kIndicatorRightMargin;
    const int32_t bottom = top + selected * (int32_t{own.bottom} - own.top);
    const ADMRect bounds{MgdClamp16(top), MgdClamp16(left), MgdClamp16(bottom), MgdClamp16(right)};
    sADMItem->SetBoundsRect(mIndicator, &bounds);
}

ASBoolean ListTracking::Release() {
    const ADMPoint point = Point();
    EndDrag();
    const ADMRect pressed = EntryRect(mEntry);

    const ADMItemRef deleteButton = sADMDialog->GetItem(mDialog, kMgdDeleteButtonItem);
    if (deleteButton != nullptr && sADMItem->IsEnabled(deleteButton)) {
        ADMPoint screen{MgdClamp16(int32_t{point.v} + pressed.top),
                        MgdClamp16(int32_t{point.h} + pressed.left)};
        sADMItem->LocalToScreenPoint(mListItem, &screen);
        ADMRect button{};
        sADMItem->GetLocalRect(deleteButton, &button);
        sADMItem->LocalToScreenRect(deleteButton, &button);
        if (Within(screen, button)) {
            // The tracking ends first, so that the Delete button deletes exactly as a click.
            sADMTracker->Abort(mTracker);
            sADMItem->SendNotify(deleteButton, kADMUserChangedNotifier);
            return 0;
        }
    }

    const IADMItem listItem(mListItem);
    const int32_t sets = sADMHierarchyList->NumberOfEntries(mList);
    const int32_t selected = MgdPanel::GetSelectedSetCount(listItem, 1);
    if (selected <= 0 || sets - selected <= 0) {
        return Default();
    }
    ADMRect list{};
    sADMItem->GetLocalRect(mListItem, &list);
    const ADMPoint inList{MgdClamp16(int32_t{point.v} + pressed.top),
                          MgdClamp16(int32_t{point.h} + pressed.left)};
    if (!Within(inList, list)) {
        return Default();
    }
    const ADMListEntryRef target = TargetOf(point, pressed, sets);
    if (target == nullptr || sADMListEntry->IsSelected(target)) {
        return Default();
    }
    MoveSelectedNextTo(target, point.v < 0, sets);
    MgdPanel::RecordHistoryData(listItem);
    MgdPanel::SetButtonMenuEnabled(listItem);
    MgdPanel::FinishSetCommand(listItem);
    return 0;
}

// The set entry whose row holds the pointer, searched from the pressed set in the pointer's
// direction. Layer entries are never targets.
ADMListEntryRef ListTracking::TargetOf(ADMPoint point, const ADMRect& pressed, int32_t sets) const {
    const int32_t from = sADMListEntry->GetIndex(mEntry);
    const bool up = point.v < 0;
    for (int32_t index = up ? from - 1 : from + 1; index >= 0 && index < sets;
         index += up ? -1 : 1) {
        const ADMListEntryRef set = sADMHierarchyList->IndexEntry(mList, index);
        const ADMRect row = EntryRect(set);
        if (point.v >= row.top - pressed.top && point.v <= row.bottom - pressed.top) {
            return set;
        }
    }
    return nullptr;
}

// The selected sets come out from the last to the first and go back in their old order,
// directly before the target when the pointer went up, directly after it when it went down.
// Their records, eyes and layer entries travel with them.
void ListTracking::MoveSelectedNextTo(ADMListEntryRef target, bool before, int32_t sets) {
    std::vector<ADMListEntryRef> moved;
    for (int32_t index = sets - 1; index >= 0; --index) {
        if (sADMListEntry->IsSelected(sADMHierarchyList->IndexEntry(mList, index))) {
            moved.push_back(sADMHierarchyList->UnlinkEntry(mList, index));
        }
    }
    std::reverse(moved.begin(), moved.end());
    const int32_t at = sADMListEntry->GetIndex(target) + (before ? 0 : 1);
    for (auto entry = moved.rbegin(); entry != moved.rend(); ++entry) {
        sADMHierarchyList->InsertGivenEntry(mList, *entry, at);
    }
}

} // namespace

ASBoolean MgdPanel::HlstRootTrackerProc(ADMListEntryRef entry, ADMTrackerRef tracker) {
    try {
        ListTracking tracking(entry, tracker);
        return tracking.Track();
    } catch (...) {
        // Nothing may pass into the host.
        return 0;
    }
}
