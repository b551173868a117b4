#include "kit/AboutMenu.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <cstring>

namespace {

// The host's menu group that holds every plug-in's About item.
constexpr const char* kAboutMenuGroup = "About";

// Finds the group named `name`; *found stays null when there is none.
ASErr findMenuGroup(const char* name, AIMenuGroup* found) {
    *found = nullptr;
    int32_t count = 0;
    ASErr error = sAIMenu->CountMenuGroups(&count);
    for (int32_t index = 0; error == kNoErr && index < count; ++index) {
        AIMenuGroup group = nullptr;
        const char* groupName = nullptr;
        error = sAIMenu->GetNthMenuGroup(index, &group);
        if (error == kNoErr) {
            error = sAIMenu->GetMenuGroupName(group, &groupName);
        }
        if (error == kNoErr && groupName != nullptr && std::strcmp(groupName, name) == 0) {
            *found = group;
            break;
        }
    }
    return error;
}

} // namespace

ASErr SDKAboutPluginsHelper::AddAboutPluginsMenuItem(SPInterfaceMessage* message,
                                                     const char* groupName,
                                                     const ai::UnicodeString& submenuText,
                                                     const char* itemText, AIMenuItemHandle* item) {
    if (message == nullptr || groupName == nullptr || itemText == nullptr || item == nullptr) {
        return kBadParameterErr;
    }
    if (sAIMenu == nullptr) {
        return kCantHappenErr;
    }
    const SPPluginRef plugin = message->d.self;
    AIMenuGroup group = nullptr;
    ASErr error = findMenuGroup(groupName, &group);
    if (error == kNoErr && group == nullptr) {
        // The first of the maker's plug-ins makes the shared submenu; the group's name doubles as
        // the key of the item that opens it.
        const AIPlatformAddMenuItemDataUS submenuData{kAboutMenuGroup, submenuText.as_ASUnicode()};
        AIMenuItemHandle submenuItem = nullptr;
        error = sAIMenu->AddMenuItemZString(plugin, groupName, &submenuData, 0, &submenuItem);
        if (error == kNoErr) {
            error = sAIMenu->AddMenuGroupAsSubMenu(groupName, 0, submenuItem, &group);
        }
    }
    if (error != kNoErr) {
        return error;
    }
    const ai::UnicodeString text(itemText);
    const AIPlatformAddMenuItemDataUS itemData{groupName, text.as_ASUnicode()};
    return sAIMenu->AddMenuItemZString(plugin, itemText, &itemData, 0, item);
}
