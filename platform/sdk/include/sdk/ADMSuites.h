// The host's dialog manager (ADM). Dialogs, items, lists and entries are host-owned;
// the host calls the procedures installed here directly (not through PluginMain), on its
// one thread. Unlike the application suites, most ADM operations answer a value: a bad or
// stale handle then gets the neutral answer (NULL, 0 or false), and the host logs the
// misuse with the operation's name. Texts read into caller buffers copy at most maxLength
// UTF-16 units and always end them with a 0 unit (the buffer holds maxLength + 1 units).
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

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

/* Tracker actions and modifier bits. */
enum {
    kADMMouseMovedDownAction = 1,
    kADMButtonDownAction = 2,
    kADMButtonUpAction = -2,
    kADMMouseMovedUpAction = -1
};
enum {
    kADMShiftKeyModifier = 0x20,
    kADMMenuKeyModifier = 0x40,
    kADMModKeyModifier = 0x80,
    kADMSpaceKeyModifier = 0x100,
    kADMTabKeyModifier = 0x200,
    kADMCapsLockModifier = 0x400,
    kADMDoubleClickModifier = 0x800
};
enum { kADMPanelMenuItemID = -5 };
enum { kADMDragCursorID = -7, kADMNormalCursorID = 0 };

#define kADMUserChangedNotifier "ADM User Changed Notifier"
#define kADMIntermediateChangedNotifier "ADM Intermediate Changed Notifier"
#define kADMBoundsChangedNotifier "ADM Bounds Changed Notifier"
#define kADMPictureStaticType "ADM Picture Static Type"
#define kADMFrameType "ADM Frame Type"

typedef struct ADMBasicSuite {
    /* Alerts are recorded by the host (and shown where a person is watching). */
    void (*ErrorAlert)(const char* text);
    void (*MessageAlertW)(const ASUnicode* text);
    /* The screen's area in screen coordinates. */
    void (*GetScreenDimensions)(ADMRect* area);
    /* Sets the pointer's shape; cursorID as kADMDragCursorID or kADMNormalCursorID. */
    void (*SetCurrentCursor)(SPPluginRef plugin, int32_t cursorID);
} ADMBasicSuite;

typedef struct ADMDialogSuite {
    /* Builds a floating dialog from the bundle's dialog resource `resID`, sets its user data,
       runs initProc inside this call and returns the dialog; NULL when no dialog could be made
       (unknown resource). A non-zero initProc result still leaves the dialog (the host logs it).
       The dialog starts hidden. */
    ADMDialogRef (*Create)(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                           ADMDialogInitProc initProc, void* userData, int32_t options);
    /* Builds a modal dialog, runs initProc (a non-zero result ends the run at once with 0), then
       the modal loop; returns the ID of the item that ended it, after every procedure it called has
       returned. The dialog is destroyed before this returns. */
    int32_t (*Modal)(SPPluginRef plugin, const char* name, int32_t resID, int32_t style,
                     ADMDialogInitProc initProc, void* userData, int32_t options);
    /* As Modal, as a popup: while it runs, the host keeps tracking the item that was pressed when
       it began, calling that item's tracker for moves and the release. */
    int32_t (*PopupModal)(SPPluginRef plugin, const char* name, int32_t resID, ADMDialogInitProc initProc,
                          void* userData, int32_t options);
    /* Runs the destroy procedure, then frees the dialog and its items. */
    void (*Destroy)(ADMDialogRef dialog);

    void* (*GetUserData)(ADMDialogRef dialog);
    void (*SetUserData)(ADMDialogRef dialog, void* userData);
    void (*SetDrawProc)(ADMDialogRef dialog, ADMDialogDrawProc proc);
    void (*SetNotifyProc)(ADMDialogRef dialog, ADMDialogNotifyProc proc);
    void (*SetTrackProc)(ADMDialogRef dialog, ADMDialogTrackProc proc);
    void (*SetDestroyProc)(ADMDialogRef dialog, ADMDialogDestroyProc proc);
    void (*DefaultDraw)(ADMDialogRef dialog, ADMDrawerRef drawer);
    void (*DefaultNotify)(ADMDialogRef dialog, ADMNotifierRef notifier);
    ASBoolean (*DefaultTrack)(ADMDialogRef dialog, ADMTrackerRef tracker);

    ASBoolean (*IsVisible)(ADMDialogRef dialog);
    void (*Show)(ADMDialogRef dialog, ASBoolean show);
    SPPluginRef (*GetPluginRef)(ADMDialogRef dialog);

    /* The first item with that ID (IDs may repeat), NULL when none. */
    ADMItemRef (*GetItem)(ADMDialogRef dialog, int32_t itemID);
    /* Makes an item of the type named (kADMPictureStaticType, kADMFrameType) at `bounds`; NULL
       for an unknown type. */
    ADMItemRef (*CreateItem)(ADMDialogRef dialog, int32_t itemID, const char* itemType, const ADMRect* bounds,
                             ADMItemInitProc initProc, void* userData, int32_t options);
    void (*DestroyItem)(ADMDialogRef dialog, ADMItemRef item);

    void (*SetMinWidth)(ADMDialogRef dialog, int32_t width);
    void (*SetMinHeight)(ADMDialogRef dialog, int32_t height);
    void (*SetMaxWidth)(ADMDialogRef dialog, int32_t width);
    void (*SetMaxHeight)(ADMDialogRef dialog, int32_t height);
    /* The step in which the user's resizing changes the height. */
    void (*SetVerticalIncrement)(ADMDialogRef dialog, int32_t increment);
    void (*GetLocalRect)(ADMDialogRef dialog, ADMRect* rect);
    /* Moves the dialog's top-left corner to (h, v) on the screen. */
    void (*Move)(ADMDialogRef dialog, int32_t h, int32_t v);
    /* Runs the dialog's notify procedure at once with a notifier of `type` that names no item. */
    void (*SendNotify)(ADMDialogRef dialog, const char* type);
    /* Icon 0 or 1 of the window. 'PARM' for another index or a bad icon. */
    ASErr (*SetIcon)(ADMDialogRef dialog, int32_t index, ADMIconRef icon);
    /* The dialog's cursor, persisting between tracker calls until set again. */
    void (*GetCursorID)(ADMDialogRef dialog, SPPluginRef* plugin, int32_t* cursorID);
    void (*SetCursorID)(ADMDialogRef dialog, SPPluginRef plugin, int32_t cursorID);
    /* Ends a modal or popup run with `itemID` once the procedure running now returns. */
    void (*EndModal)(ADMDialogRef dialog, int32_t itemID, ASBoolean cancelling);
    /* Whether the dialog takes the keyboard focus when shown. */
    void (*SetWantsFocus)(ADMDialogRef dialog, ASBoolean wantsFocus);
} ADMDialogSuite;

