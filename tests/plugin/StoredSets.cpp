#include "StoredSets.h"

#include "fixtures/DocumentBuilder.h"

namespace marigold_test {

namespace {

void Put(Bytes& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    bytes.push_back(static_cast<uint8_t>(bits >> 24));
    bytes.push_back(static_cast<uint8_t>(bits >> 16));
    bytes.push_back(static_cast<uint8_t>(bits >> 8));
    bytes.push_back(static_cast<uint8_t>(bits));
}

} // namespace

Bytes BigEndian(const std::vector<int32_t>& fields) {
    Bytes bytes;
    for (int32_t field : fields) {
        Put(bytes, field);
    }
    return bytes;
}

Bytes SetRecords(const std::vector<StoredSet>& sets, int32_t version) {
    Bytes bytes;
    for (std::size_t n = 0; n < sets.size(); ++n) {
        const StoredSet& set = sets[n];
        Put(bytes, static_cast<int32_t>(n));
        Put(bytes, set.selected ? 1 : 0);
        Put(bytes, set.eyeOn ? 1 : 0);
        Put(bytes, static_cast<int32_t>(set.name.size()));
        if (version != 1) {
            Put(bytes, set.expanded ? 1 : 0);
        }
    }
    return bytes;
}

Bytes NameSlots(const std::vector<StoredSet>& sets) {
    Bytes bytes;
    for (const StoredSet& set : sets) {
        for (char16_t unit : set.name) {
            bytes.push_back(static_cast<uint8_t>(unit >> 8));
            bytes.push_back(static_cast<uint8_t>(unit));
        }
        bytes.insert(bytes.end(), 18, 0);
    }
    return bytes;
}

std::vector<StoredLayer> LayersOf(const std::vector<StoredSet>& sets) {
    std::vector<StoredLayer> layers;
    for (std::size_t n = 0; n < sets.size(); ++n) {
        for (std::size_t j = 0; j < sets[n].layers.size(); ++j) {
            layers.push_back(
                StoredLayer{static_cast<int32_t>(n), sets[n].layers[j], static_cast<int32_t>(j)});
        }
    }
    return layers;
}

Bytes LayerRecords(const std::vector<StoredLayer>& layers) {
    Bytes bytes;
    for (const StoredLayer& layer : layers) {
        Put(bytes, layer.set);
        Put(bytes, layer.layerIndex);
        Put(bytes, layer.indexInSet);
    }
    return bytes;
}

StoredEntries StoreSets(const std::vector<StoredSet>& sets, int32_t version) {
    StoredEntries entries;
    if (sets.empty()) {
        return entries;
    }
    const Bytes names = NameSlots(sets);
    entries["Marigold_Key_DocVersion"] = version;
    entries["Marigold_Key_DocSetData"] = SetRecords(sets, version);
    entries["Marigold_Key_DocSetCount"] = static_cast<int32_t>(sets.size());
    entries["Marigold_Key_DocSetNameData"] = names;
    entries["Marigold_Key_DocSetNameLen"] = static_cast<int32_t>(names.size() / 2);
    const std::vector<StoredLayer> layers = LayersOf(sets);
    if (!layers.empty()) {
        entries["Marigold_Key_DocLayerData"] = LayerRecords(layers);
        entries["Marigold_Key_DocLayerCount"] = static_cast<int32_t>(layers.size());
    }
    return entries;
}

void AddEntries(fixtures::DocumentBuilder& builder, const StoredEntries& entries) {
    for (const auto& [key, value] : entries) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            builder.integerEntry(key, *number);
        } else {
            builder.bytesEntry(key, std::get<host::Dictionary::Bytes>(value));
        }
    }
}

StoredEntries EntriesOf(const host::Document& document) {
    StoredEntries entries;
    for (const auto& [key, value] : document.dictionary.entries()) {
        if (key.rfind("Marigold_Key_", 0) == 0) {
            entries[key] = value;
        }
    }
    return entries;
}

} // namespace marigold_test
