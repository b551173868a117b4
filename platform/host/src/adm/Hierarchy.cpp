// Hierarchy lists: rows, geometry relative to the visible area, scrolling by rows, entries
// taken out and put back, selection, and their drawing once a change is over.
#include "adm/Desktop.h"

#include "core/Application.h"

#include <algorithm>

namespace host::adm {

namespace {

void collectRows(HierarchyList& list, int depth, int32_t* top, std::vector<Row>& rows) {
    for (auto& entry : list.entries) {
        rows.push_back(Row{entry.get(), depth, *top, list.entryHeight});
        *top += list.entryHeight;
        if (entry->expanded && entry->child)
            collectRows(*entry->child, depth + 1, top, rows);
    }
}

void setOwner(ListEntry& entry, Item& owner) {
    entry.owner = &owner;
    if (entry.child) {
        entry.child->item = &owner;
        for (auto& child : entry.child->entries)
            setOwner(*child, owner);
    }
}

// The selected entries of an entry and every list under it, in order.
void selectedUnder(ListEntry& entry, std::vector<ListEntry*>& out) {
    if (entry.selected)
        out.push_back(&entry);
    if (entry.child) {
        for (auto& child : entry.child->entries)
            selectedUnder(*child, out);
    }
}

void collectSelected(HierarchyList& list, bool deep, std::vector<ListEntry*>& out) {
    for (auto& entry : list.entries) {
        if (entry->selected)
            out.push_back(entry.get());
        if (deep && entry->child)
            collectSelected(*entry->child, deep, out);
    }
}

// Removes one entry from a selection list. Entries go mostly from the end (the plug-in
// deletes its selected sets from the last), so the search starts there.
void forget(std::vector<ListEntry*>& selection, const ListEntry* entry) {
    const auto at = std::find(selection.rbegin(), selection.rend(), entry);
    if (at != selection.rend())
        selection.erase(std::next(at).base());
}

// The content height and the first row whose bottom lies below `offset`.
int32_t contentHeight(const std::vector<Row>& rows) {
    return rows.empty() ? 0 : rows.back().top + rows.back().height;
}

std::vector<Row>::const_iterator firstRowBelow(const std::vector<Row>& rows, int32_t offset) {
    return std::upper_bound(rows.begin(), rows.end(), offset,
                            [](int32_t y, const Row& row) { return y < row.top + row.height; });
}

} // namespace

HierarchyList& Desktop::root(HierarchyList& list) const {
    HierarchyList* at = &list;
    while (at->parent && at->parent->list)
        at = at->parent->list;
    return *at;
}

bool Desktop::attached(HierarchyList& list) const {
    HierarchyList& top = root(list);
    return top.parent == nullptr && top.item->hierarchy.get() == &top;
}

const std::vector<Row>& Desktop::ensureRows(HierarchyList& top) {
    if (top.rowsBuiltFor != top.layoutVersion) {
        top.rows.clear();
        int32_t y = 0;
        collectRows(top, 0, &y, top.rows);
        top.rowsStamp = nextRowsStamp++;
        for (std::size_t i = 0; i < top.rows.size(); ++i) {
            top.rows[i].entry->rowStamp = top.rowsStamp;
            top.rows[i].entry->rowIndex = i;
        }
        top.rowsBuiltFor = top.layoutVersion;
        // Rows may have gone, or the list grown: keep the visible area within the content.
        top.scroll = std::clamp(top.scroll, 0, std::max(0, y - visibleHeight(top)));
    }
    return top.rows;
}

int32_t Desktop::scrollOf(HierarchyList& top) {
    ensureRows(top);
    return top.scroll;
}

int32_t Desktop::visibleHeight(const HierarchyList& root) const {
    return std::max(0, root.item->bounds.bottom - root.item->bounds.top);
}

int32_t Desktop::entryWidth(const HierarchyList& list) const {
    if (list.entryWidth > 0)
        return list.entryWidth;
    const HierarchyList* top = list.item->hierarchy.get();
    if (top && top->entryWidth > 0)
        return top->entryWidth;
    return std::max(0, list.item->bounds.right - list.item->bounds.left);
}

bool Desktop::isShown(const ListEntry& entry) const {
    const HierarchyList* list = entry.list;
    if (!list)
        return false;
    while (list->parent) {
        const ListEntry* parent = list->parent;
        if (!parent->expanded || !parent->list)
            return false;
        list = parent->list;
    }
    return list->item->hierarchy.get() == list;
}

ADMRect Desktop::entryRect(ListEntry& entry) {
    if (!entry.list || !attached(*entry.list))
        return ADMRect{0, 0, 0, 0};
    HierarchyList& top = root(*entry.list);
    // Plug-ins ask for every entry's rectangle on every drawing: the rows are worked out once
    // per change.
    const std::vector<Row>& rows = ensureRows(top);
    // The row that shows the entry: its own, or that of the nearest shown ancestor.
    const ListEntry* shown = &entry;
    while (shown->rowStamp != top.rowsStamp) {
        shown = shown->list ? shown->list->parent : nullptr;
        if (!shown)
            return ADMRect{0, 0, 0, 0};
    }
    const Row& row = rows[shown->rowIndex];
    return clampedRect(row.top - top.scroll, 0, row.top - top.scroll + row.height,
                       entryWidth(*entry.list));
}

bool Desktop::inBounds(ListEntry& entry) {
    if (!isShown(entry))
        return false;
    const ADMRect rect = entryRect(entry);
    return rect.top >= 0 && rect.bottom <= visibleHeight(root(*entry.list));
}

void Desktop::makeInBounds(ListEntry& entry) {
    if (!isShown(entry))
        return;
    HierarchyList& top = root(*entry.list);
    const std::vector<Row>& all = ensureRows(top);
    if (entry.rowStamp != top.rowsStamp)
        return;
    const Row row = all[entry.rowIndex];
    const int32_t height = visibleHeight(top);
    if (row.top < top.scroll) {
        scrollTo(top, row.top);
    } else if (row.top + row.height > top.scroll + height) {
        // The least scrolling by whole rows that brings the entry's bottom into view.
        const int32_t needed = row.top + row.height - height;
        const auto first = std::lower_bound(all.begin(), all.end(), needed,
                                            [](const Row& r, int32_t y) { return r.top < y; });
        scrollTo(top, first != all.end() ? std::min(first->top, row.top) : row.top);
    }
}

void Desktop::scrollTo(HierarchyList& top, int32_t offset) {
    const int32_t content = contentHeight(ensureRows(top));
    offset = std::clamp(offset, 0, std::max(0, content - visibleHeight(top)));
    if (offset == top.scroll)
        return;
    top.scroll = offset;
    invalidateList(top);
}

void Desktop::scrollRows(HierarchyList& top, int32_t count) {
    const std::vector<Row>& all = ensureRows(top);
    if (all.empty())
        return;
    const auto first = std::min<int64_t>(firstRowBelow(all, top.scroll) - all.begin(),
                                         static_cast<int64_t>(all.size()) - 1);
    // Wide arithmetic: a scroll bar asked for any number of rows stops at the ends.
    const auto target = static_cast<std::size_t>(
        std::clamp<int64_t>(first + count, 0, static_cast<int64_t>(all.size()) - 1));
    scrollTo(top, all[target].top);
}

ListEntry* Desktop::entryAtHeight(HierarchyList& top, int32_t y) {
    const std::vector<Row>& all = ensureRows(top);
    const int32_t content = y + top.scroll;
    const auto row = firstRowBelow(all, content);
    return row != all.end() && row->top <= content ? row->entry : nullptr;
}

void Desktop::rowsChanged(HierarchyList& list) {
    ++root(list).layoutVersion;
    invalidateList(list);
}

void Desktop::invalidateList(HierarchyList& list) {
    if (!attached(list))
        return;
    HierarchyList& top = root(list);
    if (!top.invalid) {
        top.invalid = true;
        waitingLists.push_back(top.handle);
    }
}

void Desktop::invalidateEntry(ListEntry& entry) {
    if (!entry.list || !attached(*entry.list) || root(*entry.list).invalid || !isShown(entry))
        return;
    const ADMRect rect = entryRect(entry);
    if (rect.bottom > 0 && rect.top < visibleHeight(root(*entry.list)))
        invalidateList(*entry.list);
}

bool Desktop::drawWaitingLists() {
    if (drawingLists || holdDepth > 0 || waitingLists.empty())
        return false;
    drawingLists = true;
    // A draw procedure that changes its list has it drawn again; a few passes settle any list
    // that a procedure does not keep changing, and what is left waits for the next time.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses && !waitingLists.empty(); ++pass) {
        std::vector<uintptr_t> waiting;
        waiting.swap(waitingLists);
        for (uintptr_t handle : waiting) {
            HierarchyList* top = find<HierarchyList>(reinterpret_cast<void*>(handle));
            if (top && top->invalid)
                drawNow(*top);
        }
    }
    drawingLists = false;
    return true;
}

