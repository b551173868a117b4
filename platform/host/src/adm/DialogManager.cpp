// The dialog manager's face for tests and hostsim: snapshots of dialogs, items and lists,
// geometry for gestures, queued answers and the record of runs.
#include "host/DialogManager.h"

#include "adm/State.h"

namespace host {

using adm::clamp16;
using adm::Dialog;
using adm::HierarchyList;
using adm::Item;
using adm::ListEntry;

namespace {

template <typename T> T* as(const adm::State& state, const void* handle) {
    return state.find<T>(handle);
}

TreeEntryInfo treeInfo(adm::State& state, ListEntry& entry) {
    TreeEntryInfo info;
    info.ref = entry.ref();
    info.id = entry.id;
    info.text = entry.text;
    info.selected = entry.selected;
    info.expanded = entry.expanded;
    info.hasChildList = entry.child != nullptr;
    info.inView = state.inBounds(entry);
    info.bounds = state.entryRect(entry);
    info.userData = entry.userData;
    if (entry.child) {
        for (auto& child : entry.child->entries)
            info.children.push_back(treeInfo(state, *child));
    }
    return info;
}

} // namespace

DialogManager::DialogManager(Host& host) : mState(std::make_unique<adm::State>(host)) {}

DialogManager::~DialogManager() = default;

adm::State& DialogManager::state() {
    return *mState;
}
const adm::State& DialogManager::state() const {
    return *mState;
}

std::vector<ADMDialogRef> DialogManager::dialogs() const {
    std::vector<ADMDialogRef> refs;
    for (const auto& dialog : mState->dialogs())
        refs.push_back(dialog->ref());
    return refs;
}

std::vector<ADMDialogRef> DialogManager::floatingDialogs() const {
    std::vector<ADMDialogRef> refs;
    for (const auto& dialog : mState->dialogs()) {
        if (dialog->mode == DialogMode::Floating)
            refs.push_back(dialog->ref());
    }
    return refs;
}

ADMDialogRef DialogManager::findDialog(std::string_view name) const {
    const auto& all = mState->dialogs();
    for (auto at = all.rbegin(); at != all.rend(); ++at) {
        if ((*at)->name == name)
            return (*at)->ref();
    }
    return nullptr;
}

bool DialogManager::isAlive(ADMDialogRef dialog) const {
    return as<Dialog>(*mState, dialog) != nullptr;
}

std::optional<DialogInfo> DialogManager::dialogInfo(ADMDialogRef dialog) const {
    const Dialog* d = as<Dialog>(*mState, dialog);
    if (!d)
        return std::nullopt;
    DialogInfo info;
    info.ref = d->ref();
    info.plugin = d->plugin;
    info.name = d->name;
    info.resourceID = d->resourceID;
    info.mode = d->mode;
    info.style = d->style;
    info.options = d->options;
    info.visible = d->visible;
    info.position = d->position;
    info.width = d->width;
    info.height = d->height;
    info.minWidth = d->minWidth;
    info.minHeight = d->minHeight;
    info.maxWidth = d->maxWidth;
    info.maxHeight = d->maxHeight;
    info.verticalIncrement = d->verticalIncrement;
    info.wantsFocus = d->wantsFocus;
    info.cursorID = d->cursorID;
    info.icons[0] = d->icons[0];
    info.icons[1] = d->icons[1];
    info.drawCount = d->drawCount;
    info.userData = d->userData;
    return info;
}

void DialogManager::destroyDialog(ADMDialogRef dialog) {
    Dialog* d = as<Dialog>(*mState, dialog);
    if (!d)
        return;
    if (d->running) {
        d->endRequested = true;
        d->endItem = 0;
        d->endCancelling = true;
        return;
    }
    mState->destroyDialog(d->handle, true);
}

std::vector<ADMItemRef> DialogManager::items(ADMDialogRef dialog) const {
    std::vector<ADMItemRef> refs;
    if (const Dialog* d = as<Dialog>(*mState, dialog)) {
        for (const auto& [handle, item] : d->items)
            refs.push_back(item->ref());
    }
    return refs;
}

ADMItemRef DialogManager::findItem(ADMDialogRef dialog, int32_t itemID, int nth) const {
    Dialog* d = as<Dialog>(*mState, dialog);
    if (!d)
        return nullptr;
    Item* item = mState->itemOf(*d, itemID, nth);
    return item ? item->ref() : nullptr;
}

std::optional<ItemInfo> DialogManager::itemInfo(ADMItemRef item) const {
    const Item* i = as<Item>(*mState, item);
    if (!i)
        return std::nullopt;
    ItemInfo info;
    info.ref = i->ref();
    info.dialog = i->dialog->ref();
    info.id = i->id;
    info.kind = i->kind;
    info.bounds = i->bounds;
    info.picture = i->picture;
    if (const auto* picture = mState->picture(i->dialog->plugin, i->picture))
        info.pictureLabel = picture->label;
    info.selectedPicture = i->selectedPicture;
    info.disabledPicture = i->disabledPicture;
    info.booleanValue = i->booleanValue;
    info.text = i->text;
    info.toolTip = i->toolTip;
    info.enabled = i->enabled;
    info.visible = i->visible;
    info.style = i->style;
    info.userData = i->userData;
    info.hasNotifyProc = i->notifyProc != nullptr;
    info.hasTrackProc = i->trackProc != nullptr;
    info.intValue = i->intValue;
    info.precision = i->precision;
    info.minIntValue = i->minIntValue;
    info.maxIntValue = i->maxIntValue;
    info.multiSelect = i->multiSelect;
    info.pendingInvalidations = i->pending;
    info.redraws = i->redraws;
    return info;
}

void DialogManager::clearRedraws(ADMDialogRef dialog) {
    if (Dialog* d = as<Dialog>(*mState, dialog)) {
        for (auto& [handle, item] : d->items) {
            item->redraws.clear();
            item->pending.clear();
        }
    }
}

std::vector<EntryInfo> DialogManager::listEntries(ADMItemRef item) const {
    std::vector<EntryInfo> entries;
    const Item* i = as<Item>(*mState, item);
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
        info.active = i->list->active == entry->handle;
        info.userData = entry->userData;
        entries.push_back(std::move(info));
    }
    return entries;
}

