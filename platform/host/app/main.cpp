// hostsim: loads the plug-ins of the filters folder and those given, starts the application,
// then runs a script's commands or a person's, one per line.
#include "Console.h"
#include "Options.h"
#include "Tokenize.h"

#include "host/Host.h"

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// 0: every command ran; 1: a command failed; 2: the command line or the start failed.
int runLines(hostsim::Console& console, std::istream& in, bool interactive) {
    bool failed = false;
    std::string line;
    int number = 0;
    // Checked before each prompt and read, so a command that asks to quit ends the loop at once.
    while (!console.quitRequested()) {
        if (interactive) {
            std::cout << "hostsim> " << std::flush;
        }
        if (!std::getline(in, line)) {
            break;
        }
        // Counts every line read, blank ones too, so the numbers in error messages match the
        // script's lines.
        ++number;
        const auto words = hostsim::tokenize(line);
        // An unclosed quote fails the line but does not stop the loop, even in a script.
        if (!words) {
            std::cerr << "hostsim: line " << number << ": a quote is not closed\n";
            failed = true;
        } else if (!words->empty()) {
            // A script echoes each command before its output, so the transcript shows which line
            // produced what.
            if (!interactive) {
                std::cout << "> " << line << "\n";
            }
            if (!console.run(*words)) {
                // A script stops at its first failed command; interactive use goes on and answers
                // 1 at the end.
                if (!interactive) {
                    std::cerr << "hostsim: line " << number << " failed; stopping\n";
                    return 1;
                }
                failed = true;
            }
        }
    }
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    hostsim::Options options;
    try {
        options = hostsim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << error.what() << "\n" << hostsim::usage();
        return 2;
    }
    if (options.help) {
        std::cout << hostsim::usage();
        return 0;
    }
    std::ifstream script;
    if (options.script) {
        // A folder opens as a stream on this system and reads as nothing at all.
        std::error_code ignored;
        if (std::filesystem::is_directory(*options.script, ignored)) {
            std::cerr << "hostsim: the script " << options.script->string()
                      << " is a folder, not a file of commands\n";
            return 2;
        }
        script.open(*options.script);
        if (!script) {
            std::cerr << "hostsim: cannot read the script " << options.script->string() << "\n";
            return 2;
        }
    }
    try {
        host::Host host(options.host);
        // The filters folder is loaded first, then each bundle named on the command line, in
        // order.
        host.loadFiltersFolder();
        for (const auto& bundle : options.plugins) {
            host.loadBundle(bundle);
        }
        hostsim::Console console(host, std::cout, std::cerr);
        // Piped input without a script is not interactive: no prompt, every command echoed, and
        // the first failure stops the run.
        const bool interactive = !options.script && isatty(STDIN_FILENO) != 0;
        if (interactive) {
            // Only here are modal dialogs answered by the person; otherwise a modal run with no
            // queued answer is recorded as an error and answers 0.
            console.answerModalsFrom(std::cin);
        }
        if (!console.start()) {
            return 2;
        }
        const int status = options.script ? runLines(console, script, false)
                                          : runLines(console, std::cin, interactive);
        // A failed stop turns a clean run into 1 but keeps a 1 from the commands.
        if (!console.stop()) {
            return status == 0 ? 1 : status;
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << error.what() << "\n";
        return 2;
    }
}
