// ADM Dialog Suite: floating, modal and popup dialogs, their procedures, items, size,
// position, notifications, icons, cursor and the end of a modal run.
#include "adm/Suites.h"

#include "core/Application.h"

#include "sdk/ErrorCodes.h"

#include <cstring>

namespace host::adm {

namespace {

// Names the operation for object<Dialog>. Callers treat a null result as a call with nothing to
// act on.
Dialog* dialogOf(ADMDialogRef dialog, const char* operation) {
    return object<Dialog>(dialog, operation);
}

// Makes a floating dialog and runs its init procedure at once through callPlugin. A nonzero result
// is recorded as a run error but does not stop the dialog from being returned.
ADMDialogRef Create(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                    ADMDialogInitProc initProc, void* userData, int32_t options) {
    Desktop* desktop = liveDesktop();
    if (!desktop)
        return nullptr;
    Dialog* dialog = desktop->makeDialog(plugin, name, resID, DialogMode::Floating, style, options,
                                         userData, "ADM Dialog Suite Create");
    if (!dialog)
        return nullptr;
    const ADMDialogRef ref = dialog->ref();
    if (initProc) {
        const ASErr result = desktop->callPlugin([&] { return initProc(ref); });
        if (result != 0)
            desktop->runError("floating " + describeDialogName(*dialog) +
                              ": its init procedure answered " + std::to_string(result));
    }
    // The init procedure may have destroyed the dialog, so the ref is resolved again and null is
    // returned if it is gone.
    return desktop->find<Dialog>(ref) ? ref : nullptr;
}

// Modal and PopupModal hand the whole run to the desktop and return its result. With no live
// desktop they return 0.
int32_t Modal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
              ADMDialogInitProc initProc, void* userData, int32_t options) {
    Desktop* desktop = liveDesktop();
    return desktop ? desktop->runModal(plugin, name, resID, style, initProc, userData, options) : 0;
}

int32_t PopupModal(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogInitProc initProc,
                   void* userData, int32_t options) {
    Desktop* desktop = liveDesktop();
    return desktop ? desktop->runPopup(plugin, name, resID, initProc, userData, options) : 0;
}

// A running dialog only gets endRequested and endCancelling set. endItem keeps whatever value it
// held.
void Destroy(ADMDialogRef dialog) {
    Dialog* d = dialogOf(dialog, "ADM Dialog Suite Destroy");
    if (!d)
        return;
    if (d->running) {
        // The run destroys it when it ends; ending it now is what the caller wants.
        d->endRequested = true;
        d->endCancelling = true;
        return;
    }
    d->desktop.destroyDialog(d->handle, true);
}

void* GetUserData(ADMDialogRef dialog) {
    Dialog* d = dialogOf(dialog, "ADM Dialog Suite GetUserData");
    return d ? d->userData : nullptr;
}

void SetUserData(ADMDialogRef dialog, void* userData) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetUserData"))
        d->userData = userData;
}

// Each procedure setter only stores the pointer; a null pointer is stored as given. Nothing here
// calls the procedure.
void SetDrawProc(ADMDialogRef dialog, ADMDialogDrawProc proc) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetDrawProc"))
        d->drawProc = proc;
}

void SetNotifyProc(ADMDialogRef dialog, ADMDialogNotifyProc proc) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetNotifyProc"))
        d->notifyProc = proc;
}

void SetTrackProc(ADMDialogRef dialog, ADMDialogTrackProc proc) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetTrackProc"))
        d->trackProc = proc;
}

void SetDestroyProc(ADMDialogRef dialog, ADMDialogDestroyProc proc) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetDestroyProc"))
        d->destroyProc = proc;
}

// The window's own drawing and notification handling have nothing to add to what the host
// records; they only check what they are given.
void DefaultDraw(ADMDialogRef dialog, ADMDrawerRef drawer) {
    dialogOf(dialog, "ADM Dialog Suite DefaultDraw");
    object<Drawer>(drawer, "ADM Dialog Suite DefaultDraw");
}

void DefaultNotify(ADMDialogRef dialog, ADMNotifierRef notifier) {
    dialogOf(dialog, "ADM Dialog Suite DefaultNotify");
    object<Notifier>(notifier, "ADM Dialog Suite DefaultNotify");
}

ASBoolean DefaultTrack(ADMDialogRef dialog, ADMTrackerRef tracker) {
    dialogOf(dialog, "ADM Dialog Suite DefaultTrack");
    object<Tracker>(tracker, "ADM Dialog Suite DefaultTrack");
    return false;
}

