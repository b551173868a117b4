// Conversions between UTF-16 and UTF-8: the one pair the host stand-in, the plug-in kit and the
// Mac stand-ins share, so that a text reads the same wherever it crosses between them.
//
// Text that is not well-formed is never cut short or left out; it is mended in place:
// - each unpaired surrogate (a high surrogate without a low one after it, or a low surrogate
//   without a high one before it) becomes one U+FFFD REPLACEMENT CHARACTER;
// - each byte that begins no well-formed UTF-8 sequence (a byte that cannot lead one, a sequence
//   cut short, an overlong form, an encoded surrogate, a value above U+10FFFF) becomes one
//   U+FFFD, and the conversion goes on with the next byte.
// Every other character converts unchanged and keeps its place. An unpaired surrogate stands
// for no character, so the mended text shows a person everything the original did, with the
// mark where the fault was. The conversions also say whether the text was well-formed: a caller
// for which a mended text would name something else (a file name, a URL) refuses such text
// instead of using it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace utf {

inline constexpr char16_t kReplacement = 0xFFFD;

// UTF-16 units to UTF-8. *wellFormed, when given, is set to false when a surrogate was unpaired.
std::string toUtf8(std::u16string_view units, bool* wellFormed = nullptr);
// The same for the C interfaces' 16-bit units (ASUnicode, UniChar).
std::string toUtf8(const uint16_t* units, std::size_t count, bool* wellFormed = nullptr);

// UTF-8 to UTF-16 units. *wellFormed, when given, is set to false when a byte was replaced.
std::u16string toUtf16(std::string_view bytes, bool* wellFormed = nullptr);

} // namespace utf
