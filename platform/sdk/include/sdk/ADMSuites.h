// The host's dialog manager (ADM): dialogs built from the plug-in bundle's dialog resources, their
// items, plain lists and hierarchy lists with their entries, and the notifiers, trackers, drawers
// and icons that reach the plug-in's procedures.
//
// Ownership and misuse. Dialogs, items, lists and entries are the host's; Types.h says how long
// each handle lives. User data is stored for the plug-in and never read or freed by the host.
// Most operations answer a value: for a bad, stale or NULL handle, or a NULL pointer that the
// operation needs, the answer is neutral (NULL, 0 or false), nothing is written, and the host
// logs the misuse under the operation's name. Operations answering an ASErr answer 'PARM'.
//
// Procedures. The host calls the procedures a plug-in installs directly, not through PluginMain;
// each call is a plug-in call (Types.h). Init procedures run inside the operation that makes
// their dialog or item. A notify procedure replaces the item's or dialog's default notify, and a
// tracker procedure its default tracking; each may call the default itself.
//
// The user. A press in a shown dialog goes first to the dialog's tracker procedure, then to the
// visible item under the pointer (items made later lie on top); a press on a disabled item goes
// nowhere. The pressed item (for a hierarchy list: the pressed entry) then gets every move and
// the release, wherever the pointer is, until the release or ADMTrackerSuite.Abort. A release
// over the pressed item, when its tracking answered true and it is enabled, visible and
// clickable (a button, a picture button, or a static or frame with a notify procedure), sends it
// kADMUserChangedNotifier. So do typing into a text or integer field, choosing entries of a list
// box or popup list, changes of a hierarchy list's selection or expansion by the default
// tracking, and choosing a panel menu entry (sent to kADMPanelMenuItemID with the entry active).
// Resizing a dialog sends kADMBoundsChangedNotifier to the dialog, then draws it.
// kADMIntermediateChangedNotifier is never sent by this host. The procedures that a gesture of
// the user causes have all returned before the next gesture.
//
// Drawing. A dialog is drawn, its draw procedure called, when it is shown and after the user
// resizes it. A change that moves, adds, removes, scrolls, expands or collapses entries of a
// hierarchy list invalidates the list, whether an operation below makes it (each says so) or the
// user scrolls or expands. The host draws an invalidated list once, for the entries inside its
// visible area, when the outermost plug-in call that changed it returns, or right after the
// user's gesture that changed it: each row there, from the top, is drawn by the entry draw
// procedure of the list holding its entry, or by default when that list has none (see
// ADMHierarchyListSuite). Within a plug-in call a list is drawn only when the plug-in asks for
// its item to be redrawn at once (ADMItemSuite.Update). Other items are redrawn
// where the plug-in invalidates them, at the next Update.
//
// Texts read into caller buffers copy at most maxLength UTF-16 units and always end them with a
// 0 unit, so the buffer holds maxLength + 1 units; a bad handle reads as empty text.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

// The procedures a plug-in installs. Init procedures answer 0 or an error code; tracker
// procedures answer whether the tracking goes on to notify (see the user, above).
typedef ASErr (*ADMDialogInitProc)(ADMDialogRef dialog);
typedef void (*ADMDialogDrawProc)(ADMDialogRef dialog, ADMDrawerRef drawer);
typedef void (*ADMDialogNotifyProc)(ADMDialogRef dialog, ADMNotifierRef notifier);
typedef ASBoolean (*ADMDialogTrackProc)(ADMDialogRef dialog, ADMTrackerRef tracker);
typedef void (*ADMDialogDestroyProc)(ADMDialogRef dialog);
typedef ASErr (*ADMItemInitProc)(ADMItemRef item);
typedef void (*ADMItemNotifyProc)(ADMItemRef item, ADMNotifierRef notifier);
typedef ASBoolean (*ADMItemTrackProc)(ADMItemRef item, ADMTrackerRef tracker);
typedef void (*ADMListEntryDrawProc)(ADMListEntryRef entry, ADMDrawerRef drawer);
typedef ASBoolean (*ADMListEntryTrackProc)(ADMListEntryRef entry, ADMTrackerRef tracker);

