/*
 * Decodes the eight dictionary entries a document keeps for its sets into StoredSets, checking
 * each part against the layout the writer leaves and stopping at the first mismatch. Reader looks
 * up one key at a time and treats an absent key as no value, so the decoder first gathers all
 * eight entries with their kinds checked. It then checks the version, the set records, the name
 * slots and the layer records, in that order. Every failure puts one sentence into *damage through
 * Reader::fail and returns no value. A dictionary holding none of the entries decodes to version 0
 * with no sets.
 */
#include "StoredSets.h"

#include <variant>

namespace validator {

namespace {

// Dictionary keys; kNameLength holds a count of 16-bit name units, not of bytes, as the size check
// against the name data shows.
constexpr const char* kCommand = "Marigold_Key_CommandMenu";
constexpr const char* kVersion = "Marigold_Key_DocVersion";
constexpr const char* kSetData = "Marigold_Key_DocSetData";
constexpr const char* kSetCount = "Marigold_Key_DocSetCount";
constexpr const char* kNameData = "Marigold_Key_DocSetNameData";
constexpr const char* kNameLength = "Marigold_Key_DocSetNameLen";
constexpr const char* kLayerData = "Marigold_Key_DocLayerData";
constexpr const char* kLayerCount = "Marigold_Key_DocLayerCount";

using Bytes = host::Dictionary::Bytes;

// Reads a big-endian signed 32-bit field starting at byte `at`, e.g. bytes 00 00 01 02 give 258.
// It does no bounds check: the size checks in the decoder keep at + 3 inside the block.
int32_t field32(const Bytes& bytes, std::size_t at) {
    return static_cast<int32_t>((uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                                (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]});
}

// Reads the unit-th big-endian 16-bit unit, so unit 3 spans bytes 6 and 7. There is no bounds
// check; the slot check before each name keeps every read below the name data's size.
char16_t unit16(const Bytes& bytes, std::size_t unit) {
    return static_cast<char16_t>((bytes[2 * unit] << 8) | bytes[2 * unit + 1]);
}

// Couples the dictionary with the damage text. A lookup returns false only when the key holds the
// wrong kind of value, so a chain of lookups joined by || stops at the first wrong kind.
struct Reader {
    const host::Dictionary& dictionary;
    std::string* damage;