// Every row in the visible area is drawn with its own list's draw procedure (child lists take
// their parent's when they are made); rows of a list without one get the default drawing,
// which the host has nothing to record for.
void Desktop::drawNow(HierarchyList& list) {
    if (!attached(list))
        return;
    HierarchyList& top = root(list);
    top.invalid = false;
    const uintptr_t topHandle = top.handle;
    const uintptr_t dialogHandle = top.item->dialog->handle;
    const bool nested = drawingLists;
    drawingLists = true;
    std::vector<uintptr_t> visible;
    {
        const std::vector<Row>& all = ensureRows(top);
        const int32_t height = visibleHeight(top);
        for (auto row = firstRowBelow(all, top.scroll);
             row != all.end() && row->top - top.scroll < height; ++row)
            visible.push_back(row->entry->handle);
    }
    for (uintptr_t handle : visible) {
        HierarchyList* current = find<HierarchyList>(reinterpret_cast<void*>(topHandle));
        ListEntry* entry = find<ListEntry>(reinterpret_cast<void*>(handle));
        if (!current || !entry || !entry->list || &root(*entry->list) != current ||
            !entry->list->drawProc)
            continue;
        const ADMRect rect = entryRect(*entry);
        const ADMRect bounds = current->item->bounds;
        Drawer drawer(*this, dialogHandle,
                      ADMRect{clamp16(bounds.top + rect.top), clamp16(bounds.left + rect.left),
                              clamp16(bounds.top + rect.bottom),
                              clamp16(bounds.left + rect.right)});
        const ADMListEntryDrawProc proc = entry->list->drawProc;
        const ADMListEntryRef ref = entry->ref();
        callPlugin([&] { proc(ref, drawer.ref()); });
    }
    drawingLists = nested;
}

