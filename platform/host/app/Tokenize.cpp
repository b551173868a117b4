/*
 * Splits one line in a single pass with two flags: quoted says a quote is open and inWord says a
 * word has been started. A quote can therefore join text on either side into one word, so ab"c d"
 * gives abc d.
 */
#include "Tokenize.h"

namespace hostsim {

std::optional<std::vector<std::string>> tokenize(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size()) {
                word.push_back(line[++i]);
            } else if (c == '"') {
                quoted = false;
            } else {
                word.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
            // Starting the word here makes "" an empty word.
            inWord = true;
        } else if (c == '#') {
            // A # ends the line even in the middle of a word: a#b gives a.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace hostsim
