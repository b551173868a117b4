// A command line of hostsim split into words: blanks separate them, double quotes keep
// blanks inside one word ("New Layer"), a backslash in quotes takes the next character as it
// is, and "#" outside quotes starts a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim {

// Null when a quote is left open.
std::optional<std::vector<std::string>> tokenize(std::string_view line);

} // namespace hostsim
