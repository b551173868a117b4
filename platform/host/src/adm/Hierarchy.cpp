// Hierarchy lists: rows, geometry relative to the visible area, scrolling by rows, entries
// taken out and put back, selection, and the drawing that follows every change of the rows.
#include "adm/State.h"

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

bool attached(State& state, HierarchyList& list) {
    HierarchyList& top = state.root(list);
    return top.parent == nullptr && top.item->hierarchy.get() == &top;
}

void setOwner(ListEntry& entry, Item& owner) {
    entry.owner = &owner;
    if (entry.child) {
        entry.child->item = &owner;
        for (auto& child : entry.child->entries)
            setOwner(*child, owner);
    }
}

} // namespace

HierarchyList& State::root(HierarchyList& list) const {
    HierarchyList* at = &list;
    while (at->parent && at->parent->list)
        at = at->parent->list;
    return *at;
}

std::vector<Row> State::rows(HierarchyList& root) const {
    std::vector<Row> rows;
    int32_t top = 0;
    collectRows(root, 0, &top, rows);
    return rows;
}

int32_t State::visibleHeight(const HierarchyList& root) const {
    return std::max(0, root.item->bounds.bottom - root.item->bounds.top);
}

int32_t State::entryWidth(const HierarchyList& list) const {
    if (list.entryWidth > 0)
        return list.entryWidth;
    const HierarchyList* top = list.item->hierarchy.get();
    if (top && top->entryWidth > 0)
        return top->entryWidth;
    return std::max(0, list.item->bounds.right - list.item->bounds.left);
}

