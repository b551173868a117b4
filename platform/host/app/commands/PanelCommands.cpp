// The plug-in's panel and dialogs, and the screen they stand on: printed, shown, clicked,
// scrolled and resized as a person does with the pointer.
#include "commands/Command.h"

#include "host/DialogManager.h"
#include "host/DialogUser.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace hostsim {

namespace {

// Where a person puts the pointer on an entry: on its name, past the expansion triangle of its
// level, in the middle of its row. The row must be shown in the list.
ADMPoint pointOnEntry(host::Host& host, ADMItemRef list, const std::string& position) {
    // The entry counts as shown only when its whole row lies vertically within the list's bounds,
    // so a row partly scrolled out fails. The point is at the middle of the row; for example, top
    // 40 and bottom 58 give v 49. Horizontally it sits `past` points in from the row's left: the
    // path's depth times kLevelIndent plus 4. That is capped at right - 1 so the point stays
    // inside the row.
    const std::vector<int32_t> path = positionPath(position);
    const ADMListEntryRef entry = host.dialogs().entryAt(list, path);
    ADMRect row{};
    bool shown = false;
    if (entry != nullptr) {
        // When entryRectInDialog gives no rect, `shown` stays false and the call throws below.
        if (const auto rect = host.dialogs().entryRectInDialog(entry)) {
            const ADMRect area = host.dialogs().itemInfo(list)->bounds;
            row = *rect;
            shown = row.top >= area.top && row.bottom <= area.bottom;
        }
    }
    if (!shown) {
        throw std::runtime_error("the list shows no entry " + position +
                                 "; scroll it into view first");
    }
    const int32_t past = static_cast<int32_t>(path.size()) * host::DialogManager::kLevelIndent + 4;
    return ADMPoint{static_cast<int16_t>((row.top + row.bottom) / 2),
                    static_cast<int16_t>(std::min<int32_t>(row.left + past, row.right - 1))};
}

} // namespace