typedef struct ADMItemSuite {
    int32_t (*GetID)(ADMItemRef item);
    ADMDialogRef (*GetDialog)(ADMItemRef item);
    void* (*GetUserData)(ADMItemRef item);
    void (*SetUserData)(ADMItemRef item, void* userData);
    void (*SetNotifyProc)(ADMItemRef item, ADMItemNotifyProc proc);
    void (*SetTrackProc)(ADMItemRef item, ADMItemTrackProc proc);
    /* The item's own handling: a button closing a modal run, a list's selection... */
    void (*DefaultNotify)(ADMItemRef item, ADMNotifierRef notifier);
    ASBoolean (*DefaultTrack)(ADMItemRef item, ADMTrackerRef tracker);
    /* Runs the item's notify procedure at once with a notifier of `type` naming the item. */
    void (*SendNotify)(ADMItemRef item, const char* type);

    /* Pictures by resource number; `name` is unused and must be NULL. */
    void (*SetPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    void (*GetPictureID)(ADMItemRef item, int32_t* pictureID, const char** name);
    void (*SetSelectedPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    void (*SetDisabledPictureID)(ADMItemRef item, int32_t pictureID, const char* name);
    void (*SetBooleanValue)(ADMItemRef item, ASBoolean value);
    ASBoolean (*GetBooleanValue)(ADMItemRef item);

    void (*SetTipString)(ADMItemRef item, const char* tip);
    void (*SetTipStringW)(ADMItemRef item, const ASUnicode* tip);
    void (*SetTextW)(ADMItemRef item, const ASUnicode* text);
    int32_t (*GetTextLengthW)(ADMItemRef item);
    void (*GetTextW)(ADMItemRef item, ASUnicode* text, int32_t maxLength);

    /* Bounds in the dialog's coordinates; the local rectangle in the item's own (origin 0). */
    void (*GetBoundsRect)(ADMItemRef item, ADMRect* rect);
    void (*SetBoundsRect)(ADMItemRef item, const ADMRect* rect);
    void (*GetLocalRect)(ADMItemRef item, ADMRect* rect);
    /* Moves the top-left corner to (h, v) in the dialog, keeping the size. */
    void (*Move)(ADMItemRef item, int32_t h, int32_t v);
    void (*LocalToScreenPoint)(ADMItemRef item, ADMPoint* point);
    void (*LocalToScreenRect)(ADMItemRef item, ADMRect* rect);

    ASBoolean (*IsVisible)(ADMItemRef item);
    void (*Show)(ADMItemRef item, ASBoolean show);
    ASBoolean (*IsEnabled)(ADMItemRef item);
    void (*Enable)(ADMItemRef item, ASBoolean enable);
    void (*Invalidate)(ADMItemRef item);
    void (*InvalidateRect)(ADMItemRef item, const ADMRect* rect);
    /* Redraws what was invalidated, at once. */
    void (*Update)(ADMItemRef item);
    void (*SetItemStyle)(ADMItemRef item, int32_t style);

    /* The plain list of a list or popup item (and of the panel menu item), NULL for others. */
    ADMListRef (*GetList)(ADMItemRef item);
    ADMHierarchyListRef (*GetHierarchyList)(ADMItemRef item);

    void (*SetPrecision)(ADMItemRef item, int32_t digits);
    void (*SetMinIntValue)(ADMItemRef item, int32_t value);
    void (*SetMaxIntValue)(ADMItemRef item, int32_t value);
    void (*SetIntValue)(ADMItemRef item, int32_t value);
    int32_t (*GetIntValue)(ADMItemRef item);
} ADMItemSuite;

typedef struct ADMListSuite {
    /* Fills the list from the bundle's menu resource `menuID` (entries with their IDs). */
    void (*SetMenuID)(ADMListRef list, SPPluginRef plugin, int32_t menuID, const char* name);
    /* The entry the user picked last, NULL when none. */
    ADMEntryRef (*GetActiveEntry)(ADMListRef list);
    int32_t (*NumberOfEntries)(ADMListRef list);
    ADMEntryRef (*IndexEntry)(ADMListRef list, int32_t index);
    void (*SetEntryHeight)(ADMListRef list, int32_t height);
    void (*SetEntryTextRect)(ADMListRef list, const ADMRect* rect);
    /* index -1 appends. */
    ADMEntryRef (*InsertEntry)(ADMListRef list, int32_t index);
    int32_t (*NumberOfSelectedEntries)(ADMListRef list);
    /* Selected entries in list order. */
    ADMEntryRef (*IndexSelectedEntry)(ADMListRef list, int32_t selectionIndex);
} ADMListSuite;

typedef struct ADMEntrySuite {
    int32_t (*GetID)(ADMEntryRef entry);
    void (*SetID)(ADMEntryRef entry, int32_t entryID);
    void (*Enable)(ADMEntryRef entry, ASBoolean enable);
    ASBoolean (*IsEnabled)(ADMEntryRef entry);
    void (*SetTextW)(ADMEntryRef entry, const ASUnicode* text);
    void (*GetTextW)(ADMEntryRef entry, ASUnicode* text, int32_t maxLength);
    void (*Select)(ADMEntryRef entry, ASBoolean select);
    ASBoolean (*IsSelected)(ADMEntryRef entry);
    void (*SetUserData)(ADMEntryRef entry, void* userData);
    void* (*GetUserData)(ADMEntryRef entry);
} ADMEntrySuite;

typedef struct ADMHierarchyListSuite {
    /* The entry procedures are inherited by child lists created later. */
    void (*SetEntryDrawProc)(ADMHierarchyListRef list, ADMListEntryDrawProc proc);
    void (*SetEntryTrackProc)(ADMHierarchyListRef list, ADMListEntryTrackProc proc);
    void (*SetFlags)(ADMHierarchyListRef list, int32_t flags);
    void (*SetEntryHeight)(ADMHierarchyListRef list, int32_t height);
    int32_t (*GetEntryHeight)(ADMHierarchyListRef list);
    void (*SetEntryWidth)(ADMHierarchyListRef list, int32_t width);
    void (*SetEntryTextRect)(ADMHierarchyListRef list, const ADMRect* rect);

    /* This level only. */
    int32_t (*NumberOfEntries)(ADMHierarchyListRef list);
    ADMListEntryRef (*IndexEntry)(ADMHierarchyListRef list, int32_t index);
    /* Selected entries of this level / of this level and every level below, in list order. */
    int32_t (*NumberOfSelectedEntries)(ADMHierarchyListRef list);
    ADMListEntryRef (*IndexSelectedEntry)(ADMHierarchyListRef list, int32_t selectionIndex);
    int32_t (*NumberOfSelectedEntriesInHierarchy)(ADMHierarchyListRef list);
    ADMListEntryRef (*IndexSelectedEntryInHierarchy)(ADMHierarchyListRef list, int32_t selectionIndex);

    /* index -1 appends; returns the new entry. */
    ADMListEntryRef (*InsertEntry)(ADMHierarchyListRef list, int32_t index);
    /* Destroys the entry and its child list. */
    void (*RemoveEntry)(ADMHierarchyListRef list, int32_t index);
    /* Takes the entry out without destroying it: its user data, child list and expansion stay. */
    ADMListEntryRef (*UnlinkEntry)(ADMHierarchyListRef list, int32_t index);
    /* Puts an unlinked entry back at `index` (-1 appends); later entries move down one. */
    void (*InsertGivenEntry)(ADMHierarchyListRef list, ADMListEntryRef entry, int32_t index);
    void (*SwapEntries)(ADMHierarchyListRef list, int32_t first, int32_t second);
    void (*DeselectAll)(ADMHierarchyListRef list);
    /* The first entry of this level whose text equals `text`, NULL when none. */
    ADMListEntryRef (*FindEntryW)(ADMHierarchyListRef list, const ASUnicode* text);
    ADMItemRef (*GetItem)(ADMHierarchyListRef list);
    /* The entry whose child list this is, NULL for the top level. */
    ADMListEntryRef (*GetParentEntry)(ADMHierarchyListRef list);
} ADMHierarchyListSuite;

typedef struct ADMListEntrySuite {
    int32_t (*GetID)(ADMListEntryRef entry);
    void (*SetID)(ADMListEntryRef entry, int32_t entryID);
    void* (*GetUserData)(ADMListEntryRef entry);
    void (*SetUserData)(ADMListEntryRef entry, void* userData);
    ADMHierarchyListRef (*GetChildList)(ADMListEntryRef entry);
    /* Makes the entry's child list (or answers the existing one). */
    ADMHierarchyListRef (*CreateChildList)(ADMListEntryRef entry);
    void (*DeleteChildList)(ADMListEntryRef entry);
    void (*GetTextW)(ADMListEntryRef entry, ASUnicode* text, int32_t maxLength);
    void (*SetTextW)(ADMListEntryRef entry, const ASUnicode* text);
    /* Relative to the list's visible area: the top is negative above it. */
    void (*GetBoundsRect)(ADMListEntryRef entry, ADMRect* rect);
    /* The entry's own extent (origin 0): top, left and right from GetLocalRect, the bottom from
       GetExpandedLocalRect (which covers the entry only, never its children). */
    void (*GetLocalRect)(ADMListEntryRef entry, ADMRect* rect);
    void (*GetExpandedLocalRect)(ADMListEntryRef entry, ADMRect* rect);
    ASBoolean (*IsSelected)(ADMListEntryRef entry);
    void (*Select)(ADMListEntryRef entry, ASBoolean select);
    ASBoolean (*IsExpanded)(ADMListEntryRef entry);
    void (*Expand)(ADMListEntryRef entry, ASBoolean expand);
    /* Whether the entry lies wholly inside the visible area; scroll it there. */
    ASBoolean (*IsInBounds)(ADMListEntryRef entry);
    void (*MakeInBounds)(ADMListEntryRef entry);
    int32_t (*GetIndex)(ADMListEntryRef entry);
    ADMHierarchyListRef (*GetList)(ADMListEntryRef entry);
    ADMItemRef (*GetItem)(ADMListEntryRef entry);
    void (*DefaultDraw)(ADMListEntryRef entry, ADMDrawerRef drawer);
    /* The host's own selection and expansion handling for a press on the entry. */
    ASBoolean (*DefaultTrack)(ADMListEntryRef entry, ADMTrackerRef tracker);
} ADMListEntrySuite;

typedef struct ADMNotifierSuite {
    ASBoolean (*IsNotifierType)(ADMNotifierRef notifier, const char* type);
    /* The item the notification concerns, NULL for one addressed to the dialog. */
    ADMItemRef (*GetItem)(ADMNotifierRef notifier);
} ADMNotifierSuite;

typedef struct ADMTrackerSuite {
    int32_t (*GetAction)(ADMTrackerRef tracker);
    /* The pointer relative to the tracked item, or to the tracked entry's top-left. */
    void (*GetPoint)(ADMTrackerRef tracker, ADMPoint* point);
    ASBoolean (*TestModifier)(ADMTrackerRef tracker, int32_t modifier);
    /* Ends the tracking: no further moves or release reach the tracked procedure. */
    void (*Abort)(ADMTrackerRef tracker);
} ADMTrackerSuite;

typedef struct ADMIconSuite {
    /* An icon from the bundle's icon resource `iconID`, NULL when there is none. */
    ADMIconRef (*GetFromResource)(SPPluginRef plugin, const char* name, int32_t iconID, int32_t options);
    void (*Destroy)(ADMIconRef icon);
} ADMIconSuite;

typedef struct ADMDrawerSuite {
    ADMDialogRef (*GetDialog)(ADMDrawerRef drawer);
    void (*GetBoundsRect)(ADMDrawerRef drawer, ADMRect* rect);
} ADMDrawerSuite;

#ifdef __cplusplus
}
#endif
