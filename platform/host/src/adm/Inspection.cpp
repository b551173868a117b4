/*
 * Maps item kinds and dialog modes to fixed lower-case names, finds an item in a dialog snapshot
 * by its ID, and converts UTF-16 text to UTF-8 through the host's encoding helpers.
 */
#include "host/adm/Inspection.h"

#include "host/Encoding.h"

namespace host {

std::string_view itemKindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Button:
        return "button";
    case ItemKind::PictureButton:
        return "pictureButton";
    case ItemKind::PictureStatic:
        return "pictureStatic";
    case ItemKind::TextStatic:
        return "textStatic";
    case ItemKind::TextEdit:
        return "textEdit";
    case ItemKind::IntEdit:
        return "intEdit";
    case ItemKind::ListBox:
        return "listBox";
    case ItemKind::PopupList:
        return "popupList";
    case ItemKind::HierarchyList:
        return "hierarchyList";
    case ItemKind::Frame:
        return "frame";
    case ItemKind::PanelMenu:
        return "panelMenu";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to the
    // enum.
    return "unknown";
}

std::string_view dialogModeName(DialogMode mode) {
    switch (mode) {
    case DialogMode::Floating:
        return "floating";
    case DialogMode::Modal:
        return "modal";
    case DialogMode::Popup:
        return "popup";
    }
    return "unknown";
}

// Linear scan that returns the first item with this ID, or null if none has it. The pointer stays
// good only while the snapshot's items are unchanged.
const ItemProperties* DialogSnapshot::item(int32_t id) const {
    for (const ItemProperties& candidate : items) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

std::string toUtf8(std::u16string_view text) {
    return encoding::toUtf8(text);
}

} // namespace host
