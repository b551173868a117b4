// What the host carried out for the plug-in, printed: its print jobs, its alerts, and what the
// current document's dictionary holds.
#include "commands/Command.h"

#include "host/Alerts.h"
#include "host/Documents.h"

#include <ostream>
#include <stdexcept>
#include <variant>

namespace hostsim {

// Builds the report commands, each a lambda that reads the host's records when run and writes
// plain text to the session's stream: the print jobs in the order the host carried them out, the
// current document's dictionary entries, and the alerts in the order the plug-in showed them. The
// lambdas keep references to the session's host and stream, so both must outlive the returned
// commands.
Commands reportCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"print-jobs", "",
         "prints the print jobs the host carried out: document, preset, copies, visible layers", 0,
         0,
         [&host, &out](const Words&) {
             const auto& jobs = host.documents().printJobs();
             // With no jobs the notice is printed and the loop below runs zero times, so nothing
             // else follows.
             if (jobs.empty()) {
                 out << "No print jobs.\n";
             }
             // Each play of the print action prints the page once.
             for (std::size_t n = 0; n < jobs.size(); ++n) {
                 const auto& job = jobs[n];
                 out << n + 1 << ". " << job.document << ", preset \"" << job.preset
                     << "\", 1 copy, visible:";
                 // Titles are joined with commas, e.g. a job on Untitled-1 with preset "Default"
                 // and layers Top and Base prints "1. Untitled-1, preset "Default", 1 copy,
                 // visible: Top, Base"; with no visible layers the line ends "visible: none".
                 for (std::size_t at = 0; at < job.visibleLayers.size(); ++at) {
                     out << (at == 0 ? " " : ", ") << job.visibleLayers[at];
                 }
                 out << (job.visibleLayers.empty() ? " none\n" : "\n");
             }
         }},
        {"dictionary", "",
         "prints the current document's dictionary entries: integers, and byte blocks in hex", 0, 0,
         [&host, &out](const Words&) {
             const host::Document* document = host.documents().current();
             // Having no open document is a failure (thrown), while an open document with an empty
             // dictionary is only reported.
             if (document == nullptr) {
                 throw std::runtime_error("no document is open");
             }
             const auto& entries = document->dictionary.entries();
             if (entries.empty()) {
                 out << "The dictionary of " << document->name << " is empty.\n";
                 return;
             }
             out << "Dictionary of " << document->name << ":\n";
             // entries() is a std::map, so keys come out sorted.
             for (const auto& [key, value] : entries) {
                 out << "  " << key << ": ";
                 if (const auto* number = std::get_if<int32_t>(&value)) {
                     out << "integer " << *number << "\n";
                     continue;
                 }
                 // The variant holds only int32_t or Bytes, so past the integer case std::get
                 // finds the byte block and cannot throw.
                 const auto& bytes = std::get<host::Dictionary::Bytes>(value);
                 out << bytes.size() << " bytes";
                 static constexpr char kHex[] = "0123456789abcdef";
                 for (std::size_t n = 0; n < bytes.size(); ++n) {
                     // Bytes run 32 to an indented line, with a space between groups of 4, each
                     // byte as two lowercase hex digits with the high nibble first; e.g. the 6
                     // bytes 01 02 a0 b1 c2 d3 print "6 bytes", then a line "    0102a0b1 c2d3".
                     out << (n % 32 == 0  ? "\n    "
                             : n % 4 == 0 ? " "
                                          : "")
                         << kHex[bytes[n] >> 4] << kHex[bytes[n] & 15];
                 }
                 out << "\n";
             }
         }},
        {"alerts", "", "prints every alert the plug-in showed", 0, 0,
         [&host, &out](const Words&) {
             if (host.alerts().all().empty()) {
                 out << "No alerts.\n";
             }
             // Any kind other than Error is printed as a message.
             for (const auto& alert : host.alerts().all()) {
                 out << (alert.kind == host::Alert::Kind::Error ? "error: " : "message: ")
                     << alert.text << "\n";
             }
         }},
    };
}

} // namespace hostsim
