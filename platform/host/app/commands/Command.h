// A command of hostsim's console, and what the groups of commands share. Each group lives in a
// file of its own and answers its table; adding a command to a group is a row in that table.
#pragma once

#include "host/Host.h"
#include "host/adm/Answers.h"
#include "sdk/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
struct Document;
}

namespace hostsim {

using Words = std::vector<std::string>;

struct Command {
    const char* name;
    const char* arguments;
    const char* summary;
    std::size_t minWords; // after the name
    std::size_t maxWords;
    std::function<void(const Words&)> run; // throws to fail, printing nothing of its own
};
using Commands = std::vector<Command>;

// What a command works on: the host, and where it prints what happened.
struct Session {
    host::Host& host;
    std::ostream& out;
};

// A command's words were wrong: the message says how.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The groups of commands.
Commands documentCommands(Session session);
Commands layerCommands(Session session);
Commands menuCommands(Session session);
Commands panelCommands(Session session);
Commands answerCommands(Session session);
Commands reportCommands(Session session);
Commands artCommands(Session session);
Commands fileCommands(Session session);
Commands settingsCommands(Session session);

// Words read as what they stand for; each throws UsageError naming `what` when it cannot.
int32_t number(const std::string& word, const char* what);
// A path the person gave, made absolute from the current folder; empty stays empty.
std::string absolutePath(const std::string& word);
// "About Marigold/Marigold..." -> its parts; empty parts are skipped.
std::vector<std::string> splitPath(const std::string& path);
// "2/0" -> {2, 0}.
std::vector<int32_t> positionPath(const std::string& path);
// The modifier names from `from` on: shift, command, option, space, tab, caps-lock, double.
int32_t modifierBits(const Words& words, std::size_t from);
// Steps of a modal answer from `from` on: "click N", "type N TEXT", "select N POS[,POS...]"
// ("select N none" leaves no entry selected).
std::vector<host::ModalStep> modalSteps(const Words& words, std::size_t from);
// Steps of a popup answer from `from` on: "move V H", "release V H", points in the popup's
// item 1.
std::vector<host::PopupStep> popupSteps(const Words& words, std::size_t from);

// The first plug-in's panel; throws std::runtime_error when no plug-in has one.
ADMDialogRef panelOf(host::Host& host);
// Throws std::runtime_error when no open document has that name.
host::Document& documentNamed(host::Host& host, const std::string& name);

} // namespace hostsim
