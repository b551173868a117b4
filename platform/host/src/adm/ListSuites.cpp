// ADM List Suite and ADM Entry Suite: plain lists (list boxes, popup lists, the panel menu)
// and their entries.
#include "adm/Suites.h"

#include "core/Application.h"
#include "host/Encoding.h"

#include <algorithm>

namespace host::adm {

namespace {

// Resolve a handle to its object, naming the operation for any report; both return null when the
// handle does not resolve.
List* listOf(ADMListRef list, const char* operation) {
    return object<List>(list, operation);
}
Entry* entryOf(ADMEntryRef entry, const char* operation) {
    return object<Entry>(entry, operation);
}

// The menu name is ignored. When the plugin's resources cannot be had, or hold no menu with this
// ID, the list is left unchanged; a missing ID is also reported as misuse.
void SetMenuID(ADMListRef list, SPPluginRef plugin, int32_t menuID, const char*) {
    static constexpr const char* kOperation = "ADM List Suite SetMenuID";
    List* l = listOf(list, kOperation);
    if (!l)
        return;
    Desktop& desktop = l->desktop;
    const auto resources = desktop.resources(plugin, kOperation);
    if (!resources)
        return;
    const auto menu = resources->menus.find(menuID);
    if (menu == resources->menus.end()) {
        desktop.misuse(kOperation, "no menu resource " + std::to_string(menuID));
        return;
    }
    desktop.fillFromMenu(*l, menu->second);
}

ADMEntryRef GetActiveEntry(ADMListRef list) {
    List* l = listOf(list, "ADM List Suite GetActiveEntry");
    if (!l)
        return nullptr;
    // The active entry is kept as a handle. It must still resolve and still belong to this list,
    // or the result is null.
    Entry* entry = l->desktop.find<Entry>(reinterpret_cast<void*>(l->active));
    return entry && entry->list == l ? entry->ref() : nullptr;
}

int32_t NumberOfEntries(ADMListRef list) {
    List* l = listOf(list, "ADM List Suite NumberOfEntries");
    return l ? static_cast<int32_t>(l->entries.size()) : 0;
}

ADMEntryRef IndexEntry(ADMListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM List Suite IndexEntry";
    // When armedToFail reports this operation as set to fail, the call returns null before the
    // handle is even resolved.
    if (ASErr code = kNoErr; armedToFail(kOperation, &code))
        return nullptr;
    List* l = listOf(list, kOperation);
    if (!l)
        return nullptr;
    // Valid indexes run from 0 to size − 1. With 3 entries, index 3 or −1 is reported and gives
    // null.
    if (index < 0 || index >= static_cast<int32_t>(l->entries.size())) {
        l->desktop.misuse(kOperation, "index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return l->entries[index]->ref();
}

void SetEntryHeight(ADMListRef list, int32_t height) {
    // Heights below 1 become 1.
    if (List* l = listOf(list, "ADM List Suite SetEntryHeight"))
        l->entryHeight = std::max(1, height);
}

void SetEntryTextRect(ADMListRef list, const ADMRect* rect) {
    static constexpr const char* kOperation = "ADM List Suite SetEntryTextRect";
    List* l = listOf(list, kOperation);
    if (l && present(rect, kOperation, "rectangle"))
        l->entryTextRect = *rect;
}

ADMEntryRef InsertEntry(ADMListRef list, int32_t index) {
    static constexpr const char* kOperation = "ADM List Suite InsertEntry";
    List* l = listOf(list, kOperation);
    if (!l)
        return nullptr;
    // The desktop returns null for a position it cannot insert at, and that is reported here as
    // out of range.
    Entry* entry = l->desktop.insertEntry(*l, index);
    if (!entry) {
        l->desktop.misuse(kOperation, "index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return entry->ref();
}

int32_t NumberOfSelectedEntries(ADMListRef list) {
    List* l = listOf(list, "ADM List Suite NumberOfSelectedEntries");
    // The selection is collected anew on each call, both here and in IndexSelectedEntry.
    return l ? static_cast<int32_t>(l->desktop.selectedEntries(*l).size()) : 0;
}

ADMEntryRef IndexSelectedEntry(ADMListRef list, int32_t selectionIndex) {
    static constexpr const char* kOperation = "ADM List Suite IndexSelectedEntry";
    List* l = listOf(list, kOperation);
    if (!l)
        return nullptr;
    // The selection index counts only selected entries, in the order selectedEntries gives them.
    // With 2 selected, index 1 is the second one and index 2 is reported.
    const auto selected = l->desktop.selectedEntries(*l);
    if (selectionIndex < 0 || selectionIndex >= static_cast<int32_t>(selected.size())) {
        l->desktop.misuse(kOperation,
                          "selection index " + std::to_string(selectionIndex) + " out of range");
        return nullptr;
    }
    return selected[selectionIndex]->ref();
}

int32_t GetID(ADMEntryRef entry) {
    Entry* e = entryOf(entry, "ADM Entry Suite GetID");
    return e ? e->id : 0;
}

void SetID(ADMEntryRef entry, int32_t entryID) {
    if (Entry* e = entryOf(entry, "ADM Entry Suite SetID"))
        e->id = entryID;
}

void Enable(ADMEntryRef entry, ASBoolean enable) {
    if (Entry* e = entryOf(entry, "ADM Entry Suite Enable"))
        e->enabled = enable != 0;
}

ASBoolean IsEnabled(ADMEntryRef entry) {
    Entry* e = entryOf(entry, "ADM Entry Suite IsEnabled");
    return e && e->enabled;
}

void SetTextW(ADMEntryRef entry, const ASUnicode* text) {
    static constexpr const char* kOperation = "ADM Entry Suite SetTextW";
    Entry* e = entryOf(entry, kOperation);
    if (!e || !present(text, kOperation, "text"))
        return;
    e->text = encoding::fromUnits(text);
    // For a popup list, the item's own text is kept equal to the text of its selected entry.
    if (e->selected && e->list->item->kind == ItemKind::PopupList)
        e->list->item->text = e->text;
}

void GetTextW(ADMEntryRef entry, ASUnicode* text, int32_t maxLength) {
    static constexpr const char* kOperation = "ADM Entry Suite GetTextW";
    Entry* e = entryOf(entry, kOperation);
    readText(e ? &e->text : nullptr, text, maxLength, kOperation);
}

void Select(ADMEntryRef entry, ASBoolean select) {
    // Selection goes through the desktop, unlike Enable, which sets its flag directly.
    if (Entry* e = entryOf(entry, "ADM Entry Suite Select"))
        e->desktop.selectEntry(*e, select != 0);
}

ASBoolean IsSelected(ADMEntryRef entry) {
    Entry* e = entryOf(entry, "ADM Entry Suite IsSelected");
    return e && e->selected;
}

void SetUserData(ADMEntryRef entry, void* userData) {
    if (Entry* e = entryOf(entry, "ADM Entry Suite SetUserData"))
        e->userData = userData;
}

void* GetUserData(ADMEntryRef entry) {
    Entry* e = entryOf(entry, "ADM Entry Suite GetUserData");
    return e ? e->userData : nullptr;
}

} // namespace

// Positional aggregate initialisation: the order must match ADMListSuite, and for the entry table
// below, ADMEntrySuite.
const ADMListSuite& listSuite() {
    static const ADMListSuite suite{SetMenuID,   GetActiveEntry,          NumberOfEntries,
                                    IndexEntry,  SetEntryHeight,          SetEntryTextRect,
                                    InsertEntry, NumberOfSelectedEntries, IndexSelectedEntry};
    return suite;
}

const ADMEntrySuite& entrySuite() {
    static const ADMEntrySuite suite{GetID,    SetID,  Enable,     IsEnabled,   SetTextW,
                                     GetTextW, Select, IsSelected, SetUserData, GetUserData};
    return suite;
}

} // namespace host::adm
