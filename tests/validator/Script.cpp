/*
 * Reads and writes the marker format of scripts. readScript sends each command line to the setup,
 * or to the gesture of the latest marker. Comment lines before the setup's first command become
 * the header, and every line after the end marker goes unchanged into the trailer. writeScript
 * writes the header and the setup, then each gesture under a marker numbered by position, then the
 * end marker and the trailer.
 */
#include "Script.h"

#include "Tokenize.h"

#include <fstream>
#include <stdexcept>

namespace validator {

namespace {

// Three characters long, which is why the marker is cut off with substr(3) below.
constexpr const char* kMarker = "#@ ";

} // namespace

Script readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the script " + file.string());
    }
    Script script;
    script.setup.kind = "setup";
    Gesture* current = &script.setup;
    bool ended = false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (ended) {
            script.trailer.push_back(line);
            continue;
        }
        // rfind from position 0 tests only whether the line starts with the marker.
        if (line.rfind(kMarker, 0) != 0) {
            if (!line.empty() && line[0] == '#') {
                // Comment lines become header only while the setup has no command; later comments
                // are dropped.
                if (current == &script.setup && script.setup.lines.empty()) {
                    script.header.push_back(line);
                }
                continue;
            }
            // Blank lines are dropped.
            if (!line.empty()) {
                current->lines.push_back(line);
            }
            continue;
        }
        const auto words = hostsim::tokenize(line.substr(3));
        if (!words || words->empty()) {
            throw std::runtime_error(file.string() + ": line " + std::to_string(number) +
                                     ": a marker names no gesture");
        }
        if ((*words)[0] == "end") {
            ended = true;
            continue;
        }
        // The number is for people; gestures are counted by their order.
        if (words->size() < 2) {
            throw std::runtime_error(file.string() + ": line " + std::to_string(number) +
                                     ": a marker needs a number and a kind");
        }
        Gesture gesture;
        gesture.kind = (*words)[1];
        // The words after the kind become arguments. For example, "#@ 4 eye 2" gives the kind eye
        // and the args {"2"}.
        gesture.args.assign(words->begin() + 2, words->end());
        script.gestures.push_back(std::move(gesture));
        // Pointers into the vector can be invalidated by the next push_back, which is why current
        // is reset after each one.
        current = &script.gestures.back();
    }
    return script;
}

void writeScript(const std::filesystem::path& file, const Script& script) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& line : script.header) {
        out << line << "\n";
    }
    for (const auto& line : script.setup.lines) {
        out << line << "\n";
    }
    for (std::size_t n = 0; n < script.gestures.size(); ++n) {
        const Gesture& gesture = script.gestures[n];
        // Numbers are written from 1 again, whatever the markers that were read said.
        out << kMarker << (n + 1) << " " << gesture.describe() << "\n";
        for (const auto& line : gesture.lines) {
            out << line << "\n";
        }
    }
    out << kMarker << "end\n";
    for (const auto& line : script.trailer) {
        out << line << "\n";
    }
    // If the file failed to open, the stream is already in a failed state, so that case is
    // reported here too.
    if (!out.flush()) {
        throw std::runtime_error("cannot write the script " + file.string());
    }
}

} // namespace validator