// Tracker actions: a press, a move while the button is down, the release. Moves with the button
// up are not tracked.
enum {
    kADMMouseMovedDownAction = 1,
    kADMButtonDownAction = 2,
    kADMButtonUpAction = -2,
    kADMMouseMovedUpAction = -1
};
// Modifier bits of a tracker; which keys they stand for is the host's.
enum {
    kADMShiftKeyModifier = 0x20,
    kADMMenuKeyModifier = 0x40,
    kADMModKeyModifier = 0x80,
    kADMSpaceKeyModifier = 0x100,
    kADMTabKeyModifier = 0x200,
    kADMCapsLockModifier = 0x400,
    kADMDoubleClickModifier = 0x800
};
// A dialog's style, given when the dialog is made and kept as given: what it means is the
// host's.
typedef int32_t ADMDialogStyle;
// The item of a floating dialog whose plain list is the dialog's panel menu.
enum { kADMPanelMenuItemID = -5 };
// Pointer shapes: while dragging, and the normal arrow.
enum { kADMDragCursorID = -7, kADMNormalCursorID = 0 };

// Notifier types (ADMNotifierSuite) and the item types of ADMDialogSuite.CreateItem.
#define kADMUserChangedNotifier "ADM User Changed Notifier"
#define kADMIntermediateChangedNotifier "ADM Intermediate Changed Notifier"
#define kADMBoundsChangedNotifier "ADM Bounds Changed Notifier"
#define kADMPictureStaticType "ADM Picture Static Type"
#define kADMFrameType "ADM Frame Type"

typedef struct ADMBasicSuite {
    // Shows `text` (UTF-8, copied) in an alert and returns once the user has dismissed it; no
    // plug-in procedure runs meanwhile. The host records every alert.
    void (*ErrorAlert)(const char* text);
    // As ErrorAlert, for a UTF-16 text.
    void (*MessageAlertW)(const ASUnicode* text);
    // *area = the screen, in screen coordinates.
    void (*GetScreenDimensions)(ADMRect* area);
    // Sets the pointer's shape now, to kADMDragCursorID or kADMNormalCursorID; `plugin` names
    // the owner of any other cursor and is not read for these.
    void (*SetCurrentCursor)(SPPluginRef plugin, int32_t cursorID);
} ADMBasicSuite;

