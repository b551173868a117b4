// Host application suites: notifiers, menus, folders, preferences, undo, the folder chooser,
// text encoding and paths. Every operation here may be called from any plug-in call and answers
// 'PARM' for a NULL argument that it needs.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AINotifierSuite {
    // Registers `plugin` for the notifier `type` (a notifier type of Messages.h) under the owner
    // name `name`; both texts are copied. *notifier is a new handle, distinct for every
    // registration. From then on every notification of that type reaches the plug-in as an
    // "AI Notifier" / "AI Notify" message carrying this handle, until the plug-in is unloaded;
    // Messages.h says when each type is sent. A plug-in registered twice for a type is told
    // twice. 'PARM' for an unknown plug-in.
    ASErr (*AddNotifier)(SPPluginRef plugin, const char* name, const char* type,
                         AINotifierHandle* notifier);
} AINotifierSuite;

typedef struct AIPlatformAddMenuItemDataUS {
    const char* groupName;     // the menu group the item joins, e.g. "Tool Palettes"
    const ASUnicode* itemText; // the item's text
} AIPlatformAddMenuItemDataUS;

// The host's menus hold groups of items; an item may open a group as its submenu. The host's own
// groups exist from the start, among them "About" (the application menu's About items) and
// "Tool Palettes" (the Window menu's palettes). Groups and items live for the run.
typedef struct AIMenuSuite {
    // Adds an item with the text data->itemText to the group data->groupName, under the key
    // `inKey`; texts are copied and `options` kept as given. *item is its new handle: choosing
    // the item sends the plug-in "AI Menu" / "AI Go" with it. 'PARM' for an unknown plug-in or a
    // group the host does not have.
    ASErr (*AddMenuItemZString)(SPPluginRef plugin, const char* inKey,
                                const AIPlatformAddMenuItemDataUS* data, int32_t options,
                                AIMenuItemHandle* item);
    // Makes a new group `name` (copied) and opens it as the submenu of `parentItem`; *group is
    // its handle. `options` is not used. 'PARM' for an unknown item, a name any group has
    // already, or an item that opens a submenu already.
    ASErr (*AddMenuGroupAsSubMenu)(const char* name, int32_t options, AIMenuItemHandle parentItem,
                                   AIMenuGroup* group);
    // *count = the number of groups, the host's and the plug-ins'.
    ASErr (*CountMenuGroups)(int32_t* count);
    // The group at `index`, 0 .. count - 1, in the order the groups were made. 'PARM' outside
    // that range.
    ASErr (*GetNthMenuGroup)(int32_t index, AIMenuGroup* group);
    // *name = the group's name; host-owned, valid for the run. 'PARM' for an unknown group.
    ASErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);
    // Shows (non-zero) or removes (0) the item's check mark. 'PARM' for an unknown item.
    ASErr (*CheckItem)(AIMenuItemHandle item, ASBoolean checked);
} AIMenuSuite;

enum { kAIPreferenceFolderType = 4 };

typedef struct AIFoldersSuite {
    // *path = the folder of `type`; `flags` is not used. kAIPreferenceFolderType is the host's
    // settings folder, "Adobe Illustrator <version> Settings", which holds the host's
    // "Print Presets" file; the path is absolute and ends with "/". Host-owned, valid until the
    // next FindFolder. 'PARM' for any other type.
    ASErr (*FindFolder)(int32_t type, int32_t flags, const char** path);
} AIFoldersSuite;

// Preferences are kept by section (`prefix`) and key (`suffix`). A value written is in the
// host's preferences file when the call returns, so it outlives the run; it replaces any value
// of that section and key, of either kind. A read of a preference
// that is absent, or that holds a value of the other kind, answers 0 and leaves *value as it
// was. A write answers 'CANT' when the file cannot be written; the value then holds for the
// run only.
typedef struct AIPreferenceSuite {
    // *value = the text; host-owned, valid until the next GetUnicodeStringPreference.
    ASErr (*GetUnicodeStringPreference)(const char* prefix, const char* suffix,
                                        const ASUnicode** value);
    // Stores a copy of `value`.
    ASErr (*PutUnicodeStringPreference)(const char* prefix, const char* suffix,
                                        const ASUnicode* value);
    ASErr (*GetIntegerPreference)(const char* prefix, const char* suffix, int32_t* value);
    ASErr (*PutIntegerPreference)(const char* prefix, const char* suffix, int32_t value);
} AIPreferenceSuite;

typedef struct AIUndoSuite {
    // Made after every change of the plug-in's data; the host records the kind and always
    // answers 0.
    ASErr (*SetKind)(int32_t kind);
} AIUndoSuite;

typedef struct AIUserSuite {
    // Asks the user for a folder; `prompt` is shown, `flag` and `startFolder` (which may be
    // empty) are not used. The host's modal chooser runs inside this call, and no plug-in
    // procedure is called while it does. 0 with *chosen = the folder's path, possibly empty
    // text; host-owned, valid until the next GetDirectoryDialog. 'STOP' when the user cancels;
    // another code when the chooser fails.
    ASErr (*GetDirectoryDialog)(const ASUnicode* prompt, ASBoolean flag, const char* startFolder,
                                const char** chosen);
} AIUserSuite;

enum { kAIPlatformCharacterEncoding = 0, kAIRomanCharacterEncoding = 1 };

typedef struct AIUnicodeStringSuite {
    // Decodes the `byteCount` bytes at `text` (no terminator needed; a 0 byte is decoded too) in
    // `encoding`: kAIPlatformCharacterEncoding is UTF-8 here, each invalid byte becoming
    // U+FFFD; kAIRomanCharacterEncoding is ISO 8859-1. *units = the UTF-16 text, 0-terminated,
    // and *count its length in units without the terminator; host-owned, valid until the next
    // ConvertFromEncoding. `text` may be NULL when byteCount is 0. 'PARM' for another encoding
    // or a negative byteCount.
    ASErr (*ConvertFromEncoding)(const char* text, int32_t byteCount, int32_t encoding,
                                 const ASUnicode** units, int32_t* count);
} AIUnicodeStringSuite;

typedef struct AIFilePathSuite {
    // *exists = 1 when a file or folder is at `path`, else 0. Symbolic links (this system's
    // aliases) are followed when `resolveLinks` is non-zero; otherwise a link counts as there,
    // even when what it names is not.
    ASErr (*Exists)(const char* path, ASBoolean resolveLinks, ASBoolean* exists);
} AIFilePathSuite;

#ifdef __cplusplus
}
#endif
