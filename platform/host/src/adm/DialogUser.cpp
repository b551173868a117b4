// The simulated user inside dialogs. Each gesture holds back the drawing of the lists it
// changes until it is over, as a person's gesture is one event for the dialog manager.
#include "host/DialogUser.h"

#include "adm/Desktop.h"
#include "host/Encoding.h"

#include <algorithm>
#include <optional>

namespace host {

using adm::clamp16;
using adm::Dialog;
using adm::Item;
using adm::ListEntry;

namespace {

// Every gesture acts on the same desktop that DialogManager's queries read.
adm::Desktop& desktopOf(Host& host) {
    return host.dialogs().desktop();
}

// Gives null for an unknown dialog or when no item matches itemID at position nth.
Item* itemIn(Host& host, ADMDialogRef dialog, int32_t itemID, int nth = 0) {
    adm::Desktop& desktop = desktopOf(host);
    Dialog* d = desktop.find<Dialog>(dialog);
    return d ? desktop.itemOf(*d, itemID, nth) : nullptr;
}

// The row, in the dialog's coordinates, of the hierarchy entry at `path` of the list item,
// when a person can click it: the dialog and the list are shown and the row's middle shows in
// the list's visible area.
std::optional<ADMRect> clickableRow(DialogManager& manager, ADMDialogRef dialog, int32_t listItemID,
                                    const std::vector<int32_t>& path) {
    // The row is looked up first. The window and list infos then supply the visibility flags and
    // the list's bounds.
    const ADMItemRef listItem = manager.findItem(dialog, listItemID);
    const ADMListEntryRef entry = manager.entryAt(listItem, path);
    const auto row = entry ? manager.entryRectInDialog(entry) : std::nullopt;
    const auto window = manager.dialogInfo(dialog);
    const auto list = manager.itemInfo(listItem);
    if (!row || !window || !window->visible || !list || !list->visible)
        return std::nullopt;
    // Only the row's middle has to lie within the list. Worked example: with list bounds top 100
    // and bottom 200, a row from 195 to 213 has middle 204 and is refused, while one from 185 to
    // 203 has middle 194 and passes.
    const int32_t middle = (row->top + row->bottom) / 2;
    if (middle < list->bounds.top || middle >= list->bounds.bottom)
        return std::nullopt;
    return row;
}

// A click is a press and a release at the same point, with no move between them.
void click(DialogUser& user, ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    user.press(dialog, point, modifiers);
    user.release(dialog, point, modifiers);
}

} // namespace

DialogUser::DialogUser(Host& host) : mHost(host) {}

void DialogUser::press(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    // The dialog ref is passed to pointer as its integer address.
    desktopOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMButtonDownAction, point,
                             modifiers);
}

void DialogUser::move(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    desktopOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMMouseMovedDownAction, point,
                             modifiers);
}

void DialogUser::release(ADMDialogRef dialog, ADMPoint point, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    desktopOf(mHost).pointer(reinterpret_cast<uintptr_t>(dialog), kADMButtonUpAction, point,
                             modifiers);
}

// Press, each move and release each open their own hold, inside the one opened here.
void DialogUser::drag(ADMDialogRef dialog, ADMPoint from, const std::vector<ADMPoint>& through,
                      int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    press(dialog, from, modifiers);
    for (const ADMPoint& point : through)
        move(dialog, point, modifiers);
    // With no points in through, the release lands at from. Otherwise it lands at the last point,
    // after a move to it.
    release(dialog, through.empty() ? from : through.back(), modifiers);
}

// Returns false when the item is missing or when the desktop's clickItem reports it did not take
// the click.
bool DialogUser::clickItem(ADMDialogRef dialog, int32_t itemID, int nth, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID, nth);
    return item && desktopOf(mHost).clickItem(*item, modifiers);
}

bool DialogUser::clickItem(ADMItemRef item, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    Item* i = desktopOf(mHost).find<Item>(item);
    return i && desktopOf(mHost).clickItem(*i, modifiers);
}

// Converts the UTF-8 text to UTF-16 and passes it to the other overload. The converted temporary
// lives until that call returns.
bool DialogUser::typeText(ADMDialogRef dialog, int32_t itemID, std::string_view utf8) {
    return typeText(dialog, itemID, std::u16string_view(encoding::fromUtf8(utf8)));
}

