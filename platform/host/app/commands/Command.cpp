/*
 * Shared parsers that turn the console's words into numbers, paths, modifier bits and answer
 * steps, plus two lookups of host state that the command groups use. Every parser reports bad
 * words by throwing UsageError with a message naming what was wrong, while the two lookups throw
 * std::runtime_error when the host has nothing to find. positionPath is built on splitPath and
 * number, and both splitPath and the position list of a modal "select" go through the one private
 * split, which differs only in whether empty pieces are kept.
 */
#include "commands/Command.h"

#include "host/DialogManager.h"
#include "host/Documents.h"
#include "sdk/ADMSuites.h"

#include <charconv>
#include <filesystem>
#include <map>

namespace hostsim {

// from_chars must consume the whole word, so "12x" and "3.5" fail because `end` stops early. An
// empty word, a leading '+', spaces, and values outside int32 (result_out_of_range) also fail. A
// leading '-' is accepted, so "-4" gives -4 and callers check the sign themselves.
int32_t number(const std::string& word, const char* what) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw UsageError(std::string(what) + " must be a whole number, not \"" + word + "\"");
    }
    return value;
}

namespace {

// The pieces between separators; empty ones are skipped unless kept.
std::vector<std::string> split(const std::string& text, char separator, bool keepEmpty) {
    // Trace for split("a//b", '/', false): start 0 finds '/' at 1 and yields "a". Start 2 finds
    // '/' at 2, and that empty piece is skipped. Start 3 finds npos and yields "b". With
    // keepEmpty, "1," yields "1" and then "" because start may equal text.size().
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        if (end > start || keepEmpty) {
            parts.push_back(text.substr(start, end - start));
        }
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
    return parts;
}

} // namespace

std::string absolutePath(const std::string& word) {
    // lexically_normal drops "." and ".." segments without touching the disk. The empty check
    // makes an empty word come back as an empty string without being made absolute.
    return word.empty() ? word : std::filesystem::absolute(word).lexically_normal().string();
}

std::vector<std::string> splitPath(const std::string& path) {
    return split(path, '/', false);
}

// Every piece must be a whole number or UsageError is thrown. Negatives are returned as they are,
// and "/" gives an empty vector.
std::vector<int32_t> positionPath(const std::string& path) {
    std::vector<int32_t> positions;
    for (const auto& part : splitPath(path)) {
        positions.push_back(number(part, "a position"));
    }
    return positions;
}

// Names are ORed, so a repeated name changes nothing. With no words from `from` on the result is
// 0, meaning no modifier.
int32_t modifierBits(const Words& words, std::size_t from) {
    static const std::map<std::string, int32_t> kNames = {
        {"shift", kADMShiftKeyModifier},    {"command", kADMModKeyModifier},
        {"option", kADMMenuKeyModifier},    {"space", kADMSpaceKeyModifier},
        {"tab", kADMTabKeyModifier},        {"caps-lock", kADMCapsLockModifier},
        {"double", kADMDoubleClickModifier}};
    int32_t bits = 0;
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto found = kNames.find(words[i]);
        if (found == kNames.end()) {
            throw UsageError("unknown modifier \"" + words[i] +
                             "\"; use shift, command, option, space, tab, caps-lock or double");
        }
        bits |= found->second;
    }
    return bits;
}

// The cursor `i` is shared with the `next` lambda, and each step uses 2 words (click) or 3 (type,
// select). For example "click 1 type 2 hi" yields click(1) then type(2, "hi"). "type 2" with no
// text throws because next finds no word left.
std::vector<host::ModalStep> modalSteps(const Words& words, std::size_t from) {
    std::vector<host::ModalStep> steps;
    std::size_t i = from;
    auto next = [&](const char* what) -> const std::string& {
        if (i >= words.size()) {
            throw UsageError(std::string("a modal answer step lacks its ") + what);
        }
        return words[i++];
    };
    while (i < words.size()) {
        const std::string kind = next("kind");
        if (kind == "click") {
            steps.push_back(host::ModalStep::click(number(next("item"), "the item")));
        } else if (kind == "type") {
            // The item is read into a local before the text so that the two words are consumed in
            // order. The evaluation order of function arguments is unspecified, so two next calls
            // in one argument list could read them the other way round.
            const int32_t item = number(next("item"), "the item");
            steps.push_back(host::ModalStep::type(item, next("text")));
        } else if (kind == "select") {
            const int32_t item = number(next("item"), "the item");
            std::vector<int32_t> positions;
            const std::string& chosen = next("positions");
            if (chosen != "none") {
                // Empty pieces are kept so that "1,,2" fails on the empty one in number rather
                // than quietly becoming {1, 2}.
                for (const auto& position : split(chosen, ',', true)) {
                    positions.push_back(number(position, "a position"));
                }
            }
            steps.push_back(host::ModalStep::select(item, std::move(positions)));
        } else {
            throw UsageError("a modal answer step is click, type or select, not \"" + kind + "\"");
        }
    }
    if (steps.empty()) {
        throw UsageError("a modal answer needs at least one step");
    }
    return steps;
}

// Each step is exactly three words: the kind, V and H. Every point is taken as lying in item 1 of
// the popup (kPopupPicture).
std::vector<host::PopupStep> popupSteps(const Words& words, std::size_t from) {
    constexpr int32_t kPopupPicture = 1;
    std::vector<host::PopupStep> steps;
    for (std::size_t i = from; i < words.size(); i += 3) {
        const std::string& kind = words[i];
        if (kind != "move" && kind != "release") {
            throw UsageError("a popup answer step is move or release, not \"" + kind + "\"");
        }
        // If only "move 5" is left, i + 2 equals words.size(), so the missing H is reported here
        // rather than read past the end.
        if (i + 2 >= words.size()) {
            throw UsageError("a popup answer's " + kind + " needs a point: V H");
        }
        const int32_t v = number(words[i + 1], "the point's v");
        const int32_t h = number(words[i + 2], "the point's h");
        // The range is checked before narrowing to int16_t, because the cast would otherwise wrap
        // a value such as 40000 to a negative coordinate.
        if (v < INT16_MIN || v > INT16_MAX || h < INT16_MIN || h > INT16_MAX) {
            throw UsageError("a point's coordinates lie between -32768 and 32767");
        }
        const ADMPoint point{static_cast<int16_t>(v), static_cast<int16_t>(h)};
        steps.push_back(kind == "move" ? host::PopupStep::moveOver(kPopupPicture, point)
                                       : host::PopupStep::releaseOver(kPopupPicture, point));
    }
    if (steps.empty()) {
        throw UsageError("a popup answer needs at least one step");
    }
    return steps;
}

// Only the first floating dialog is used; any others are ignored.
ADMDialogRef panelOf(host::Host& host) {
    const auto floating = host.dialogs().floatingDialogs();
    if (floating.empty()) {
        throw std::runtime_error("no plug-in has a panel");
    }
    return floating.front();
}

host::Document& documentNamed(host::Host& host, const std::string& name) {
    host::Document* found = host.documents().findByName(name);
    if (found == nullptr) {
        throw std::runtime_error("no open document \"" + name + "\"");
    }
    return *found;
}

} // namespace hostsim