Commands panelCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"panel", "", "prints the plug-in's panel", 0, 0,
         [&host, &out](const Words&) { out << host.dialogs().describe(panelOf(host)); }},
        {"dialog", "NAME", "prints the open dialog NAME", 1, 1,
         [&host, &out](const Words& w) {
             const ADMDialogRef dialog = host.dialogs().findDialog(w[1]);
             if (dialog == nullptr) {
                 throw std::runtime_error("no open dialog \"" + w[1] + "\"");
             }
             out << host.dialogs().describe(dialog);
         }},
        {"show-panel", "", "shows the panel", 0, 0,
         [&host, &out](const Words&) {
             host.dialogUser().show(panelOf(host), true);
             out << "Panel shown.\n";
         }},
        {"hide-panel", "", "hides the panel", 0, 0,
         [&host, &out](const Words&) {
             host.dialogUser().show(panelOf(host), false);
             out << "Panel hidden.\n";
         }},
        {"click", "ITEM [MODIFIER]...",
         "clicks the panel item with that ID, with modifier keys held (shift, command, option, "
         "space, tab, caps-lock, double)",
         1, 8,
         [&host, &out](const Words& w) {
             // The modifiers are parsed before anything is clicked, so an unknown name fails
             // without a click.
             const ADMDialogRef panel = panelOf(host);
             const int32_t item = number(w[1], "the item");
             const int32_t modifiers = modifierBits(w, 2);
             const auto info = host.dialogs().itemInfo(host.dialogs().findItem(panel, item));
             // The disabled check applies only to an item that exists and is visible. A hidden or
             // missing item falls through to clickItem, whose false result gives the "no visible
             // item" error.
             if (info && info->visible && !info->enabled) {
                 throw std::runtime_error("the panel's item " + w[1] +
                                          " is disabled; a click does nothing");
             }
             if (!host.dialogUser().clickItem(panel, item, 0, modifiers)) {
                 throw std::runtime_error("the panel has no visible item " + w[1] + " to click");
             }
             out << "Clicked item " << item << ".\n";
         }},
        {"click-entry", "LIST-ITEM POSITION[/CHILD] [shift|command]...",
         "clicks an entry of a panel list, e.g. 11 2 or 11 2/0", 2, 6,
         [&host, &out](const Words& w) {
             // The panel, the list ID, the path and the modifiers are all resolved before
             // clickEntry runs. A false result means the list has no such entry.
             if (!host.dialogUser().clickEntry(panelOf(host), number(w[1], "the list item"),
                                               positionPath(w[2]), modifierBits(w, 3))) {
                 throw std::runtime_error("the list has no entry " + w[2]);
             }
             out << "Clicked entry " << w[2] << ".\n";
         }},
        {"click-beside", "LIST-ITEM POSITION[/CHILD] [shift|command]...",
         "clicks left of a panel list's entry, level with its row, where a plug-in keeps a "
         "picture for it (Marigold's eye of a set, or the icon of a set's layer)",
         2, 6,
         [&host, &out](const Words& w) {
             // The same whole-row visibility test as pointOnEntry is used, but a missing list is
             // allowed here: entryAt is only called when `list` is non-null.
             const ADMDialogRef panel = panelOf(host);
             const ADMItemRef list = host.dialogs().findItem(panel, number(w[1], "the list item"));
             const std::vector<int32_t> path = positionPath(w[2]);
             const ADMListEntryRef entry = list ? host.dialogs().entryAt(list, path) : nullptr;
             ADMRect row{};
             ADMRect area{};
             bool shown = false;
             if (entry != nullptr) {
                 if (const auto rect = host.dialogs().entryRectInDialog(entry)) {
                     row = *rect;
                     area = host.dialogs().itemInfo(list)->bounds;
                     shown = row.top >= area.top && row.bottom <= area.bottom;
                 }
             }
             if (!shown) {
                 throw std::runtime_error("the list shows no entry " + w[2] +
                                          "; scroll it into view first");
             }
             // h is half the list's left edge, midway between the panel's left edge and the list;
             // for example, a left of 30 gives h 15. v is the middle of the row.
             const ADMPoint point{static_cast<int16_t>((row.top + row.bottom) / 2),
                                  static_cast<int16_t>(area.left / 2)};
             // A press and a release at the same point make the click. modifierBits is parsed
             // twice from the same words and gives the same bits both times.
             host.dialogUser().press(panel, point, modifierBits(w, 3));
             host.dialogUser().release(panel, point, modifierBits(w, 3));
             out << "Clicked beside entry " << w[2] << ".\n";
         }},
        {"drag", "LIST-ITEM POSITION[/CHILD] TO [MODIFIER]...",
         "presses an entry of a panel list on its name, moves the pointer and releases it over "
         "TO: another entry's position (e.g. 4 or 2/0), \"item\" and an item's ID (item 7), or "
         "a point V,H of the panel; modifier keys as for click",
         3, 11,
         [&host, &out](const Words& w) {
             // TO takes one of three forms: "item ID" (the item's centre), "V,H" (a point), or an
             // entry position. modifiersFrom records where the modifier names begin: word 4
             // normally, word 5 after "item ID".
             const ADMDialogRef panel = panelOf(host);
             const ADMItemRef list = host.dialogs().findItem(panel, number(w[1], "the list item"));
             if (list == nullptr) {
                 throw std::runtime_error("the panel has no list " + w[1]);
             }
             const ADMPoint from = pointOnEntry(host, list, w[2]);
             ADMPoint to{};
             std::size_t modifiersFrom = 4;
             if (w[3] == "item") {
                 if (w.size() < 5) {
                     throw UsageError("\"item\" needs the ID of the item to drag to");
                 }
                 const auto center = host.dialogs().itemCenter(
                     host.dialogs().findItem(panel, number(w[4], "the item")));
                 if (!center) {
                     throw std::runtime_error("the panel has no item " + w[4]);
                 }
                 to = *center;
                 modifiersFrom = 5;
             } else if (const std::size_t comma = w[3].find(','); comma != std::string::npos) {
                 to = ADMPoint{static_cast<int16_t>(number(w[3].substr(0, comma), "V")),
                               static_cast<int16_t>(number(w[3].substr(comma + 1), "H"))};
             } else {
                 to = pointOnEntry(host, list, w[3]);
             }
             // A person's pointer passes through the points between, not only the two ends.
             std::vector<ADMPoint> through;
             // Four points at quarter steps, the last equal to `to`. For example, v going from 10
             // to 50 passes 20, 30, 40 and 50. Integer division truncates each step.
             for (int step = 1; step <= 4; ++step) {
                 through.push_back(
                     ADMPoint{static_cast<int16_t>(from.v + (to.v - from.v) * step / 4),
                              static_cast<int16_t>(from.h + (to.h - from.h) * step / 4)});
             }
             host.dialogUser().drag(panel, from, through, modifierBits(w, modifiersFrom));
             // modifiersFrom == 5 means the target was an item, so the message names it by its ID.
             out << "Dragged entry " << w[2] << " to "
                 << (modifiersFrom == 5 ? "item " + w[4] : w[3]) << ".\n";
         }},
        {"expand", "LIST-ITEM POSITION[/CHILD]",
         "opens or closes an entry of a panel list by its triangle", 2, 2,
         [&host, &out](const Words& w) {
             // toggleExpansion returns false when the list does not show the entry, and that
             // becomes the error.
             if (!host.dialogUser().toggleExpansion(panelOf(host), number(w[1], "the list item"),
                                                    positionPath(w[2]))) {
                 throw std::runtime_error("the list shows no entry " + w[2] + " to open or close");
             }
             out << "Opened or closed entry " << w[2] << ".\n";
         }},
        {"scroll", "LIST-ITEM ROWS", "scrolls a panel list by whole rows (negative: up)", 2, 2,
         [&host, &out](const Words& w) {
             const ADMDialogRef panel = panelOf(host);
             const int32_t item = number(w[1], "the list item");
             // ROWS may be negative, which scrolls up. On success the list is found again by ID to
             // report its new scroll offset in points.
             if (!host.dialogUser().scrollList(panel, item, number(w[2], "the rows"))) {
                 throw std::runtime_error("the panel has no list " + w[1]);
             }
             out << "List " << item << " shows its rows from "
                 << host.dialogs().scrollOffset(host.dialogs().findItem(panel, item))
                 << " points below its top.\n";
         }},
        {"panel-menu", "ENTRY", "picks the panel-menu entry with that ID", 1, 1,
         [&host, &out](const Words& w) {
             if (!host.dialogUser().choosePanelMenuEntry(panelOf(host),
                                                         number(w[1], "the entry"))) {
                 throw std::runtime_error("the panel menu has no enabled entry " + w[1]);
             }
             out << "Picked panel-menu entry " << w[1] << ".\n";
         }},
        {"screen", "TOP LEFT BOTTOM RIGHT",
         "sets the screen area, within which the plug-in places its popups", 4, 4,
         [&host, &out](const Words& w) {
             // Each edge is checked against the int16 range before narrowing, and then the bottom
             // must be strictly below the top and the right strictly beyond the left. The printed
             // area is read back from the host rather than echoed from the words.
             int32_t edges[4] = {};
             const char* names[4] = {"the top", "the left", "the bottom", "the right"};
             for (int n = 0; n < 4; ++n) {
                 edges[n] = number(w[n + 1], names[n]);
                 if (edges[n] < INT16_MIN || edges[n] > INT16_MAX) {
                     throw UsageError(std::string(names[n]) + " must lie between -32768 and 32767");
                 }
             }
             if (edges[2] <= edges[0] || edges[3] <= edges[1]) {
                 throw UsageError("the bottom must lie below the top and the right beyond the "
                                  "left");
             }
             host.dialogs().setScreenArea(
                 ADMRect{static_cast<int16_t>(edges[0]), static_cast<int16_t>(edges[1]),
                         static_cast<int16_t>(edges[2]), static_cast<int16_t>(edges[3])});
             const ADMRect area = host.dialogs().screenArea();
             out << "Screen area: top " << area.top << ", left " << area.left << ", bottom "
                 << area.bottom << ", right " << area.right << ".\n";
         }},
        {"resize", "WIDTH HEIGHT", "resizes the panel", 2, 2,
         [&host, &out](const Words& w) {
             const ADMDialogRef panel = panelOf(host);
             // The width and height are passed as parsed, without a range check here. The printed
             // size is read back from dialogInfo after the resize.
             if (!host.dialogUser().resize(panel, number(w[1], "the width"),
                                           number(w[2], "the height"))) {
                 throw std::runtime_error("the panel cannot be resized");
             }
             const auto info = host.dialogs().dialogInfo(panel);
             out << "Panel resized to " << info->width << " x " << info->height << ".\n";
         }},
    };
}

} // namespace hostsim
