// The dialog manager's face for tests and hostsim: snapshots of dialogs, items and lists,
// geometry for gestures, queued answers and the record of runs.
#include "host/DialogManager.h"

#include "adm/Desktop.h"

namespace host {

using adm::clamp16;
using adm::Dialog;
using adm::HierarchyList;
using adm::Item;
using adm::ListEntry;

namespace {

// Asks the desktop to resolve a raw ref as a T. A ref it does not resolve gives null, and every
// query below turns that null into an empty or null answer.
template <typename T> T* as(const adm::Desktop& desktop, const void* handle) {
    return desktop.find<T>(handle);
}

// Copies one hierarchy entry and then, recursively, every entry of its child list whether or not
// it is expanded. A collapsed subtree therefore still appears in children.
TreeEntryInfo treeInfo(adm::Desktop& desktop, ListEntry& entry) {
    TreeEntryInfo info;
    info.ref = entry.ref();
    info.id = entry.id;
    info.text = entry.text;
    info.selected = entry.selected;
    info.expanded = entry.expanded;
    info.hasChildList = entry.child != nullptr;
    // inView and bounds are taken from the desktop's layout when the snapshot is made. A later
    // scroll or expansion leaves this copy stale.
    info.inView = desktop.inBounds(entry);
    info.bounds = desktop.entryRect(entry);
    info.userData = entry.userData;
    if (entry.child) {
        for (auto& child : entry.child->entries)
            info.children.push_back(treeInfo(desktop, *child));
    }
    return info;
}

} // namespace

// The manager owns the desktop outright. Every accessor below dereferences mDesktop without a
// check and relies on it being set here.
DialogManager::DialogManager(Host& host) : mDesktop(std::make_unique<adm::Desktop>(host)) {}

DialogManager::~DialogManager() = default;

// The mutable access lets gestures act on the same desktop that these queries read; DialogUser
// reaches it through host.dialogs().
adm::Desktop& DialogManager::desktop() {
    return *mDesktop;
}
const adm::Desktop& DialogManager::desktop() const {
    return *mDesktop;
}

// Gives one ref per dialog, in the order of the desktop's own dialog list.
std::vector<ADMDialogRef> DialogManager::dialogs() const {
    std::vector<ADMDialogRef> refs;
    for (const auto& dialog : mDesktop->dialogs())
        refs.push_back(dialog->ref());
    return refs;
}

// Dialogs in any mode other than Floating are left out.
std::vector<ADMDialogRef> DialogManager::floatingDialogs() const {
    std::vector<ADMDialogRef> refs;
    for (const auto& dialog : mDesktop->dialogs()) {
        if (dialog->mode == DialogMode::Floating)
            refs.push_back(dialog->ref());
    }
    return refs;
}

// Walks the dialog list from its back end, so when several dialogs share a name, the one placed
// last in the list is returned. An unknown name gives null.
ADMDialogRef DialogManager::findDialog(std::string_view name) const {
    const auto& all = mDesktop->dialogs();
    for (auto at = all.rbegin(); at != all.rend(); ++at) {
        if ((*at)->name == name)
            return (*at)->ref();
    }
    return nullptr;
}

// A destroyed dialog answers false, because the desktop no longer resolves its ref.
bool DialogManager::isAlive(ADMDialogRef dialog) const {
    return as<Dialog>(*mDesktop, dialog) != nullptr;
}

// Assigns the live dialog to the DialogProperties base of the info, then adds the ref. An
// unresolved ref gives nullopt.
std::optional<DialogInfo> DialogManager::dialogInfo(ADMDialogRef dialog) const {
    const Dialog* d = as<Dialog>(*mDesktop, dialog);
    if (!d)
        return std::nullopt;
    DialogInfo info;
    static_cast<DialogProperties&>(info) = *d;
    info.ref = d->ref();
    return info;
}

void DialogManager::destroyDialog(ADMDialogRef dialog) {
    Dialog* d = as<Dialog>(*mDesktop, dialog);
    if (!d)
        return;
    // A dialog whose run is still going is not destroyed here. It is flagged to end, cancelling,
    // with end item 0. A dialog that is not running is destroyed at once through the desktop.
    if (d->running) {
        d->endRequested = true;
        d->endItem = 0;
        d->endCancelling = true;
        return;
    }
    mDesktop->destroyDialog(d->handle, true);
}

// Refs come in the order the dialog's item container yields them, keyed by handle. That need not
// be creation order or ID order.
std::vector<ADMItemRef> DialogManager::items(ADMDialogRef dialog) const {
    std::vector<ADMItemRef> refs;
    if (const Dialog* d = as<Dialog>(*mDesktop, dialog)) {
        for (const auto& [handle, item] : d->items)
            refs.push_back(item->ref());
    }
    return refs;
}

// nth is passed to the desktop's itemOf to choose among items that share itemID.
ADMItemRef DialogManager::findItem(ADMDialogRef dialog, int32_t itemID, int nth) const {
    Dialog* d = as<Dialog>(*mDesktop, dialog);
    if (!d)
        return nullptr;
    Item* item = mDesktop->itemOf(*d, itemID, nth);
    return item ? item->ref() : nullptr;
}

// Copies the ItemProperties base first, then adds what the properties do not hold: the owning
// dialog's ref, whether notify and track procedures are set, and a copy of the pending
// invalidations.
std::optional<ItemInfo> DialogManager::itemInfo(ADMItemRef item) const {
    const Item* i = as<Item>(*mDesktop, item);
    if (!i)
        return std::nullopt;
    ItemInfo info;
    static_cast<ItemProperties&>(info) = *i;
    info.ref = i->ref();
    info.dialog = i->dialog->ref();
    // The picture is looked up by the owning dialog's plug-in and the item's picture ID. When none
    // matches, pictureLabel keeps its default.
    if (const auto* picture = mDesktop->picture(i->dialog->plugin, i->picture))
        info.pictureLabel = picture->label;
    info.hasNotifyProc = i->notifyProc != nullptr;
    info.hasTrackProc = i->trackProc != nullptr;
    info.pendingInvalidations = i->pending;
    return info;
}

// Clears both recorded redraws and pending invalidations for every item, so later checks see only
// what follows. An unknown dialog changes nothing.
void DialogManager::clearRedraws(ADMDialogRef dialog) {
    if (Dialog* d = as<Dialog>(*mDesktop, dialog)) {
        for (auto& [handle, item] : d->items) {
            item->redraws.clear();
            item->pending.clear();
        }
    }
}

// A flat copy of a plain list item's entries. An unknown ref, or an item with no list, gives an
// empty vector.
std::vector<EntryInfo> DialogManager::listEntries(ADMItemRef item) const {
    std::vector<EntryInfo> entries;
    const Item* i = as<Item>(*mDesktop, item);
    if (!i || !i->list)
        return entries;
    for (const auto& entry : i->list->entries) {
        EntryInfo info;
        info.ref = entry->ref();
        info.id = entry->id;
        info.text = entry->text;
        info.enabled = entry->enabled;
        info.selected = entry->selected;
        info.separator = entry->separator;
        // An entry counts as active when its handle equals the handle the list stores as active.
        info.active = i->list->active == entry->handle;
        info.userData = entry->userData;
        entries.push_back(std::move(info));
    }
    return entries;
}

// Returns the top-level entries only, but each one carries its whole subtree through treeInfo.
std::vector<TreeEntryInfo> DialogManager::hierarchyEntries(ADMItemRef item) const {
    std::vector<TreeEntryInfo> entries;
    Item* i = as<Item>(*mDesktop, item);
    if (!i || !i->hierarchy)
        return entries;
    for (auto& entry : i->hierarchy->entries)
        entries.push_back(treeInfo(*mDesktop, *entry));
    return entries;
}

// 0 is also the answer for an unknown or non-hierarchy item, so that case cannot be told apart
// from an unscrolled list.
int32_t DialogManager::scrollOffset(ADMItemRef hierarchyListItem) const {
    const Item* i = as<Item>(*mDesktop, hierarchyListItem);
    return i && i->hierarchy ? mDesktop->scrollOf(*i->hierarchy) : 0;
}

// ADMPoint holds the vertical value first. Worked example: bounds top 10, bottom 31, left 0, right
// 100 give {20, 50} by integer division, each clamped to the 16-bit range.
std::optional<ADMPoint> DialogManager::itemCenter(ADMItemRef item) const {
    const Item* i = as<Item>(*mDesktop, item);
    if (!i)
        return std::nullopt;
    return ADMPoint{clamp16((i->bounds.top + i->bounds.bottom) / 2),
                    clamp16((i->bounds.left + i->bounds.right) / 2)};
}

// Entries that are not shown give nullopt. A shown entry's rect is shifted by the owning item's
// top-left. Worked example: item top 40, left 8 and entry rect {0, 0, 18, 120} give {40, 8, 58,
// 128}.
std::optional<ADMRect> DialogManager::entryRectInDialog(ADMListEntryRef entry) const {
    ListEntry* e = as<ListEntry>(*mDesktop, entry);
    if (!e || !mDesktop->isShown(*e))
        return std::nullopt;
    const ADMRect rect = mDesktop->entryRect(*e);
    const ADMRect bounds = e->owner->bounds;
    return ADMRect{clamp16(bounds.top + rect.top), clamp16(bounds.left + rect.left),
                   clamp16(bounds.top + rect.bottom), clamp16(bounds.left + rect.right)};
}

// path holds one index per level, outermost first. An index out of range at any level, a level
// with no child list, or an empty path gives null.
ADMListEntryRef DialogManager::entryAt(ADMItemRef hierarchyListItem,
                                       const std::vector<int32_t>& path) const {
    Item* i = as<Item>(*mDesktop, hierarchyListItem);
    if (!i || !i->hierarchy)
        return nullptr;
    ListEntry* entry = mDesktop->entryAt(*i->hierarchy, path);
    return entry ? entry->ref() : nullptr;
}

// Gives an empty string when the plug-in has no picture with that ID.
std::string DialogManager::pictureLabel(SPPluginRef plugin, int32_t pictureID) const {
    const auto* picture = mDesktop->picture(plugin, pictureID);
    return picture ? picture->label : std::string();
}

// Only stores the rect. Nothing already laid out is redone by this call.
void DialogManager::setScreenArea(ADMRect area) {
    mDesktop->screen = area;
}
ADMRect DialogManager::screenArea() const {
    return mDesktop->screen;
}
int32_t DialogManager::currentCursor() const {
    return mDesktop->cursor;
}

// Each answer is appended after any already waiting. The pending counts report the current queue
// lengths.
void DialogManager::queueModalAnswer(ModalAnswer answer) {
    mDesktop->modalAnswers.push_back(std::move(answer));
}

void DialogManager::queuePopupAnswer(PopupAnswer answer) {
    mDesktop->popupAnswers.push_back(std::move(answer));
}

std::size_t DialogManager::pendingModalAnswers() const {
    return mDesktop->modalAnswers.size();
}
std::size_t DialogManager::pendingPopupAnswers() const {
    return mDesktop->popupAnswers.size();
}

// Empties both queues together. A source set by setModalAnswerSource stays in place.
void DialogManager::clearAnswers() {
    mDesktop->modalAnswers.clear();
    mDesktop->popupAnswers.clear();
}

// Replaces any source set before.
void DialogManager::setModalAnswerSource(ModalAnswerSource source) {
    mDesktop->modalAnswerSource = std::move(source);
}

// Returns a reference to the desktop's live vector, so later runs or clearRunErrors change what a
// held reference sees.
const std::vector<std::string>& DialogManager::runErrors() const {
    return mDesktop->runErrors;
}
void DialogManager::clearRunErrors() {
    mDesktop->runErrors.clear();
}
// Runs and item notifications are also returned as live references, and neither has a clearing
// call here.
const std::vector<RunRecord>& DialogManager::runs() const {
    return mDesktop->runs;
}

const std::vector<ItemNotification>& DialogManager::itemNotifications() const {
    return mDesktop->itemNotifications;
}

} // namespace host
