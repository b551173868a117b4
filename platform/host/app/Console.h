// The commands hostsim understands, run against one host. Each command prints what a person
// would see once it has happened; what the plug-in showed meanwhile (alerts, dialogs) is
// printed after it. A command fails when the host could not play a run (a dialog or a prompt
// with no answer), logged a misuse or met a resource it could not use.
#pragma once

#include "commands/Command.h"
#include "host/Host.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace hostsim {

class Console {
public:
    Console(host::Host& host, std::ostream& out, std::ostream& err);

    // Runs one command given as words. False (with a message on the error stream) for an
    // unknown command, bad arguments or a command that failed.
    bool run(const std::vector<std::string>& words);
    bool quitRequested() const { return mQuit; }
    // The application's start (start-up messages and notifiers) and its end.
    bool start();
    bool stop();
    std::string help() const;

    // The person answers modal dialogs, folder choosers and save prompts at the prompt: the
    // dialog is shown and one line of steps is read from `in`; a prompt reads one line, a path
    // or "cancel".
    void answerModalsFrom(std::istream& in);

private:
    // Every group's table, in the order help lists them.
    void buildCommands();
    // Prints what the plug-in showed and what went wrong since the last call; true when
    // something went wrong (a run error, an unanswered prompt, a misuse the host logged).
    bool reportNews();
    // After the start-up or the shut-down: what it showed, then whether it went well.
    bool reportPhase(const char* phase, int32_t result);

    host::Host& mHost;
    std::ostream& mOut;
    std::ostream& mErr;
    Commands mCommands;
    bool mQuit = false;
    std::size_t mAlertsSeen = 0;
    std::size_t mRunsSeen = 0;
    std::size_t mRunErrorsSeen = 0;
    std::size_t mPromptsSeen = 0;
    std::size_t mMisuseSeen = 0;
};

} // namespace hostsim
