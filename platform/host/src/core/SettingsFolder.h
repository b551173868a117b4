// The settings folder of the host's version, made on first start as a fresh installation has
// it: the "Print Presets" file holding no user presets.
#pragma once

#include <filesystem>

namespace host {

inline constexpr const char* kPreferencesFileName = "Adobe Illustrator Prefs.json";

// Throws std::runtime_error when the folder or the file cannot be made.
void prepareSettingsFolder(const std::filesystem::path& folder);

} // namespace host