std::vector<TreeEntryInfo> DialogManager::hierarchyEntries(ADMItemRef item) const {
    std::vector<TreeEntryInfo> entries;
    Item* i = as<Item>(*mState, item);
    if (!i || !i->hierarchy)
        return entries;
    for (auto& entry : i->hierarchy->entries)
        entries.push_back(treeInfo(*mState, *entry));
    return entries;
}

int32_t DialogManager::scrollOffset(ADMItemRef hierarchyListItem) const {
    const Item* i = as<Item>(*mState, hierarchyListItem);
    return i && i->hierarchy ? mState->scrollOf(*i->hierarchy) : 0;
}

std::optional<ADMPoint> DialogManager::itemCenter(ADMItemRef item) const {
    const Item* i = as<Item>(*mState, item);
    if (!i)
        return std::nullopt;
    return ADMPoint{clamp16((i->bounds.top + i->bounds.bottom) / 2),
                    clamp16((i->bounds.left + i->bounds.right) / 2)};
}

std::optional<ADMRect> DialogManager::entryRectInDialog(ADMListEntryRef entry) const {
    ListEntry* e = as<ListEntry>(*mState, entry);
    if (!e || !mState->isShown(*e))
        return std::nullopt;
    const ADMRect rect = mState->entryRect(*e);
    const ADMRect bounds = e->owner->bounds;
    return ADMRect{clamp16(bounds.top + rect.top), clamp16(bounds.left + rect.left),
                   clamp16(bounds.top + rect.bottom), clamp16(bounds.left + rect.right)};
}

ADMListEntryRef DialogManager::entryAt(ADMItemRef hierarchyListItem,
                                       const std::vector<int32_t>& path) const {
    Item* i = as<Item>(*mState, hierarchyListItem);
    if (!i || !i->hierarchy)
        return nullptr;
    ListEntry* entry = mState->entryAt(*i->hierarchy, path);
    return entry ? entry->ref() : nullptr;
}

std::string DialogManager::pictureLabel(SPPluginRef plugin, int32_t pictureID) const {
    const auto* picture = mState->picture(plugin, pictureID);
    return picture ? picture->label : std::string();
}

void DialogManager::setScreenArea(ADMRect area) {
    mState->screen = area;
}
ADMRect DialogManager::screenArea() const {
    return mState->screen;
}
int32_t DialogManager::currentCursor() const {
    return mState->cursor;
}

void DialogManager::queueModalAnswer(ModalAnswer answer) {
    mState->modalAnswers.push_back(std::move(answer));
}

void DialogManager::queuePopupAnswer(PopupAnswer answer) {
    mState->popupAnswers.push_back(std::move(answer));
}

std::size_t DialogManager::pendingModalAnswers() const {
    return mState->modalAnswers.size();
}
std::size_t DialogManager::pendingPopupAnswers() const {
    return mState->popupAnswers.size();
}

void DialogManager::clearAnswers() {
    mState->modalAnswers.clear();
    mState->popupAnswers.clear();
}

void DialogManager::setModalAnswerSource(ModalAnswerSource source) {
    mState->modalAnswerSource = std::move(source);
}

const std::vector<std::string>& DialogManager::runErrors() const {
    return mState->runErrors;
}
void DialogManager::clearRunErrors() {
    mState->runErrors.clear();
}
const std::vector<RunRecord>& DialogManager::runs() const {
    return mState->runs;
}

} // namespace host
