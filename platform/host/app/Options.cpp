/*
 * Turns the command-line arguments into Options. Defaults are set first, then the arguments are
 * read left to right. An option that takes a value consumes the next argument through the value
 * helper, every given path is made absolute, and the one argument that is not an option becomes
 * the script. A bad or unknown option, a missing value or a second script throws
 * std::invalid_argument.
 */
#include "Options.h"

#include <cstdlib>
#include <stdexcept>

namespace hostsim {

namespace {
// Every path hostsim is given is made absolute at once, so that what the host reports, writes
// and records does not depend on where it was started from later.
std::filesystem::path absolute(const std::string& path) {
    // An empty argument is kept as an empty path rather than passed to std::filesystem::absolute.
    return path.empty() ? std::filesystem::path() : std::filesystem::absolute(path);
}
} // namespace

host::ChildListProcs parseChildListProcs(const std::string& text) {
    if (text == "own") {
        return host::ChildListProcs::Own;
    }
    if (text == "parents") {
        return host::ChildListProcs::Parents;
    }
    throw std::invalid_argument("--child-list-procs must be own or parents, not \"" + text + "\"");
}

std::string childListProcsText(host::ChildListProcs procs) {
    // Any value other than Parents is written as "own".
    return procs == host::ChildListProcs::Parents ? "parents" : "own";
}

std::string usage() {
    return "usage: hostsim [--applications DIR] [--version CS3|CS4|CS5] [--settings DIR]\n"
           "               [--child-list-procs own|parents] [--plugin BUNDLE]... [SCRIPT]\n"
           "Runs the commands of SCRIPT, or reads them from standard input; \"help\" lists them.\n"
           "Defaults: --applications /Applications, --version CS5, --settings the folder\n"
           "\"Library/Preferences\" in your home folder, --child-list-procs own (a hierarchy\n"
           "list's child list starts without entry procedures; \"parents\": it takes its\n"
           "parent list's when it is made).\n";
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    options.host.applicationsDir = "/Applications";
    // With HOME unset the root falls back to ./Library/Preferences, which, unlike the given paths,
    // stays relative; the default applications folder is already absolute.
    const char* home = std::getenv("HOME");
    options.host.settingsRoot =
        std::filesystem::path(home != nullptr ? home : ".") / "Library" / "Preferences";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // value advances i past the value it returns, so the loop's own increment lands on the
        // next argument: for --version CS4 s.txt, i goes 0, 1, 2 and s.txt becomes the script.
        auto value = [&]() -> const std::string& {
            // An option given as the last argument has no value and throws.
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after --help, so a later bad argument still throws.
            options.help = true;
        } else if (argument == "--applications") {
            options.host.applicationsDir = absolute(value());
        } else if (argument == "--settings") {
            options.host.settingsRoot = absolute(value());
        } else if (argument == "--plugin") {
            options.plugins.emplace_back(absolute(value()));
        } else if (argument == "--version") {
            const std::string& version = value();
            if (version == "CS3") {
                options.host.version = host::HostVersion::CS3;
            } else if (version == "CS4") {
                options.host.version = host::HostVersion::CS4;
            } else if (version == "CS5") {
                options.host.version = host::HostVersion::CS5;
            } else {
                throw std::invalid_argument("--version must be CS3, CS4 or CS5, not \"" + version +
                                            "\"");
            }
        } else if (argument == "--child-list-procs") {
            options.host.childListProcs = parseChildListProcs(value());
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw std::invalid_argument("unknown option " + argument);
        } else if (options.script) {
            throw std::invalid_argument("only one script may be given; \"" + argument +
                                        "\" is a second one");
        } else {
            options.script = absolute(argument);
        }
    }
    return options;
}

} // namespace hostsim
