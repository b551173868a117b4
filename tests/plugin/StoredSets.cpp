/*
 * Moves the sets' dictionary entries between a test and a host document: AddEntries writes each
 * int32_t value as an integer entry and anything else as bytes, and EntriesOf reads back only the
 * keys carrying the plug-in's prefix.
 */
#include "StoredSets.h"

#include "fixtures/DocumentBuilder.h"

#include <variant>

namespace marigold_test {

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
        // rfind at position 0 can only match at the start, so this is a prefix test.
        if (key.rfind("Marigold_Key_", 0) == 0) {
            entries[key] = value;
        }
    }
    return entries;
}

} // namespace marigold_test
