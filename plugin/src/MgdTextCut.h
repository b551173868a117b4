// The cut that keeps names and titles within kMgdNameUnits.
#pragma once

#include "MgdNameUnits.h"

#include "kit/UnicodeString.h"

#include <cstddef>

// `text` cut to at most `units` UTF-16 units, one unit fewer when the cut would split a
// surrogate pair, so that no cut leaves half a character behind.
ai::UnicodeString MgdCutText(const ai::UnicodeString& text, std::size_t units);
