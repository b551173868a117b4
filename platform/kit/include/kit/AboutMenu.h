// The About-menu routine shared by the maker's plug-ins: each adds its item to one submenu of
// the host's "About" group, named by a group that the first plug-in creates.
#pragma once

#include "kit/UnicodeString.h"
#include "sdk/Messages.h"

struct SDKAboutPluginsHelper {
    // Looks for the menu group `groupName`; when there is none, adds the item `submenuText` to
    // the host's group "About" and makes `groupName` its submenu. Then adds `itemText` to that
    // group and hands its handle out in *item. 0, or the first failing host code (the items made
    // before it stay).
    static ASErr AddAboutPluginsMenuItem(SPInterfaceMessage* message, const char* groupName,
                                         const ai::UnicodeString& submenuText, const char* itemText,
                                         AIMenuItemHandle* item);
};
