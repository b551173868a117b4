/*
 * Keeps the registry that turns the handles given to plug-ins into live objects. Slots are only
 * ever appended, and a destroyed object's slot becomes null, so stale handles resolve to nothing.
 * Each plug-in's bundle resources are loaded once and cached, including failures. Dialogs and
 * their items are built from those resources, and item notifications go to a plug-in procedure or
 * to a default handler that forwards them to the dialog. Text and integer fields, and plain list
 * entries, keep their values consistent here.
 */
#include "adm/Desktop.h"

#include "host/Alerts.h"
#include "host/Encoding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace host::adm {

// Registration happens during construction, so every object has its handle from the start; the
// destructor empties its slot.
Object::Object(Desktop& desktop, ObjectKind kind)
    : desktop(desktop), objectKind(kind), handle(desktop.registerObject(*this)) {}

Object::~Object() {
    desktop.unregisterObject(*this);
}

namespace {
// The most recently constructed desktop. It is cleared only when the desktop being destroyed is
// still the live one.
Desktop* gLive = nullptr;
} // namespace

Desktop* Desktop::live() {
    return gLive;
}

Desktop::Desktop(Host& host) : host(host) {
    gLive = this;
}

Desktop::~Desktop() {
    // Without calling plug-in procedures: the plug-ins may be unloaded by now.
    mDialogs.clear();
    // Dialogs and icons are freed while the slot table still exists, so their destructors can
    // empty their own slots.
    icons.clear();
    if (gLive == this)
        gLive = nullptr;
}

// Handles are spaced like aligned addresses from a base, so that one reads like a pointer in a
// debugger, and map straight to a slot: a handle is found without hashing, and a slot, once
// emptied, is never used again.
constexpr uintptr_t kHandleBase = 0x10000;
// Slot 0 gets handle 0x10000, slot 1 gets 0x10010, slot 2 gets 0x10020, and so on.
constexpr uintptr_t kHandleStep = 16;

uintptr_t Desktop::registerObject(Object& object) {
    mSlots.push_back(&object);
    // The slot index is the count minus one. Slots are never removed, so no handle is ever given
    // out twice.
    return kHandleBase + (mSlots.size() - 1) * kHandleStep;
}

void Desktop::unregisterObject(const Object& object) {
    // The object must have been registered with this desktop; the slot is nulled, not removed, so
    // later handles keep their slots.
    mSlots[(object.handle - kHandleBase) / kHandleStep] = nullptr;
}

Object* Desktop::lookup(uintptr_t handle) const {
    // A value below the base, or one that does not fall on a step, cannot be a handle. Past the
    // end of the table, or on a freed slot, the result is null.
    if (handle < kHandleBase || (handle - kHandleBase) % kHandleStep != 0)
        return nullptr;
    const uintptr_t slot = (handle - kHandleBase) / kHandleStep;
    return slot < mSlots.size() ? mSlots[slot] : nullptr;
}

void Desktop::misuse(const char* operation, const std::string& what) {
    host.misuse().record(operation, what);
}

void Desktop::runError(std::string sentence) {
    runErrors.push_back(std::move(sentence));
}

std::string describeDialogName(const Dialog& dialog) {
    return "dialog \"" + dialog.name + "\" (resource " + std::to_string(dialog.resourceID) + ")";
}

// A cached load is returned at once. A cached failure is logged again on each call, without
// another read. An unknown plug-in is rejected on every call and never cached.
std::shared_ptr<const Resources> Desktop::resources(SPPluginRef plugin, const char* operation) {
    if (const auto found = mResources.find(plugin); found != mResources.end())
        return found->second;
    if (const auto failed = mResourceErrors.find(plugin); failed != mResourceErrors.end()) {
        misuse(operation, failed->second);
        return nullptr;
    }
    if (!host.knowsPlugin(plugin)) {
        misuse(operation, "unknown plug-in");
        return nullptr;
    }
    std::string error;
    auto loaded = loadResources(host.bundleDirOf(plugin), &error);
    if (!loaded) {
        mResourceErrors[plugin] = error;
        misuse(operation, error);
        return nullptr;
    }
    mResources[plugin] = loaded;
    return loaded;
}

// Looks only at resources that are already loaded and never triggers a load; a plug-in whose
// resources were never read yields null.
const PictureResource* Desktop::picture(SPPluginRef plugin, int32_t pictureID) const {
    const auto found = mResources.find(plugin);
    if (found == mResources.end())
        return nullptr;
    const auto picture = found->second->pictures.find(pictureID);
    return picture == found->second->pictures.end() ? nullptr : &picture->second;
}