typedef struct ADMDialogSuite {
    // Builds a floating dialog from the bundle's dialog resource `resID`, titled `name` (the
    // resource's name when NULL or empty), with `userData`, then runs initProc inside this call;
    // a non-zero answer of initProc is logged and leaves the dialog. The dialog starts hidden.
    // Before the resource's items it has a hidden item kADMPanelMenuItemID whose list is its
    // panel menu. `style` and `options` are kept as given. It lives until Destroy, or until the
    // host destroys it itself (at quit), which runs its destroy procedure too. NULL for a
    // plug-in whose resources cannot be read, an unknown resource, or a dialog that initProc
    // destroyed.
    ADMDialogRef (*Create)(SPPluginRef plugin, const char* name, int32_t resID,
                           ADMDialogStyle style, ADMDialogInitProc initProc, void* userData,
                           int32_t options);
    // Builds a modal dialog as Create does, without a panel menu item, and runs initProc inside
    // this call. When initProc answers non-zero, the dialog is never shown and the run answers 0
    // (logged); when it called EndModal, the run answers that item at once without showing the
    // dialog. Otherwise the dialog is shown, centred on the screen, and the modal loop runs inside
    // this call: the user's actions in the dialog call its procedures from here. The run ends
    // through EndModal, which a button's default notify calls with the button's ID (a cancel button
    // included), and answers that ID once the procedure that called EndModal has returned. Before
    // Modal returns, the dialog is hidden and destroyed: its destroy procedure runs and the handles
    // of the dialog and its items become unknown. 0 when the dialog cannot be made.
    int32_t (*Modal)(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogStyle style,
                     ADMDialogInitProc initProc, void* userData, int32_t options);
    // As Modal, for a popup opened by an item's tracker procedure while the press on that item
    // is tracked; the popup starts at the screen's top-left until moved. While it runs, the host
    // goes on tracking that press: its moves and its release reach the pressed item's tracker
    // procedure, nested inside this call, with points local to that item, until the release or
    // Abort. 0 at once, logged, when no item's press is being tracked.
    int32_t (*PopupModal)(SPPluginRef plugin, const char* name, int32_t resID,
                          ADMDialogInitProc initProc, void* userData, int32_t options);
    // Runs the dialog's destroy procedure, then frees the dialog with its items, lists and
    // entries; their handles are unknown afterwards. A dialog in a modal or popup run is not
    // freed here: its run ends with 0 and destroys it as it returns.
    void (*Destroy)(ADMDialogRef dialog);

    void* (*GetUserData)(ADMDialogRef dialog);
    void (*SetUserData)(ADMDialogRef dialog, void* userData);
    // Install a procedure; NULL removes it. The draw procedure runs when the dialog is drawn.
    // The notify procedure gets the notifications addressed to the dialog. The tracker
    // procedure gets every press, move and release in the dialog before the item under the
    // pointer does; its answer is not used. The destroy procedure runs once, when the dialog is
    // destroyed, while its items still exist.
    void (*SetDrawProc)(ADMDialogRef dialog, ADMDialogDrawProc proc);
    void (*SetNotifyProc)(ADMDialogRef dialog, ADMDialogNotifyProc proc);
    void (*SetTrackProc)(ADMDialogRef dialog, ADMDialogTrackProc proc);
    void (*SetDestroyProc)(ADMDialogRef dialog, ADMDialogDestroyProc proc);
    // The dialog's own drawing and notification handling, for the procedures that replace them
    // to call; neither calls a plug-in procedure. DefaultTrack answers false.
    void (*DefaultDraw)(ADMDialogRef dialog, ADMDrawerRef drawer);
    void (*DefaultNotify)(ADMDialogRef dialog, ADMNotifierRef notifier);
    ASBoolean (*DefaultTrack)(ADMDialogRef dialog, ADMTrackerRef tracker);

    ASBoolean (*IsVisible)(ADMDialogRef dialog);
    // Shows or hides the dialog at once; IsVisible answers the new state when Show returns.
    // Showing a hidden dialog draws it.
    void (*Show)(ADMDialogRef dialog, ASBoolean show);
    // The plug-in that made the dialog.
    SPPluginRef (*GetPluginRef)(ADMDialogRef dialog);

    // The first item made with that ID (IDs may repeat); NULL when none.
    ADMItemRef (*GetItem)(ADMDialogRef dialog, int32_t itemID);
    // Makes an item of `itemType` (kADMPictureStaticType or kADMFrameType) at `bounds`, in the
    // dialog's coordinates, visible, enabled and on top of the items made before it; sets its
    // user data, then runs initProc inside this call (a non-zero answer is logged and leaves the
    // item). `options` is not used. NULL for an unknown type or an item that initProc destroyed.
    ADMItemRef (*CreateItem)(ADMDialogRef dialog, int32_t itemID, const char* itemType,
                             const ADMRect* bounds, ADMItemInitProc initProc, void* userData,
                             int32_t options);
    // Frees the item and its lists; their handles are unknown afterwards, and a press on the
    // item being tracked is tracked no more. Logged, nothing done, for an item of another
    // dialog.
    void (*DestroyItem)(ADMDialogRef dialog, ADMItemRef item);

    // Limits of the user's resizing; they do not resize the dialog now.
    void (*SetMinWidth)(ADMDialogRef dialog, int32_t width);
    void (*SetMinHeight)(ADMDialogRef dialog, int32_t height);
    void (*SetMaxWidth)(ADMDialogRef dialog, int32_t width);
    void (*SetMaxHeight)(ADMDialogRef dialog, int32_t height);
    // The user's resizing changes the height in steps of `increment` from the minimum height;
    // values below 1 count as 1.
    void (*SetVerticalIncrement)(ADMDialogRef dialog, int32_t increment);
    // *rect = {0, 0, height, width} of the dialog.
    void (*GetLocalRect)(ADMDialogRef dialog, ADMRect* rect);
    // Moves the dialog's top-left corner to (h, v) on the screen.
    void (*Move)(ADMDialogRef dialog, int32_t h, int32_t v);
    // Runs the dialog's notify procedure at once, inside this call, with a notifier of `type`
    // that names no item; nothing when the dialog has none.
    void (*SendNotify)(ADMDialogRef dialog, const char* type);
    // Makes `icon` the dialog's icon 0 or 1; the dialog keeps its own copy, so the icon may be
    // destroyed afterwards. 'PARM' for an unknown dialog or icon, or another index.
    ASErr (*SetIcon)(ADMDialogRef dialog, int32_t index, ADMIconRef icon);
    // The dialog's cursor: the plug-in and ID last set (the dialog's plug-in and 0 at first),
    // kept until set again, across tracker calls too. It is only recorded: the pointer's shape
    // is set with ADMBasicSuite.SetCurrentCursor.
    void (*GetCursorID)(ADMDialogRef dialog, SPPluginRef* plugin, int32_t* cursorID);
    void (*SetCursorID)(ADMDialogRef dialog, SPPluginRef plugin, int32_t cursorID);
    // Ends the modal or popup run of `dialog`, which then answers itemID; `cancelling` tells a
    // cancel from a confirmation. It takes effect once the procedure running now returns: the
    // dialog and its items stay usable until then, and the user's further actions in it are not
    // played. Logged, nothing done, for a floating dialog.
    void (*EndModal)(ADMDialogRef dialog, int32_t itemID, ASBoolean cancelling);
    // Whether the dialog takes the keyboard focus when shown; recorded.
    void (*SetWantsFocus)(ADMDialogRef dialog, ASBoolean wantsFocus);
} ADMDialogSuite;

