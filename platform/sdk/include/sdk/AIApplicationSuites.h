// Host application suites: notifiers, menus, preferences, folders, undo, the folder
// chooser, text encoding and paths. Texts passed in are copied by the host; texts handed
// out are host-owned and valid until the operation is called again (or as stated).
// Paths cross the boundary as UTF-8 text.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AINotifierSuite {
    /* Registers `plugin` for notifications of `type` under the owner `name`. *notifier is a new,
       distinct handle; from then on the host sends "AI Notifier"/"AI Notify" messages carrying it.
       'PARM' for an unknown plug-in or a NULL text. Tests may make the n-th registration fail. */
    ASErr (*AddNotifier)(SPPluginRef plugin, const char* name, const char* type, AINotifierHandle* notifier);
} AINotifierSuite;

typedef struct AIPlatformAddMenuItemDataUS {
    const char* groupName;    /* menu group the item joins, e.g. "Tool Palettes" */
    const ASUnicode* itemText; /* 0-terminated UTF-16 */
} AIPlatformAddMenuItemDataUS;

typedef struct AIMenuSuite {
    /* Adds an item under the unique key `inKey` to data->groupName. Choosing it sends "AI Menu"/
       "AI Go" with *item. 'PARM' for an unknown plug-in, a NULL argument or a group the host does
       not have. `options` is passed through (kept with the item). */
    ASErr (*AddMenuItemZString)(SPPluginRef plugin, const char* inKey, const AIPlatformAddMenuItemDataUS* data,
                                int32_t options, AIMenuItemHandle* item);
    /* Makes a new group `name` the submenu of `parentItem`. 'PARM' when the name is taken. */
    ASErr (*AddMenuGroupAsSubMenu)(const char* name, int32_t options, AIMenuItemHandle parentItem, AIMenuGroup* group);
    ASErr (*CountMenuGroups)(int32_t* count);
    /* Groups in the host's order, 0 .. count-1; 'PARM' outside that range. */
    ASErr (*GetNthMenuGroup)(int32_t index, AIMenuGroup* group);
    /* *name: 8-bit, host-owned, valid while the group exists. */
    ASErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);
    /* Shows or removes the item's check mark. */
    ASErr (*CheckItem)(AIMenuItemHandle item, ASBoolean checked);
} AIMenuSuite;

enum { kAIPreferenceFolderType = 4 };

typedef struct AIFoldersSuite {
    /* *path = the folder of `type` (kAIPreferenceFolderType: the host's settings folder, ending
       with "/"). 'PARM' for any other type. */
    ASErr (*FindFolder)(int32_t type, int32_t flags, const char** path);
} AIFoldersSuite;

typedef struct AIPreferenceSuite {
    /* Reads of an absent preference answer 0 and leave the out value untouched. Values persist in
       the host's preferences file across runs. *value: host-owned until the next read. */
    ASErr (*GetUnicodeStringPreference)(const char* prefix, const char* suffix, const ASUnicode** value);
    ASErr (*PutUnicodeStringPreference)(const char* prefix, const char* suffix, const ASUnicode* value);
    ASErr (*GetIntegerPreference)(const char* prefix, const char* suffix, int32_t* value);
    ASErr (*PutIntegerPreference)(const char* prefix, const char* suffix, int32_t value);
} AIPreferenceSuite;

typedef struct AIUndoSuite {
    /* Made after every change of the plug-in's data; what the host records is its own affair. */
    ASErr (*SetKind)(int32_t kind);
} AIUndoSuite;

typedef struct AIUserSuite {
    /* Asks the user for a folder, starting in `startFolder` (may be empty). 0 with *chosen set
       (possibly empty text), 'STOP' when the user cancels, another code on failure. */
    ASErr (*GetDirectoryDialog)(const ASUnicode* prompt, ASBoolean flag, const char* startFolder, const char** chosen);
} AIUserSuite;

enum { kAIPlatformCharacterEncoding = 0, kAIRomanCharacterEncoding = 1 };

typedef struct AIUnicodeStringSuite {
    /* Decodes `byteCount` bytes of `text` in `encoding` (0: the platform's, UTF-8 here; 1: Roman,
       ISO 8859-1 here). *units and *count: host-owned until the next call. 'PARM' for another
       encoding. Invalid UTF-8 decodes to U+FFFD per bad byte. */
    ASErr (*ConvertFromEncoding)(const char* text, int32_t byteCount, int32_t encoding, const ASUnicode** units,
                                 int32_t* count);
} AIUnicodeStringSuite;

typedef struct AIFilePathSuite {
    /* *exists = a file or folder is at `path`; symbolic links (this system's aliases) are followed
       when `resolveLinks` is 1. */
    ASErr (*Exists)(const char* path, ASBoolean resolveLinks, ASBoolean* exists);
} AIFilePathSuite;

#ifdef __cplusplus
}
#endif
