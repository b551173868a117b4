/*
 * Converts between UTF-8 bytes and UTF-16 units, refusing bad input rather than repairing it.
 * decodeUtf8 reads each lead byte, adds the bits of its continuation bytes, then splits code
 * points above U+FFFF into surrogate pairs. encodeUtf8 joins each pair back into one code point
 * and writes it as one to four bytes. Both clear their output first, and a false answer can leave
 * partial output behind.
 */
#include "Utf16.h"

namespace macos {

bool decodeUtf8(const char* text, std::size_t byteCount, std::vector<UniChar>& units) {
    units.clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < byteCount) {
        const unsigned char lead = bytes[i];
        std::size_t extra = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // Written as a subtraction so that i + extra cannot overflow; i < byteCount keeps the left
        // side at 0 or more. Example: lead 0xE2 with one byte left gives 0 < 2, so it is refused.
        if (byteCount - i - 1 < extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        if (code >= 0x10000) {
            // Example: U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD83D and the
            // low unit 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<UniChar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<UniChar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<UniChar>(code));
        }
        i += extra + 1;
    }
    return true;
}

bool encodeUtf8(const UniChar* units, std::size_t count, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 >= count || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) {
                return false;
            }
            // Example: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            // A low surrogate reaching this branch has no high surrogate before it.
            return false;
        }
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // A pair encodes at most 0x10FFFF, so this lead byte is never above 0xF4.
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return true;
}

} // namespace macos