// Items of a dialog: those of its resource (buttons, picture buttons, picture and text statics,
// text and integer fields, list boxes, popup lists, hierarchy lists, frames), the panel menu item
// of a floating dialog, and those made by ADMDialogSuite.CreateItem.
typedef struct ADMItemSuite {
    int32_t (*GetID)(ADMItemRef item);
    ADMDialogRef (*GetDialog)(ADMItemRef item);
    void* (*GetUserData)(ADMItemRef item);
    void (*SetUserData)(ADMItemRef item, void* userData);
    // Installs the procedure called instead of the default notify (NULL restores the default).
    void (*SetNotifyProc)(ADMItemRef item, ADMItemNotifyProc proc);
    // Installs the procedure called instead of the default tracking for the press on the item,
    // every following move and the release (NULL restores the default).
    void (*SetTrackProc)(ADMItemRef item, ADMItemTrackProc proc);
    // The item's own handling of a notification: a button of a dialog in a modal or popup run
    // ends the run with its ID for kADMUserChangedNotifier (EndModal, not cancelling). Nothing
    // for other items or types.
    void (*DefaultNotify)(ADMItemRef item, ADMNotifierRef notifier);
    // The item's own tracking, for the tracker call it is given. A button, a picture button or a
    // clickable static answers true for the press, whether the pointer is inside the item for a
    // move, and whether it is inside and the item enabled for the release. A list box selects
    // on the press (kADMShiftKeyModifier extends the selection, kADMModKeyModifier toggles an
    // entry, where the list allows several), sends kADMUserChangedNotifier to the item inside
    // this call when the selection changed, and answers true for a press on an entry. Other
    // items answer false.
    ASBoolean (*DefaultTrack)(ADMItemRef item, ADMTrackerRef tracker);
    // Runs the item's notify procedure at once, inside this call, with a notifier of `type`
    // naming the item; without one, the default notify.
    void (*SendNotify)(ADMItemRef item, const char* type);

    // Pictures by number among the bundle's pictures, 0 for none; a number the bundle does not
    // have is logged and kept. `name` is not used; GetPictureID answers NULL in *name when asked.
    void (*SetPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    void (*GetPictureID)(ADMItemRef item, int32_t* pictureID, const char** name);
    // The pictures shown while the item is selected and while it is disabled.
    void (*SetSelectedPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    void (*SetDisabledPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    // The item's on or off state.
    void (*SetBooleanValue)(ADMItemRef item, ASBoolean value);

    // The tool tip (UTF-8 or UTF-16), copied.
    void (*SetTipString)(ADMItemRef item, const char* tip);
    void (*SetTipStringW)(ADMItemRef item, const ASUnicode* tip);
    // Sets the item's text (copied). An integer field takes the number the text begins with
    // (blanks and a sign allowed, what follows the digits dropped), limited as SetIntValue does;
    // a text without digits leaves it as it was. No notification.
    void (*SetTextW)(ADMItemRef item, const ASUnicode* text);
    // The text's length in UTF-16 units, without a terminator.
    int32_t (*GetTextLengthW)(ADMItemRef item);
    // Reads the text into `text` (maxLength + 1 units, see above).
    void (*GetTextW)(ADMItemRef item, ASUnicode* text, int32_t maxLength);

    // Bounds in the dialog's coordinates. Setting bounds that change a hierarchy list item's size
    // invalidates its list.
    void (*GetBoundsRect)(ADMItemRef item, ADMRect* rect);
    void (*SetBoundsRect)(ADMItemRef item, const ADMRect* rect);
    // *rect = {0, 0, height, width}, the item's own coordinates.
    void (*GetLocalRect)(ADMItemRef item, ADMRect* rect);
    // Moves the top-left corner to (h, v) in the dialog, keeping the size.
    void (*Move)(ADMItemRef item, int32_t h, int32_t v);
    // Turn a point or rectangle in the item's coordinates into screen coordinates, in place.
    void (*LocalToScreenPoint)(ADMItemRef item, ADMPoint* point);
    void (*LocalToScreenRect)(ADMItemRef item, ADMRect* rect);

    // Hidden items are not drawn and take no presses; disabled items take no presses. Both take
    // effect at once.
    ASBoolean (*IsVisible)(ADMItemRef item);
    void (*Show)(ADMItemRef item, ASBoolean show);
    ASBoolean (*IsEnabled)(ADMItemRef item);
    void (*Enable)(ADMItemRef item, ASBoolean enable);
    // Mark the whole item, or `rect` in the item's own coordinates, for redrawing at the next
    // Update.
    void (*Invalidate)(ADMItemRef item);
    void (*InvalidateRect)(ADMItemRef item, const ADMRect* rect);
    // Redraws at once, inside this call, what was invalidated in the item; for a hierarchy list
    // item whose list is invalidated, that includes drawing the list (see Drawing).
    void (*Update)(ADMItemRef item);
    // Recorded; what a style means is the host's.
    void (*SetItemStyle)(ADMItemRef item, int32_t style);

    // The plain list of a list box, a popup list or the panel menu item; NULL for other items.
    ADMListRef (*GetList)(ADMItemRef item);
    // The top-level list of a hierarchy list item; NULL for other items.
    ADMHierarchyListRef (*GetHierarchyList)(ADMItemRef item);

    // Integer fields. The value is kept within [min, max] (each change of a limit applies it)
    // and shown as the item's text with `digits` places after the point (values below 0 count
    // as 0). No notification.
    void (*SetPrecision)(ADMItemRef item, int32_t digits);
    void (*SetMinIntValue)(ADMItemRef item, int32_t value);
    void (*SetMaxIntValue)(ADMItemRef item, int32_t value);
    void (*SetIntValue)(ADMItemRef item, int32_t value);
    int32_t (*GetIntValue)(ADMItemRef item);
} ADMItemSuite;

// Plain lists: those of list boxes, popup lists and the panel menu. Their entries live as long
// as the list; the host draws them itself.
typedef struct ADMListSuite {
    // Replaces the entries with those of the bundle's menu resource `menuID`, each with its ID
    // and text; separators are disabled entries. `plugin` owns the resource; `name` is not used.
    // Logged, the list unchanged, for an unknown menu.
    void (*SetMenuID)(ADMListRef list, SPPluginRef plugin, int32_t menuID, const char* name);
    // The entry the user chose last (for the panel menu: the one being chosen while the item's
    // notify procedure runs); NULL before any.
    ADMEntryRef (*GetActiveEntry)(ADMListRef list);
    int32_t (*NumberOfEntries)(ADMListRef list);
    // The entry at `index`; NULL (logged) outside 0 .. count - 1.
    ADMEntryRef (*IndexEntry)(ADMListRef list, int32_t index);
    // The height of each row, which maps a press to its entry; values below 1 count as 1.
    void (*SetEntryHeight)(ADMListRef list, int32_t height);
    void (*SetEntryTextRect)(ADMListRef list, const ADMRect* rect);
    // Inserts a new entry at `index`, -1 appending; later entries move down one. It has ID 0 and
    // empty text, and is enabled and not selected. NULL (logged) outside -1 .. count.
    ADMEntryRef (*InsertEntry)(ADMListRef list, int32_t index);
    int32_t (*NumberOfSelectedEntries)(ADMListRef list);
    // The selected entries in list order; NULL (logged) outside 0 .. count - 1.
    ADMEntryRef (*IndexSelectedEntry)(ADMListRef list, int32_t selectionIndex);
} ADMListSuite;

typedef struct ADMEntrySuite {
    int32_t (*GetID)(ADMEntryRef entry);
    void (*SetID)(ADMEntryRef entry, int32_t entryID);
    // The user can neither choose nor select a disabled entry.
    void (*Enable)(ADMEntryRef entry, ASBoolean enable);
    ASBoolean (*IsEnabled)(ADMEntryRef entry);
    // Sets the text (copied); a popup list shows its selected entry's text as its own.
    void (*SetTextW)(ADMEntryRef entry, const ASUnicode* text);
    void (*GetTextW)(ADMEntryRef entry, ASUnicode* text, int32_t maxLength);
    // Selects or deselects the entry, without a notification. Selecting deselects the others of
    // a list that allows one selected entry, and gives a popup list the entry's text.
    void (*Select)(ADMEntryRef entry, ASBoolean select);
    ASBoolean (*IsSelected)(ADMEntryRef entry);
    void (*SetUserData)(ADMEntryRef entry, void* userData);
    void* (*GetUserData)(ADMEntryRef entry);
} ADMEntrySuite;

// A hierarchy list item's top-level list and the child lists of its entries. Each list has its
// own entry procedures, height, width and text rectangle. A child list takes its parent list's
// height, width and text rectangle when it is made, and no entry procedures: its rows get the
// default drawing until a draw procedure is installed on it. (Some hosts hand the parent's
// procedures down too; a plug-in that installs its own on each child list it makes is drawn
// alike by both.) Presses on child entries always get the default tracking.
typedef struct ADMHierarchyListSuite {
    // The procedure that draws each entry of this list when the list is drawn (see Drawing),
    // with a drawer whose rectangle is the entry's row in the dialog's coordinates.
    void (*SetEntryDrawProc)(ADMHierarchyListRef list, ADMListEntryDrawProc proc);
    // The procedure called instead of the default tracking for a press on a top-level entry,
    // every following move and the release, with points relative to the entry's row. On a
    // child list it is recorded and never called.
    void (*SetEntryTrackProc)(ADMHierarchyListRef list, ADMListEntryTrackProc proc);
    // Recorded; what the flags mean is the host's.
    void (*SetFlags)(ADMHierarchyListRef list, int32_t flags);
    // The height of this list's rows; values below 1 count as 1. A change invalidates the list.
    void (*SetEntryHeight)(ADMHierarchyListRef list, int32_t height);
    // The width of this list's rows. 0 (values below count as 0) takes the top-level list's
    // width, or the list item's when that is 0 too.
    void (*SetEntryWidth)(ADMHierarchyListRef list, int32_t width);
    void (*SetEntryTextRect)(ADMHierarchyListRef list, const ADMRect* rect);

    // This level only.
    int32_t (*NumberOfEntries)(ADMHierarchyListRef list);
    // The entry at `index`; NULL (logged) outside 0 .. count - 1.
    ADMListEntryRef (*IndexEntry)(ADMHierarchyListRef list, int32_t index);
    // The selected entries of this level, or of this level and every level below, in the
    // order the rows would show them; NULL (logged) outside 0 .. count - 1.
    int32_t (*NumberOfSelectedEntries)(ADMHierarchyListRef list);
    ADMListEntryRef (*IndexSelectedEntry)(ADMHierarchyListRef list, int32_t selectionIndex);
    int32_t (*NumberOfSelectedEntriesInHierarchy)(ADMHierarchyListRef list);
    ADMListEntryRef (*IndexSelectedEntryInHierarchy)(ADMHierarchyListRef list,
                                                     int32_t selectionIndex);

    // Inserts a new entry at `index`, -1 appending; later entries move down one. It has ID 0,
    // empty text, no user data and no child list, and is neither selected nor expanded. NULL
    // (logged) outside -1 .. count. Invalidates the list.
    ADMListEntryRef (*InsertEntry)(ADMHierarchyListRef list, int32_t index);
    // Destroys the entry with its child list and everything below; their handles are unknown
    // afterwards. Invalidates the list.
    void (*RemoveEntry)(ADMHierarchyListRef list, int32_t index);
    // Takes the entry out without destroying it: its handle stays valid, and its user data,
    // child list and expansion stay with it; while it is out, GetList answers NULL and GetIndex
    // -1. The host keeps it until InsertGivenEntry puts it back or the list item is destroyed.
    // NULL (logged) outside 0 .. count - 1. Invalidates the list.
    ADMListEntryRef (*UnlinkEntry)(ADMHierarchyListRef list, int32_t index);
    // Puts an entry taken out by UnlinkEntry into `list` at `index` (-1 appending); later
    // entries move down one. Logged, nothing done (the entry stays out), for an index outside
    // -1 .. count, an entry that is in a list, was not taken out, or would come to hold itself.
    // Invalidates the list.
    void (*InsertGivenEntry)(ADMHierarchyListRef list, ADMListEntryRef entry, int32_t index);
    // Exchanges the entries at two indexes of this level. Invalidates the list.
    void (*SwapEntries)(ADMHierarchyListRef list, int32_t first, int32_t second);
    // Deselects the entries of this level and every level below, without a notification.
    void (*DeselectAll)(ADMHierarchyListRef list);
    // The first entry of this level whose text equals `text`; NULL when none. Child lists are
    // not searched.
    ADMListEntryRef (*FindEntryW)(ADMHierarchyListRef list, const ASUnicode* text);
    // The hierarchy list item the list belongs to.
    ADMItemRef (*GetItem)(ADMHierarchyListRef list);
    // The entry whose child list this is; NULL for the top level.
    ADMListEntryRef (*GetParentEntry)(ADMHierarchyListRef list);
} ADMHierarchyListSuite;

typedef struct ADMListEntrySuite {
    int32_t (*GetID)(ADMListEntryRef entry);
    void (*SetID)(ADMListEntryRef entry, int32_t entryID);
    void* (*GetUserData)(ADMListEntryRef entry);
    void (*SetUserData)(ADMListEntryRef entry, void* userData);
    // The entry's child list, NULL when it has none.
    ADMHierarchyListRef (*GetChildList)(ADMListEntryRef entry);
    // Makes the entry's child list, with the sizes its own list has now and no entry
    // procedures (see ADMHierarchyListSuite), or answers the one it has.
    ADMHierarchyListRef (*CreateChildList)(ADMListEntryRef entry);
    // Destroys the child list with everything below; their handles are unknown afterwards.
    // Invalidates the list when the entry was expanded over child entries.
    void (*DeleteChildList)(ADMListEntryRef entry);
    void (*GetTextW)(ADMListEntryRef entry, ASUnicode* text, int32_t maxLength);
    // Sets the text (copied).
    void (*SetTextW)(ADMListEntryRef entry, const ASUnicode* text);
    // The entry's row relative to the list's visible area: the top is negative above it and
    // beyond the visible height below it. An entry under a collapsed parent answers the row of
    // its nearest shown ancestor; one taken out answers {0, 0, 0, 0}.
    void (*GetBoundsRect)(ADMListEntryRef entry, ADMRect* rect);
    // The entry's own extent, {0, 0, row height, row width}: top, left and right from
    // GetLocalRect, the bottom from GetExpandedLocalRect, which covers the entry's own row only,
    // never its children's.
    void (*GetLocalRect)(ADMListEntryRef entry, ADMRect* rect);
    void (*GetExpandedLocalRect)(ADMListEntryRef entry, ADMRect* rect);
    ASBoolean (*IsSelected)(ADMListEntryRef entry);
    // Selects or deselects the entry, without a notification; selecting deselects every other
    // entry of a list item that allows one selected entry.
    void (*Select)(ADMListEntryRef entry, ASBoolean select);
    ASBoolean (*IsExpanded)(ADMListEntryRef entry);
    // Expands or collapses the entry: while it is expanded, the rows of its child list show
    // below its own. A change invalidates the list; no notification.
    void (*Expand)(ADMListEntryRef entry, ASBoolean expand);
    // 1 when the entry's row is shown and lies wholly inside the visible area.
    ASBoolean (*IsInBounds)(ADMListEntryRef entry);
    // Scrolls the list by the fewest whole rows that bring the entry's row inside the visible
    // area; nothing for an entry under a collapsed parent. Scrolling invalidates the list.
    void (*MakeInBounds)(ADMListEntryRef entry);
    // The entry's index in its list; -1 while it is taken out.
    int32_t (*GetIndex)(ADMListEntryRef entry);
    // The list holding the entry; NULL while it is taken out.
    ADMHierarchyListRef (*GetList)(ADMListEntryRef entry);
    // The hierarchy list item the entry belongs to.
    ADMItemRef (*GetItem)(ADMListEntryRef entry);
    // The host's own drawing of the entry.
    void (*DefaultDraw)(ADMListEntryRef entry, ADMDrawerRef drawer);
    // The host's selection and expansion handling, for the tracker call it is given. A press on
    // the expansion triangle of an entry with a child list (the 16 points after the entry's
    // indent of 16 points per level) toggles its expansion. Any other press selects: a plain
    // press only this entry; with kADMShiftKeyModifier the rows from the last entry pressed
    // plainly or toggled to this one; with kADMModKeyModifier it toggles this entry. A list item
    // that allows one selected entry takes both as plain. A plain press on one of several
    // selected entries keeps them, and the release selects only this entry if the pointer stayed
    // on its row, so that the press may start a drag of them all. Each change sends
    // kADMUserChangedNotifier to the list item inside this call. Answers true for the press and
    // for a release that settles the selection, else false.
    ASBoolean (*DefaultTrack)(ADMListEntryRef entry, ADMTrackerRef tracker);
} ADMListEntrySuite;

typedef struct ADMNotifierSuite {
    // 1 when the notification's type equals `type`.
    ASBoolean (*IsNotifierType)(ADMNotifierRef notifier, const char* type);
    // The item the notification concerns; NULL for one addressed to the dialog.
    ADMItemRef (*GetItem)(ADMNotifierRef notifier);
} ADMNotifierSuite;

typedef struct ADMTrackerSuite {
    // kADMButtonDownAction, kADMMouseMovedDownAction or kADMButtonUpAction.
    int32_t (*GetAction)(ADMTrackerRef tracker);
    // The pointer relative to the tracked item's top-left, or the tracked entry's row; it may lie
    // outside them. A dialog's tracker gets the dialog's coordinates.
    void (*GetPoint)(ADMTrackerRef tracker, ADMPoint* point);
    // 1 when any of the modifier bits in `modifier` is held.
    ASBoolean (*TestModifier)(ADMTrackerRef tracker, int32_t modifier);
    // Ends the tracking of the press: no further move or release reaches the tracked procedure,
    // the release notifies nothing, and a popup run inside the press gets no more events.
    void (*Abort)(ADMTrackerRef tracker);
} ADMTrackerSuite;

typedef struct ADMIconSuite {
    // An icon made from the bundle's icon resource `iconID`, alive until Destroy or the host's
    // end; `name` and `options` are not used. NULL (logged) when there is no such icon.
    ADMIconRef (*GetFromResource)(SPPluginRef plugin, const char* name, int32_t iconID,
                                  int32_t options);
    void (*Destroy)(ADMIconRef icon);
} ADMIconSuite;

typedef struct ADMDrawerSuite {
    // The dialog being drawn.
    ADMDialogRef (*GetDialog)(ADMDrawerRef drawer);
    // What is drawn, in the dialog's coordinates: the whole dialog for a dialog's draw
    // procedure, the entry's row for an entry draw procedure.
    void (*GetBoundsRect)(ADMDrawerRef drawer, ADMRect* rect);
} ADMDrawerSuite;

#ifdef __cplusplus
}
#endif
