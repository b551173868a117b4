// A gesture of the validator: what a person does in one go (answers queued for what will be
// asked, then the action), as the hostsim commands that replay it, with what the checks after
// it need to know.
#pragma once

#include <string>
#include <vector>

namespace validator {

struct Gesture {
    std::string kind;               // e.g. "eye", "new-set", "reopen"
    std::vector<std::string> args;  // what the checks read, e.g. the set's position
    std::vector<std::string> lines; // hostsim commands, in order

    std::string describe() const; // kind and args, as one line
};

// A word of a hostsim line, quoted when the tokenizer would otherwise split or cut it.
std::string quoteWord(const std::string& word);

// The rule a failure broke and what was seen. Gesture 0 is the set-up; the shut-down is one
// past the last gesture.
struct Failure {
    int gesture = 0;
    std::string rule;
    std::string detail;
};

} // namespace validator
