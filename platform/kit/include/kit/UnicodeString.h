// Wide strings as the host keeps them: UTF-16 code units. 8-bit text is decoded through the
// host's AI Unicode String Suite; a failure there throws ai::Error with the host's code, and
// decoding non-empty text before the suite is acquired throws ai::Error('CANT').
#pragma once

#include "sdk/Types.h"

#include <cstddef>
#include <string>
#include <vector>

typedef int32_t AICharacterEncoding; // 0 platform (UTF-8 here), 1 Roman (ISO 8859-1 here)

namespace ai {

class UnicodeString {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    UnicodeString();
    // 0-terminated 8-bit text in the platform encoding; NULL gives the empty string.
    explicit UnicodeString(const char* text);
    explicit UnicodeString(const char* text, AICharacterEncoding encoding);
    // UTF-16 units: `count` of them, or up to the first 0 unit when count is npos. NULL gives
    // the empty string.
    explicit UnicodeString(const ASUnicode* units, std::size_t count = npos);

    // The units followed by a 0 unit; valid until the string changes or is destroyed.
    const ASUnicode* as_ASUnicode() const { return fUnits.data(); }
    // Length in UTF-16 units.
    std::size_t length() const { return fUnits.size() - 1; }
    bool empty() const { return length() == 0; }
    void clear();

    // Index of the first occurrence of `text` at or after `pos`, npos when there is none.
    std::size_t find(const UnicodeString& text, std::size_t pos = 0) const;
    // Unit-by-unit order: negative, 0 when equal, positive.
    int compare(const UnicodeString& other) const;
    UnicodeString& append(const UnicodeString& text);
    // UTF-8, mended as utf/Conversion.h says: a lone surrogate becomes U+FFFD.
    std::string as_UTF8() const;

    friend bool operator==(const UnicodeString& a, const UnicodeString& b) {
        return a.compare(b) == 0;
    }

private:
    void assignDecoded(const char* text, AICharacterEncoding encoding);

    std::vector<ASUnicode> fUnits; // always ends with one 0 unit
};

} // namespace ai
