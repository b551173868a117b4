// ADM Hierarchy List Suite and ADM List Entry Suite: the hierarchy list's levels and entries.
#include "adm/Suites.h"

#include "host/Encoding.h"

#include <algorithm>

namespace host::adm {

namespace {

// Each suite call below checks the pointer returned here and returns at once when it is null, so a
// bad reference changes nothing; the operation name goes to object<> along with the reference.
HierarchyList* listOf(ADMHierarchyListRef list, const char* operation) {
    return object<HierarchyList>(list, operation);
}
ListEntry* entryOf(ADMListEntryRef entry, const char* operation) {
    return object<ListEntry>(entry, operation);
}

// Accepts only 0 through count - 1, so an empty list refuses every index; with 3 entries, index 3
// or -1 is reported through misuse with its number and false comes back.
bool inRange(HierarchyList& list, int32_t index, const char* operation) {
    if (index >= 0 && index < static_cast<int32_t>(list.entries.size()))
        return true;
    list.desktop.misuse(operation, "index " + std::to_string(index) + " out of range");
    return false;
}

// Only stored. drawNow skips every visible row whose own list has no draw procedure, so clearing
// it here leaves this list's rows undrawn by the host.
void SetEntryDrawProc(ADMHierarchyListRef list, ADMListEntryDrawProc proc) {
    if (HierarchyList* l = listOf(list, "ADM Hierarchy List Suite SetEntryDrawProc"))
        l->drawProc = proc;
}

void SetEntryTrackProc(ADMHierarchyListRef list, ADMListEntryTrackProc proc) {
    if (HierarchyList* l = listOf(list, "ADM Hierarchy List Suite SetEntryTrackProc"))
        l->trackProc = proc;
}

// Stored without a redraw or a hold, unlike the height and width setters below.
void SetFlags(ADMHierarchyListRef list, int32_t flags) {
    if (HierarchyList* l = listOf(list, "ADM Hierarchy List Suite SetFlags"))
        l->flags = flags;
}

// Heights below 1 become 1 (0 or -5 give 1), so every row laid out has a positive height. While
// the hold lives, drawing waits; when the outermost hold ends outside any plug-in call, runIdle
// runs.
void SetEntryHeight(ADMHierarchyListRef list, int32_t height) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite SetEntryHeight");
    if (!l)
        return;
    DrawingHold hold(l->desktop);
    l->desktop.setEntryHeight(*l, std::max(1, height));
}

void SetEntryWidth(ADMHierarchyListRef list, int32_t width) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite SetEntryWidth");
    // A width that clamps to the current value returns before taking a hold, so nothing is
    // invalidated; 0 makes entryWidth fall back to the top list's width and then to the item's
    // bounds.
    if (!l || l->entryWidth == std::max(0, width))
        return;
    DrawingHold hold(l->desktop);
    l->entryWidth = std::max(0, width);
    l->desktop.invalidateList(*l);
}

void SetEntryTextRect(ADMHierarchyListRef list, const ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite SetEntryTextRect";
    HierarchyList* l = listOf(list, kOperation);
    // A null rectangle is reported and ignored; otherwise the rectangle is copied and the whole
    // list redrawn.
    if (!l || !present(rect, kOperation, "rectangle"))
        return;
    DrawingHold hold(l->desktop);
    l->entryTextRect = *rect;
    l->desktop.invalidateList(*l);
}

int32_t NumberOfEntries(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite NumberOfEntries");
    // A bad reference answers 0, the same as an empty list; only this level's entries count, not
    // those of child lists.
    return l ? static_cast<int32_t>(l->entries.size()) : 0;
}

ADMListEntryRef IndexEntry(ADMHierarchyListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite IndexEntry";
    HierarchyList* l = listOf(list, kOperation);
    // The index is checked before the vector is read, so a bad index gives null rather than an
    // out-of-bounds read.
    return l && inRange(*l, index, kOperation) ? l->entries[index]->ref() : nullptr;
}

// From the selection kept up to date as it changes: no walk of the list per question.
const std::vector<ListEntry*>& selected(HierarchyList& list, bool deep) {
    // deep is true only for the InHierarchy calls below; the vector is the desktop's, so a caller
    // must not keep it across a change to the selection.
    return list.desktop.selectedIn(list, deep);
}

ADMListEntryRef nthSelected(HierarchyList& list, bool deep, int32_t index, const char* operation) {
    const auto& entries = selected(list, deep);
    // With 2 selected entries, indexes 0 and 1 are valid; 2 or -1 is reported as a selection index
    // out of range and null comes back.
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) {
        list.desktop.misuse(operation,
                            "selection index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return entries[index]->ref();
}

int32_t NumberOfSelectedEntries(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite NumberOfSelectedEntries");
    // A bad reference answers 0, as for a list with nothing selected.
    return l ? static_cast<int32_t>(selected(*l, false).size()) : 0;
}

ADMListEntryRef IndexSelectedEntry(ADMHierarchyListRef list, int32_t selectionIndex) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite IndexSelectedEntry";
    HierarchyList* l = listOf(list, kOperation);
    return l ? nthSelected(*l, false, selectionIndex, kOperation) : nullptr;
}

