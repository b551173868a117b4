// Answers of the simulated user for modal dialogs and popups, queued before the run that
// plays them. A run takes the oldest answer of its queue; a run that finds none is recorded
// as an error and answers 0, never a guess.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One step a person takes inside a modal dialog.
struct ModalStep {
    enum class Kind { TypeText, SelectEntries, ClickItem };
    Kind kind = Kind::ClickItem;
    int32_t itemID = 0;
    int nth = 0; // which of the items with that ID (0 = the first made)
    std::u16string text;
    std::vector<int32_t> entries; // list positions, counted from 0
    int32_t modifiers = 0;

    // Replaces the text of a text or integer field (an integer field takes the number).
    static ModalStep type(int32_t itemID, std::string_view utf8);
    static ModalStep type(int32_t itemID, std::u16string text);
    // Selects exactly these entries of a list box (one for a single-selection list); in a
    // popup list the first one becomes the item's text.
    static ModalStep select(int32_t itemID, std::vector<int32_t> positions);
    // Press and release over the middle of the item, through the item's tracking and its
    // notify procedure as a person's click.
    static ModalStep click(int32_t itemID, int nth = 0, int32_t modifiers = 0);
};

struct ModalAnswer {
    std::string dialogName; // when not empty, a run of another dialog is recorded as an error
    std::vector<ModalStep> steps;
};

// One pointer event while a popup runs. The host hands it to the tracker of the item pressed
// when the popup began, with the point local to that item.
struct PopupStep {
    enum class Kind { Move, Release };
    enum class Frame { PressedItem, PopupItem };
    Kind kind = Kind::Release;
    Frame frame = Frame::PressedItem;
    int32_t popupItemID = 1; // for Frame::PopupItem: the popup's item the point is local to
    ADMPoint point{};

    // Points local to the pressed item.
    static PopupStep releaseAt(ADMPoint point);
    // Points local to an item of the popup (its rows, as the person sees them).
    static PopupStep moveOver(int32_t popupItemID, ADMPoint point);
    static PopupStep releaseOver(int32_t popupItemID, ADMPoint point);
};

struct PopupAnswer {
    std::string dialogName; // when not empty, a popup of another name is recorded as an error
    std::vector<PopupStep> steps;
};

} // namespace host