// A ref that does not resolve reads as not visible.
ASBoolean IsVisible(ADMDialogRef dialog) {
    Dialog* d = dialogOf(dialog, "ADM Dialog Suite IsVisible");
    return d && d->visible;
}

// Any nonzero ASBoolean counts as showing. The change goes through the desktop's show, not
// straight to the visible flag.
void Show(ADMDialogRef dialog, ASBoolean show) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite Show"))
        d->desktop.show(*d, show != 0);
}

SPPluginRef GetPluginRef(ADMDialogRef dialog) {
    Dialog* d = dialogOf(dialog, "ADM Dialog Suite GetPluginRef");
    return d ? d->plugin : nullptr;
}

// Calls itemOf without an nth, so when several items share itemID, the desktop's default choice is
// returned.
ADMItemRef GetItem(ADMDialogRef dialog, int32_t itemID) {
    Dialog* d = dialogOf(dialog, "ADM Dialog Suite GetItem");
    if (!d)
        return nullptr;
    Item* item = d->desktop.itemOf(*d, itemID);
    return item ? item->ref() : nullptr;
}

// Only picture-static and frame types can be created. Any other type string is reported as misuse
// and gives null. The trailing options argument is ignored.
ADMItemRef CreateItem(ADMDialogRef dialog, int32_t itemID, const char* itemType,
                      const ADMRect* bounds, ADMItemInitProc initProc, void* userData, int32_t) {
    static constexpr const char* kOperation = "ADM Dialog Suite CreateItem";
    // When armedToFail reports this operation armed, the call returns null before the dialog, the
    // type or the bounds are examined.
    if (ASErr code = kNoErr; armedToFail(kOperation, &code))
        return nullptr;
    Dialog* d = dialogOf(dialog, kOperation);
    if (!d || !present(itemType, kOperation, "item type") ||
        !present(bounds, kOperation, "rectangle"))
        return nullptr;
    ItemKind kind;
    if (std::strcmp(itemType, kADMPictureStaticType) == 0) {
        kind = ItemKind::PictureStatic;
    } else if (std::strcmp(itemType, kADMFrameType) == 0) {
        kind = ItemKind::Frame;
    } else {
        d->desktop.misuse(kOperation, std::string("unknown item type \"") + itemType + "\"");
        return nullptr;
    }
    Desktop& desktop = d->desktop;
    Item* item = desktop.makeItem(*d, itemID, kind, *bounds);
    // userData is set before the init procedure runs, so that procedure can read it.
    item->userData = userData;
    const ADMItemRef ref = item->ref();
    if (initProc) {
        const ASErr result = desktop.callPlugin([&] { return initProc(ref); });
        // A failing init procedure is reported as misuse, but the item is not removed for it.
        if (result != 0)
            desktop.misuse(kOperation,
                           "the item's init procedure answered " + std::to_string(result));
    }
    // The same recheck as Create: the init procedure may have destroyed the item.
    return desktop.find<Item>(ref) ? ref : nullptr;
}

// Both refs must resolve.
void DestroyItem(ADMDialogRef dialog, ADMItemRef item) {
    static constexpr const char* kOperation = "ADM Dialog Suite DestroyItem";
    Dialog* d = dialogOf(dialog, kOperation);
    Item* i = object<Item>(item, kOperation);
    if (!d || !i)
        return;
    // An item from another dialog is reported and left in place.
    if (i->dialog != d) {
        d->desktop.misuse(kOperation, "the item belongs to another dialog");
        return;
    }
    d->desktop.destroyItem(*i);
}

// The size limits are stored as given, with no check against each other or against the current
// size.
void SetMinWidth(ADMDialogRef dialog, int32_t width) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetMinWidth"))
        d->minWidth = width;
}

void SetMinHeight(ADMDialogRef dialog, int32_t height) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetMinHeight"))
        d->minHeight = height;
}

void SetMaxWidth(ADMDialogRef dialog, int32_t width) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetMaxWidth"))
        d->maxWidth = width;
}

void SetMaxHeight(ADMDialogRef dialog, int32_t height) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetMaxHeight"))
        d->maxHeight = height;
}

// Increments of zero or below become 1. Worked example: -5 and 0 give 1, and 8 stays 8.
void SetVerticalIncrement(ADMDialogRef dialog, int32_t increment) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetVerticalIncrement"))
        d->verticalIncrement = increment > 0 ? increment : 1;
}