DrawingHold::DrawingHold(Desktop& desktop) : mDesktop(desktop) {
    ++mDesktop.holdDepth;
}

DrawingHold::~DrawingHold() {
    if (--mDesktop.holdDepth == 0 && mDesktop.host.pluginCallDepth() == 0)
        runIdle(mDesktop.host);
}

ListEntry* Desktop::insertListEntry(HierarchyList& list, int32_t index) {
    const auto size = static_cast<int32_t>(list.entries.size());
    if (index == -1)
        index = size;
    if (index < 0 || index > size)
        return nullptr;
    auto entry = std::make_unique<ListEntry>(*this, *list.item);
    ListEntry* made = entry.get();
    made->list = &list;
    made->index = static_cast<std::size_t>(index);
    list.entries.insert(list.entries.begin() + index, std::move(entry));
    rowsChanged(list);
    return made;
}

void Desktop::insertGiven(HierarchyList& list, std::unique_ptr<ListEntry> entry, int32_t index) {
    if (index == -1)
        index = static_cast<int32_t>(list.entries.size());
    entry->list = &list;
    setOwner(*entry, *list.item);
    // Selected entries coming back change the order of the selection.
    std::vector<ListEntry*> selected;
    selectedUnder(*entry, selected);
    if (!selected.empty())
        ++selectionGeneration;
    list.entries.insert(list.entries.begin() + index, std::move(entry));
    rowsChanged(list);
}