    // Returns false so that a failed lookup can report and fail in one statement.
    bool fail(std::string what) {
        *damage = std::move(what);
        return false;
    }
    // An absent key is not damage: the optional is reset and the lookup still succeeds, leaving
    // the later checks to decide whether the absence is allowed.
    bool integer(const char* key, std::optional<int32_t>* value) {
        const auto* found = dictionary.find(key);
        if (found == nullptr) {
            value->reset();
            return true;
        }
        if (const auto* number = std::get_if<int32_t>(found)) {
            *value = *number;
            return true;
        }
        return fail(std::string(key) + " holds bytes, not an integer");
    }
    // Same rule as integer: absence gives a null pointer and success. The pointer refers into the
    // dictionary, which must outlive its use.
    bool bytes(const char* key, const Bytes** value) {
        const auto* found = dictionary.find(key);
        if (found == nullptr) {
            *value = nullptr;
            return true;
        }
        if (const auto* block = std::get_if<Bytes>(found)) {
            *value = block;
            return true;
        }
        return fail(std::string(key) + " holds an integer, not bytes");
    }
};

} // namespace

std::optional<StoredSets> decodeStoredSets(const host::Dictionary& dictionary,
                                           std::string* damage) {
    Reader read{dictionary, damage};
    StoredSets stored;
    std::optional<int32_t> version, setCount, nameUnits, layerCount;
    const Bytes* setData = nullptr;
    const Bytes* nameData = nullptr;
    const Bytes* layerData = nullptr;
    // The first key in this order that holds the wrong kind is the one reported; the lookups after
    // it are not made.
    if (!read.integer(kCommand, &stored.command) || !read.integer(kVersion, &version) ||
        !read.integer(kSetCount, &setCount) || !read.integer(kNameLength, &nameUnits) ||
        !read.integer(kLayerCount, &layerCount) || !read.bytes(kSetData, &setData) ||
        !read.bytes(kNameData, &nameData) || !read.bytes(kLayerData, &layerData)) {
        return std::nullopt;
    }
    // Without a version, only the command entry may be present; any set, name or layer entry on
    // its own counts as damage.
    if (!version) {
        if (setCount || nameUnits || layerCount || setData || nameData || layerData) {
            read.fail("set entries are stored without a version");
            return std::nullopt;
        }
        return stored;
    }
    stored.version = *version;
    if (*version != 1 && *version != 2) {
        read.fail("the stored version is " + std::to_string(*version));
        return std::nullopt;
    }
    // A versioned list holds at least one set, so the set count, set data, name length and name
    // data must all be present, and the count must be at least 1.
    if (!setCount || !setData || !nameUnits || !nameData || *setCount < 1) {
        read.fail("a version is stored without sets (a list with no set stores no key)");
        return std::nullopt;
    }
    // Each record holds its index, the selected flag, the eye flag and the name length at offsets
    // 0, 4, 8 and 12; version 2 adds the expanded flag at offset 16.
    const std::size_t recordSize = *version == 2 ? 20 : 16;
    const std::size_t count = static_cast<std::size_t>(*setCount);
    // E.g. 3 sets in version 2 need exactly 60 bytes. Any other size fails before a record is
    // read, which keeps every field32 call below inside the set data.
    if (setData->size() != count * recordSize) {
        read.fail("the set data has " + std::to_string(setData->size()) + " bytes for " +
                  std::to_string(count) + " sets");
        return std::nullopt;
    }
    // A negative unit count is rejected before the cast, where it would otherwise turn into a huge
    // size.
    if (*nameUnits < 0 || nameData->size() != 2 * static_cast<std::size_t>(*nameUnits)) {
        read.fail("the name data has " + std::to_string(nameData->size()) + " bytes for " +
                  std::to_string(*nameUnits) + " units");
        return std::nullopt;
    }
    // `unit` walks the name data. Each set's slot takes the units of its name plus nine 0 units,
    // one that ends the name and eight reserved.
    std::size_t unit = 0;
    const std::size_t units = static_cast<std::size_t>(*nameUnits);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * recordSize;
        // Each record's first field must equal its position in the list: record 2 must hold 2.
        if (field32(*setData, at) != static_cast<int32_t>(i)) {
            read.fail("set record " + std::to_string(i) + " names itself " +
                      std::to_string(field32(*setData, at)));
            return std::nullopt;
        }
        StoredSet set;
        // Version 1 records have no expanded field, so that flag reads as 0 and the set comes out
        // collapsed.
        const int32_t flags[3] = {field32(*setData, at + 4), field32(*setData, at + 8),
                                  recordSize == 20 ? field32(*setData, at + 16) : 0};
        for (const int32_t flag : flags) {
            if (flag != 0 && flag != 1) {
                read.fail("set record " + std::to_string(i) + " holds a flag " +
                          std::to_string(flag));
                return std::nullopt;
            }
        }
        set.selected = flags[0] == 1;
        set.eyeOn = flags[1] == 1;
        set.expanded = flags[2] == 1;
        const int32_t length = field32(*setData, at + 12);
        // The whole slot is checked against the remaining units here, which keeps every unit16
        // read below in range. E.g. with 20 units left, a first name of 11 units needs 11 + 9 = 20
        // and fits, but 12 does not.
        if (length < 0 || length > 255 || unit + static_cast<std::size_t>(length) + 9 > units) {
            read.fail("set record " + std::to_string(i) + " has a name of " +
                      std::to_string(length) + " units that its slot cannot hold");
            return std::nullopt;
        }
        for (int32_t n = 0; n < length; ++n) {
            set.name.push_back(unit16(*nameData, unit + static_cast<std::size_t>(n)));
        }
        for (std::size_t n = 0; n < 9; ++n) {
            if (unit16(*nameData, unit + static_cast<std::size_t>(length) + n) != 0) {
                read.fail("the name slot of set " + std::to_string(i) +
                          " does not end with nine 0 units");
                return std::nullopt;
            }
        }
        unit += static_cast<std::size_t>(length) + 9;
        stored.sets.push_back(std::move(set));
    }
    // Every unit must belong to some slot; leftover units after the last slot are damage.
    if (unit != units) {
        read.fail("the name data holds " + std::to_string(units - unit) + " units past the slots");
        return std::nullopt;
    }
    // Layers are optional, but their count and their data must be stored together or not at all.
    if (layerCount.has_value() != (layerData != nullptr)) {
        read.fail("the layer count and the layer data are not stored together");
        return std::nullopt;
    }
    if (!layerCount) {
        return stored;
    }
    // Each layer record is 12 bytes: the set's index, the document layer index, and the record's
    // position within its set.
    if (*layerCount < 1 || layerData->size() != 12 * static_cast<std::size_t>(*layerCount)) {
        read.fail("the layer data has " + std::to_string(layerData->size()) + " bytes for " +
                  std::to_string(*layerCount) + " layer records");
        return std::nullopt;
    }
    // Records must come grouped by set in ascending order. A set may be skipped entirely, which
    // leaves it with no layers.
    int32_t lastSet = 0;
    for (std::size_t r = 0; r < static_cast<std::size_t>(*layerCount); ++r) {
        const int32_t set = field32(*layerData, 12 * r);
        const int32_t index = field32(*layerData, 12 * r + 4);
        const int32_t within = field32(*layerData, 12 * r + 8);
        if (set < lastSet || set < 0 || set >= static_cast<int32_t>(count)) {
            read.fail("layer record " + std::to_string(r) + " belongs to set " +
                      std::to_string(set) + ", out of the list's order");
            return std::nullopt;
        }
        lastSet = set;
        auto& layers = stored.sets[static_cast<std::size_t>(set)].layerIndexes;
        // Positions within one set run 0, 1, 2 with no gap or repeat, so layerIndexes ends up in
        // the stored order.
        if (within != static_cast<int32_t>(layers.size())) {
            read.fail("layer record " + std::to_string(r) + " stands at " + std::to_string(within) +
                      " in its set, not at " + std::to_string(layers.size()));
            return std::nullopt;
        }
        layers.push_back(index);
    }
    return stored;
}

} // namespace validator
