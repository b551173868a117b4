// Scripts of gestures that hostsim replays. Every gesture begins with a marker line that hostsim
// reads as a comment, "#@ NUMBER KIND ARG...", followed by its commands; the lines before the
// first marker are the set-up, gesture 0. A line "#@ end" closes the gestures; what follows it
// (commands that print what the failure left) is not played by the validator.
#pragma once

#include "Gesture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace validator {

struct Script {
    std::vector<std::string> header; // comment lines, written first
    Gesture setup;
    std::vector<Gesture> gestures;
    std::vector<std::string> trailer; // after "#@ end"
};

// Throws std::runtime_error naming the line when the file cannot be read or a marker is bad.
Script readScript(const std::filesystem::path& file);
// Throws std::runtime_error when the file cannot be written.
void writeScript(const std::filesystem::path& file, const Script& script);

} // namespace validator
