// The sets as a document stores them, written by the test itself byte for byte: big-endian
// fields, 20-byte set records (16 in version 1), name slots of the name's units, a 0 unit and
// eight reserved units, and 12-byte layer records. Also the reading of what a document holds.
#pragma once

#include "host/Documents.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {
class DocumentBuilder;
}

namespace marigold_test {

using Bytes = std::vector<uint8_t>;

struct StoredLayer {
    int32_t set = 0;        // the set record's position
    int32_t layerIndex = 0; // the layer's index in the document, -1 for a layer gone
    int32_t indexInSet = 0;
};

struct StoredSet {
    std::u16string name;
    bool selected = false;
    bool eyeOn = false;
    bool expanded = false;
    std::vector<int32_t> layers; // document layer indexes, in the set's order
};

// The eight entries' values by key name; an absent entry is not in the map.
using StoredEntries = std::map<std::string, host::Dictionary::Value>;

// The entries the writer stores for these sets (version 2 unless told), without a command.
StoredEntries StoreSets(const std::vector<StoredSet>& sets, int32_t version = 2);
// The set records, name slots and layer records alone.
Bytes SetRecords(const std::vector<StoredSet>& sets, int32_t version = 2);
Bytes NameSlots(const std::vector<StoredSet>& sets);
Bytes LayerRecords(const std::vector<StoredLayer>& layers);
std::vector<StoredLayer> LayersOf(const std::vector<StoredSet>& sets);
Bytes BigEndian(const std::vector<int32_t>& fields);

// Puts the entries into the document that the builder makes.
void AddEntries(fixtures::DocumentBuilder& builder, const StoredEntries& entries);
// The document's entries whose keys begin with "Marigold_Key_".
StoredEntries EntriesOf(const host::Document& document);

} // namespace marigold_test
