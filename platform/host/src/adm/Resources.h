// A plug-in bundle's dialog, menu, picture and icon resources, read once per plug-in from
// Contents/Resources/resources.json.
#pragma once

#include "host/adm/Inspection.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host::adm {

struct PictureResource {
    int32_t width = 0;
    int32_t height = 0;
    std::string label;
};

struct MenuEntryResource {
    int32_t id = 0;
    std::u16string text;
    bool separator = false;
};

struct ItemResource {
    int32_t id = 0;
    ItemKind kind = ItemKind::Frame;
    ADMRect bounds{};
    std::u16string text;
    int32_t picture = 0;
    bool multiSelect = false;
};

struct DialogResource {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<ItemResource> items;
};

struct Resources {
    std::map<int32_t, PictureResource> pictures;
    std::map<int32_t, std::string> icons; // label by number
    std::map<int32_t, std::vector<MenuEntryResource>> menus;
    std::map<int32_t, DialogResource> dialogs;
};

// Reads the resources of the bundle folder. On failure answers null and puts a sentence
// naming the file and the fault (and for an item, its dialog and ID) into *error.
std::shared_ptr<const Resources> loadResources(const std::filesystem::path& bundleDir,
                                               std::string* error);

// The kind named in a resource ("button", ...), false for an unknown name.
bool itemKindFromName(const std::string& name, ItemKind* kind);

} // namespace host::adm
