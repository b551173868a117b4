// The reader of the host's "Print Presets" file: the names of the user's print presets, as the
// Print settings dialog lists them. The file is the host's own and is only ever read here.
#pragma once

#include "kit/FilePath.h"
#include "kit/UnicodeString.h"
#include "sdk/Types.h"

#include <cstdint>

// The most names the reader stores; the caller's array must have room for this many.
inline constexpr uint32_t kMgdPrintPresetMax = 100;

// Reads the preset names of the file at `path` into names[0 .. *count - 1], in file order.
// *count is 0 first and then the number of names stored. Answers 0, or the code of the step
// that failed (the path's conversion, the fork's name, its opening, a read other than the end
// of the file, its closing) as a signed 16-bit file-system code; the file is closed on every
// return. A file of any other make (binary bytes, lines longer than 255 bytes, no line ends)
// gives the names that can be read from it: a long line is cut after its 255th byte.
ASErr MgdGetPrintPresetNm(ai::FilePath* path, ai::UnicodeString* names, uint32_t* count);
