// What the person keeps in the host's settings folder: the print presets.
#include "commands/Command.h"

#include "host/PrintPresets.h"

#include <ostream>

namespace hostsim {

// Builds the add-presets command, which takes every word after the command name as a preset name,
// adds them to the print presets file in the host's settings folder, and reports how many it added
// and the file's path.
Commands settingsCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"add-presets", "NAME...",
         "adds print presets to the \"Print Presets\" file of the host's settings folder", 1, 1000,
         [&host, &out](const Words& w) {
             const Words names(w.begin() + 1, w.end());
             const auto file = host.settingsFolder() / host::kPrintPresetsFileName;
             host::addPrintPresets(file, names);
             out << "Added " << names.size() << (names.size() == 1 ? " preset" : " presets")
                 << " to " << file.string() << "\n";
         }},
    };
}

} // namespace hostsim
