// Hierarchy lists: entries put in, taken out and put back, their positions, texts and
// expansion, and selection. What these changes do to the rows is kept in HierarchyRows.cpp.
#include "adm/Desktop.h"

#include <algorithm>

namespace host::adm {

namespace {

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
            out.push_back(entry);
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

// How much content rows take: their height and their number.
struct Extent {
    int32_t height = 0;
    int64_t rows = 0;
};

// The rows of the entries of a list, shown, and of the lists under their expanded entries.
void addRowsOf(const HierarchyList& list, Extent& extent) {
    for (const auto& entry : list.entries) {
        extent.height += list.entryHeight;
        ++extent.rows;
        if (entry->expanded && entry->child)
            addRowsOf(*entry->child, extent);
    }
}

// The rows an entry of `list` takes when shown: its own and, while it is expanded, those of
// the lists under it.
Extent rowsOfEntry(const HierarchyList& list, const ListEntry& entry) {
    Extent extent{list.entryHeight, 1};
    if (entry.expanded && entry.child)
        addRowsOf(*entry.child, extent);
    return extent;
}

Extent rowsUnder(const ListEntry& entry) {
    Extent extent;
    if (entry.child)
        addRowsOf(*entry.child, extent);
    return extent;
}

// The entry whose row lies right above the rows of the list's entries from `index` on, when
// those have rows: the entry before them, or the list's parent; null at the top of the
// top-level list.
const ListEntry* entryAbove(const HierarchyList& list, std::size_t index) {
    return index > 0 ? list.entries[index - 1] : list.parent;
}

// Positions from `index` on may have changed.
void renumberFrom(HierarchyList& list, std::size_t index) {
    list.numbered = std::min(list.numbered, index);
}

// Called before rows of the list's entries move, while the entry above them (see entryAbove)
// still has its row: the rows laid out below it are dropped, and the content grows by
// `height` points and `rows` rows (shrinks, when negative). Nothing happens for a list whose
// entries have no rows.
void moveRows(Desktop& desktop, HierarchyList& list, const ListEntry* above, int32_t height,
              int64_t rows) {
    if (!desktop.rowsShown(list))
        return;
    HierarchyList& top = desktop.root(list);
    desktop.dropRowsAfter(top, above);
    top.contentHeight += height;
    top.rowCount = static_cast<std::size_t>(static_cast<int64_t>(top.rowCount) + rows);
}

// The entries of an indexed list by text. Entries of the same text are kept in any order,
// each knowing its place, so that one leaves in constant time however many share its text.
void addText(HierarchyList& list, ListEntry& entry) {
    if (!list.textIndexed)
        return;
    std::vector<ListEntry*>& same = list.byText[entry.text];
    entry.textSlot = same.size();
    same.push_back(&entry);
}

void dropText(HierarchyList& list, ListEntry& entry) {
    if (!list.textIndexed)
        return;
    const auto found = list.byText.find(entry.text);
    std::vector<ListEntry*>& same = found->second;
    // The last of the same text takes the entry's place.
    ListEntry* last = same.back();
    same[entry.textSlot] = last;
    last->textSlot = entry.textSlot;
    same.pop_back();
    if (same.empty())
        list.byText.erase(found);
}

} // namespace

ListEntry* Desktop::insertListEntry(HierarchyList& list, int32_t index) {
    const auto size = static_cast<int32_t>(list.entries.size());
    if (index == -1)
        index = size;
    if (index < 0 || index > size)
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    auto entry = std::make_unique<ListEntry>(*this, *list.item);
    ListEntry* made = entry.get();
    made->list = &list;
    moveRows(*this, list, entryAbove(list, at), list.entryHeight, 1);
    list.entries.insert(at, std::move(entry));
    renumberFrom(list, at);
    made->index = at;
    if (list.numbered == at)
        list.numbered = at + 1;
    addText(list, *made);
    rowsChanged(list);
    return made;
}

void Desktop::insertGiven(HierarchyList& list, std::unique_ptr<ListEntry> entry, int32_t index) {
    if (index == -1)
        index = static_cast<int32_t>(list.entries.size());
    const auto at = static_cast<std::size_t>(index);
    entry->list = &list;
    setOwner(*entry, *list.item);
    // Selected entries coming back change the order of the selection.
    std::vector<ListEntry*> selected;
    selectedUnder(*entry, selected);
    if (!selected.empty())
        ++selectionGeneration;
    const Extent extent = rowsOfEntry(list, *entry);
    moveRows(*this, list, entryAbove(list, at), extent.height, extent.rows);
    ListEntry& given = *entry;
    list.entries.insert(at, std::move(entry));
    renumberFrom(list, at);
    addText(list, given);
    rowsChanged(list);
}

std::unique_ptr<ListEntry> Desktop::takeOut(HierarchyList& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.entries.size()))
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    const Extent extent = rowsOfEntry(list, *list.entries[at]);
    moveRows(*this, list, entryAbove(list, at), -extent.height, -extent.rows);
    dropText(list, *list.entries[at]);
    std::unique_ptr<ListEntry> entry = list.entries.take(at);
    renumberFrom(list, at);
    // Emptied, its index holds nothing: it is made again at the next search.
    if (list.entries.empty())
        list.textIndexed = false;
    // The selection lists that hold the entry or its selected children forget them and stay
    // good: the order of what is left does not change.
    std::vector<ListEntry*> selected;
    selectedUnder(*entry, selected);
    for (HierarchyList* up = &list; up && !selected.empty();
         up = up->parent ? up->parent->list : nullptr) {
        if (up->selectedDeepFor == selectionGeneration) {
            for (const ListEntry* gone : selected)
                forget(up->selectedDeep, gone);
        }
        if (up == &list && entry->selected && up->selectedHereFor == selectionGeneration)
            forget(up->selectedHere, entry.get());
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
        // Child lists take the sizes their parent list has now, and its procedures only where
        // the host is set to hand them down.
        if (const HierarchyList* parent = entry.list) {
            if (host.options().childListProcs == ChildListProcs::Parents) {
                entry.child->drawProc = parent->drawProc;
                entry.child->trackProc = parent->trackProc;
            }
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
    if (hadRows) {
        const Extent extent = rowsUnder(entry);
        moveRows(*this, *entry.child, &entry, -extent.height, -extent.rows);
    }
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
    const auto low = static_cast<std::size_t>(std::min(first, second));
    moveRows(*this, list, entryAbove(list, low), 0, 0);
    list.entries.swap(static_cast<std::size_t>(first), static_cast<std::size_t>(second));
    list.entries[first]->index = static_cast<std::size_t>(first);
    list.entries[second]->index = static_cast<std::size_t>(second);
    rowsChanged(list);
}

void Desktop::setExpanded(ListEntry& entry, bool expanded) {
    if (entry.expanded == expanded)
        return;
    if (entry.child && entry.list) {
        const Extent extent = rowsUnder(entry);
        // The children's rows come or go below the entry's while the entry itself stays.
        if (expanded) {
            entry.expanded = true;
            moveRows(*this, *entry.child, &entry, extent.height, extent.rows);
        } else {
            moveRows(*this, *entry.child, &entry, -extent.height, -extent.rows);
        }
    }
    entry.expanded = expanded;
    if (entry.list)
        rowsChanged(*entry.list);
}

void Desktop::setEntryHeight(HierarchyList& list, int32_t height) {
    if (height == list.entryHeight)
        return;
    const auto count = static_cast<int64_t>(list.entries.size());
    moveRows(*this, list, entryAbove(list, 0),
             static_cast<int32_t>((int64_t{height} - list.entryHeight) * count), 0);
    list.entryHeight = height;
    rowsChanged(list);
}

void Desktop::setEntryText(ListEntry& entry, std::u16string text) {
    if (entry.list) {
        dropText(*entry.list, entry);
        entry.text = std::move(text);
        addText(*entry.list, entry);
    } else {
        entry.text = std::move(text);
    }
}

ListEntry* Desktop::findByText(HierarchyList& list, const std::u16string& text) {
    if (!list.textIndexed) {
        list.textIndexed = true;
        for (auto& entry : list.entries)
            addText(list, *entry);
    }
    const auto found = list.byText.find(text);
    if (found == list.byText.end())
        return nullptr;
    ListEntry* first = nullptr;
    for (ListEntry* entry : found->second) {
        if (!first || indexOf(*entry) < indexOf(*first))
            first = entry;
    }
    return first;
}

int32_t Desktop::indexOf(ListEntry& entry) {
    HierarchyList* list = entry.list;
    if (!list)
        return -1;
    if (entry.index < list->entries.size() && list->entries[entry.index] == &entry)
        return static_cast<int32_t>(entry.index);
    // Positions before the first not numbered are good, so the entry lies after them: they are
    // numbered as far as the entry.
    for (std::size_t i = list->numbered; i < list->entries.size(); ++i) {
        list->entries[i]->index = i;
        if (list->entries[i] == &entry) {
            list->numbered = i + 1;
            return static_cast<int32_t>(i);
        }
    }
    return -1;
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
        entry = list->entries[index];
        list = entry->child.get();
    }
    return entry;
}

} // namespace host::adm