bool DialogUser::typeText(ADMDialogRef dialog, int32_t itemID, std::u16string_view text) {
    adm::DrawingHold hold(desktopOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID);
    return item && desktopOf(mHost).typeInto(*item, std::u16string(text));
}

// The positions are passed on as given; whether they are in range is left to selectPositions.
bool DialogUser::selectEntries(ADMDialogRef dialog, int32_t itemID,
                               const std::vector<int32_t>& positions) {
    adm::DrawingHold hold(desktopOf(mHost));
    Item* item = itemIn(mHost, dialog, itemID);
    return item && desktopOf(mHost).selectPositions(*item, positions);
}

bool DialogUser::clickEntry(ADMDialogRef dialog, int32_t listItemID,
                            const std::vector<int32_t>& path, int32_t modifiers) {
    adm::DrawingHold hold(desktopOf(mHost));
    const auto row = clickableRow(mHost.dialogs(), dialog, listItemID, path);
    if (!row)
        return false;
    // Past the expansion triangle of the entry's level.
    const int32_t indent = static_cast<int32_t>(path.size()) * DialogManager::kLevelIndent;
    // x is kept inside the row. Worked example, taking kLevelIndent as 16: path {0, 2} on a row
    // from left 10 to right 60 gives min(10 + 32 + 4, 59) = 46.
    click(*this, dialog,
          ADMPoint{clamp16((row->top + row->bottom) / 2),
                   clamp16(std::min<int32_t>(row->left + indent + 4, row->right - 1))},
          modifiers);
    return true;
}

bool DialogUser::toggleExpansion(ADMDialogRef dialog, int32_t listItemID,
                                 const std::vector<int32_t>& path) {
    adm::DrawingHold hold(desktopOf(mHost));
    const auto row = clickableRow(mHost.dialogs(), dialog, listItemID, path);
    if (!row)
        return false;
    // Uses one level less than clickEntry, because the triangle sits at the start of the entry's
    // own indent. clickableRow has already refused an empty path, so size() - 1 cannot wrap. The
    // click carries no modifiers.
    const int32_t indent = static_cast<int32_t>(path.size() - 1) * DialogManager::kLevelIndent;
    click(*this, dialog,
          ADMPoint{clamp16((row->top + row->bottom) / 2),
                   clamp16(row->left + indent + DialogManager::kTriangleWidth / 2)},
          0);
    return true;
}

// Scrolls through the desktop directly, with no pointer events. Returns false only for a missing
// item or one that is not a hierarchy list.
bool DialogUser::scrollList(ADMDialogRef dialog, int32_t listItemID, int32_t rows) {
    adm::DrawingHold hold(desktopOf(mHost));
    Item* item = itemIn(mHost, dialog, listItemID);
    if (!item || !item->hierarchy)
        return false;
    desktopOf(mHost).scrollRows(*item->hierarchy, rows);
    return true;
}

// Returns false when the dialog is missing or when the desktop declines the entry.
bool DialogUser::choosePanelMenuEntry(ADMDialogRef dialog, int32_t entryID) {
    adm::DrawingHold hold(desktopOf(mHost));
    Dialog* d = desktopOf(mHost).find<Dialog>(dialog);
    return d && desktopOf(mHost).choosePanelMenuEntry(*d, entryID);
}

bool DialogUser::resize(ADMDialogRef dialog, int32_t width, int32_t height) {
    adm::DrawingHold hold(desktopOf(mHost));
    Dialog* d = desktopOf(mHost).find<Dialog>(dialog);
    return d && desktopOf(mHost).resize(*d, width, height);
}

// Returns true for any live dialog, since the desktop's show gives no answer, unlike resize.
bool DialogUser::show(ADMDialogRef dialog, bool visible) {
    adm::DrawingHold hold(desktopOf(mHost));
    Dialog* d = desktopOf(mHost).find<Dialog>(dialog);
    if (!d)
        return false;
    desktopOf(mHost).show(*d, visible);
    return true;
}

void DialogUser::queueModalAnswer(ModalAnswer answer) {
    mHost.dialogs().queueModalAnswer(std::move(answer));
}

// Wraps the steps in an answer whose string field is default-constructed.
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