Dialog* Desktop::makeDialog(SPPluginRef plugin, const char* name, int32_t resID, DialogMode mode,
                            ADMDialogStyle style, int32_t options, void* userData,
                            const char* operation) {
    const auto res = resources(plugin, operation);
    if (!res)
        return nullptr;
    const auto found = res->dialogs.find(resID);
    if (found == res->dialogs.end()) {
        misuse(operation, "no dialog resource " + std::to_string(resID) + " in the bundle " +
                              host.bundleDirOf(plugin).string());
        return nullptr;
    }
    const DialogResource& resource = found->second;
    auto dialog = std::make_unique<Dialog>(*this);
    dialog->plugin = plugin;
    dialog->resources = res;
    // A null or empty name falls back to the name in the resource.
    dialog->name = name && *name ? std::string(name) : resource.name;
    dialog->resourceID = resID;
    dialog->mode = mode;
    dialog->style = style;
    dialog->options = options;
    dialog->userData = userData;
    dialog->width = resource.width;
    dialog->height = resource.height;
    switch (mode) {
    case DialogMode::Floating:
        dialog->position = ADMPoint{100, 100};
        break;
    case DialogMode::Modal:
        // The dialog is centered on the screen. With the default screen (bottom 1080, right 1920)
        // and a 300 × 400 dialog, the vertical coordinate is (0 + 1080 − 300) / 2 = 390 and the
        // horizontal is (0 + 1920 − 400) / 2 = 760.
        dialog->position = ADMPoint{clamp16((screen.top + screen.bottom - resource.height) / 2),
                                    clamp16((screen.left + screen.right - resource.width) / 2)};
        break;
    case DialogMode::Popup:
        dialog->position = ADMPoint{0, 0};
        break;
    }
    Dialog& d = *dialog;
    // The dialog stays at the same address after its owner moves into the list, so `d` stays valid
    // while the items are made.
    mDialogs.push_back(std::move(dialog));
    if (mode == DialogMode::Floating)
        makeItem(d, kADMPanelMenuItemID, ItemKind::PanelMenu, ADMRect{0, 0, 0, 0})->visible = false;
    for (const ItemResource& itemResource : resource.items) {
        Item* item = makeItem(d, itemResource.id, itemResource.kind, itemResource.bounds);
        item->multiSelect = itemResource.multiSelect;
        if (itemResource.picture != 0)
            setPicture(*item, itemResource.picture, &item->picture, operation);
        // Goes through `setText`, so resource text on an integer field is parsed into its value.
        setText(*item, itemResource.text);
    }
    return &d;
}

// List kinds get a plain list, and hierarchy lists get a top-level list with no parent entry.
// Items with the same ID are all kept, in order of creation, for `itemOf`'s `nth`.
Item* Desktop::makeItem(Dialog& dialog, int32_t id, ItemKind kind, ADMRect bounds) {
    auto item = std::make_unique<Item>(*this, dialog, id, kind, bounds);
    switch (kind) {
    case ItemKind::ListBox:
    case ItemKind::PopupList:
    case ItemKind::PanelMenu:
        item->list = std::make_unique<List>(*this, *item);
        break;
    case ItemKind::HierarchyList:
        item->hierarchy = std::make_unique<HierarchyList>(*this, *item, nullptr);
        break;
    default:
        break;
    }
    Item* made = item.get();
    dialog.itemsByID[id].push_back(made);
    dialog.items.emplace(made->handle, std::move(item));
    return made;
}

void Desktop::destroyDialog(uintptr_t handle, bool runDestroyProc) {
    Dialog* dialog = find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog)
        return;
    // The procedure is cleared before the call, and the dialog is looked up again afterwards,
    // because the procedure may already have destroyed it.
    if (runDestroyProc && dialog->destroyProc) {
        const ADMDialogDestroyProc proc = dialog->destroyProc;
        // A destroy procedure that destroys its dialog again must not run twice.
        dialog->destroyProc = nullptr;
        callPlugin([&] { proc(dialog->ref()); });
        dialog = find<Dialog>(reinterpret_cast<void*>(handle));
        if (!dialog)
            return;
    }
    // A press on this dialog ends with it; erasing the owning pointer then frees the dialog, and
    // its destructor empties its slot.
    if (gesture && gesture->dialog == handle)
        gesture.reset();
    const auto at = std::find_if(mDialogs.begin(), mDialogs.end(),
                                 [&](const auto& d) { return d->handle == handle; });
    if (at != mDialogs.end())
        mDialogs.erase(at);
}

void Desktop::destroyItem(Item& item) {
    Dialog& dialog = *item.dialog;
    const uintptr_t handle = item.handle;
    // The gesture goes on, but it no longer has a target, so later moves and the release have
    // nothing to reach.
    if (gesture && gesture->item == handle)
        gesture->target = Gesture::Target::None;
    auto& sameID = dialog.itemsByID[item.id];
    sameID.erase(std::find(sameID.begin(), sameID.end(), &item));
    if (sameID.empty())
        dialog.itemsByID.erase(item.id);
    // Erasing the owning entry frees the item; the caller's reference is dangling after this.
    dialog.items.erase(handle);
}

