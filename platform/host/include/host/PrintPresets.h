// The host's "Print Presets" file in its settings folder: CR-ended lines, a collection block
// per preset whose name is written as hex text of its bytes (ISO 8859-1) inside
// "/collectionName [" ... "]".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

inline constexpr const char* kPrintPresetsFileName = "Print Presets";

// Writes the file with these user presets (UTF-8 names, stored as ISO 8859-1; a character
// outside it is stored as "?"). No names: the file of a fresh installation.
// Throws std::runtime_error when the file cannot be written.
void writePrintPresets(const std::filesystem::path& file, const std::vector<std::string>& names);
// Adds these presets after those the file holds (a missing file is written anew), as the host
// does when the user saves a preset. Throws std::runtime_error when the file cannot be written.
void addPrintPresets(const std::filesystem::path& file, const std::vector<std::string>& names);

} // namespace host
