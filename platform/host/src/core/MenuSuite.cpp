/*
 * Exposes the host's menu model to plug-ins: adding items, creating submenu groups, listing groups
 * and checking items. Each entry checks the host, armed failures and its arguments, records misuse
 * with refuse for bad input, then hands the work to Menus and returns the handle Menus assigned.
 * The add functions repeat the checks that Menus makes itself. Bad input is therefore logged and
 * answered with an error code, and never thrown as an exception across the suite boundary.
 */
#include "core/Application.h"
#include "host/Encoding.h"
#include "host/Menus.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

// The item text arrives as zero-terminated UTF-16 units and is stored as UTF-8; options are passed
// through unchanged.
ASErr addMenuItemZString(SPPluginRef plugin, const char* inKey,
                         const AIPlatformAddMenuItemDataUS* data, int32_t options,
                         AIMenuItemHandle* item) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    constexpr const char* op = "AIMenuSuite.AddMenuItemZString";
    // Checked after the host but before the arguments, so an armed failure fires even for a call
    // that would be refused.
    if (ASErr code = kNoErr; armedToFail(op, &code)) {
        return code;
    }
    if (inKey == nullptr || data == nullptr || data->groupName == nullptr ||
        data->itemText == nullptr || item == nullptr) {
        return refuse(op, "a null argument");
    }
    // Each item records the plug-in that added it, so a reference the host does not know is
    // refused.
    if (!host->knowsPlugin(plugin)) {
        return refuse(op, "unknown plug-in");
    }
    // Menus::addItem throws for a missing group; checking first turns that into a logged refusal.
    if (!host->menus().hasGroup(data->groupName)) {
        return refuse(op, "no menu group \"" + std::string(data->groupName) + "\"");
    }
    MenuItem& added =
        host->menus().addItem(plugin, inKey, data->groupName,
                              encoding::toUtf8(encoding::fromUnits(data->itemText)), options);
    *item = added.handle;
    return kNoErr;
}

// Group names are unique across all groups, and an item can hold at most one submenu.
ASErr addMenuGroupAsSubMenu(const char* name, int32_t /*options*/, AIMenuItemHandle parentItem,
                            AIMenuGroup* group) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    constexpr const char* op = "AIMenuSuite.AddMenuGroupAsSubMenu";
    if (ASErr code = kNoErr; armedToFail(op, &code)) {
        return code;
    }
    if (name == nullptr || group == nullptr) {
        return refuse(op, "a null argument");
    }
    MenuItem* parent = host->menus().item(parentItem);
    if (parent == nullptr) {
        return refuse(op, "unknown menu item");
    }
    // These checks repeat Menus::addSubmenuGroup's own, which would throw rather than return an
    // error.
    if (host->menus().hasGroup(name)) {
        return refuse(op, "the menu group \"" + std::string(name) + "\" exists already");
    }
    if (!parent->submenu.empty()) {
        return refuse(op, "the item \"" + parent->text + "\" has a submenu already");
    }
    *group = host->menus().addSubmenuGroup(name, parentItem).handle;
    return kNoErr;
}

ASErr countMenuGroups(int32_t* count) {
    Host* host = Host::current();
    if (host == nullptr || count == nullptr) {
        return kBadParameterErr;
    }
    if (ASErr code = kNoErr; armedToFail("AIMenuSuite.CountMenuGroups", &code)) {
        return code;
    }
    *count = static_cast<int32_t>(host->menus().groupCount());
    return kNoErr;
}

ASErr getNthMenuGroup(int32_t index, AIMenuGroup* group) {
    Host* host = Host::current();
    if (host == nullptr || group == nullptr) {
        return kBadParameterErr;
    }
    // A negative index is refused before the size_t cast; groupAt gives null past the end, so
    // index 2 with two groups is refused.
    const MenuGroup* found =
        index < 0 ? nullptr : host->menus().groupAt(static_cast<std::size_t>(index));
    if (found == nullptr) {
        return refuse("AIMenuSuite.GetNthMenuGroup",
                      "index " + std::to_string(index) + " names no group");
    }
    *group = found->handle;
    return kNoErr;
}

// The name points into the group's own string and stays valid as long as the group exists.
ASErr getMenuGroupName(AIMenuGroup group, const char** name) {
    Host* host = Host::current();
    if (host == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    const MenuGroup* found = host->menus().group(group);
    if (found == nullptr) {
        return refuse("AIMenuSuite.GetMenuGroupName", "unknown menu group");
    }
    *name = found->name.c_str();
    return kNoErr;
}

// Only the checked flag changes; any nonzero value checks the item.
ASErr checkItem(AIMenuItemHandle item, ASBoolean checked) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    MenuItem* found = host->menus().item(item);
    if (found == nullptr) {
        return refuse("AIMenuSuite.CheckItem", "unknown menu item");
    }
    found->checked = checked != 0;
    return kNoErr;
}

const AIMenuSuite kMenu{addMenuItemZString, addMenuGroupAsSubMenu, countMenuGroups,
                        getNthMenuGroup,    getMenuGroupName,      checkItem};

} // namespace

void registerMenuSuite(Host& host) {
    host.registerSuite(sdk::kAIMenuSuite, &kMenu);
}

} // namespace host