int32_t NumberOfSelectedEntriesInHierarchy(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite NumberOfSelectedEntriesInHierarchy");
    return l ? static_cast<int32_t>(selected(*l, true).size()) : 0;
}

ADMListEntryRef IndexSelectedEntryInHierarchy(ADMHierarchyListRef list, int32_t selectionIndex) {
    static constexpr const char* kOperation =
        "ADM Hierarchy List Suite IndexSelectedEntryInHierarchy";
    HierarchyList* l = listOf(list, kOperation);
    return l ? nthSelected(*l, true, selectionIndex, kOperation) : nullptr;
}

ADMListEntryRef InsertEntry(ADMHierarchyListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite InsertEntry";
    HierarchyList* l = listOf(list, kOperation);
    if (!l)
        return nullptr;
    Desktop& desktop = l->desktop;
    DrawingHold hold(desktop);
    // The range check is left to insertListEntry; a null result is reported as a bad index, and
    // the hold keeps drawing off until the new entry is in place.
    ListEntry* entry = desktop.insertListEntry(*l, index);
    if (!entry) {
        desktop.misuse(kOperation, "index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return entry->ref();
}

void RemoveEntry(ADMHierarchyListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite RemoveEntry";
    HierarchyList* l = listOf(list, kOperation);
    if (!l || !inRange(*l, index, kOperation))
        return;
    // The hold is declared before the entry, so the entry and its child list are destroyed first
    // and only then can the ending hold lead to drawing.
    DrawingHold hold(l->desktop);
    // Taken out, then destroyed with its child list.
    std::unique_ptr<ListEntry> entry = l->desktop.takeOut(*l, index);
}

ADMListEntryRef UnlinkEntry(ADMHierarchyListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite UnlinkEntry";
    HierarchyList* l = listOf(list, kOperation);
    if (!l || !inRange(*l, index, kOperation))
        return nullptr;
    DrawingHold hold(l->desktop);
    // The owning item is read from the list before the entry is taken out.
    Item& owner = *l->item;
    std::unique_ptr<ListEntry> entry = l->desktop.takeOut(*l, index);
    // The reference is read before ownership moves into the item's unlinked entries.
    const ADMListEntryRef ref = entry->ref();
    // Kept by the list item until it is put back (or the item goes).
    owner.unlinked.push_back(std::move(entry));
    return ref;
}

void InsertGivenEntry(ADMHierarchyListRef list, ADMListEntryRef entry, int32_t index) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite InsertGivenEntry";
    HierarchyList* l = listOf(list, kOperation);
    ListEntry* e = entryOf(entry, kOperation);
    if (!l || !e)
        return;
    // Only an entry that is out of every list may go in; an entry still in one is reported and
    // left where it is.
    if (e->list) {
        l->desktop.misuse(kOperation, "the entry is still in a list");
        return;
    }
    // An entry cannot go into its own child lists.
    for (const HierarchyList* at = l; at; at = at->parent ? at->parent->list : nullptr) {
        if (at->parent == e) {
            l->desktop.misuse(kOperation, "the entry would hold itself");
            return;
        }
    }
    // The entry is looked up among the unlinked entries of the item that owns it, which need not
    // be the target list's item.
    auto& kept = e->owner->unlinked;
    const auto at =
        std::find_if(kept.begin(), kept.end(), [&](const auto& p) { return p.get() == e; });
    if (at == kept.end()) {
        l->desktop.misuse(kOperation, "the entry was not taken out of a list");
        return;
    }
    // As for a new entry: -1 appends, anything outside -1 .. count is refused.
    if (index < -1 || index > static_cast<int32_t>(l->entries.size())) {
        l->desktop.misuse(kOperation, "index " + std::to_string(index) + " out of range");
        return;
    }
    DrawingHold hold(l->desktop);
    // Ownership is moved out before the slot is erased, since erasing the slot with the pointer
    // still in it would destroy the entry.
    std::unique_ptr<ListEntry> owned = std::move(*at);
    kept.erase(at);
    l->desktop.insertGiven(*l, std::move(owned), index);
}

void SwapEntries(ADMHierarchyListRef list, int32_t first, int32_t second) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite SwapEntries";
    HierarchyList* l = listOf(list, kOperation);
    // Both indexes are checked before the equality test, so swapping a bad index with itself is
    // still reported.
    if (!l || !inRange(*l, first, kOperation) || !inRange(*l, second, kOperation))
        return;
    if (first == second)
        return;
    DrawingHold hold(l->desktop);
    l->desktop.swapEntries(*l, first, second);
}

