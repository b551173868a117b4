// The pointer inside a dialog: the dialog's tracker first, then what lies under the press,
// which keeps every move and the release until its tracking ends; the default tracking of
// items, plain lists and hierarchy entries.
#include "adm/Desktop.h"

#include <algorithm>

namespace host::adm {

namespace {

// Half-open test: top and left are inside, bottom and right are not, so for {0, 0, 10, 20} the row
// v = 9 is inside and v = 10 is not.
bool within(ADMPoint p, const ADMRect& r) {
    return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right;
}

// Only these kinds can be clicked; static pictures, texts and frames count only with a notify
// proc, so a release over any other item never sends kADMUserChangedNotifier.
bool clickable(const Item& item) {
    switch (item.kind) {
    case ItemKind::Button:
    case ItemKind::PictureButton:
        return true;
    case ItemKind::PictureStatic:
    case ItemKind::TextStatic:
    case ItemKind::Frame:
        return item.notifyProc != nullptr;
    default:
        return false;
    }
}

// Moves a point into coordinates whose origin is (dv, dh), clamped to 16 bits: v = 150 with dv =
// 140 gives 10.
ADMPoint offset(ADMPoint p, int32_t dv, int32_t dh) {
    return ADMPoint{clamp16(p.v - dv), clamp16(p.h - dh)};
}

// Counts the parent links above the entry's list, so top-level entries have depth 0 and their
// children depth 1; this sets the indent of the disclosure triangle.
int depthOf(const ListEntry& entry) {
    int depth = 0;
    for (const HierarchyList* list = entry.list; list && list->parent; list = list->parent->list)
        ++depth;
    return depth;
}

// The selected entries of the whole hierarchy, to tell whether a press changed anything.
std::vector<ListEntry*> selection(Desktop& desktop, HierarchyList& top) {
    return desktop.selectedIn(top, true);
}

} // namespace

// A press starts a new gesture with a fresh serial; moves and the release count only while a
// gesture of this same dialog runs; the dialog's tracker sees every action before any hit test.
void Desktop::pointer(uintptr_t dialogHandle, int32_t action, ADMPoint point, int32_t modifiers) {
    Dialog* dialog = find<Dialog>(reinterpret_cast<void*>(dialogHandle));
    if (!dialog)
        return;
    if (action == kADMButtonDownAction) {
        if (!dialog->visible)
            return; // nobody can press on a window that is not shown
        // A new press drops whatever gesture was running before.
        gesture = Gesture{};
        gesture->serial = nextGesture++;
        gesture->dialog = dialogHandle;
    } else if (!gesture || gesture->dialog != dialogHandle) {
        return; // the button is up: nothing is tracked
    }
    // Kept so the checks after plug-in code can tell whether the gesture was ended or replaced
    // meanwhile.
    const uint64_t serial = gesture->serial;
    if (dialog->trackProc) {
        Tracker tracker(*this, serial, action, point, modifiers);
        const ADMDialogTrackProc proc = dialog->trackProc;
        callPlugin([&] { proc(dialog->ref(), tracker.ref()); });
    }
    // Looked up again because the dialog's tracker may have destroyed the dialog.
    dialog = find<Dialog>(reinterpret_cast<void*>(dialogHandle));
    if (!dialog || !gesture || gesture->serial != serial)
        return;
    // An aborted gesture swallows every later action but is kept until the release, so later moves
    // still find it and are ignored.
    if (gesture->aborted) {
        if (action == kADMButtonUpAction)
            gesture.reset();
        return;
    }
    if (action == kADMButtonDownAction) {
        // Items made later lie on top.
        Item* target = nullptr;
        // Searched from the last item backwards, so the first visible hit is the one on top; panel
        // menus never take a press.
        for (auto at = dialog->items.rbegin(); at != dialog->items.rend(); ++at) {
            Item& item = *at->second;
            if (item.kind != ItemKind::PanelMenu && item.visible && within(point, item.bounds)) {
                target = &item;
                break;
            }
        }
        // With no target the gesture stays at Target::None, and deliver drops its moves and ends
        // it on the release.
        if (!target || !target->enabled)
            return;
        gesture->item = target->handle;
        if (target->hierarchy) {
            // A press below the last row of a hierarchy list hits no entry and targets nothing.
            ListEntry* hit = entryAtHeight(*target->hierarchy, point.v - target->bounds.top);
            if (!hit)
                return;
            gesture->target = Gesture::Target::Entry;
            gesture->entry = hit->handle;
        } else {
            gesture->target = Gesture::Target::Item;
        }
    }
    deliver(action, point, modifiers);
}

void Desktop::deliver(int32_t action, ADMPoint point, int32_t modifiers) {
    if (!gesture)
        return;
    // A copy, because plug-in callbacks may end or replace the live gesture.
    const Gesture pressed = *gesture;
    const bool release = action == kADMButtonUpAction;
    if (pressed.aborted || pressed.target == Gesture::Target::None) {
        if (release)
            gesture.reset();
        return;
    }
    // The pressed item may have been deleted since the press; its gesture then ends quietly on the
    // release.
    Item* item = find<Item>(reinterpret_cast<void*>(pressed.item));
    if (!item) {
        if (release)
            gesture.reset();
        return;
    }
    ASBoolean result = false;
    bool over = false;
    if (pressed.target == Gesture::Target::Entry) {
        ListEntry* entry = find<ListEntry>(reinterpret_cast<void*>(pressed.entry));
        if (!entry || !entry->list) {
            if (release)
                gesture.reset();
            return;
        }
        // The point is made relative to the entry's row: item top 100, row top 40, point v 150
        // gives local v 10.
        const ADMRect rect = entryRect(*entry);
        const ADMPoint local =
            offset(point, item->bounds.top + rect.top, item->bounds.left + rect.left);
        // leftPress is set once the pointer leaves the row while down and is never cleared during
        // the gesture.
        if (action == kADMMouseMovedDownAction &&
            !within(local, ADMRect{0, 0, clamp16(rect.bottom - rect.top),
                                   clamp16(rect.right - rect.left)}))
            gesture->leftPress = true;
        Tracker tracker(*this, pressed.serial, action, local, modifiers);
        HierarchyList& top = root(*entry->list);
        // The top list's trackProc serves only entries of the top list; entries of nested lists
        // always take the default tracking.
        if (entry->list == &top && top.trackProc) {
            const ADMListEntryTrackProc proc = top.trackProc;
            result = callPlugin([&] { return proc(entry->ref(), tracker.ref()); });
        } else {
            result = defaultEntryTrack(*entry, tracker);
        }
    } else {
        const ADMPoint local = offset(point, item->bounds.top, item->bounds.left);
        // Tested in dialog coordinates, against the item's own bounds.
        over = within(point, item->bounds);
        if (action == kADMMouseMovedDownAction && !over)
            gesture->leftPress = true;
        Tracker tracker(*this, pressed.serial, action, local, modifiers);
        if (item->trackProc) {
            const ADMItemTrackProc proc = item->trackProc;
            const ADMItemRef ref = item->ref();
            result = callPlugin([&] { return proc(ref, tracker.ref()); });
        } else {
            result = defaultItemTrack(*item, tracker);
        }
    }
    if (!release)
        return;
    // A callback may have started a new gesture; only the one this press made is ended here.
    const bool ours = gesture && gesture->serial == pressed.serial;
    const bool aborted = ours && gesture->aborted;
    if (ours)
        gesture.reset();
    // A click is notified only for item targets whose tracking answered true on a release inside
    // the item, with no abort.
    if (pressed.target != Gesture::Target::Item || !result || aborted || !over)
        return;
    // Looked up again and checked afresh, since the tracking may have deleted, disabled or hidden
    // the item.
    item = find<Item>(reinterpret_cast<void*>(pressed.item));
    if (item && item->enabled && item->visible && clickable(*item))
        sendItemNotify(pressed.item, kADMUserChangedNotifier);
}

// List boxes change their selection on the press; other items answer whether the press counts as a
// click so far.
ASBoolean Desktop::defaultItemTrack(Item& item, const Tracker& tracker) {
    const ADMRect local{0, 0, clamp16(item.bounds.bottom - item.bounds.top),
                        clamp16(item.bounds.right - item.bounds.left)};
    const bool inside = within(tracker.point, local);
    if (item.kind == ItemKind::ListBox && item.list) {
        if (tracker.action != kADMButtonDownAction || !item.enabled)
            return false;
        List& list = *item.list;
        // At least 1 so the row division below cannot divide by zero.
        const int32_t height = std::max(1, list.entryHeight);
        if (tracker.point.v < 0)
            return false;
        // With entryHeight 16, v = 40 falls in row 2.
        const int32_t index = tracker.point.v / height;
        if (index >= static_cast<int32_t>(list.entries.size()))
            return false;
        Entry& entry = *list.entries[index];
        const auto before = selectedEntries(list);
        const bool multi = item.multiSelect;
        // Selects the rows from the anchor to the pressed row inclusive and clears all others;
        // with no anchor found the range is the pressed row alone, and the anchor is left where it
        // was.
        if (multi && (tracker.modifiers & kADMShiftKeyModifier)) {
            int32_t from = index;
            for (int32_t i = 0; i < static_cast<int32_t>(list.entries.size()); ++i) {
                if (list.entries[i]->handle == list.anchor)
                    from = i;
            }
            for (int32_t i = 0; i < static_cast<int32_t>(list.entries.size()); ++i)
                list.entries[i]->selected =
                    i >= std::min(from, index) && i <= std::max(from, index);
        } else if (multi && (tracker.modifiers & kADMModKeyModifier)) {
            entry.selected = !entry.selected;
            list.anchor = entry.handle;
        } else {
            for (auto& other : list.entries)
                other->selected = false;
            selectEntry(entry, true);
        }
        // Notifies only when the selection changed, yet the press is taken either way.
        if (selectedEntries(list) != before)
            sendItemNotify(item.handle, kADMUserChangedNotifier);
        return true;
    }
    if (!clickable(item))
        return false;
    // A press is taken; a move answers whether the pointer is still inside; a release counts only
    // inside an enabled item.
    switch (tracker.action) {
    case kADMButtonDownAction:
        return true;
    case kADMMouseMovedDownAction:
        return inside;
    case kADMButtonUpAction:
        return inside && item.enabled;
    default:
        return false;
    }
}

ASBoolean Desktop::defaultEntryTrack(ListEntry& entry, const Tracker& tracker) {
    // Acts only for the gesture that made this tracker.
    if (!entry.list || !gesture || gesture->serial != tracker.gesture)
        return false;
    HierarchyList& top = root(*entry.list);
    // A root that still has a parent means the entry's list was taken out of its hierarchy.
    if (top.parent)
        return false; // taken out of its list
    const uintptr_t listItem = top.item->handle;
    const bool multi = top.item->multiSelect;
    // A plain press selects the entry alone and anchors later ranges at it.
    const auto selectAlone = [&] {
        deselectAll(top);
        setSelected(entry, true);
        top.anchor = entry.handle;
    };
    const auto notifyChangeSince = [&](const std::vector<ListEntry*>& before) {
        if (selection(*this, top) != before)
            sendItemNotify(listItem, kADMUserChangedNotifier);
    };
    if (tracker.action == kADMButtonDownAction) {
        // The triangle spans kTriangleWidth units from the entry's indent: at depth 2 it starts at
        // 2 * kLevelIndent; a press there toggles the branch and always notifies.
        const int32_t indent = depthOf(entry) * DialogManager::kLevelIndent;
        if (entry.child && tracker.point.h >= indent &&
            tracker.point.h < indent + DialogManager::kTriangleWidth) {
            gesture->onTriangle = true;
            setExpanded(entry, !entry.expanded);
            sendItemNotify(listItem, kADMUserChangedNotifier);
            return true;
        }
        const auto before = selection(*this, top);
        if (multi && (tracker.modifiers & kADMShiftKeyModifier)) {
            // Ranges run over the rows of the whole hierarchy; a missing anchor makes the range
            // the pressed entry alone, and if that entry has no row either both ends stay -1 and
            // nothing is selected.
            const std::vector<Row> all = allRows(top);
            int32_t from = -1, to = -1;
            for (int32_t i = 0; i < static_cast<int32_t>(all.size()); ++i) {
                if (all[i].entry->handle == top.anchor)
                    from = i;
                if (all[i].entry == &entry)
                    to = i;
            }
            if (from < 0)
                from = to;
            deselectAll(top);
            for (int32_t i = std::min(from, to); i <= std::max(from, to) && i >= 0; ++i)
                setSelected(*all[i].entry, true);
        } else if (multi && (tracker.modifiers & kADMModKeyModifier)) {
            setSelected(entry, !entry.selected);
            top.anchor = entry.handle;
        } else if (multi && entry.selected && before.size() > 1) {
            // Pressing one of several selected entries may start dragging them all: the
            // selection settles on the release if the pointer stayed on the row.
            gesture->selectOnRelease = true;
        } else {
            selectAlone();
        }
        notifyChangeSince(before);
        return true;
    }
    // Settles a deferred single selection on the release, unless the pointer left the row while
    // down.
    if (tracker.action == kADMButtonUpAction && gesture->selectOnRelease && !gesture->leftPress) {
        gesture->selectOnRelease = false;
        const auto before = selection(*this, top);
        selectAlone();
        notifyChangeSince(before);
        return true;
    }
    return false;
}

// Marks only the gesture this tracker belongs to; a tracker of an earlier gesture changes nothing.
void Desktop::abort(const Tracker& tracker) {
    if (gesture && gesture->serial == tracker.gesture)
        gesture->aborted = true;
}

} // namespace host::adm
