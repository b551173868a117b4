// hostsim's command line:
//   hostsim [--applications DIR] [--version CS3|CS4|CS5] [--settings DIR]
//           [--child-list-procs own|parents] [--plugin BUNDLE]... [SCRIPT]
#pragma once

#include "host/Host.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

struct Options {
    host::HostOptions host;
    std::vector<std::filesystem::path> plugins; // --plugin, may repeat
    std::optional<std::filesystem::path> script;
    bool help = false;
};

// Throws std::invalid_argument with a message for the person when the line is wrong.
Options parseOptions(const std::vector<std::string>& arguments);
// The value of --child-list-procs: "own" or "parents". Throws std::invalid_argument for any
// other text.
host::ChildListProcs parseChildListProcs(const std::string& text);
std::string childListProcsText(host::ChildListProcs procs);
std::string usage();

} // namespace hostsim
