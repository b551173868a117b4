// The dialog manager's objects. Each registers a handle of its own, never reused in the
// host's life, so a stale handle is recognised instead of reaching freed memory.
#pragma once

#include "adm/Resources.h"
#include "host/adm/Inspection.h"
#include "sdk/ADMSuites.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::adm {

class State;

enum class ObjectKind {
    Dialog,
    Item,
    List,
    Entry,
    HierarchyList,
    ListEntry,
    Tracker,
    Notifier,
    Drawer,
    Icon
};

struct Object {
    Object(State& state, ObjectKind kind);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    State& state;
    const ObjectKind kind;
    const uintptr_t handle;
};

struct Item;
struct Dialog;
struct HierarchyList;
struct ListEntry;

// A display row of a hierarchy list: top-level entries and, under an expanded entry, its
// children, in order.
struct Row {
    ListEntry* entry;
    int depth;
    int32_t top; // from the top of the first row
    int32_t height;
};

// An entry of a plain list.
struct Entry : Object {
    static constexpr ObjectKind kKind = ObjectKind::Entry;
    Entry(State& state, struct List& list) : Object(state, kKind), list(&list) {}
    ADMEntryRef ref() const { return reinterpret_cast<ADMEntryRef>(handle); }

    struct List* list;
    int32_t id = 0;
    std::u16string text;
    bool enabled = true;
    bool selected = false;
    bool separator = false;
    void* userData = nullptr;
};

// The plain list of a list box, popup list or panel menu item.
struct List : Object {
    static constexpr ObjectKind kKind = ObjectKind::List;
    List(State& state, Item& item) : Object(state, kKind), item(&item) {}
    ADMListRef ref() const { return reinterpret_cast<ADMListRef>(handle); }

    Item* item;
    std::vector<std::unique_ptr<Entry>> entries;
    int32_t entryHeight = 20;
    ADMRect entryTextRect{};
    uintptr_t active = 0; // the entry picked last
    uintptr_t anchor = 0; // the entry of the last plain selection, for ranges
};

// An entry of a hierarchy list; it owns its child list.
struct ListEntry : Object {
    static constexpr ObjectKind kKind = ObjectKind::ListEntry;
    ListEntry(State& state, Item& owner) : Object(state, kKind), owner(&owner) {}
    ADMListEntryRef ref() const { return reinterpret_cast<ADMListEntryRef>(handle); }

    HierarchyList* list = nullptr; // null while taken out of every list
    Item* owner;                   // the hierarchy list item it belongs to
    int32_t id = 0;
    std::u16string text;
    void* userData = nullptr;
    bool selected = false; // changed only through State::setSelected
    bool expanded = false;
    std::unique_ptr<HierarchyList> child;
    // Its row in its top-level list's rows, valid while rowStamp equals that list's rowsStamp
    // (it is shown).
    uint64_t rowStamp = 0;
    std::size_t rowIndex = 0;
    // Its position in its list as last numbered; checked before use.
    std::size_t index = 0;
};

struct HierarchyList : Object {
    static constexpr ObjectKind kKind = ObjectKind::HierarchyList;
    HierarchyList(State& state, Item& item, ListEntry* parent)
        : Object(state, kKind), item(&item), parent(parent) {}
    ADMHierarchyListRef ref() const { return reinterpret_cast<ADMHierarchyListRef>(handle); }

    Item* item;
    ListEntry* parent; // null for the top level
    std::vector<std::unique_ptr<ListEntry>> entries;
    ADMListEntryDrawProc drawProc = nullptr;
    ADMListEntryTrackProc trackProc = nullptr;
    int32_t flags = 0;
    int32_t entryHeight = 20;
    int32_t entryWidth = 0; // 0: the list item's width
    ADMRect entryTextRect{};
    // Kept on the top level only.
    int32_t scroll = 0;   // points of content above the visible area; see State::ensureRows
    uintptr_t anchor = 0; // the entry of the last plain selection, for ranges
    // Its rows, worked out again only after a change of them (layoutVersion moves on).
    uint64_t layoutVersion = 1;
    uint64_t rowsBuiltFor = 0;
    uint64_t rowsStamp = 0;
    std::vector<Row> rows;
    bool invalid = false; // changed since it was last drawn
    // Kept at every level: the selected entries of this list, and of this list and every list
    // under it, in order; each valid while its generation is the state's selection generation.
    std::vector<ListEntry*> selectedHere;
    std::vector<ListEntry*> selectedDeep;
    uint64_t selectedHereFor = 0;
    uint64_t selectedDeepFor = 0;
};

struct Item : Object {
    static constexpr ObjectKind kKind = ObjectKind::Item;
    Item(State& state, Dialog& dialog, int32_t id, ItemKind kind, ADMRect bounds)
        : Object(state, kKind), dialog(&dialog), id(id), kind(kind), bounds(bounds) {}
    ADMItemRef ref() const { return reinterpret_cast<ADMItemRef>(handle); }