void DeselectAll(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite DeselectAll");
    if (!l)
        return;
    DrawingHold hold(l->desktop);
    // The hold keeps drawing off until every entry has been deselected.
    l->desktop.deselectAll(*l);
}

ADMListEntryRef FindEntryW(ADMHierarchyListRef list, const ASUnicode* text) {
    static constexpr const char* kOperation = "ADM Hierarchy List Suite FindEntryW";
    HierarchyList* l = listOf(list, kOperation);
    // A null string is reported and gives null; otherwise the units are converted before the
    // search.
    if (!l || !present(text, kOperation, "text"))
        return nullptr;
    ListEntry* found = l->desktop.findByText(*l, encoding::fromUnits(text));
    return found ? found->ref() : nullptr;
}

ADMItemRef GetItem(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite GetItem");
    return l ? l->item->ref() : nullptr;
}

ADMListEntryRef GetParentEntry(ADMHierarchyListRef list) {
    HierarchyList* l = listOf(list, "ADM Hierarchy List Suite GetParentEntry");
    // Null for a list with no parent entry, as for a top-level list.
    return l && l->parent ? l->parent->ref() : nullptr;
}

// ADM List Entry Suite.

int32_t GetID(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetID");
    // A bad reference answers 0, which a plug-in cannot tell from an ID of 0.
    return e ? e->id : 0;
}

void SetID(ADMListEntryRef entry, int32_t entryID) {
    if (ListEntry* e = entryOf(entry, "ADM List Entry Suite SetID"))
        e->id = entryID;
}

void* GetUserData(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetUserData");
    // The pointer is stored and handed back as given; nothing here reads through it.
    return e ? e->userData : nullptr;
}

void SetUserData(ADMListEntryRef entry, void* userData) {
    if (ListEntry* e = entryOf(entry, "ADM List Entry Suite SetUserData"))
        e->userData = userData;
}

ADMHierarchyListRef GetChildList(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetChildList");
    // Null both for a bad reference and for an entry that has no child list.
    return e && e->child ? e->child->ref() : nullptr;
}

ADMHierarchyListRef CreateChildList(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite CreateChildList");
    if (!e)
        return nullptr;
    DrawingHold hold(e->desktop);
    // The child list is created under a hold, and its reference is returned while the hold still
    // lives.
    return e->desktop.createChildList(*e).ref();
}

void DeleteChildList(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite DeleteChildList");
    if (!e)
        return;
    DrawingHold hold(e->desktop);
    e->desktop.deleteChildList(*e);
}

void GetTextW(ADMListEntryRef entry, ASUnicode* text, int32_t maxLength) {
    static constexpr const char* kOperation = "ADM List Entry Suite GetTextW";
    ListEntry* e = entryOf(entry, kOperation);
    // A bad reference passes a null text to readText, which then decides what to write into the
    // buffer.
    readText(e ? &e->text : nullptr, text, maxLength, kOperation);
}

void SetTextW(ADMListEntryRef entry, const ASUnicode* text) {
    static constexpr const char* kOperation = "ADM List Entry Suite SetTextW";
    ListEntry* e = entryOf(entry, kOperation);
    if (!e || !present(text, kOperation, "text"))
        return;
    DrawingHold hold(e->desktop);
    // The text is changed under the hold; invalidateEntry then redraws only when the entry's row
    // overlaps the visible area.
    e->desktop.setEntryText(*e, encoding::fromUnits(text));
    e->desktop.invalidateEntry(*e);
}

void GetBoundsRect(ADMListEntryRef entry, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM List Entry Suite GetBoundsRect";
    ListEntry* e = entryOf(entry, kOperation);
    // The rectangle is relative to the visible area and moves with the scroll; an entry under a
    // collapsed ancestor gets that ancestor's row, and a detached entry gets all zeros.
    if (e && present(rect, kOperation, "rectangle"))
        *rect = e->desktop.entryRect(*e);
}

// Local to the entry: origin at 0, 0, the height of its list's rows and its list's entry width,
// each passed through clamp16; an entry in no list gets all zeros.
ADMRect ownRect(ListEntry& entry) {
    const HierarchyList* list = entry.list;
    if (!list)
        return ADMRect{0, 0, 0, 0};
    return ADMRect{0, 0, clamp16(list->entryHeight), clamp16(entry.desktop.entryWidth(*list))};
}

void GetLocalRect(ADMListEntryRef entry, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM List Entry Suite GetLocalRect";
    ListEntry* e = entryOf(entry, kOperation);
    if (e && present(rect, kOperation, "rectangle"))
        *rect = ownRect(*e);
}

