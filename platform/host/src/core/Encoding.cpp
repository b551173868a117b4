/*
 * Converts text between UTF-8, Latin-1, UTF-16 strings and zero-terminated ASUnicode arrays,
 * passing the UTF-8 work to the utf library.
 */
#include "host/Encoding.h"

#include "utf/Conversion.h"

namespace host::encoding {

std::u16string fromUtf8(std::string_view text) {
    return utf::toUtf16(text);
}

std::u16string fromLatin1(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) {
        // Casting to unsigned char maps each byte 0–255 to the same code unit; without it, a byte
        // above 127 would sign-extend to a large unit.
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

std::string toUtf8(std::u16string_view text) {
    return utf::toUtf8(text);
}

std::u16string fromUnits(const ASUnicode* units) {
    std::u16string out;
    // A null pointer gives an empty string; otherwise units are copied up to the terminating zero,
    // which is left out.
    if (units != nullptr) {
        for (; *units != 0; ++units) {
            out.push_back(*units);
        }
    }
    return out;
}

} // namespace host::encoding
