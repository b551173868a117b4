/*
 * Reads a plug-in bundle's resources.json into maps of pictures, icons, menus and dialogs, keyed
 * by resource number. loadResources opens the file and parses the JSON, then parse walks each
 * top-level section. Helpers check each value's type and range, and throw ResourceError carrying a
 * place such as "dialog 5 item 3". loadResources turns that error, or any json exception, into a
 * sentence in *error and a null result, so a file is used whole or not at all. Absent sections and
 * absent optional keys leave the structs' defaults.
 */
#include "adm/Resources.h"

#include "host/Encoding.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <stdexcept>

namespace host::adm {

namespace {

using nlohmann::json;

// A fault in the file, carried to loadResources with the place it was found.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only JSON integers that fit int32_t pass. A float such as 2.0, or a value above 2147483647,
// throws with where in the message.
int32_t number(const json& value, const std::string& where) {
    if (!value.is_number_integer())
        throw ResourceError(where + ": not an integer");
    const auto n = value.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX)
        throw ResourceError(where + ": out of range");
    return static_cast<int32_t>(n);
}

// Turns a section key such as "128" into its number. Trailing text ("12a"), an empty key, and
// values outside int32_t all become ResourceError. stol's own invalid_argument and out_of_range,
// and the one thrown here, are all logic_error, so the single catch covers every case.
int32_t resourceNumber(const std::string& key, const std::string& where) {
    try {
        std::size_t used = 0;
        const long n = std::stol(key, &used);
        if (used != key.size() || n < INT32_MIN || n > INT32_MAX)
            throw std::invalid_argument(key);
        return static_cast<int32_t>(n);
    } catch (const std::logic_error&) {
        throw ResourceError(where + " \"" + key + "\": not a resource number");
    }
}

// An absent key gives empty text, while a present value that is not a string throws. Strings are
// stored as UTF-16 after conversion from the file's UTF-8.
std::u16string text(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key))
        return {};
    const json& value = object.at(key);
    if (!value.is_string())
        throw ResourceError(where + ": \"" + key + "\" is not a text");
    return encoding::fromUtf8(value.get<std::string>());
}

// An absent key answers a shared empty object, so the section loops in parse simply run zero
// times.
const json& objectAt(const json& parent, const char* key, const std::string& where) {
    static const json empty = json::object();
    if (!parent.contains(key))
        return empty;
    const json& value = parent.at(key);
    if (!value.is_object())
        throw ResourceError(where + ": \"" + key + "\" is not an object");
    return value;
}

// Expects exactly four integers in top, left, bottom, right order, and each must also fit int16_t.
// For example, [0, 0, 40000, 10] throws "bounds out of range".
ADMRect rect(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4)
        throw ResourceError(where + ": \"bounds\" is not [top, left, bottom, right]");
    int16_t parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const int32_t n = number(value[i], where + " bounds");
        if (n < INT16_MIN || n > INT16_MAX)
            throw ResourceError(where + ": bounds out of range");
        parts[i] = static_cast<int16_t>(n);
    }
    return ADMRect{parts[0], parts[1], parts[2], parts[3]};
}

// Faults found before the id is read name the item by its list position; later faults name it by
// id, because where is rebuilt once the id is known. PanelMenu is refused here even though
// itemKindFromName accepts its name, so a layout can only use the other ten kinds.
ItemResource item(const json& value, const std::string& dialogWhere, std::size_t position) {
    std::string where = dialogWhere + " item at position " + std::to_string(position);
    if (!value.is_object() || !value.contains("id"))
        throw ResourceError(where + ": an item needs an \"id\"");
    ItemResource item;
    item.id = number(value.at("id"), where + " id");
    where = dialogWhere + " item " + std::to_string(item.id);
    if (!value.contains("kind") || !value.at("kind").is_string())
        throw ResourceError(where + ": no \"kind\"");
    const std::string kind = value.at("kind").get<std::string>();
    if (!itemKindFromName(kind, &item.kind) || item.kind == ItemKind::PanelMenu)
        throw ResourceError(where + ": unknown kind \"" + kind + "\"");
    if (value.contains("bounds"))
        item.bounds = rect(value.at("bounds"), where);
    item.text = text(value, "text", where);
    if (value.contains("picture"))
        item.picture = number(value.at("picture"), where + " picture");
    if (value.contains("multiSelect")) {
        if (!value.at("multiSelect").is_boolean())
            throw ResourceError(where + ": \"multiSelect\" is not true or false");
        item.multiSelect = value.at("multiSelect").get<bool>();
    }
    return item;
}

