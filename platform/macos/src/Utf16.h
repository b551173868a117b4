// Strict conversions between UTF-8 and UTF-16 for the Core Foundation and File Manager
// stand-ins: text that is not valid in its encoding is refused rather than altered, because a
// file name or a URL silently changed would name something else.
#pragma once

#include "macos/MacTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace macos {

// False for malformed UTF-8 (bad lead or continuation bytes, overlong forms, surrogates, values
// above U+10FFFF).
bool decodeUtf8(const char* text, std::size_t byteCount, std::vector<UniChar>& units);
// False for a lone surrogate.
bool encodeUtf8(const UniChar* units, std::size_t count, std::string& text);

} // namespace macos
