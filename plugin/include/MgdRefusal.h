// The plug-in's own failure code. An operation answers it where it refuses or fails for a
// reason of its own (a limit reached, a record missing, the person told why), so that it is
// never taken for a code the host or the file system gave.
#pragma once

#include "sdk/Types.h"

inline constexpr ASErr kMgdRefused = -1;
