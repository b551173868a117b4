// The fuzz input of the stored-sets reader: a document's layer count, the panel's kept set
// index, and the eight stored entries, each absent, an integer or a byte block of any bytes.
//
// Layout: one byte for the layer count (modulo 8), one for the kept set index (modulo 8, less
// 1), then the entries in the stored format's order, each a kind byte (1: an integer, four bytes
// big-endian, follows; 2: a byte block, a two-byte big-endian length and that many bytes, or as
// many as are left; any other kind: absent).
#pragma once

#include "host/Documents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stored_sets_input {

inline const std::array<std::string, 8> kKeys = {
    "Marigold_Key_CommandMenu",  "Marigold_Key_DocVersion",     "Marigold_Key_DocSetData",
    "Marigold_Key_DocSetCount",  "Marigold_Key_DocSetNameData", "Marigold_Key_DocSetNameLen",
    "Marigold_Key_DocLayerData", "Marigold_Key_DocLayerCount"};

struct Input {
    int32_t layers = 0;
    int32_t keepSetIndex = -1;
    host::Dictionary dictionary;
};

inline Input Decode(const uint8_t* data, std::size_t size) {
    Input input;
    std::size_t at = 0;
    const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    input.layers = next() % 8;
    input.keepSetIndex = next() % 8 - 1;
    for (const std::string& key : kKeys) {
        const uint8_t kind = next();
        if (kind == 1) {
            uint32_t value = 0;
            for (int n = 0; n < 4; ++n) {
                value = (value << 8) | next();
            }
            input.dictionary.set(key, static_cast<int32_t>(value));
        } else if (kind == 2) {
            std::size_t length = next();
            length = (length << 8) | next();
            length = std::min(length, size - std::min(at, size));
            input.dictionary.set(key, host::Dictionary::Bytes(data + at, data + at + length));
            at += length;
        }
    }
    return input;
}

inline std::vector<uint8_t> Encode(const Input& input) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(input.layers),
                               static_cast<uint8_t>(input.keepSetIndex + 1)};
    for (const std::string& key : kKeys) {
        const host::Dictionary::Value* value = input.dictionary.find(key);
        if (value == nullptr) {
            bytes.push_back(0);
        } else if (const auto* number = std::get_if<int32_t>(value)) {
            const auto bits = static_cast<uint32_t>(*number);
            bytes.insert(bytes.end(),
                         {1, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                          static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)});
        } else {
            const auto& block = std::get<host::Dictionary::Bytes>(*value);
            const std::size_t length = std::min<std::size_t>(block.size(), 0xFFFF);
            bytes.insert(bytes.end(),
                         {2, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
            bytes.insert(bytes.end(), block.begin(), block.begin() + length);
        }
    }
    return bytes;
}

} // namespace stored_sets_input
