// Text conversions between the plug-in's UTF-16 and the host's 8-bit texts, for the host and
// for tests and hostsim that show or build texts.
#pragma once

#include "sdk/Types.h"

#include <string>
#include <string_view>

namespace host::encoding {

// Text that is not well-formed is mended as utf/Conversion.h says: U+FFFD per bad byte.
std::u16string fromUtf8(std::string_view text);
// ISO 8859-1: every byte is the code point of the same value.
std::u16string fromLatin1(std::string_view text);
// Mended as utf/Conversion.h says: U+FFFD per unpaired surrogate.
std::string toUtf8(std::u16string_view text);
// Up to the terminating 0; empty for null.
std::u16string fromUnits(const ASUnicode* units);

} // namespace host::encoding