    Dialog* dialog;
    int32_t id;
    ItemKind kind;
    ADMRect bounds;
    int32_t picture = 0;
    int32_t selectedPicture = 0;
    int32_t disabledPicture = 0;
    bool booleanValue = false;
    std::u16string text;
    std::u16string toolTip;
    bool enabled = true;
    bool visible = true;
    int32_t style = 0;
    void* userData = nullptr;
    ADMItemNotifyProc notifyProc = nullptr;
    ADMItemTrackProc trackProc = nullptr;
    int32_t intValue = 0;
    int32_t precision = 0;
    int32_t minIntValue = INT32_MIN;
    int32_t maxIntValue = INT32_MAX;
    bool multiSelect = false;
    std::vector<ADMRect> pending;
    std::vector<Redraw> redraws;
    std::unique_ptr<List> list;
    std::unique_ptr<HierarchyList> hierarchy;
    std::vector<std::unique_ptr<ListEntry>> unlinked; // entries taken out of its lists
};

struct Dialog : Object {
    static constexpr ObjectKind kKind = ObjectKind::Dialog;
    Dialog(State& state) : Object(state, kKind) {}
    ADMDialogRef ref() const { return reinterpret_cast<ADMDialogRef>(handle); }

    SPPluginRef plugin = nullptr;
    std::shared_ptr<const Resources> resources;
    std::string name;
    int32_t resourceID = 0;
    DialogMode mode = DialogMode::Floating;
    int32_t style = 0;
    int32_t options = 0;
    bool visible = false;
    ADMPoint position{};
    int32_t width = 0;
    int32_t height = 0;
    int32_t minWidth = 0, minHeight = 0, maxWidth = INT16_MAX, maxHeight = INT16_MAX;
    int32_t verticalIncrement = 1;
    bool wantsFocus = true;
    SPPluginRef cursorPlugin = nullptr;
    int32_t cursorID = 0;
    int32_t icons[2] = {0, 0};
    int drawCount = 0;
    void* userData = nullptr;
    ADMDialogDrawProc drawProc = nullptr;
    ADMDialogNotifyProc notifyProc = nullptr;
    ADMDialogTrackProc trackProc = nullptr;
    ADMDialogDestroyProc destroyProc = nullptr;
    // Items by handle, which is the order they were made in.
    std::map<uintptr_t, std::unique_ptr<Item>> items;
    // Items by ID in the order they were made, for lookups by ID.
    std::unordered_map<int32_t, std::vector<Item*>> itemsByID;
    // A modal or popup run.
    bool running = false;
    bool endRequested = false;
    int32_t endItem = 0;
    bool endCancelling = false;
};

// Trackers, notifiers and drawers live for the one procedure call they are handed to.
struct Tracker : Object {
    static constexpr ObjectKind kKind = ObjectKind::Tracker;
    Tracker(State& state, uint64_t gesture, int32_t action, ADMPoint point, int32_t modifiers)
        : Object(state, kKind), gesture(gesture), action(action), point(point),
          modifiers(modifiers) {}
    ADMTrackerRef ref() const { return reinterpret_cast<ADMTrackerRef>(handle); }

    uint64_t gesture; // the serial of the gesture it belongs to
    int32_t action;
    ADMPoint point;
    int32_t modifiers;
};

struct Notifier : Object {
    static constexpr ObjectKind kKind = ObjectKind::Notifier;
    Notifier(State& state, std::string type, uintptr_t item)
        : Object(state, kKind), type(std::move(type)), item(item) {}
    ADMNotifierRef ref() const { return reinterpret_cast<ADMNotifierRef>(handle); }

    std::string type;
    uintptr_t item; // 0 for a notification addressed to the dialog
};

struct Drawer : Object {
    static constexpr ObjectKind kKind = ObjectKind::Drawer;
    Drawer(State& state, uintptr_t dialog, ADMRect rect)
        : Object(state, kKind), dialog(dialog), rect(rect) {}
    ADMDrawerRef ref() const { return reinterpret_cast<ADMDrawerRef>(handle); }

    uintptr_t dialog;
    ADMRect rect; // what is drawn, in the dialog's coordinates
};

struct Icon : Object {
    static constexpr ObjectKind kKind = ObjectKind::Icon;
    Icon(State& state, SPPluginRef plugin, int32_t resourceID)
        : Object(state, kKind), plugin(plugin), resourceID(resourceID) {}
    ADMIconRef ref() const { return reinterpret_cast<ADMIconRef>(handle); }

    SPPluginRef plugin;
    int32_t resourceID;
};

} // namespace host::adm
