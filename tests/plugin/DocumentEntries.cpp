/*
 * Moves entries between test documents and maps: AddEntries writes each entry through the builder,
 * EntriesOf reads back only keys with the "Marigold_Key_" prefix, and EmptySets builds sets
 * without layers.
 */
#include "DocumentEntries.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Encoding.h"

#include <variant>

namespace marigold_test {

void AddEntries(fixtures::DocumentBuilder& builder, const StoredEntries& entries) {
    for (const auto& [key, value] : entries) {
        // An int32_t value is written as an integer entry and any other value as bytes.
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
        // rfind at position 0 matches only the prefix, so "Marigold_Key_DocSetCount" is kept and
        // "X_Marigold_Key_" is not.
        if (key.rfind("Marigold_Key_", 0) == 0) {
            entries[key] = value;
        }
    }
    return entries;
}

std::vector<StoredSet> EmptySets(const std::vector<std::string>& names) {
    std::vector<StoredSet> sets;
    for (const auto& name : names) {
        sets.push_back(StoredSet{host::encoding::fromUtf8(name), false, false, false, {}});
    }
    // With no names nothing is selected; with {"A", "B"} only B is.
    if (!sets.empty()) {
        sets.back().selected = true;
    }
    return sets;
}

} // namespace marigold_test
