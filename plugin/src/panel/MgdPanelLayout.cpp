// The panel window's drawing, notifications, layout and dialog tracker.
#include "MgdPanel.h"

#include "MgdResourceIds.h"

#include "kit/Error.h"
#include "kit/Suites.h"

namespace {

// Items redrawn after every press or move in the window, whatever lies under them.
constexpr int32_t kItemsRedrawnWhileTracking[] = {kMgdNewButtonItem, kMgdPrintButtonItem,
                                                  kMgdHelpIconItem, kMgdHeadPictureItem,
                                                  kMgdBottomStripItem};

void InvalidateAndRedraw(ADMItemRef item) {
    sADMItem->Invalidate(item);
    sADMItem->Update(item);
}

// Redraws an eye item only where it overlaps the list vertically. `part` is in the dialog's
// coordinates; the host takes invalidated rectangles in the item's own.
void RedrawEyePart(ADMItemRef item, const ADMRect& eye, const ADMRect& part) {
    const ADMRect local{static_cast<int16_t>(part.top - eye.top), 0,
                        static_cast<int16_t>(part.bottom - eye.top),
                        static_cast<int16_t>(eye.right - eye.left)};
    sADMItem->InvalidateRect(item, &local);
    sADMItem->Update(item);
}

} // namespace

void MgdPanel::Draw(IADMDrawer drawer) {
    BaseADMDialog::Draw(drawer);
    const ADMItemRef indicator = sADMDialog->GetItem(fDialogRef, kMgdDragIndicatorItem);
    if (indicator != nullptr && sADMItem->IsVisible(indicator)) {
        InvalidateAndRedraw(indicator);
    }
}

void MgdPanel::Notify(IADMNotifier notifier) {
    BaseADMDialog::Notify(notifier);
    if (sADMNotifier->GetItem(notifier) != nullptr) {
        return;
    }
    if (sADMNotifier->IsNotifierType(notifier, kADMBoundsChangedNotifier)) {
        ResizePanel(notifier);
    }
}

// The list grows with the window (two points past its right edge, twelve short of its bottom)
// and the bottom strip follows the bottom edge; nothing else moves.
void MgdPanel::ResizePanel(IADMNotifier) {
    ADMRect window{};
    sADMDialog->GetLocalRect(fDialogRef, &window);
    const int16_t width = static_cast<int16_t>(window.right - window.left);
    const int16_t height = static_cast<int16_t>(window.bottom - window.top);

    const ADMItemRef listItem = sADMDialog->GetItem(fDialogRef, kMgdSetListItem);
    ADMRect list{};
    sADMItem->GetBoundsRect(listItem, &list);
    list.right = static_cast<int16_t>(width + 2);
    list.bottom = static_cast<int16_t>(height - 12);
    sADMItem->SetBoundsRect(listItem, &list);

    const int16_t entryWidth = static_cast<int16_t>(list.right - list.left);
    const ADMHierarchyListRef hierarchy = sADMItem->GetHierarchyList(listItem);
    sADMHierarchyList->SetEntryWidth(hierarchy, entryWidth);
    const ADMRect textRect{0, 0, kMgdEntryHeight, entryWidth};
    sADMHierarchyList->SetEntryTextRect(hierarchy, &textRect);

    const ADMRect strip{static_cast<int16_t>(height - 12), 0, height,
                        static_cast<int16_t>(width - 18)};
    sADMItem->SetBoundsRect(sADMDialog->GetItem(fDialogRef, kMgdBottomStripItem), &strip);
}

// Eye items stand on the panel over the list; while the mouse works in the window they are
// redrawn only within the list's vertical extent, so that none paints over the items above or
// below the list.
ASBoolean MgdPanel::PanelTrackerProc(ADMDialogRef dialog, ADMTrackerRef tracker) {
    try {
        const int32_t action = sADMTracker->GetAction(tracker);
        if (action != kADMButtonDownAction && action != kADMMouseMovedDownAction) {
            return sADMDialog->DefaultTrack(dialog, tracker);
        }
        MgdPanel* panel = GetThisPointer(dialog);
        ADMRect list{};
        sADMItem->GetBoundsRect(sADMDialog->GetItem(dialog, kMgdSetListItem), &list);
        for (int32_t n = 0; n < panel->mEyeItemCount; ++n) {
            const ADMItemRef eye = sADMDialog->GetItem(dialog, kMgdFirstEyeItem + n);
            if (eye == nullptr) {
                continue;
            }
            ADMRect bounds{};
            sADMItem->GetBoundsRect(eye, &bounds);
            if (bounds.bottom < list.top || bounds.top > list.bottom) {
                continue;
            }
            if (bounds.top < list.top) {
                RedrawEyePart(eye, bounds, {list.top, bounds.left, bounds.bottom, bounds.right});
            } else if (bounds.bottom > list.bottom) {
                RedrawEyePart(eye, bounds, {bounds.top, bounds.left, list.bottom, bounds.right});
            } else {
                InvalidateAndRedraw(eye);
            }
        }
        for (const int32_t id : kItemsRedrawnWhileTracking) {
            InvalidateAndRedraw(sADMDialog->GetItem(dialog, id));
        }
        return sADMDialog->DefaultTrack(dialog, tracker);
    } catch (...) {
        // No panel to work for: the press is left alone.
        return 0;
    }
}
