// What the host carried out for the plug-in, printed: its print jobs and its alerts.
#include "commands/Command.h"

#include "host/Alerts.h"
#include "host/Documents.h"

#include <ostream>

namespace hostsim {

Commands reportCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"print-jobs", "",
         "prints the print jobs the host carried out: document, preset, copies, visible layers", 0,
         0,
         [&host, &out](const Words&) {
             const auto& jobs = host.documents().printJobs();
             if (jobs.empty()) {
                 out << "No print jobs.\n";
             }
             // Each play of the print action prints the page once.
             for (std::size_t n = 0; n < jobs.size(); ++n) {
                 const auto& job = jobs[n];
                 out << n + 1 << ". " << job.document << ", preset \"" << job.preset
                     << "\", 1 copy, visible:";
                 for (std::size_t at = 0; at < job.visibleLayers.size(); ++at) {
                     out << (at == 0 ? " " : ", ") << job.visibleLayers[at];
                 }
                 out << (job.visibleLayers.empty() ? " none\n" : "\n");
             }
         }},
        {"alerts", "", "prints every alert the plug-in showed", 0, 0,
         [&host, &out](const Words&) {
             if (host.alerts().all().empty()) {
                 out << "No alerts.\n";
             }
             for (const auto& alert : host.alerts().all()) {
                 out << (alert.kind == host::Alert::Kind::Error ? "error: " : "message: ")
                     << alert.text << "\n";
             }
         }},
    };
}

} // namespace hostsim
