/*
 * Holds text as a vector of UTF-16 units that always ends with one 0 unit, so the stored data
 * stays terminated. Narrow text is decoded through the sAIUnicodeString suite, whose results are
 * checked before they are copied. find, compare and append work on the units up to length(), and
 * as_UTF8 converts them with utf::toUtf8.
 */
#include "kit/UnicodeString.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"
#include "utf/Conversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace ai {

// The empty string is just the terminating 0 unit, and clear returns the string to this state.
UnicodeString::UnicodeString() : fUnits(1, 0) {}

UnicodeString::UnicodeString(const char* text)
    : UnicodeString(text, kAIPlatformCharacterEncoding) {}

UnicodeString::UnicodeString(const char* text, AICharacterEncoding encoding) : fUnits(1, 0) {
    assignDecoded(text, encoding);
}

UnicodeString::UnicodeString(const ASUnicode* units, std::size_t count) : fUnits(1, 0) {
    if (units == nullptr) {
        return;
    }
    // npos means the units are read up to their first 0: {'a','b',0} gives a count of 2.
    if (count == npos) {
        count = 0;
        while (units[count] != 0) {
            ++count;
        }
    }
    fUnits.assign(units, units + count);
    fUnits.push_back(0);
}

void UnicodeString::assignDecoded(const char* text, AICharacterEncoding encoding) {
    // Null or empty text leaves the string empty without calling the suite, so this case works
    // even when sAIUnicodeString is null.
    if (text == nullptr || *text == '\0') {
        return;
    }
    const std::size_t byteCount = std::strlen(text);
    if (sAIUnicodeString == nullptr) {
        throw ai::Error(kCantHappenErr);
    }
    // The suite takes an int32_t byte count, so longer text is refused rather than truncated.
    if (byteCount > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw ai::Error(kBadParameterErr);
    }
    const ASUnicode* units = nullptr;
    int32_t count = 0;
    const ASErr error = sAIUnicodeString->ConvertFromEncoding(text, static_cast<int32_t>(byteCount),
                                                              encoding, &units, &count);
    if (error != kNoErr) {
        throw ai::Error(error);
    }
    if (count < 0 || (count > 0 && units == nullptr)) {
        throw ai::Error(kBadParameterErr);
    }
    fUnits.assign(units, units + count);
    fUnits.push_back(0);
}

void UnicodeString::clear() {
    fUnits.assign(1, 0);
}

std::size_t UnicodeString::find(const UnicodeString& text, std::size_t pos) const {
    const std::size_t size = length();
    const std::size_t needle = text.length();
    // The check is written as needle > size - pos so that pos + needle cannot overflow: size 5,
    // pos 3 and needle 3 give 3 > 2, so the result is npos.
    if (pos > size || needle > size - pos) {
        return npos;
    }
    const auto begin = fUnits.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto end = fUnits.begin() + static_cast<std::ptrdiff_t>(size);
    const auto found = std::search(begin, end, text.fUnits.begin(),
                                   text.fUnits.begin() + static_cast<std::ptrdiff_t>(needle));
    // std::search returns begin for an empty needle, so an empty needle is found at pos itself,
    // even when pos equals the length.
    return found == end && needle > 0 ? npos : static_cast<std::size_t>(found - fUnits.begin());
}

// Orders strings by raw unit values, not by code point or locale; when one string is a prefix of
// the other the shorter sorts first, so "ab" < "abc".
int UnicodeString::compare(const UnicodeString& other) const {
    const std::size_t common = std::min(length(), other.length());
    for (std::size_t i = 0; i < common; ++i) {
        if (fUnits[i] != other.fUnits[i]) {
            return fUnits[i] < other.fUnits[i] ? -1 : 1;
        }
    }
    if (length() == other.length()) {
        return 0;
    }
    return length() < other.length() ? -1 : 1;
}

UnicodeString& UnicodeString::append(const UnicodeString& text) {
    // Copied first: `text` may be this very string.
    const std::vector<ASUnicode> tail(text.fUnits.begin(), text.fUnits.end() - 1);
    // The terminator is removed before the new units go in and is put back after them.
    fUnits.pop_back();
    fUnits.insert(fUnits.end(), tail.begin(), tail.end());
    fUnits.push_back(0);
    return *this;
}

std::string UnicodeString::as_UTF8() const {
    return utf::toUtf8(fUnits.data(), length());
}

} // namespace ai
