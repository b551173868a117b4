/*
 * Factories for the scripted steps that answer modal and popup runs. Each one sets a step's kind
 * and only the fields that kind uses, and leaves the rest at their defaults. Popup steps share one
 * helper.
 */
#include "host/adm/Answers.h"

#include "host/Encoding.h"

namespace host {

// Converts the UTF-8 text to UTF-16 and builds the step through the UTF-16 overload, so both
// overloads give the same step.
ModalStep ModalStep::type(int32_t itemID, std::string_view utf8) {
    return type(itemID, encoding::fromUtf8(utf8));
}

ModalStep ModalStep::type(int32_t itemID, std::u16string text) {
    ModalStep step;
    step.kind = Kind::TypeText;
    step.itemID = itemID;
    step.text = std::move(text);
    return step;
}

// The positions are moved into the step unchanged; nothing here checks them against any list.
ModalStep ModalStep::select(int32_t itemID, std::vector<int32_t> positions) {
    ModalStep step;
    step.kind = Kind::SelectEntries;
    step.itemID = itemID;
    step.entries = std::move(positions);
    return step;
}

// `nth` picks one among several items that share `itemID`; `modifiers` travel with the click
// unchanged.
ModalStep ModalStep::click(int32_t itemID, int nth, int32_t modifiers) {
    ModalStep step;
    step.kind = Kind::ClickItem;
    step.itemID = itemID;
    step.nth = nth;
    step.modifiers = modifiers;
    return step;
}

namespace {

// Builds a step from all four fields; `popupItemID` is 0 when the frame is the pressed item rather
// than an item of the popup.
PopupStep popupStep(PopupStep::Kind kind, PopupStep::Frame frame, int32_t itemID, ADMPoint point) {
    PopupStep step;
    step.kind = kind;
    step.frame = frame;
    step.popupItemID = itemID;
    step.point = point;
    return step;
}

} // namespace

// No popup item is named: the point is read in the frame of the item that was pressed, and the ID
// stays 0.
PopupStep PopupStep::releaseAt(ADMPoint point) {
    return popupStep(Kind::Release, Frame::PressedItem, 0, point);
}

PopupStep PopupStep::moveOver(int32_t popupItemID, ADMPoint point) {
    return popupStep(Kind::Move, Frame::PopupItem, popupItemID, point);
}

PopupStep PopupStep::releaseOver(int32_t popupItemID, ADMPoint point) {
    return popupStep(Kind::Release, Frame::PopupItem, popupItemID, point);
}

} // namespace host
