// The host's menus: an item chosen as a person chooses it, and the menus as they show.
#include "commands/Command.h"

#include "host/Menus.h"
#include "host/User.h"

#include <ostream>

namespace hostsim {

Commands menuCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"menu", "PATH",
         "chooses a menu item, e.g. Window/Marigold or \"About Marigold/Marigold...\"", 1, 1,
         [&host, &out](const Words& w) {
             // splitPath skips empty parts, so "Window/Marigold" becomes {"Window", "Marigold"}. A
             // nonzero result from the plug-in is printed as its answer.
             const int32_t result = host.user().chooseMenuItem(splitPath(w[1]));
             out << "Chose the menu item " << w[1] << "\n";
             if (result != 0) {
                 out << "The plug-in answered " << result << "\n";
             }
         }},
        {"menus", "", "prints the menus with their check marks", 0, 0,
         [&host, &out](const Words&) { out << host.menus().describe(); }},
        {"checked", "PATH", "tells whether a menu item has its check mark", 1, 1,
         [&host, &out](const Words& w) {
             // The path is split the same way as for the menu command.
             out << w[1] << ": "
                 << (host.user().menuItemChecked(splitPath(w[1])) ? "checked" : "not checked")
                 << "\n";
         }},
    };
}

} // namespace hostsim
