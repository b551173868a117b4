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
        {"print-jobs", "", "prints the print jobs the host carried out", 0, 0,
         [&host, &out](const Words&) {
             const auto& jobs = host.documents().printJobs();
             if (jobs.empty()) {
                 out << "No print jobs.\n";
             }
             for (const auto& job : jobs) {
                 out << job.document << " with preset \"" << job.preset << "\":";
                 for (const auto& layer : job.visibleLayers) {
                     out << " " << layer;
                 }
                 out << "\n";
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
