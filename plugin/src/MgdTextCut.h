// Names and titles as the panel and its dialogs keep them: at most 255 UTF-16 units.
#pragma once

#include "kit/UnicodeString.h"

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kMgdNameUnits = 255;

// `text` cut to at most `units` UTF-16 units, one unit fewer when the cut would split a
// surrogate pair, so that no cut leaves half a character behind.
ai::UnicodeString MgdCutText(const ai::UnicodeString& text, std::size_t units);