DialogSnapshot Desktop::snapshot(const Dialog& dialog) const {
    DialogSnapshot seen;
    // The dialog and its items are copied by value, so the snapshot stays readable after the
    // dialog changes or is destroyed.
    seen.dialog = dialog;
    for (const auto& [handle, item] : dialog.items)
        seen.items.push_back(*item);
    return seen;
}

Item* Desktop::itemOf(Dialog& dialog, int32_t id, int nth) const {
    const auto found = dialog.itemsByID.find(id);
    // `nth` counts items sharing the ID in creation order; a negative value or one past the count
    // yields null.
    if (found == dialog.itemsByID.end() || nth < 0 || nth >= static_cast<int>(found->second.size()))
        return nullptr;
    return found->second[static_cast<std::size_t>(nth)];
}

void Desktop::sendItemNotify(uintptr_t handle, const char* type) {
    Item* item = find<Item>(reinterpret_cast<void*>(handle));
    if (!item)
        return;
    // Every notification is recorded before any procedure runs, whether a plug-in handles it or
    // the default does.
    itemNotifications.push_back(
        ItemNotification{item->dialog->ref(), item->dialog->name, item->id, type});
    Notifier notifier(*this, type, handle);
    // A plug-in's item procedure replaces the default handling entirely; the default runs only
    // when the item has none.
    if (item->notifyProc) {
        const ADMItemNotifyProc proc = item->notifyProc;
        const ADMItemRef ref = item->ref();
        callPlugin([&] { proc(ref, notifier.ref()); });
    } else {
        defaultItemNotify(*item, notifier);
    }
}

void Desktop::defaultItemNotify(Item& item, const Notifier& notifier) {
    Dialog& dialog = *item.dialog;
    // Only a button, in a running modal or popup dialog and on a user change, ends the run and
    // names itself as the ending item. Such an end is not a cancel.
    if (item.kind == ItemKind::Button && dialog.running && dialog.mode != DialogMode::Floating &&
        notifier.type == kADMUserChangedNotifier) {
        dialog.endRequested = true;
        dialog.endItem = item.id;
        dialog.endCancelling = false;
    }
    // What an item does not handle itself goes on to its dialog, still naming the item.
    if (dialog.notifyProc) {
        const ADMDialogNotifyProc proc = dialog.notifyProc;
        const ADMDialogRef ref = dialog.ref();
        callPlugin([&] { proc(ref, notifier.ref()); });
    }
}

void Desktop::sendDialogNotify(uintptr_t handle, const char* type) {
    Dialog* dialog = find<Dialog>(reinterpret_cast<void*>(handle));
    // Dialog notifications are not recorded, and without a procedure nothing happens. The notifier
    // names no item (handle 0).
    if (!dialog || !dialog->notifyProc)
        return;
    Notifier notifier(*this, type, 0);
    const ADMDialogNotifyProc proc = dialog->notifyProc;
    callPlugin([&] { proc(dialog->ref(), notifier.ref()); });
}

void Desktop::drawDialog(uintptr_t handle) {
    Dialog* dialog = find<Dialog>(reinterpret_cast<void*>(handle));
    if (!dialog)
        return;
    // The count rises even when no draw procedure is set.
    ++dialog->drawCount;
    if (!dialog->drawProc)
        return;
    // The drawing area is the dialog's own: top and left 0, bottom the height, right the width.
    Drawer drawer(*this, handle, ADMRect{0, 0, clamp16(dialog->height), clamp16(dialog->width)});
    const ADMDialogDrawProc proc = dialog->drawProc;
    callPlugin([&] { proc(dialog->ref(), drawer.ref()); });
}

void Desktop::setPicture(Item& item, int32_t pictureID, int32_t* slot, const char* operation) {
    // An ID of 0 clears the picture without a check. An unknown ID is logged, but it is stored
    // anyway.
    if (pictureID != 0 && !picture(item.dialog->plugin, pictureID))
        misuse(operation,
               "picture " + std::to_string(pictureID) + " is not among the bundle's pictures");
    *slot = pictureID;
}

namespace {

std::u16string formatInt(int32_t value, int32_t precision) {
    char buffer[64];
    // A positive precision prints that many decimals, capped at 10; since the value is whole, they
    // are zeros. Value 5 at precision 2 gives "5.00".
    if (precision > 0)
        std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(std::min(precision, 10)),
                      static_cast<double>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
    return encoding::fromUtf8(buffer);
}

// The integer a person typed: optional blanks and sign, then digits; anything after the
// digits (a fraction) is dropped. False when there are no digits.
bool parseInt(const std::u16string& text, int32_t* value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t n = 0;
    std::size_t digits = 0;
    // The cap at 2^40 keeps the sum from overflowing before the clamp. For example, "  -12.7"
    // gives −12, "99999999999" clamps to INT32_MAX, and "abc" gives false.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits)
        n = std::min<int64_t>(n * 10 + (text[i] - u'0'), int64_t{1} << 40);
    if (digits == 0)
        return false;
    n = negative ? -n : n;
    *value = static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    return true;
}

} // namespace

