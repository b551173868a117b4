// One run of the stand-in host in a scratch folder, with the Marigold bundle loaded as hostsim
// loads it and hostsim's console to play command lines: the same commands, in the same kind of
// folder, that a script replays. The scratch folder is the current folder while the session
// lives, so that the relative paths of the commands land in it.
#pragma once

#include "Console.h"
#include "host/Host.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace validator {

class Session {
public:
    // Starts the application in `scratch` (made when missing), its hierarchy lists handing
    // entry procedures to child lists as `procs` says. Throws std::runtime_error when the
    // bundle does not load or the start-up goes wrong.
    Session(const std::filesystem::path& scratch, const std::filesystem::path& bundle,
            host::ChildListProcs procs);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one line; false when the command failed, with what it and the host said in *error.
    bool run(const std::string& line, std::string* error);
    // What the commands printed since the last call.
    std::string takeOutput();

    // Shuts the application down and answers what it left behind: blocks, dictionaries and
    // suites never given back (the host's shut-down logs them), dialogs still alive.
    std::vector<std::string> shutDown();

    host::Host& host() { return *mHost; }
    const std::filesystem::path& scratch() const { return mScratch; }

    // The folders given to the host, relative to the scratch folder, as a replay gives them.
    static constexpr const char* kApplications = "host/Applications";
    static constexpr const char* kSettings = "host/Settings";

private:
    std::filesystem::path mScratch;
    std::filesystem::path mPreviousFolder;
    std::unique_ptr<host::Host> mHost;
    std::ostringstream mOut;
    std::ostringstream mErr;
    std::unique_ptr<hostsim::Console> mConsole;
    bool mStopped = false;
};

} // namespace validator
