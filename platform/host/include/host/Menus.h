// The host's menus: top-level menus hold groups, groups hold items, and an item may open a
// group as its submenu. The host's own groups exist from the start ("About" in the
// application menu, "Tool Palettes" in the Window menu, ...); plug-ins add items and submenu
// groups through the AI Menu Suite.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct MenuItem {
    AIMenuItemHandle handle = nullptr;
    SPPluginRef plugin = nullptr; // the plug-in told when the item is chosen
    std::string key;
    std::string group;   // the group holding the item
    std::string text;    // UTF-8
    int32_t options = 0; // kept as given
    bool checked = false;
    std::string submenu; // the group this item opens, empty for a plain item
};

struct MenuGroup {
    AIMenuGroup handle = nullptr;
    std::string name;
    std::string menu;       // the top-level menu holding it, empty for a submenu group
    std::string parentItem; // submenu groups: the key of the item opening it
};

class Menus {
public:
    Menus();
    ~Menus();
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // A group of the host's own in a top-level menu; tests add one before start-up, e.g.
    // "VeltaneWindowGroup". Returns false when the name is taken.
    bool addHostGroup(std::string name, std::string menu);
    // Throws std::invalid_argument for an unknown group or parent item, or a name taken.
    MenuGroup& addSubmenuGroup(std::string name, AIMenuItemHandle parentItem);
    MenuItem& addItem(SPPluginRef plugin, std::string key, std::string group, std::string text,
                      int32_t options);

    const std::vector<std::string>& topMenus() const;
    std::size_t groupCount() const;
    const MenuGroup* groupAt(std::size_t index) const;
    const MenuGroup* group(std::string_view name) const;
    const MenuGroup* group(AIMenuGroup handle) const;
    bool hasGroup(std::string_view name) const { return group(name) != nullptr; }

    MenuItem* item(AIMenuItemHandle handle) const;
    std::vector<const MenuItem*> itemsIn(std::string_view group) const;
    // An item by its path of texts. The first part names a top-level menu ("Window") or any
    // item; each later part an item in the groups the previous part opens. Null when none.
    MenuItem* find(const std::vector<std::string>& path) const;
    // Every menu with its groups and items, one line each, check marks shown.
    std::string describe() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace host
