// ADM Item Suite: an item's procedures, pictures, texts, geometry, state and values.
#include "adm/Suites.h"

#include "host/Encoding.h"

#include <algorithm>

namespace host::adm {

namespace {

// Resolves the handle, naming the operation for any report. On null, every caller here does
// nothing or returns its zero, null or false default.
Item* itemOf(ADMItemRef item, const char* operation) {
    return object<Item>(item, operation);
}

// The item's rectangle in its own coordinates: top-left at 0,0, size from its bounds, each clamped
// to 16 bits. For example, bounds {top 10, left 20, bottom 40, right 120} give {0, 0, 30, 100}.
ADMRect localRect(const Item& item) {
    return ADMRect{0, 0, clamp16(item.bounds.bottom - item.bounds.top),
                   clamp16(item.bounds.right - item.bounds.left)};
}

int32_t GetID(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetID");
    return i ? i->id : 0;
}

ADMDialogRef GetDialog(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetDialog");
    // The dialog pointer is set when the item is made, so it is not checked here.
    return i ? i->dialog->ref() : nullptr;
}

void* GetUserData(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetUserData");
    return i ? i->userData : nullptr;
}

void SetUserData(ADMItemRef item, void* userData) {
    if (Item* i = itemOf(item, "ADM Item Suite SetUserData"))
        i->userData = userData;
}

void SetNotifyProc(ADMItemRef item, ADMItemNotifyProc proc) {
    if (Item* i = itemOf(item, "ADM Item Suite SetNotifyProc"))
        i->notifyProc = proc;
}

void SetTrackProc(ADMItemRef item, ADMItemTrackProc proc) {
    if (Item* i = itemOf(item, "ADM Item Suite SetTrackProc"))
        i->trackProc = proc;
}

// Both handles must resolve; the default handling itself belongs to the desktop.
void DefaultNotify(ADMItemRef item, ADMNotifierRef notifier) {
    Item* i = itemOf(item, "ADM Item Suite DefaultNotify");
    Notifier* n = object<Notifier>(notifier, "ADM Item Suite DefaultNotify");
    if (i && n)
        i->desktop.defaultItemNotify(*i, *n);
}

ASBoolean DefaultTrack(ADMItemRef item, ADMTrackerRef tracker) {
    Item* i = itemOf(item, "ADM Item Suite DefaultTrack");
    Tracker* t = object<Tracker>(tracker, "ADM Item Suite DefaultTrack");
    // False if either handle fails to resolve.
    return i && t ? i->desktop.defaultItemTrack(*i, *t) : false;
}

void SendNotify(ADMItemRef item, const char* type) {
    static constexpr const char* kOperation = "ADM Item Suite SendNotify";
    Item* i = itemOf(item, kOperation);
    // Passes the item's handle, not the pointer, to the desktop's notification path.
    if (i && present(type, kOperation, "notifier type"))
        i->desktop.sendItemNotify(i->handle, type);
}

// The trailing name is ignored. The three picture setters share one desktop call and differ only
// in which field it writes.
void SetPictureID(ADMItemRef item, int32_t pictureID, const char*) {
    static constexpr const char* kOperation = "ADM Item Suite SetPictureID";
    if (Item* i = itemOf(item, kOperation))
        i->desktop.setPicture(*i, pictureID, &i->picture, kOperation);
}

void GetPictureID(ADMItemRef item, int32_t* pictureID, const char** name) {
    static constexpr const char* kOperation = "ADM Item Suite GetPictureID";
    Item* i = itemOf(item, kOperation);
    if (!i || !present(pictureID, kOperation, "picture out-parameter"))
        return;
    *pictureID = i->picture;
    // The name out-parameter is optional and, when given, is always set to null, because only the
    // ID is kept.
    if (name)
        *name = nullptr;
}

void SetSelectedPictureID(ADMItemRef item, int32_t pictureID, const char*) {
    static constexpr const char* kOperation = "ADM Item Suite SetSelectedPictureID";
    if (Item* i = itemOf(item, kOperation))
        i->desktop.setPicture(*i, pictureID, &i->selectedPicture, kOperation);
}

void SetDisabledPictureID(ADMItemRef item, int32_t pictureID, const char*) {
    static constexpr const char* kOperation = "ADM Item Suite SetDisabledPictureID";
    if (Item* i = itemOf(item, kOperation))
        i->desktop.setPicture(*i, pictureID, &i->disabledPicture, kOperation);
}

// Any nonzero value counts as true.
void SetBooleanValue(ADMItemRef item, ASBoolean value) {
    if (Item* i = itemOf(item, "ADM Item Suite SetBooleanValue"))
        i->booleanValue = value != 0;
}

void SetTipString(ADMItemRef item, const char* tip) {
    static constexpr const char* kOperation = "ADM Item Suite SetTipString";
    Item* i = itemOf(item, kOperation);
    // UTF-8 input is stored as UTF-16.
    if (i && present(tip, kOperation, "text"))
        i->toolTip = encoding::fromUtf8(tip);
}

void SetTipStringW(ADMItemRef item, const ASUnicode* tip) {
    static constexpr const char* kOperation = "ADM Item Suite SetTipStringW";
    Item* i = itemOf(item, kOperation);
    if (i && present(tip, kOperation, "text"))
        i->toolTip = encoding::fromUnits(tip);
}

void SetTextW(ADMItemRef item, const ASUnicode* text) {
    static constexpr const char* kOperation = "ADM Item Suite SetTextW";
    Item* i = itemOf(item, kOperation);
    // Unlike the tool tip, the text goes through the desktop rather than straight into the field.
    if (i && present(text, kOperation, "text"))
        i->desktop.setText(*i, encoding::fromUnits(text));
}

int32_t GetTextLengthW(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetTextLengthW");
    // The length is in UTF-16 units of the stored text.
    return i ? static_cast<int32_t>(i->text.size()) : 0;
}

void GetTextW(ADMItemRef item, ASUnicode* text, int32_t maxLength) {
    static constexpr const char* kOperation = "ADM Item Suite GetTextW";
    Item* i = itemOf(item, kOperation);
    // A stale handle passes null text, so readText still gets to deal with the caller's buffer.
    readText(i ? &i->text : nullptr, text, maxLength, kOperation);
}

void GetBoundsRect(ADMItemRef item, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Item Suite GetBoundsRect";
    Item* i = itemOf(item, kOperation);
    if (i && present(rect, kOperation, "rectangle"))
        *rect = i->bounds;
}

void SetBoundsRect(ADMItemRef item, const ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Item Suite SetBoundsRect";
    Item* i = itemOf(item, kOperation);
    if (!i || !present(rect, kOperation, "rectangle"))
        return;
    // The guard lives until return, so the whole bounds change happens under it.
    DrawingHold hold(i->desktop);
    i->desktop.setItemBounds(*i, *rect);
}

void GetLocalRect(ADMItemRef item, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Item Suite GetLocalRect";
    Item* i = itemOf(item, kOperation);
    if (i && present(rect, kOperation, "rectangle"))
        *rect = localRect(*i);
}

void Move(ADMItemRef item, int32_t h, int32_t v) {
    Item* i = itemOf(item, "ADM Item Suite Move");
    if (!i)
        return;
    DrawingHold hold(i->desktop);
    // Keeps the size and moves the top-left corner to (v, h); note that h comes first in the
    // arguments. For example, bounds {10, 20, 40, 120} moved with h 5 and v 7 become {7, 5, 37,
    // 105}.
    const ADMRect b = i->bounds;
    i->desktop.setItemBounds(*i, ADMRect{clamp16(v), clamp16(h), clamp16(v + b.bottom - b.top),
                                         clamp16(h + b.right - b.left)});
}

void LocalToScreenPoint(ADMItemRef item, ADMPoint* point) {
    static constexpr const char* kOperation = "ADM Item Suite LocalToScreenPoint";
    Item* i = itemOf(item, kOperation);
    if (!i || !present(point, kOperation, "point"))
        return;
    // A screen point is the local point plus the dialog's position plus the item's top-left. With
    // the dialog at v 100, h 200, the item's top 10, left 20 and a point (3, 4), the result is
    // (113, 224). Each coordinate is clamped to 16 bits.
    point->v = clamp16(point->v + i->dialog->position.v + i->bounds.top);
    point->h = clamp16(point->h + i->dialog->position.h + i->bounds.left);
}

void LocalToScreenRect(ADMItemRef item, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Item Suite LocalToScreenRect";
    Item* i = itemOf(item, kOperation);
    if (!i || !present(rect, kOperation, "rectangle"))
        return;
    // The same offset as for a point is added to all four edges.
    const int32_t dv = i->dialog->position.v + i->bounds.top;
    const int32_t dh = i->dialog->position.h + i->bounds.left;
    *rect = ADMRect{clamp16(rect->top + dv), clamp16(rect->left + dh), clamp16(rect->bottom + dv),
                    clamp16(rect->right + dh)};
}

ASBoolean IsVisible(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite IsVisible");
    // False for a handle that does not resolve.
    return i && i->visible;
}

void Show(ADMItemRef item, ASBoolean show) {
    if (Item* i = itemOf(item, "ADM Item Suite Show"))
        i->visible = show != 0;
}

ASBoolean IsEnabled(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite IsEnabled");
    return i && i->enabled;
}

void Enable(ADMItemRef item, ASBoolean enable) {
    if (Item* i = itemOf(item, "ADM Item Suite Enable"))
        i->enabled = enable != 0;
}

void Invalidate(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite Invalidate");
    if (!i)
        return;
    DrawingHold hold(i->desktop);
    // Marks the whole item, in its own coordinates.
    i->desktop.invalidate(*i, localRect(*i));
}

void InvalidateRect(ADMItemRef item, const ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Item Suite InvalidateRect";
    Item* i = itemOf(item, kOperation);
    if (!i || !present(rect, kOperation, "rectangle"))
        return;
    DrawingHold hold(i->desktop);
    // The rectangle goes to the same desktop call that Invalidate feeds with localRect, so it is
    // read in the item's local coordinates.
    i->desktop.invalidate(*i, *rect);
}

void Update(ADMItemRef item) {
    if (Item* i = itemOf(item, "ADM Item Suite Update"))
        i->desktop.update(*i);
}

void SetItemStyle(ADMItemRef item, int32_t style) {
    if (Item* i = itemOf(item, "ADM Item Suite SetItemStyle"))
        i->style = style;
}

ADMListRef GetList(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetList");
    // Null when the item has no plain list.
    return i && i->list ? i->list->ref() : nullptr;
}

ADMHierarchyListRef GetHierarchyList(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetHierarchyList");
    return i && i->hierarchy ? i->hierarchy->ref() : nullptr;
}

void SetPrecision(ADMItemRef item, int32_t digits) {
    Item* i = itemOf(item, "ADM Item Suite SetPrecision");
    if (!i)
        return;
    // Negative precision becomes 0.
    i->precision = std::max(0, digits);
    // For an integer edit, the current value is passed through setIntValue again so that it is
    // applied under the new precision.
    if (i->kind == ItemKind::IntEdit)
        i->desktop.setIntValue(*i, i->intValue);
}

void SetMinIntValue(ADMItemRef item, int32_t value) {
    if (Item* i = itemOf(item, "ADM Item Suite SetMinIntValue")) {
        // The minimum and maximum are stored without being checked against each other. An integer
        // edit reapplies its value under the new limit.
        i->minIntValue = value;
        if (i->kind == ItemKind::IntEdit)
            i->desktop.setIntValue(*i, i->intValue);
    }
}

void SetMaxIntValue(ADMItemRef item, int32_t value) {
    if (Item* i = itemOf(item, "ADM Item Suite SetMaxIntValue")) {
        i->maxIntValue = value;
        if (i->kind == ItemKind::IntEdit)
            i->desktop.setIntValue(*i, i->intValue);
    }
}

void SetIntValue(ADMItemRef item, int32_t value) {
    if (Item* i = itemOf(item, "ADM Item Suite SetIntValue"))
        i->desktop.setIntValue(*i, value);
}

int32_t GetIntValue(ADMItemRef item) {
    Item* i = itemOf(item, "ADM Item Suite GetIntValue");
    return i ? i->intValue : 0;
}

} // namespace

// Aggregate initialisation is positional, so this order must match the field order of
// ADMItemSuite.
const ADMItemSuite& itemSuite() {
    static const ADMItemSuite suite{GetID,
                                    GetDialog,
                                    GetUserData,
                                    SetUserData,
                                    SetNotifyProc,
                                    SetTrackProc,
                                    DefaultNotify,
                                    DefaultTrack,
                                    SendNotify,
                                    SetPictureID,
                                    GetPictureID,
                                    SetSelectedPictureID,
                                    SetDisabledPictureID,
                                    SetBooleanValue,
                                    SetTipString,
                                    SetTipStringW,
                                    SetTextW,
                                    GetTextLengthW,
                                    GetTextW,
                                    GetBoundsRect,
                                    SetBoundsRect,
                                    GetLocalRect,
                                    Move,
                                    LocalToScreenPoint,
                                    LocalToScreenRect,
                                    IsVisible,
                                    Show,
                                    IsEnabled,
                                    Enable,
                                    Invalidate,
                                    InvalidateRect,
                                    Update,
                                    SetItemStyle,
                                    GetList,
                                    GetHierarchyList,
                                    SetPrecision,
                                    SetMinIntValue,
                                    SetMaxIntValue,
                                    SetIntValue,
                                    GetIntValue};
    return suite;
}

} // namespace host::adm
