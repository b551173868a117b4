// Coordinates cross the ADM interface as signed 16-bit values. Positions worked out in wider
// arithmetic (rows far down a long list, screen conversions) are kept to that range rather
// than wrapped, so a rectangle never turns inside out and order is kept.
#pragma once

#include "sdk/Types.h"

#include <algorithm>
#include <cstdint>

namespace host::adm {

inline int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

inline ADMRect clampedRect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    return ADMRect{clamp16(top), clamp16(left), clamp16(bottom), clamp16(right)};
}

} // namespace host::adm
