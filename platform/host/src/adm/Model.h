// The dialog manager's objects. Each registers a handle of its own, never reused in the
// host's life, so a stale handle is recognised instead of reaching freed memory.
#pragma once

#include "adm/Resources.h"
#include "host/adm/Inspection.h"
#include "sdk/ADMSuites.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::adm {

class Desktop;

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
    Object(Desktop& desktop, ObjectKind kind);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Desktop& desktop;
    const ObjectKind objectKind;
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
    int32_t top; // from the top of the first row
    int32_t height;
};

// An entry of a plain list.
struct Entry : Object {
    static constexpr ObjectKind kKind = ObjectKind::Entry;
    Entry(Desktop& desktop, struct List& list) : Object(desktop, kKind), list(&list) {}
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
    List(Desktop& desktop, Item& item) : Object(desktop, kKind), item(&item) {}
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
    ListEntry(Desktop& desktop, Item& owner) : Object(desktop, kKind), owner(&owner) {}
    ADMListEntryRef ref() const { return reinterpret_cast<ADMListEntryRef>(handle); }

    HierarchyList* list = nullptr; // null while taken out of every list
    Item* owner;                   // the hierarchy list item it belongs to
    int32_t id = 0;
    std::u16string text;
    void* userData = nullptr;
    bool selected = false; // changed only through Desktop::setSelected
    bool expanded = false;
    std::unique_ptr<HierarchyList> child;
    // Its row in its top-level list's rows as last laid out: good while that row is laid out
    // and holds this entry.
    std::size_t rowIndex = 0;
    // Its position in its list as last numbered; checked before use.
    std::size_t index = 0;
    // Its place among the entries of its list that share its text.
    std::size_t textSlot = 0;
};

// The entries of a hierarchy list, in order; it owns them. An entry taken out before the first
// gap leaves a gap there, and the gaps are closed in one pass only when a position at or after
// the first gap is asked for, or an entry goes in: taking many entries out one after another
// from the last towards the first, as deleting a selection does, costs what one pass costs.
class EntryList {
public:
    EntryList() = default;
    ~EntryList() {
        for (ListEntry* entry : mSlots)
            delete entry;
    }
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    std::size_t size() const { return mSlots.size() - mGaps; }
    bool empty() const { return size() == 0; }
    ListEntry* operator[](std::size_t position) const {
        if (position >= mFirstGap)
            close();
        return mSlots[position];
    }
    ListEntry* front() const { return (*this)[0]; }
    ListEntry* const* begin() const {
        close();
        return mSlots.data();
    }
    ListEntry* const* end() const { return begin() + mSlots.size(); }

    void insert(std::size_t position, std::unique_ptr<ListEntry> entry) {
        close();
        mSlots.insert(mSlots.begin() + static_cast<std::ptrdiff_t>(position), entry.release());
    }
    std::unique_ptr<ListEntry> take(std::size_t position) {
        std::unique_ptr<ListEntry> entry((*this)[position]);
        if (mGaps == 0 && position + 1 == mSlots.size()) {
            mSlots.pop_back();
        } else {
            mSlots[position] = nullptr;
            mFirstGap = position;
            ++mGaps;
        }
        return entry;
    }
    void swap(std::size_t first, std::size_t second) {
        close();
        std::swap(mSlots[first], mSlots[second]);
    }

private:
    static constexpr std::size_t kNoGap = static_cast<std::size_t>(-1);
    void close() const {
        if (mGaps == 0)
            return;
        const auto from = mSlots.begin() + static_cast<std::ptrdiff_t>(mFirstGap);
        mSlots.erase(std::remove(from, mSlots.end(), nullptr), mSlots.end());
        mFirstGap = kNoGap;
        mGaps = 0;
    }
    // Closing the gaps changes no position the list answers, so it may happen in a question.
    mutable std::vector<ListEntry*> mSlots;
    mutable std::size_t mFirstGap = kNoGap; // every gap lies at or after it
    mutable std::size_t mGaps = 0;
};

struct HierarchyList : Object {
    static constexpr ObjectKind kKind = ObjectKind::HierarchyList;
    HierarchyList(Desktop& desktop, Item& item, ListEntry* parent)
        : Object(desktop, kKind), item(&item), parent(parent) {}
    ADMHierarchyListRef ref() const { return reinterpret_cast<ADMHierarchyListRef>(handle); }

