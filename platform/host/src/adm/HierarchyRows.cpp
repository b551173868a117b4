// Hierarchy lists on screen: rows laid out from the top only as far as a question needs,
// geometry relative to the visible area, scrolling by rows, the row under a point, and the
// drawing of a list once a change is over.
//
// A plug-in asks for an entry's rectangle right after inserting it, and for every entry's on
// every drawing, so neither may lay out the whole list again: a change drops the laid-out rows
// from the first one it moves, and a question lays out only the rows between the last one kept
// and the one it asks about. The content's height and number of rows are kept up to date by
// every change, so keeping the scroll within the content needs no layout at all.
#include "adm/Desktop.h"

#include "core/Application.h"

#include <algorithm>

namespace host::adm {

namespace {

int32_t bottomOf(const Row& row) {
    return row.top + row.height;
}

bool laidOut(const HierarchyList& top, const ListEntry& entry) {
    return entry.rowIndex < top.rows.size() && top.rows[entry.rowIndex].entry == &entry;
}

// The entry shown in the row below the entry's, or null below the last row.
ListEntry* nextShown(Desktop& desktop, ListEntry& entry) {
    if (entry.expanded && entry.child && !entry.child->entries.empty())
        return entry.child->entries.front();
    for (ListEntry* at = &entry; at;) {
        HierarchyList& list = *at->list;
        const auto next = static_cast<std::size_t>(desktop.indexOf(*at)) + 1;
        if (next < list.entries.size())
            return list.entries[next];
        at = list.parent;
    }
    return nullptr;
}

// Lays out one more row below those laid out; false when every row is.
bool layOutRow(Desktop& desktop, HierarchyList& top) {
    ListEntry* next = nullptr;
    int32_t y = 0;
    if (top.rows.empty()) {
        if (top.entries.empty())
            return false;
        next = top.entries.front();
    } else {
        const Row last = top.rows.back();
        next = nextShown(desktop, *last.entry);
        if (!next)
            return false;
        y = bottomOf(last);
    }
    next->rowIndex = top.rows.size();
    top.rows.push_back(Row{next, y, next->list->entryHeight});
    return true;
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

bool Desktop::rowsShown(const HierarchyList& list) const {
    const HierarchyList* at = &list;
    while (at->parent) {
        const ListEntry* parent = at->parent;
        if (!parent->expanded || !parent->list)
            return false;
        at = parent->list;
    }
    return at->item->hierarchy.get() == at;
}

bool Desktop::isShown(const ListEntry& entry) const {
    return entry.list && rowsShown(*entry.list);
}

void Desktop::settleScroll(HierarchyList& top) {
    if (!top.scrollUnsettled)
        return;
    top.scrollUnsettled = false;
    // Rows may have gone, or the list grown: keep the visible area within the content.
    top.scroll = std::clamp(top.scroll, 0, std::max(0, top.contentHeight - visibleHeight(top)));
}

void Desktop::dropRowsAfter(HierarchyList& top, const ListEntry* kept) {
    if (!kept)
        top.rows.clear();
    else if (laidOut(top, *kept))
        top.rows.resize(kept->rowIndex + 1);
    // Otherwise the kept entry's row is not laid out, and neither is any row below it.
}

std::optional<Row> Desktop::rowOf(HierarchyList& top, ListEntry& shown) {
    if (laidOut(top, shown))
        return top.rows[shown.rowIndex];
    // A shown entry whose row is not laid out lies below every row that is.
    while (layOutRow(*this, top)) {
        if (top.rows.back().entry == &shown)
            return top.rows.back();
    }
    return std::nullopt;
}

std::optional<Row> Desktop::rowAt(HierarchyList& top, std::size_t position) {
    while (top.rows.size() <= position) {
        if (!layOutRow(*this, top))
            return std::nullopt;
    }
    return top.rows[position];
}

std::size_t Desktop::rowBelow(HierarchyList& top, int32_t y) {
    while (top.rows.empty() || bottomOf(top.rows.back()) <= y) {
        if (!layOutRow(*this, top))
            return top.rows.size();
    }
    const auto row =
        std::upper_bound(top.rows.begin(), top.rows.end(), y,
                         [](int32_t offset, const Row& r) { return offset < bottomOf(r); });
    return static_cast<std::size_t>(row - top.rows.begin());
}

std::vector<Row> Desktop::allRows(HierarchyList& top) {
    settleScroll(top);
    while (layOutRow(*this, top)) {
    }
    return top.rows;
}

int32_t Desktop::scrollOf(HierarchyList& top) {
    settleScroll(top);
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

ADMRect Desktop::entryRect(ListEntry& entry) {
    if (!entry.list || !attached(*entry.list))
        return ADMRect{0, 0, 0, 0};
    HierarchyList& top = root(*entry.list);
    settleScroll(top);
    // The row that shows the entry: its own, or that of its highest collapsed ancestor.
    ListEntry* shown = &entry;
    for (ListEntry* at = entry.list->parent; at; at = at->list->parent) {
        if (!at->expanded)
            shown = at;
    }
    const std::optional<Row> row = rowOf(top, *shown);
    if (!row)
        return ADMRect{0, 0, 0, 0};
    return clampedRect(row->top - top.scroll, 0, bottomOf(*row) - top.scroll,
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
    settleScroll(top);
    const std::optional<Row> row = rowOf(top, entry);
    if (!row)
        return;
    const int32_t height = visibleHeight(top);
    if (row->top < top.scroll) {
        scrollTo(top, row->top);
    } else if (bottomOf(*row) > top.scroll + height) {
        // The least scrolling by whole rows that brings the entry's bottom into view: to the
        // first row whose top lies at or below `needed`.
        const int32_t needed = bottomOf(*row) - height;
        std::size_t first = rowBelow(top, needed);
        if (first < top.rows.size() && top.rows[first].top < needed)
            ++first;
        const std::optional<Row> target = rowAt(top, first);
        scrollTo(top, target ? std::min(target->top, row->top) : row->top);
    }
}

void Desktop::scrollTo(HierarchyList& top, int32_t offset) {
    settleScroll(top);
    offset = std::clamp(offset, 0, std::max(0, top.contentHeight - visibleHeight(top)));
    if (offset == top.scroll)
        return;
    top.scroll = offset;
    invalidateList(top);
}

void Desktop::scrollRows(HierarchyList& top, int32_t count) {
    settleScroll(top);
    if (top.rowCount == 0)
        return;
    const auto last = static_cast<int64_t>(top.rowCount) - 1;
    const auto first = std::min<int64_t>(static_cast<int64_t>(rowBelow(top, top.scroll)), last);
    // Wide arithmetic: a scroll bar asked for any number of rows stops at the ends.
    const auto target = static_cast<std::size_t>(std::clamp<int64_t>(first + count, 0, last));
    if (const std::optional<Row> row = rowAt(top, target))
        scrollTo(top, row->top);
}

ListEntry* Desktop::entryAtHeight(HierarchyList& top, int32_t y) {
    settleScroll(top);
    const int32_t content = y + top.scroll;
    const std::optional<Row> row = rowAt(top, rowBelow(top, content));
    return row && row->top <= content ? row->entry : nullptr;
}

void Desktop::rowsChanged(HierarchyList& list) {
    root(list).scrollUnsettled = true;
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

// Every row in the visible area is drawn with its own list's draw procedure (the one installed
// on it, or handed down from its parent list when the host is set to); rows of a list without
// one get the default drawing, which the host has nothing to record for.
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
        settleScroll(top);
        const int32_t height = visibleHeight(top);
        for (std::size_t at = rowBelow(top, top.scroll);; ++at) {
            const std::optional<Row> row = rowAt(top, at);
            if (!row || row->top - top.scroll >= height)
                break;
            visible.push_back(row->entry->handle);
        }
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

} // namespace host::adm
