// The simulated user inside dialogs: what a person does with the pointer and the keyboard in
// a floating dialog, and the answers queued for the modal dialogs and popups the plug-in will
// open. Points are in the dialog's own coordinates. Every gesture runs the procedures the
// plug-in installed, as the host would for a person, and returns once they have returned and
// the lists the gesture changed have been drawn (once each).
// Gestures aimed at something that is not there (an unknown dialog or item, a hidden dialog or
// item, a disabled menu entry) do nothing and answer false; only resize, scrollList and show
// reach a hidden dialog.
#pragma once

#include "host/adm/Answers.h"
#include "sdk/Types.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

class Host;

class DialogUser {
public:
    // Made by Host's constructor and owned by the Host.
    explicit DialogUser(Host& host);
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    // The pointer. A press goes first to the dialog's tracker, then to what lies under the
    // point; moves and the release go to whatever took the press, wherever the pointer is,
    // until its tracking ends. Modifier bits as kADMShiftKeyModifier and the others.
    void press(ADMDialogRef dialog, ADMPoint point, int32_t modifiers = 0);
    void move(ADMDialogRef dialog, ADMPoint point, int32_t modifiers = 0);
    void release(ADMDialogRef dialog, ADMPoint point, int32_t modifiers = 0);
    // Press, the moves in order, then release at the last point (or where it was pressed).
    void drag(ADMDialogRef dialog, ADMPoint from, const std::vector<ADMPoint>& through,
              int32_t modifiers = 0);

    // Press and release over the middle of the nth item with that ID. A disabled item is
    // pressed as a person would press it, reaches nothing, and answers false.
    bool clickItem(ADMDialogRef dialog, int32_t itemID, int nth = 0, int32_t modifiers = 0);
    bool clickItem(ADMItemRef item, int32_t modifiers = 0);
    // Replaces a text or integer field's text, then the item is told "ADM User Changed
    // Notifier".
    bool typeText(ADMDialogRef dialog, int32_t itemID, std::string_view utf8);
    bool typeText(ADMDialogRef dialog, int32_t itemID, std::u16string_view text);
    // Selects exactly these entries of a list box or popup list (positions from 0), then the
    // item is told "ADM User Changed Notifier".
    bool selectEntries(ADMDialogRef dialog, int32_t itemID, const std::vector<int32_t>& positions);

    // Hierarchy lists, entries by their positions per level ({1}: the second top-level entry,
    // {1, 0}: its first child). A click presses and releases in the middle of the entry's row,
    // past the expansion triangle.
    bool clickEntry(ADMDialogRef dialog, int32_t listItemID, const std::vector<int32_t>& path,
                    int32_t modifiers = 0);
    bool toggleExpansion(ADMDialogRef dialog, int32_t listItemID, const std::vector<int32_t>& path);
    // Scrolls by whole rows (positive: towards the end), as the scroll bar would.
    bool scrollList(ADMDialogRef dialog, int32_t listItemID, int32_t rows);

    // Picks the panel-menu entry with that ID; a disabled entry or a separator does nothing.
    bool choosePanelMenuEntry(ADMDialogRef dialog, int32_t entryID);
    // Resizes within the dialog's size limits, then "ADM Bounds Changed Notifier" goes to it.
    bool resize(ADMDialogRef dialog, int32_t width, int32_t height);
    bool show(ADMDialogRef dialog, bool visible);

    // Answers for the next modal dialogs and popups, in order.
    void queueModalAnswer(ModalAnswer answer);
    void queueModalAnswer(std::vector<ModalStep> steps);
    void queuePopupAnswer(PopupAnswer answer);
    void queuePopupAnswer(std::vector<PopupStep> steps);

private:
    Host& mHost;
};

} // namespace host