// The rect starts at 0,0. With ADMRect ordered top, left, bottom, right, the height goes into
// bottom and the width into right, each clamped to 16 bits.
void GetLocalRect(ADMDialogRef dialog, ADMRect* rect) {
    static constexpr const char* kOperation = "ADM Dialog Suite GetLocalRect";
    Dialog* d = dialogOf(dialog, kOperation);
    if (!d || !present(rect, kOperation, "rectangle"))
        return;
    *rect = ADMRect{0, 0, clamp16(d->height), clamp16(d->width)};
}

// The arguments arrive horizontal first, but the point is stored vertical first. Worked example:
// Move(d, 30, 200) stores {200, 30}.
void Move(ADMDialogRef dialog, int32_t h, int32_t v) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite Move"))
        d->position = ADMPoint{clamp16(v), clamp16(h)};
}

// Delivery is left to the desktop's sendDialogNotify, which is given the dialog's handle.
void SendNotify(ADMDialogRef dialog, const char* type) {
    static constexpr const char* kOperation = "ADM Dialog Suite SendNotify";
    Dialog* d = dialogOf(dialog, kOperation);
    if (!d || !present(type, kOperation, "notifier type"))
        return;
    d->desktop.sendDialogNotify(d->handle, type);
}

// Only index 0 or 1 is accepted; any other index is reported and gives kBadParameterErr.
ASErr SetIcon(ADMDialogRef dialog, int32_t index, ADMIconRef icon) {
    static constexpr const char* kOperation = "ADM Dialog Suite SetIcon";
    Dialog* d = dialogOf(dialog, kOperation);
    Icon* i = object<Icon>(icon, kOperation);
    if (!d || !i)
        return kBadParameterErr;
    if (index != 0 && index != 1) {
        d->desktop.misuse(kOperation, "icon index " + std::to_string(index));
        return kBadParameterErr;
    }
    // The dialog keeps the icon's resource ID, not the icon ref.
    d->icons[index] = i->resourceID;
    return kNoErr;
}

// Both out-parameters must be non-null, or nothing is written. When no cursor plug-in has been
// set, the dialog's own plug-in is reported.
void GetCursorID(ADMDialogRef dialog, SPPluginRef* plugin, int32_t* cursorID) {
    static constexpr const char* kOperation = "ADM Dialog Suite GetCursorID";
    Dialog* d = dialogOf(dialog, kOperation);
    if (!d || !present(plugin, kOperation, "plug-in out-parameter") ||
        !present(cursorID, kOperation, "cursor out-parameter"))
        return;
    *plugin = d->cursorPlugin ? d->cursorPlugin : d->plugin;
    *cursorID = d->cursorID;
}

// Storing a null plug-in makes GetCursorID fall back to the dialog's plug-in again.
void SetCursorID(ADMDialogRef dialog, SPPluginRef plugin, int32_t cursorID) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetCursorID")) {
        d->cursorPlugin = plugin;
        d->cursorID = cursorID;
    }
}

// Only records the request; nothing here stops a run. A later call overwrites an earlier item and
// cancelling flag. The flags are set for any non-floating dialog, running or not.
void EndModal(ADMDialogRef dialog, int32_t itemID, ASBoolean cancelling) {
    static constexpr const char* kOperation = "ADM Dialog Suite EndModal";
    Dialog* d = dialogOf(dialog, kOperation);
    if (!d)
        return;
    if (d->mode == DialogMode::Floating) {
        d->desktop.misuse(kOperation, "a floating dialog runs no modal loop");
        return;
    }
    d->endRequested = true;
    d->endItem = itemID;
    d->endCancelling = cancelling != 0;
}

void SetWantsFocus(ADMDialogRef dialog, ASBoolean wantsFocus) {
    if (Dialog* d = dialogOf(dialog, "ADM Dialog Suite SetWantsFocus"))
        d->wantsFocus = wantsFocus != 0;
}

} // namespace

// The entries fill the ADMDialogSuite fields by position, so their order must match the struct's
// field order. The static table gives one address on every call.
const ADMDialogSuite& dialogSuite() {
    static const ADMDialogSuite suite{
        Create,       Modal,          PopupModal,   Destroy,
        GetUserData,  SetUserData,    SetDrawProc,  SetNotifyProc,
        SetTrackProc, SetDestroyProc, DefaultDraw,  DefaultNotify,
        DefaultTrack, IsVisible,      Show,         GetPluginRef,
        GetItem,      CreateItem,     DestroyItem,  SetMinWidth,
        SetMinHeight, SetMaxWidth,    SetMaxHeight, SetVerticalIncrement,
        GetLocalRect, Move,           SendNotify,   SetIcon,
        GetCursorID,  SetCursorID,    EndModal,     SetWantsFocus};
    return suite;
}

} // namespace host::adm