std::unique_ptr<ListEntry> Desktop::takeOut(HierarchyList& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.entries.size()))
        return nullptr;
    std::unique_ptr<ListEntry> entry = std::move(list.entries[index]);
    list.entries.erase(list.entries.begin() + index);
    // The selection lists that hold the entry or its selected children forget them and stay
    // good: the order of what is left does not change.
    std::vector<ListEntry*> selected;
    selectedUnder(*entry, selected);
    for (HierarchyList* at = &list; at && !selected.empty();
         at = at->parent ? at->parent->list : nullptr) {
        if (at->selectedDeepFor == selectionGeneration) {
            for (const ListEntry* gone : selected)
                forget(at->selectedDeep, gone);
        }
        if (at == &list && entry->selected && at->selectedHereFor == selectionGeneration)
            forget(at->selectedHere, entry.get());
    }
    entry->list = nullptr;
    if (gesture && gesture->entry == entry->handle)
        gesture->target = Gesture::Target::None;
    rowsChanged(list);
    return entry;
}

HierarchyList& Desktop::createChildList(ListEntry& entry) {
    if (!entry.child) {
        entry.child = std::make_unique<HierarchyList>(*this, *entry.owner, &entry);
        // Child lists take the procedures and the sizes their parent list has now.
        if (const HierarchyList* parent = entry.list) {
            entry.child->drawProc = parent->drawProc;
            entry.child->trackProc = parent->trackProc;
            entry.child->entryHeight = parent->entryHeight;
            entry.child->entryWidth = parent->entryWidth;
            entry.child->entryTextRect = parent->entryTextRect;
        }
        // The entry shows that it can be opened now.
        if (entry.list)
            invalidateList(*entry.list);
    }
    return *entry.child;
}

void Desktop::deleteChildList(ListEntry& entry) {
    if (!entry.child)
        return;
    const bool hadRows = entry.expanded && !entry.child->entries.empty();
    std::vector<ListEntry*> selected;
    for (auto& child : entry.child->entries)
        selectedUnder(*child, selected);
    if (!selected.empty())
        ++selectionGeneration;
    entry.child.reset();
    if (!entry.list)
        return;
    if (hadRows)
        rowsChanged(*entry.list);
    else
        invalidateList(*entry.list);
}

void Desktop::swapEntries(HierarchyList& list, int32_t first, int32_t second) {
    std::vector<ListEntry*> selected;
    selectedUnder(*list.entries[first], selected);
    selectedUnder(*list.entries[second], selected);
    if (!selected.empty())
        ++selectionGeneration;
    std::swap(list.entries[first], list.entries[second]);
    rowsChanged(list);
}

int32_t Desktop::indexOf(ListEntry& entry) {
    HierarchyList* list = entry.list;
    if (!list)
        return -1;
    // Positions are numbered again only when the one kept is found stale.
    if (entry.index >= list->entries.size() || list->entries[entry.index].get() != &entry) {
        for (std::size_t i = 0; i < list->entries.size(); ++i)
            list->entries[i]->index = i;
    }
    return static_cast<int32_t>(entry.index);
}

void Desktop::setSelected(ListEntry& entry, bool selected) {
    if (entry.selected == selected)
        return;
    entry.selected = selected;
    ++selectionGeneration;
    invalidateEntry(entry);
}

void Desktop::deselectAll(HierarchyList& list) {
    for (auto& entry : list.entries) {
        setSelected(*entry, false);
        if (entry->child)
            deselectAll(*entry->child);
    }
}

const std::vector<ListEntry*>& Desktop::selectedIn(HierarchyList& list, bool deep) {
    std::vector<ListEntry*>& kept = deep ? list.selectedDeep : list.selectedHere;
    uint64_t& builtFor = deep ? list.selectedDeepFor : list.selectedHereFor;
    if (builtFor != selectionGeneration) {
        kept.clear();
        collectSelected(list, deep, kept);
        builtFor = selectionGeneration;
    }
    return kept;
}

ListEntry* Desktop::entryAt(HierarchyList& top, const std::vector<int32_t>& path) const {
    HierarchyList* list = &top;
    ListEntry* entry = nullptr;
    for (int32_t index : path) {
        if (!list || index < 0 || index >= static_cast<int32_t>(list->entries.size()))
            return nullptr;
        entry = list->entries[index].get();
        list = entry->child.get();
    }
    return entry;
}

} // namespace host::adm
