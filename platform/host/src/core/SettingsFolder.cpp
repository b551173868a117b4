/*
 * Makes the settings folder and, only when no presets file exists there yet, writes one holding an
 * empty preset list. An existing presets file is left untouched.
 */
#include "core/SettingsFolder.h"

#include "host/PrintPresets.h"

#include <stdexcept>
#include <system_error>

namespace host {

void prepareSettingsFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The directory test also rejects a path that exists but is not a folder.
    if (ec || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot make the settings folder " + folder.string() +
                                 (ec ? ": " + ec.message() : std::string()));
    }
    const auto presets = folder / kPrintPresetsFileName;
    if (!std::filesystem::exists(presets)) {
        writePrintPresets(presets, {});
    }
}

} // namespace host