void Desktop::setText(Item& item, std::u16string text) {
    // An integer field keeps only numbers. If the text cannot be parsed, the old value stays, and
    // the text is rebuilt from it only when the field has no text yet.
    if (item.kind == ItemKind::IntEdit) {
        int32_t value = 0;
        if (parseInt(text, &value))
            setIntValue(item, value);
        else if (item.text.empty())
            item.text = formatInt(item.intValue, item.precision);
        return;
    }
    item.text = std::move(text);
}

void Desktop::setIntValue(Item& item, int32_t value) {
    // When the maximum is below the minimum, the minimum wins: min 10, max 5 and value 7 give 10.
    // The text is always rebuilt from the clamped value.
    item.intValue =
        std::clamp(value, item.minIntValue, std::max(item.minIntValue, item.maxIntValue));
    item.text = formatInt(item.intValue, item.precision);
}

void Desktop::invalidate(Item& item, ADMRect rect) {
    item.pending.push_back(rect);
    // The rectangle waits in `pending` until the next update. A hierarchy list is also marked to
    // be drawn.
    if (item.hierarchy)
        invalidateList(*item.hierarchy);
}

// A redraw at once: for a hierarchy list that waits to be drawn, its drawing, even inside a
// plug-in call.
void Desktop::update(Item& item) {
    if (item.hierarchy && item.hierarchy->invalid && !drawingLists) {
        const uintptr_t handle = item.handle;
        drawNow(*item.hierarchy);
        // Drawing calls into the plug-in, which may destroy the item; it is looked up again before
        // it is touched.
        if (!find<Item>(reinterpret_cast<void*>(handle)))
            return;
    }
    if (item.pending.empty())
        return;
    // All pending rectangles become one recorded redraw; nothing is recorded when none are
    // pending.
    item.redraws.push_back(Redraw{std::move(item.pending)});
    item.pending.clear();
}

void Desktop::setItemBounds(Item& item, ADMRect bounds) {
    // Only a change of size re-lays out a hierarchy list's rows; a plain move does not.
    const bool resized = bounds.bottom - bounds.top != item.bounds.bottom - item.bounds.top ||
                         bounds.right - bounds.left != item.bounds.right - item.bounds.left;
    item.bounds = bounds;
    if (resized && item.hierarchy)
        rowsChanged(*item.hierarchy);
}

Entry* Desktop::insertEntry(List& list, int32_t index) {
    const auto size = static_cast<int32_t>(list.entries.size());
    // −1 appends. In a list of 3, indexes 0 to 3 are accepted (3 appends), and 4 or −2 yield null.
    if (index == -1)
        index = size;
    if (index < 0 || index > size)
        return nullptr;
    auto entry = std::make_unique<Entry>(*this, list);
    Entry* made = entry.get();
    list.entries.insert(list.entries.begin() + index, std::move(entry));
    return made;
}

void Desktop::selectEntry(Entry& entry, bool select) {
    List& list = *entry.list;
    // Selecting in a single-select list clears every other entry first. Deselecting clears only
    // this entry and leaves the anchor as it was.
    if (select && !list.item->multiSelect) {
        for (auto& other : list.entries)
            other->selected = false;
    }
    entry.selected = select;
    if (select) {
        list.anchor = entry.handle;
        // A popup list shows its selected entry's text as its own.
        if (list.item->kind == ItemKind::PopupList)
            list.item->text = entry.text;
    }
}

std::vector<Entry*> Desktop::selectedEntries(const List& list) const {
    std::vector<Entry*> selected;
    for (const auto& entry : list.entries) {
        if (entry->selected)
            selected.push_back(entry.get());
    }
    return selected;
}

void Desktop::fillFromMenu(List& list, const std::vector<MenuEntryResource>& menu) {
    // Every earlier entry is dropped, and the active and anchor handles are reset to none before
    // the menu is copied.
    list.entries.clear();
    list.active = 0;
    list.anchor = 0;
    for (const MenuEntryResource& resource : menu) {
        Entry* entry = insertEntry(list, -1);
        entry->id = resource.id;
        entry->text = resource.text;
        entry->separator = resource.separator;
        // Separators are disabled; every other menu entry starts out enabled.
        entry->enabled = !resource.separator;
    }
}

} // namespace host::adm
