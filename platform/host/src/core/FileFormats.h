// The file formats this host writes, by name. Handles are fixed for the process.
#pragma once

#include "sdk/Types.h"

#include <string>
#include <string_view>

namespace host {

inline constexpr const char* kNativeFileFormat = "Adobe Illustrator Any Format Writer";

AIFileFormatHandle fileFormatHandle(std::string_view name); // null for a format the host lacks
const char* fileFormatName(AIFileFormatHandle handle);      // null for an unknown handle

} // namespace host
