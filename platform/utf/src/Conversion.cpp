/*
 * Converts between UTF-16 and UTF-8 by way of whole code points: encode joins each surrogate pair
 * into one code point and writes it with appendUtf8, while toUtf16 reads one sequence at a time
 * with decodeOne and splits code points above U+FFFF back into a pair. Both put U+FFFD in place of
 * each fault and keep a flag that is written to *wellFormed, when given, only at the end.
 */
#include "utf/Conversion.h"

namespace utf {

namespace {

bool isHigh(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Example: U+00E9 is below 0x800, so it becomes 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 &
// 0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

template <typename Unit>
std::string encode(const Unit* units, std::size_t count, bool* wellFormed) {
    std::string out;
    out.reserve(count);
    bool paired = true;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t code = units[i];
        // The i + 1 < count test keeps a high surrogate at the end from reading past the text.
        // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (isHigh(code) && i + 1 < count && isLow(units[i + 1])) {
            code =
                0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00);
            ++i;
        } else if (isHigh(code) || isLow(code)) {
            code = kReplacement;
            paired = false;
        }
        appendUtf8(out, code);
    }
    if (wellFormed != nullptr) {
        *wellFormed = paired;
    }
    return out;
}

// The code point of the well-formed sequence starting at `at` and its length in bytes; a
// length of 0 when no well-formed sequence starts there.
std::size_t decodeOne(std::string_view bytes, std::size_t at, char32_t* code) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t extra = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, *code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, *code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, *code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // The caller guarantees at < size, so the subtraction cannot wrap; it counts the bytes left
    // after the lead.
    if (bytes.size() - at - 1 < extra) {
        return 0;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        *code = (*code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and encoded
    // surrogates.
    if (*code < minimum || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) {
        return 0;
    }
    return extra + 1;
}

} // namespace

std::string toUtf8(std::u16string_view units, bool* wellFormed) {
    return encode(units.data(), units.size(), wellFormed);
}

std::string toUtf8(const uint16_t* units, std::size_t count, bool* wellFormed) {
    // A null pointer is read as empty text whatever count says, which leaves *wellFormed true.
    return encode(units, units != nullptr ? count : 0, wellFormed);
}

std::u16string toUtf16(std::string_view bytes, bool* wellFormed) {
    std::u16string out;
    out.reserve(bytes.size());
    bool valid = true;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = decodeOne(bytes, i, &code);
        if (length == 0) {
            out.push_back(kReplacement);
            valid = false;
            // Only one byte is skipped, so each byte of a broken sequence gets its own attempt and
            // its own U+FFFD.
            ++i;
            continue;
        }
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // Example: U+1F600 less 0x10000 is 0xF600, giving the high unit 0xD800 + 0x3D and the
            // low unit 0xDC00 + 0x200.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        i += length;
    }
    if (wellFormed != nullptr) {
        *wellFormed = valid;
    }
    return out;
}

} // namespace utf