    Item* item;
    ListEntry* parent; // null for the top level
    EntryList entries;
    ADMListEntryDrawProc drawProc = nullptr;
    ADMListEntryTrackProc trackProc = nullptr;
    int32_t flags = 0;
    int32_t entryHeight = 20;
    int32_t entryWidth = 0; // 0: the list item's width
    ADMRect entryTextRect{};
    // Kept on the top level only.
    int32_t scroll = 0;   // points of content above the visible area; see Desktop::settleScroll
    uintptr_t anchor = 0; // the entry of the last plain selection, for ranges
    // Its rows from the top, laid out only as far as a question needs; a change drops the rows
    // from the first one it moves. The height and number of all rows are kept up to date
    // without laying them out.
    std::vector<Row> rows;
    int32_t contentHeight = 0;
    std::size_t rowCount = 0;
    bool scrollUnsettled = false; // rows or the visible area changed since the scroll was kept
    bool invalid = false;         // changed since it was last drawn
    // Kept at every level: the selected entries of this list, and of this list and every list
    // under it, in order; each valid while its generation is the desktop's selection generation.
    std::vector<ListEntry*> selectedHere;
    std::vector<ListEntry*> selectedDeep;
    uint64_t selectedHereFor = 0;
    uint64_t selectedDeepFor = 0;
    // Kept at every level: how many entries from the first have their position numbered.
    std::size_t numbered = 0;
    // Its entries by text, for finding one without a walk of the list: made at the first search
    // and kept up to date from then on until the list is emptied, so that lists nobody searches
    // (child lists) cost nothing and a list filled again from empty is indexed in one pass.
    std::unordered_map<std::u16string, std::vector<ListEntry*>> byText;
    bool textIndexed = false;
};

struct Item : Object, ItemProperties {
    static constexpr ObjectKind kKind = ObjectKind::Item;
    Item(Desktop& desktop, Dialog& dialog, int32_t id, ItemKind kind, ADMRect bounds)
        : Object(desktop, kKind), dialog(&dialog) {
        this->id = id;
        this->kind = kind;
        this->bounds = bounds;
    }
    ADMItemRef ref() const { return reinterpret_cast<ADMItemRef>(handle); }

    Dialog* dialog;
    ADMItemNotifyProc notifyProc = nullptr;
    ADMItemTrackProc trackProc = nullptr;
    std::vector<ADMRect> pending;
    std::unique_ptr<List> list;
    std::unique_ptr<HierarchyList> hierarchy;
    std::vector<std::unique_ptr<ListEntry>> unlinked; // entries taken out of its lists
};

struct Dialog : Object, DialogProperties {
    static constexpr ObjectKind kKind = ObjectKind::Dialog;
    Dialog(Desktop& desktop) : Object(desktop, kKind) {}
    ADMDialogRef ref() const { return reinterpret_cast<ADMDialogRef>(handle); }

    std::shared_ptr<const Resources> resources;
    SPPluginRef cursorPlugin = nullptr;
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
    Tracker(Desktop& desktop, uint64_t gesture, int32_t action, ADMPoint point, int32_t modifiers)
        : Object(desktop, kKind), gesture(gesture), action(action), point(point),
          modifiers(modifiers) {}
    ADMTrackerRef ref() const { return reinterpret_cast<ADMTrackerRef>(handle); }

    uint64_t gesture; // the serial of the gesture it belongs to
    int32_t action;
    ADMPoint point;
    int32_t modifiers;
};

struct Notifier : Object {
    static constexpr ObjectKind kKind = ObjectKind::Notifier;
    Notifier(Desktop& desktop, std::string type, uintptr_t item)
        : Object(desktop, kKind), type(std::move(type)), item(item) {}
    ADMNotifierRef ref() const { return reinterpret_cast<ADMNotifierRef>(handle); }

    std::string type;
    uintptr_t item; // 0 for a notification addressed to the dialog
};

struct Drawer : Object {
    static constexpr ObjectKind kKind = ObjectKind::Drawer;
    Drawer(Desktop& desktop, uintptr_t dialog, ADMRect rect)
        : Object(desktop, kKind), dialog(dialog), rect(rect) {}
    ADMDrawerRef ref() const { return reinterpret_cast<ADMDrawerRef>(handle); }

    uintptr_t dialog;
    ADMRect rect; // what is drawn, in the dialog's coordinates
};

struct Icon : Object {
    static constexpr ObjectKind kKind = ObjectKind::Icon;
    Icon(Desktop& desktop, SPPluginRef plugin, int32_t resourceID)
        : Object(desktop, kKind), plugin(plugin), resourceID(resourceID) {}
    ADMIconRef ref() const { return reinterpret_cast<ADMIconRef>(handle); }

    SPPluginRef plugin;
    int32_t resourceID;
};

} // namespace host::adm
