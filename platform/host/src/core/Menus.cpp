/*
 * Keeps the host's menu model: top-level menu names, named groups and the items plug-ins add. Impl
 * owns each group and item through a unique_ptr, so returned references stay stable as the lists
 * grow. A group sits either under a top-level menu or below one item as its submenu. The item's
 * submenu field and the group's parentItem key tie the two together. Handles come from one counter
 * shared by groups and items. All lookups are linear scans; find follows a path of texts through
 * these links, and describe prints the tree.
 */
#include "host/Menus.h"

#include <algorithm>
#include <stdexcept>

namespace host {

struct Menus::Impl {
    // Only ever increases, and groups and items draw from it alike, so a group handle never equals
    // an item handle.
    uintptr_t nextSerial = 0x1000;
    std::vector<std::string> topMenus;
    std::vector<std::unique_ptr<MenuGroup>> groups;
    std::vector<std::unique_ptr<MenuItem>> items;

    // When two items of a group share a text, the first one added wins.
    const MenuItem* itemByText(const std::string& group, const std::string& text) const {
        for (const auto& item : items) {
            if (item->group == group && item->text == text) {
                return item.get();
            }
        }
        return nullptr;
    }
    std::vector<const MenuGroup*> groupsOfMenu(const std::string& menu) const {
        std::vector<const MenuGroup*> found;
        for (const auto& group : groups) {
            if (group->menu == menu) {
                found.push_back(group.get());
            }
        }
        return found;
    }
};

// Building these two groups also creates their top-level menus, in this order.
Menus::Menus() : mImpl(std::make_unique<Impl>()) {
    // The host's own groups that plug-ins join: the About items of the application menu and
    // the palettes of the Window menu.
    addHostGroup("About", "Illustrator");
    addHostGroup("Tool Palettes", "Window");
}

Menus::~Menus() = default;

// Returns false and changes nothing when any group already has this name; a top-level menu is
// added only with its first group.
bool Menus::addHostGroup(std::string name, std::string menu) {
    if (hasGroup(name)) {
        return false;
    }
    if (std::find(mImpl->topMenus.begin(), mImpl->topMenus.end(), menu) == mImpl->topMenus.end()) {
        mImpl->topMenus.push_back(menu);
    }
    auto group = std::make_unique<MenuGroup>();
    group->handle = reinterpret_cast<AIMenuGroup>(mImpl->nextSerial++);
    group->name = std::move(name);
    group->menu = std::move(menu);
    mImpl->groups.push_back(std::move(group));
    return true;
}

// Throws std::invalid_argument for an unknown parent, a name already taken or a parent that
// already has a submenu. The new group has no menu, so groupsOfMenu never lists it, and it is
// reached only through its parent item.
MenuGroup& Menus::addSubmenuGroup(std::string name, AIMenuItemHandle parentItem) {
    MenuItem* parent = item(parentItem);
    if (parent == nullptr) {
        throw std::invalid_argument("no menu item to hold the submenu " + name);
    }
    if (hasGroup(name)) {
        throw std::invalid_argument("the menu group " + name + " exists already");
    }
    if (!parent->submenu.empty()) {
        throw std::invalid_argument("the menu item " + parent->text + " has a submenu already");
    }
    auto group = std::make_unique<MenuGroup>();
    group->handle = reinterpret_cast<AIMenuGroup>(mImpl->nextSerial++);
    group->name = std::move(name);
    // The link is set both ways: the group records its parent's key and the parent records the
    // group's name.
    group->parentItem = parent->key;
    parent->submenu = group->name;
    mImpl->groups.push_back(std::move(group));
    return *mImpl->groups.back();
}

// Nothing here rejects duplicate keys or texts within a group; only the group must exist.
MenuItem& Menus::addItem(SPPluginRef plugin, std::string key, std::string group, std::string text,
                         int32_t options) {
    if (!hasGroup(group)) {
        throw std::invalid_argument("no menu group " + group);
    }
    auto added = std::make_unique<MenuItem>();
    added->handle = reinterpret_cast<AIMenuItemHandle>(mImpl->nextSerial++);
    added->plugin = plugin;
    added->key = std::move(key);
    added->group = std::move(group);
    added->text = std::move(text);
    added->options = options;
    mImpl->items.push_back(std::move(added));
    return *mImpl->items.back();
}

const std::vector<std::string>& Menus::topMenus() const {
    return mImpl->topMenus;
}

std::size_t Menus::groupCount() const {
    return mImpl->groups.size();
}

// Index order is creation order, with the two host groups first.
const MenuGroup* Menus::groupAt(std::size_t index) const {
    return index < mImpl->groups.size() ? mImpl->groups[index].get() : nullptr;
}

const MenuGroup* Menus::group(std::string_view name) const {
    for (const auto& group : mImpl->groups) {
        if (group->name == name) {
            return group.get();
        }
    }
    return nullptr;
}

const MenuGroup* Menus::group(AIMenuGroup handle) const {
    for (const auto& group : mImpl->groups) {
        if (group->handle == handle) {
            return group.get();
        }
    }
    return nullptr;
}

// A group handle never matches here, because serials are shared between groups and items.
MenuItem* Menus::item(AIMenuItemHandle handle) const {
    for (const auto& item : mImpl->items) {
        if (item->handle == handle) {
            return item.get();
        }
    }
    return nullptr;
}

std::vector<const MenuItem*> Menus::itemsIn(std::string_view group) const {
    std::vector<const MenuItem*> found;
    for (const auto& item : mImpl->items) {
        if (item->group == group) {
            found.push_back(item.get());
        }
    }
    return found;
}

// Returns the item named by the last part of the path. A single part that names a top menu gives
// null, since no item is chosen. A first part that names no top menu matches the first item with
// that text in any group, and that item's submenu is searched next.
MenuItem* Menus::find(const std::vector<std::string>& path) const {
    if (path.empty()) {
        return nullptr;
    }
    // The groups the first part opens: a top-level menu's groups, or the submenu of an item of
    // that text anywhere.
    std::vector<std::string> open;
    MenuItem* found = nullptr;
    if (std::find(mImpl->topMenus.begin(), mImpl->topMenus.end(), path[0]) !=
        mImpl->topMenus.end()) {
        for (const MenuGroup* group : mImpl->groupsOfMenu(path[0])) {
            open.push_back(group->name);
        }
    } else {
        for (const auto& item : mImpl->items) {
            if (item->text == path[0]) {
                found = item.get();
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        open = {found->submenu};
    }
    // Each later part must name an item in one of the open groups; the first group that holds it
    // wins, and that item's submenu becomes the only open group.
    for (std::size_t i = 1; i < path.size(); ++i) {
        found = nullptr;
        for (const auto& groupName : open) {
            if (const MenuItem* item = mImpl->itemByText(groupName, path[i])) {
                found = const_cast<MenuItem*>(item);
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        open = {found->submenu};
    }
    return found;
}

// Lists each top menu, then each of its groups in parentheses, then the items marked [x] or [ ]. A
// group under a top menu is indented 2 spaces and its items 4. A submenu goes two depths deeper,
// so its group line is indented 6 spaces.
std::string Menus::describe() const {
    std::string out;
    // The lambda takes itself as an argument so it can recurse without std::function.
    auto describeGroup = [&](auto&& self, const std::string& groupName, int depth) -> void {
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        out += indent + "(" + groupName + ")\n";
        for (const MenuItem* item : itemsIn(groupName)) {
            out += indent + "  " + (item->checked ? "[x] " : "[ ] ") + item->text +
                   (item->submenu.empty() ? "" : " >") + "\n";
            if (!item->submenu.empty()) {
                self(self, item->submenu, depth + 2);
            }
        }
    };
    for (const auto& menu : mImpl->topMenus) {
        out += menu + "\n";
        for (const MenuGroup* group : mImpl->groupsOfMenu(menu)) {
            describeGroup(describeGroup, group->name, 1);
        }
    }
    return out;
}

} // namespace host