bool State::isShown(const ListEntry& entry) const {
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

ADMRect State::entryRect(ListEntry& entry) {
    if (!entry.list || !attached(*this, *entry.list))
        return ADMRect{0, 0, 0, 0};
    HierarchyList& top = root(*entry.list);
    // Plug-ins ask for every entry's rectangle on every drawing: the rows are worked out once
    // per change.
    if (top.rowsGeneration != layoutGeneration) {
        for (const Row& row : rows(top)) {
            row.entry->rowGeneration = layoutGeneration;
            row.entry->rowTop = row.top;
            row.entry->rowHeight = row.height;
        }
        top.rowsGeneration = layoutGeneration;
    }
    // The row that shows the entry: its own, or that of the nearest shown ancestor.
    const ListEntry* shown = &entry;
    while (shown->rowGeneration != layoutGeneration) {
        shown = shown->list ? shown->list->parent : nullptr;
        if (!shown)
            return ADMRect{0, 0, 0, 0};
    }
    return clampedRect(shown->rowTop - top.scroll, 0, shown->rowTop - top.scroll + shown->rowHeight,
                       entryWidth(*entry.list));
}

bool State::inBounds(ListEntry& entry) {
    if (!isShown(entry))
        return false;
    const ADMRect rect = entryRect(entry);
    return rect.top >= 0 && rect.bottom <= visibleHeight(root(*entry.list));
}

void State::makeInBounds(ListEntry& entry) {
    if (!isShown(entry))
        return;
    HierarchyList& top = root(*entry.list);
    const std::vector<Row> all = rows(top);
    const auto row =
        std::find_if(all.begin(), all.end(), [&](const Row& r) { return r.entry == &entry; });
    if (row == all.end())
        return;
    const int32_t height = visibleHeight(top);
    if (row->top < top.scroll) {
        scrollTo(top, row->top);
    } else if (row->top + row->height > top.scroll + height) {
        // The least scrolling by whole rows that brings the entry's bottom into view.
        const int32_t needed = row->top + row->height - height;
        int32_t offset = row->top;
        for (const Row& r : all) {
            if (r.top >= needed) {
                offset = std::min(r.top, row->top);
                break;
            }
        }
        scrollTo(top, offset);
    }
}

void State::scrollTo(HierarchyList& top, int32_t offset) {
    const std::vector<Row> all = rows(top);
    const int32_t content = all.empty() ? 0 : all.back().top + all.back().height;
    const int32_t limit = std::max(0, content - visibleHeight(top));
    offset = std::clamp(offset, 0, limit);
    if (offset == top.scroll)
        return;
    top.scroll = offset;
    entriesMoved(top);
}

void State::scrollRows(HierarchyList& top, int32_t count) {
    const std::vector<Row> all = rows(top);
    if (all.empty())
        return;
    int32_t first = 0;
    while (first + 1 < static_cast<int32_t>(all.size()) &&
           all[first].top + all[first].height <= top.scroll)
        ++first;
    // Wide arithmetic: a scroll bar asked for any number of rows stops at the ends.
    const auto target = static_cast<std::size_t>(
        std::clamp<int64_t>(int64_t{first} + count, 0, static_cast<int64_t>(all.size()) - 1));
    scrollTo(top, all[target].top);
}

void State::entriesMoved(HierarchyList& list) {
    layoutChanged();
    if (!attached(*this, list))
        return;
    HierarchyList& top = root(list);
    // Rows may have gone: keep the visible area within the content.
    {
        const std::vector<Row> all = rows(top);
        const int32_t content = all.empty() ? 0 : all.back().top + all.back().height;
        top.scroll = std::clamp(top.scroll, 0, std::max(0, content - visibleHeight(top)));
    }
    if (top.drawing) {
        top.drawAgain = true;
        return;
    }
    const uintptr_t topHandle = top.handle;
    const uintptr_t dialogHandle = top.item->dialog->handle;
    top.drawing = true;
    // A draw procedure that changes the rows asks for another pass; a few passes settle any
    // list that a procedure does not keep changing.
    for (int pass = 0; pass < 4; ++pass) {
        HierarchyList* current = find<HierarchyList>(reinterpret_cast<void*>(topHandle));
        if (!current)
            return;
        current->drawAgain = false;
        const int32_t height = visibleHeight(*current);
        std::vector<uintptr_t> visible;
        for (const Row& row : rows(*current)) {
            const int32_t t = row.top - current->scroll;
            if (row.depth == 0 && t < height && t + row.height > 0)
                visible.push_back(row.entry->handle);
        }
        for (uintptr_t handle : visible) {
            current = find<HierarchyList>(reinterpret_cast<void*>(topHandle));
            if (!current)
                return;
            ListEntry* entry = find<ListEntry>(reinterpret_cast<void*>(handle));
            if (!entry || entry->list != current || !current->drawProc)
                continue;
            const ADMRect rect = entryRect(*entry);
            const ADMRect bounds = current->item->bounds;
            Drawer drawer(*this, dialogHandle,
                          ADMRect{clamp16(bounds.top + rect.top), clamp16(bounds.left + rect.left),
                                  clamp16(bounds.top + rect.bottom),
                                  clamp16(bounds.left + rect.right)});
            const ADMListEntryDrawProc proc = current->drawProc;
            callPlugin([&] { proc(entry->ref(), drawer.ref()); });
        }
        current = find<HierarchyList>(reinterpret_cast<void*>(topHandle));
        if (!current)
            return;
        if (!current->drawAgain)
            break;
    }
    if (HierarchyList* current = find<HierarchyList>(reinterpret_cast<void*>(topHandle)))
        current->drawing = false;
}

ListEntry* State::insertListEntry(HierarchyList& list, int32_t index) {
    const auto size = static_cast<int32_t>(list.entries.size());
    if (index == -1)
        index = size;
    if (index < 0 || index > size)
        return nullptr;
    auto entry = std::make_unique<ListEntry>(*this, *list.item);
    ListEntry* made = entry.get();
    made->list = &list;
    list.entries.insert(list.entries.begin() + index, std::move(entry));
    entriesMoved(list);
    return made;
}

void State::insertGiven(HierarchyList& list, std::unique_ptr<ListEntry> entry, int32_t index) {
    const auto size = static_cast<int32_t>(list.entries.size());
    if (index == -1 || index > size)
        index = size;
    index = std::max(index, 0);
    entry->list = &list;
    setOwner(*entry, *list.item);
    list.entries.insert(list.entries.begin() + index, std::move(entry));
    entriesMoved(list);
}

std::unique_ptr<ListEntry> State::takeOut(HierarchyList& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.entries.size()))
        return nullptr;
    std::unique_ptr<ListEntry> entry = std::move(list.entries[index]);
    list.entries.erase(list.entries.begin() + index);
    entry->list = nullptr;
    if (gesture && gesture->entry == entry->handle)
        gesture->target = Gesture::Target::None;
    entriesMoved(list);
    return entry;
}

HierarchyList& State::createChildList(ListEntry& entry) {
    if (!entry.child) {
        layoutChanged();
        entry.child = std::make_unique<HierarchyList>(*this, *entry.owner, &entry);
        // Child lists take the procedures and the sizes their parent list has now.
        if (const HierarchyList* parent = entry.list) {
            entry.child->drawProc = parent->drawProc;
            entry.child->trackProc = parent->trackProc;
            entry.child->entryHeight = parent->entryHeight;
            entry.child->entryWidth = parent->entryWidth;
            entry.child->entryTextRect = parent->entryTextRect;
        }
    }
    return *entry.child;
}

void State::collectSelected(HierarchyList& list, bool deep, std::vector<ListEntry*>& out) const {
    for (auto& entry : list.entries) {
        if (entry->selected)
            out.push_back(entry.get());
        if (deep && entry->child)
            collectSelected(*entry->child, deep, out);
    }
}

void State::deselectAll(HierarchyList& list) {
    for (auto& entry : list.entries) {
        entry->selected = false;
        if (entry->child)
            deselectAll(*entry->child);
    }
}

ListEntry* State::entryAt(HierarchyList& top, const std::vector<int32_t>& path) const {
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