// Sections are read in the order pictures, icons, menus, dialogs, and the first fault anywhere
// stops the whole parse.
Resources parse(const json& root) {
    if (!root.is_object())
        throw ResourceError("the file does not hold an object");
    Resources resources;
    for (const auto& [key, value] : objectAt(root, "pictures", "pictures").items()) {
        const std::string where = "picture " + key;
        PictureResource picture;
        // Each key is checked before its value, so a bad key is reported ahead of a bad value.
        const int32_t id = resourceNumber(key, "picture");
        if (!value.is_object())
            throw ResourceError(where + ": not an object");
        if (value.contains("width"))
            picture.width = number(value.at("width"), where + " width");
        if (value.contains("height"))
            picture.height = number(value.at("height"), where + " height");
        // The label goes through the same UTF-16 text check as other texts and is then stored back
        // as UTF-8.
        picture.label = encoding::toUtf8(text(value, "label", where));
        // Two keys that name the same number, such as "7" and "07", land in the same slot; the one
        // met later in the object's iteration order replaces the earlier.
        resources.pictures[id] = std::move(picture);
    }
    for (const auto& [key, value] : objectAt(root, "icons", "icons").items()) {
        const std::string where = "icon " + key;
        const int32_t id = resourceNumber(key, "icon");
        if (!value.is_object())
            throw ResourceError(where + ": not an object");
        resources.icons[id] = encoding::toUtf8(text(value, "label", where));
    }
    for (const auto& [key, value] : objectAt(root, "menus", "menus").items()) {
        const std::string where = "menu " + key;
        const int32_t id = resourceNumber(key, "menu");
        if (!value.is_array())
            throw ResourceError(where + ": not a list of entries");
        std::vector<MenuEntryResource> entries;
        // Entries keep their file order. separator stays false unless the file gives a boolean.
        for (const json& entry : value) {
            if (!entry.is_object() || !entry.contains("id"))
                throw ResourceError(where + ": an entry needs an \"id\"");
            MenuEntryResource e;
            e.id = number(entry.at("id"), where + " entry id");
            e.text = text(entry, "text", where);
            if (entry.contains("separator")) {
                if (!entry.at("separator").is_boolean())
                    throw ResourceError(where + ": \"separator\" is not true or false");
                e.separator = entry.at("separator").get<bool>();
            }
            entries.push_back(std::move(e));
        }
        resources.menus[id] = std::move(entries);
    }
    for (const auto& [key, value] : objectAt(root, "dialogs", "dialogs").items()) {
        const std::string where = "dialog " + key;
        const int32_t id = resourceNumber(key, "dialog");
        if (!value.is_object())
            throw ResourceError(where + ": not an object");
        DialogResource dialog;
        dialog.name = encoding::toUtf8(text(value, "name", where));
        if (value.contains("width"))
            dialog.width = number(value.at("width"), where + " width");
        if (value.contains("height"))
            dialog.height = number(value.at("height"), where + " height");
        // Sizes default to 0, so only an explicit negative value fails. For example, width -1 with
        // height 20 gives "a negative size (-1 x 20)".
        if (dialog.width < 0 || dialog.height < 0)
            throw ResourceError(where + ": a negative size (" + std::to_string(dialog.width) +
                                " x " + std::to_string(dialog.height) + ")");
        if (value.contains("items")) {
            if (!value.at("items").is_array())
                throw ResourceError(where + ": \"items\" is not a list");
            // position counts from 0 across the list and serves only to name an item that has no
            // usable id.
            std::size_t position = 0;
            std::set<int32_t> ids;
            for (const json& entry : value.at("items")) {
                dialog.items.push_back(item(entry, where, position++));
                // Items the plug-in makes may share an ID; those of a layout may not, or
                // looking one up by ID could never reach the second.
                if (!ids.insert(dialog.items.back().id).second)
                    throw ResourceError(where + ": two items with ID " +
                                        std::to_string(dialog.items.back().id));
            }
        }
        resources.dialogs[id] = std::move(dialog);
    }
    return resources;
}

} // namespace

// Compares exactly against itemKindName for each listed kind, so matching is case-sensitive. *kind
// is left untouched when the answer is false.
bool itemKindFromName(const std::string& name, ItemKind* kind) {
    static const ItemKind kinds[] = {
        ItemKind::Button,     ItemKind::PictureButton, ItemKind::PictureStatic,
        ItemKind::TextStatic, ItemKind::TextEdit,      ItemKind::IntEdit,
        ItemKind::ListBox,    ItemKind::PopupList,     ItemKind::HierarchyList,
        ItemKind::Frame,      ItemKind::PanelMenu};
    for (ItemKind k : kinds) {
        if (itemKindName(k) == name) {
            *kind = k;
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Resources> loadResources(const std::filesystem::path& bundleDir,
                                               std::string* error) {
    // The file is always Contents/Resources/resources.json under the bundle folder.
    const std::filesystem::path file = bundleDir / "Contents" / "Resources" / "resources.json";
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file fails here, before any parsing.
    if (!in) {
        *error = file.string() + ": no resources file";
        return nullptr;
    }
    json root;
    // Syntax errors are caught apart from content errors, so only they are reported as "not valid
    // JSON".
    try {
        root = json::parse(in);
    } catch (const json::exception& e) {
        *error = file.string() + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
    // A json exception raised while reading values inside parse is reported the same way as a
    // ResourceError.
    try {
        return std::make_shared<const Resources>(parse(root));
    } catch (const ResourceError& e) {
        *error = file.string() + ": " + e.what();
    } catch (const json::exception& e) {
        *error = file.string() + ": " + e.what();
    }
    // Reached only after one of the catches has filled *error.
    return nullptr;
}

} // namespace host::adm
