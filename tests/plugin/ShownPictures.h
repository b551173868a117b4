// The pictures a person sees beside the panel's list, by the numbers the bundle gives them.
// Spelled here, apart from the plug-in's own names for them, so that a picture the plug-in
// shows in the wrong place is seen by the tests.
#pragma once

#include <cstdint>

namespace marigold_test {

inline constexpr int32_t kEyeOffPicture = 17141;
inline constexpr int32_t kEyeOnPicture = 17142;
inline constexpr int32_t kLayerIconCS3Picture = 17143;
inline constexpr int32_t kLayerIconPicture = 17145;
inline constexpr int32_t kFillerCS3Picture = 17144;
inline constexpr int32_t kFillerPicture = 17146;

} // namespace marigold_test
