// What the dialog manager shows of its dialogs, items and lists, as plain values: for tests,
// for hostsim's printing, and for people reading a run. Taking a snapshot never calls into a
// plug-in.
#pragma once

#include "sdk/ADMSuites.h"
#include "sdk/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Kinds of dialog items. The resource kinds ("button", "pictureButton", ...) map one to one;
// PanelMenu is the flyout menu item -5 that every floating dialog has.
enum class ItemKind {
    Button,
    PictureButton,
    PictureStatic,
    TextStatic,
    TextEdit,
    IntEdit,
    ListBox,
    PopupList,
    HierarchyList,
    Frame,
    PanelMenu
};

// The resource name of a kind ("button", "pictureStatic", ... "panelMenu").
std::string_view itemKindName(ItemKind kind);

enum class DialogMode { Floating, Modal, Popup };

std::string_view dialogModeName(DialogMode mode); // "floating", "modal", "popup"

// What a dialog is and shows, as the dialog manager keeps it and a snapshot shows it.
struct DialogProperties {
    SPPluginRef plugin = nullptr;
    std::string name;
    int32_t resourceID = 0;
    DialogMode mode = DialogMode::Floating;
    ADMDialogStyle style = 0;
    int32_t options = 0;
    bool visible = false;
    ADMPoint position{}; // top-left corner on the screen
    int32_t width = 0;
    int32_t height = 0;
    int32_t minWidth = 0, minHeight = 0, maxWidth = INT16_MAX, maxHeight = INT16_MAX;
    int32_t verticalIncrement = 1;
    bool wantsFocus = true;
    int32_t cursorID = 0;
    int32_t icons[2] = {0, 0}; // icon resource numbers set as icon 0 and 1, 0 for none
    int drawCount = 0;         // times the dialog's drawing ran
    void* userData = nullptr;
};

struct DialogInfo : DialogProperties {
    ADMDialogRef ref = nullptr;
};

// One redraw of an item: the rectangles invalidated since the previous redraw, in the item's
// own coordinates as the caller gave them (a whole-item invalidation is its local rectangle).
// A redraw with nothing invalidated redraws nothing and is not recorded.
struct Redraw {
    std::vector<ADMRect> rects;
};

// What an item is and shows, as the dialog manager keeps it and a snapshot shows it.
struct ItemProperties {
    int32_t id = 0;
    ItemKind kind = ItemKind::Frame;
    ADMRect bounds{}; // in the dialog's coordinates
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
    int32_t intValue = 0;
    int32_t precision = 0;
    int32_t minIntValue = INT32_MIN;
    int32_t maxIntValue = INT32_MAX;
    bool multiSelect = false;
    std::vector<Redraw> redraws; // oldest first
};

struct ItemInfo : ItemProperties {
    ADMItemRef ref = nullptr;
    ADMDialogRef dialog = nullptr;
    std::string pictureLabel; // the picture resource's label, empty without one
    bool hasNotifyProc = false;
    bool hasTrackProc = false;
    std::vector<ADMRect> pendingInvalidations; // invalidated, not yet redrawn
};

// An entry of a plain list (a list box, a popup list or the panel menu).
struct EntryInfo {
    ADMEntryRef ref = nullptr;
    int32_t id = 0;
    std::u16string text;
    bool enabled = true;
    bool selected = false;
    bool separator = false;
    bool active = false; // the entry picked last (the panel menu's chosen entry)
    void* userData = nullptr;
};

// An entry of a hierarchy list with its child entries.
struct TreeEntryInfo {
    ADMListEntryRef ref = nullptr;
    int32_t id = 0;
    std::u16string text;
    bool selected = false;
    bool expanded = false;
    bool hasChildList = false;
    bool inView = false; // wholly inside the list's visible area
    ADMRect bounds{};    // relative to the list's visible area
    void* userData = nullptr;
    std::vector<TreeEntryInfo> children;
};

// A dialog as the person saw it at one moment: its properties and its items in the order
// they were made.
struct DialogSnapshot {
    DialogProperties dialog;
    std::vector<ItemProperties> items;

    // The first item with that ID, null when there is none.
    const ItemProperties* item(int32_t id) const;
};

// One modal or popup run the dialog manager played, in the order the runs ended.
struct RunRecord {
    std::string dialogName;
    int32_t resourceID = 0;
    DialogMode mode = DialogMode::Modal;
    int32_t result = 0;    // what Modal / PopupModal answered
    bool answered = false; // false: no queued answer was there (an error was recorded)
    // The dialog as it was shown, then after each step of the answer that it outlived; empty
    // when it was never shown.
    std::vector<DialogSnapshot> seen;
};

// A notification the dialog manager handed to an item, whoever sent it.
struct ItemNotification {
    ADMDialogRef dialog = nullptr;
    std::string dialogName;
    int32_t itemID = 0;
    std::string type;
};

// UTF-16 to UTF-8 for printing and assertions; unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

} // namespace host