void GetExpandedLocalRect(ADMListEntryRef entry, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM List Entry Suite GetExpandedLocalRect";
    ListEntry* e = entryOf(entry, kOperation);
    // Gives the same rectangle as GetLocalRect.
    if (e && present(rect, kOperation, "rectangle"))
        *rect = ownRect(*e);
}

ASBoolean IsSelected(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite IsSelected");
    return e && e->selected;
}

void Select(ADMListEntryRef entry, ASBoolean select) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite Select");
    if (!e)
        return;
    DrawingHold hold(e->desktop);
    // A list that allows one selected entry keeps one.
    if (select && e->list) {
        HierarchyList& top = e->desktop.root(*e->list);
        if (!top.item->multiSelect)
            e->desktop.deselectAll(top);
    }
    // setSelected runs after any clearing, so the entry itself ends up selected.
    e->desktop.setSelected(*e, select != 0);
}

ASBoolean IsExpanded(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite IsExpanded");
    return e && e->expanded;
}

void Expand(ADMListEntryRef entry, ASBoolean expand) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite Expand");
    // A request for the state the entry already has returns before taking a hold, so nothing is
    // redrawn.
    if (!e || e->expanded == (expand != 0))
        return;
    DrawingHold hold(e->desktop);
    e->desktop.setExpanded(*e, expand != 0);
}

ASBoolean IsInBounds(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite IsInBounds");
    // True only when the entry is shown and its rectangle lies wholly within the visible height; a
    // partly visible row answers false.
    return e && e->desktop.inBounds(*e);
}

void MakeInBounds(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite MakeInBounds");
    if (!e)
        return;
    DrawingHold hold(e->desktop);
    // Scrolls only as far as needed, by whole rows, and not at all when the entry is not shown.
    e->desktop.makeInBounds(*e);
}

int32_t GetIndex(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetIndex");
    // -1 for a bad reference.
    return e ? e->desktop.indexOf(*e) : -1;
}

ADMHierarchyListRef GetList(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetList");
    return e && e->list ? e->list->ref() : nullptr;
}

ADMItemRef GetItem(ADMListEntryRef entry) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite GetItem");
    // The owning item, which an unlinked entry keeps while it is in no list.
    return e ? e->owner->ref() : nullptr;
}

// Entries have nothing for the host to record when drawn by default.
void DefaultDraw(ADMListEntryRef entry, ADMDrawerRef drawer) {
    // Both lookups run only for what they report; the results are dropped and nothing is drawn.
    entryOf(entry, "ADM List Entry Suite DefaultDraw");
    object<Drawer>(drawer, "ADM List Entry Suite DefaultDraw");
}

ASBoolean DefaultTrack(ADMListEntryRef entry, ADMTrackerRef tracker) {
    ListEntry* e = entryOf(entry, "ADM List Entry Suite DefaultTrack");
    Tracker* t = object<Tracker>(tracker, "ADM List Entry Suite DefaultTrack");
    // False when either reference is bad; otherwise the desktop's default tracking gives the
    // answer.
    return e && t ? e->desktop.defaultEntryTrack(*e, *t) : false;
}

} // namespace

const ADMHierarchyListSuite& hierarchyListSuite() {
    // Built once, on the first call; the initialiser is positional, so these functions must stay
    // in the order of the suite structure's fields.
    static const ADMHierarchyListSuite suite{SetEntryDrawProc,
                                             SetEntryTrackProc,
                                             SetFlags,
                                             SetEntryHeight,
                                             SetEntryWidth,
                                             SetEntryTextRect,
                                             NumberOfEntries,
                                             IndexEntry,
                                             NumberOfSelectedEntries,
                                             IndexSelectedEntry,
                                             NumberOfSelectedEntriesInHierarchy,
                                             IndexSelectedEntryInHierarchy,
                                             InsertEntry,
                                             RemoveEntry,
                                             UnlinkEntry,
                                             InsertGivenEntry,
                                             SwapEntries,
                                             DeselectAll,
                                             FindEntryW,
                                             GetItem,
                                             GetParentEntry};
    return suite;
}

const ADMListEntrySuite& listEntrySuite() {
    // Also positional: reordering these names would put a function in another field's slot without
    // any compile error when the signatures match.
    static const ADMListEntrySuite suite{
        GetID,           SetID,    GetUserData, SetUserData,   GetChildList, CreateChildList,
        DeleteChildList, GetTextW, SetTextW,    GetBoundsRect, GetLocalRect, GetExpandedLocalRect,
        IsSelected,      Select,   IsExpanded,  Expand,        IsInBounds,   MakeInBounds,
        GetIndex,        GetList,  GetItem,     DefaultDraw,   DefaultTrack};
    return suite;
}

} // namespace host::adm
