// The validator's own reading of the sets a document stores in its dictionary: the eight
// "Marigold_Key_" entries, big-endian 32-bit fields, 20-byte set records (16 in version 1), name
// slots of the name's units, a 0 unit and eight reserved 0 units, and 12-byte layer records.
// It is written apart from the plug-in's reader and is strict: anything the writer would never
// leave is reported as damage.
#pragma once

#include "host/Documents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace validator {

struct StoredSet {
    std::u16string name;
    bool selected = false;
    bool eyeOn = false;
    bool expanded = false;
    std::vector<int32_t> layerIndexes; // document layer indexes, in the set's order
};

struct StoredSets {
    std::optional<int32_t> command; // Marigold_Key_CommandMenu
    int32_t version = 0;            // 0 when no version is stored
    std::vector<StoredSet> sets;
};

// What the dictionary holds, or the first damage found, in *damage.
std::optional<StoredSets> decodeStoredSets(const host::Dictionary& dictionary, std::string* damage);

} // namespace validator
