// The simulated user inside dialogs. Each gesture holds back the drawing of the lists it
// changes until it is over, as a person's gesture is one event for the dialog manager.
#include "host/DialogUser.h"

#include "adm/State.h"
#include "host/Encoding.h"

namespace host {

using adm::clamp16;
using adm::Dialog;
using adm::Item;
using adm::ListEntry;

namespace {

adm::State& stateOf(Host& host) {
    return host.dialogs().state();
}

Item* itemIn(Host& host, ADMDialogRef dialog, int32_t itemID, int nth = 0) {
    adm::State& state = stateOf(host);
    Dialog* d = state.find<Dialog>(dialog);
    return d ? state.itemOf(*d, itemID, nth) : nullptr;
}

// A person clicks only a row whose middle shows in the list's visible area.
bool visibleInList(DialogManager& manager, ADMDialogRef dialog, int32_t listItemID,
                   const ADMRect& row) {
    const auto window = manager.dialogInfo(dialog);
    const auto list = manager.itemInfo(manager.findItem(dialog, listItemID));
    const int32_t middle = (row.top + row.bottom) / 2;
    return window && window->visible && list && list->visible && middle >= list->bounds.top &&
           middle < list->bounds.bottom;
}

} // namespace

DialogUser::DialogUser(Host& host) : mHost(host) {}

void DialogUser::press(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    stateOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMButtonDownAction, point,
                           modifiers);
}

void DialogUser::move(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    stateOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMMouseMovedDownAction, point,
                           modifiers);
}

void DialogUser::release(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    stateOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMButtonUpAction, point,
                           modifiers);
}

void DialogUser::drag(ADMDialogRef dialog, ADMPoint from, const std::vector<ADMPoint>& through,
                      int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    press(dialog, from, modifiers);
    for (const ADMPoint& point : through)
        move(dialog, point, modifiers);
    release(dialog, through.empty() ? from : through.back(), modifiers);
}

bool DialogUser::clickItem(ADMDialogRef dialog, int32_t itemID, int nth, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID, nth);
    return item && stateOf(mHost).clickItem(*item, modifiers);
}

bool DialogUser::clickItem(ADMItemRef item, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    Item* i = stateOf(mHost).find<Item>(item);
    return i && stateOf(mHost).clickItem(*i, modifiers);
}

bool DialogUser::typeText(ADMDialogRef dialog, int32_t itemID, std::string_view utf8) {
    return typeText(dialog, itemID, std::u16string_view(encoding::fromUtf8(utf8)));
}

bool DialogUser::typeText(ADMDialogRef dialog, int32_t itemID, std::u16string_view text) {
    adm::DrawingHold hold(stateOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID);
    return item && stateOf(mHost).typeInto(*item, std::u16string(text));
}

bool DialogUser::selectEntries(ADMDialogRef dialog, int32_t itemID,
                               const std::vector<int32_t>& positions) {
    adm::DrawingHold hold(stateOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID);
    return item && stateOf(mHost).selectPositions(*item, positions);
}

bool DialogUser::clickEntry(ADMDialogRef dialog, int32_t listItemID,
                            const std::vector<int32_t>& path, int32_t modifiers) {
    adm::DrawingHold hold(stateOf(mHost));
    DialogManager& manager = mHost.dialogs();
    const ADMListEntryRef entry = manager.entryAt(manager.findItem(dialog, listItemID), path);
    const auto rect = entry ? manager.entryRectInDialog(entry) : std::nullopt;
    if (!rect || !visibleInList(manager, dialog, listItemID, *rect))
        return false;
    // Past the expansion triangle of the entry's level.
    const int32_t indent = static_cast<int32_t>(path.size()) * DialogManager::kLevelIndent;
    const ADMPoint point{clamp16((rect->top + rect->bottom) / 2),
                         clamp16(std::min<int32_t>(rect->left + indent + 4, rect->right - 1))};
    press(dialog, point, modifiers);
    release(dialog, point, modifiers);
    return true;
}

bool DialogUser::toggleExpansion(ADMDialogRef dialog, int32_t listItemID,
                                 const std::vector<int32_t>& path) {
    adm::DrawingHold hold(stateOf(mHost));
    DialogManager& manager = mHost.dialogs();
    const ADMListEntryRef entry = manager.entryAt(manager.findItem(dialog, listItemID), path);
    const auto rect = entry ? manager.entryRectInDialog(entry) : std::nullopt;
    if (!rect || !visibleInList(manager, dialog, listItemID, *rect))
        return false;
    const int32_t indent = static_cast<int32_t>(path.size() - 1) * DialogManager::kLevelIndent;
    const ADMPoint point{clamp16((rect->top + rect->bottom) / 2),
                         clamp16(rect->left + indent + DialogManager::kTriangleWidth / 2)};
    press(dialog, point);
    release(dialog, point);
    return true;
}

bool DialogUser::scrollList(ADMDialogRef dialog, int32_t listItemID, int32_t rows) {
    adm::DrawingHold hold(stateOf(mHost));
    Item* item = itemIn(mHost, dialog, listItemID);
    if (!item || !item->hierarchy)
        return false;
    stateOf(mHost).scrollRows(*item->hierarchy, rows);
    return true;
}

bool DialogUser::choosePanelMenuEntry(ADMDialogRef dialog, int32_t entryID) {
    adm::DrawingHold hold(stateOf(mHost));
    Dialog* d = stateOf(mHost).find<Dialog>(dialog);
    return d && stateOf(mHost).choosePanelMenuEntry(*d, entryID);
}

bool DialogUser::resize(ADMDialogRef dialog, int32_t width, int32_t height) {
    adm::DrawingHold hold(stateOf(mHost));
    Dialog* d = stateOf(mHost).find<Dialog>(dialog);
    return d && stateOf(mHost).resize(*d, width, height);
}

bool DialogUser::show(ADMDialogRef dialog, bool visible) {
    adm::DrawingHold hold(stateOf(mHost));
    Dialog* d = stateOf(mHost).find<Dialog>(dialog);
    if (!d)
        return false;
    stateOf(mHost).show(*d, visible);
    return true;
}

void DialogUser::queueModalAnswer(ModalAnswer answer) {
    mHost.dialogs().queueModalAnswer(std::move(answer));
}

void DialogUser::queueModalAnswer(std::vector<ModalStep> steps) {
    queueModalAnswer(ModalAnswer{std::string(), std::move(steps)});
}

void DialogUser::queuePopupAnswer(PopupAnswer answer) {
    mHost.dialogs().queuePopupAnswer(std::move(answer));
}

void DialogUser::queuePopupAnswer(std::vector<PopupStep> steps) {
    queuePopupAnswer(PopupAnswer{std::string(), std::move(steps)});
}

} // namespace host
