/*
 * Turns a gesture into one line of text: its kind, then each argument, quoted where needed.
 */
#include "Gesture.h"

namespace validator {

std::string Gesture::describe() const {
    std::string text = kind;
    for (const auto& arg : args) {
        text += " " + quoteWord(arg);
    }
    return text;
}

std::string quoteWord(const std::string& word) {
    // An empty word is never plain, so it comes out as two quotation marks.
    bool plain = !word.empty();
    for (const char c : word) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '#' || c == '\\') {
            plain = false;
        }
    }
    if (plain) {
        return word;
    }
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace validator
