// Names and titles as the panel and its dialogs keep them: at most this many UTF-16 units, a
// terminating 0 not counted.
#pragma once

#include <cstdint>

inline constexpr int32_t kMgdNameUnits = 255;
