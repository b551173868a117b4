/*
 * Runs the host in a scratch folder: it makes the folder, makes it the current folder, builds a
 * Host whose folders lie inside it, loads the bundle and starts a console that writes into two
 * string streams. Each command line is tokenized and handed to the console. The error stream is
 * cleared for each line, so a failure reports only that line's messages. Shut-down happens at most
 * once, from shutDown or from the destructor, and the destructor then restores the earlier current
 * folder.
 */
#include "Session.h"

#include "Tokenize.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace validator {

Session::Session(const fs::path& scratch, const fs::path& bundle, host::ChildListProcs procs)
    : mScratch(scratch) {
    fs::create_directories(mScratch);
    // Saved before switching folders, so the destructor can return to it.
    mPreviousFolder = fs::current_path();
    fs::current_path(mScratch);
    host::HostOptions options;
    // The relative constants joined to the scratch path keep the host's folders inside the scratch
    // folder.
    options.applicationsDir = mScratch / kApplications;
    options.settingsRoot = mScratch / kSettings;
    options.childListProcs = procs;
    mHost = std::make_unique<host::Host>(options);
    mHost->loadBundle(bundle);
    mConsole = std::make_unique<hostsim::Console>(*mHost, mOut, mErr);
    if (!mConsole->start()) {
        throw std::runtime_error("the application's start went wrong: " + mErr.str());
    }
}

Session::~Session() {
    if (!mStopped) {
        shutDown();
    }
    // The console was built on *mHost, so it is released first.
    mConsole.reset();
    mHost.reset();
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if the folder is gone.
    fs::current_path(mPreviousFolder, ignored);
}

bool Session::run(const std::string& line, std::string* error) {
    const auto words = hostsim::tokenize(line);
    if (!words) {
        *error = "a quote is not closed in: " + line;
        return false;
    }
    // Cleared so that *error holds only what this line produced.
    mErr.str({});
    if (mConsole->run(*words)) {
        return true;
    }
    *error = mErr.str();
    // Trailing newlines are trimmed, so the error fits on one line after the command.
    while (!error->empty() && error->back() == '\n') {
        error->pop_back();
    }
    return false;
}

std::string Session::takeOutput() {
    std::string text = mOut.str();
    mOut.str({});
    return text;
}

std::vector<std::string> Session::shutDown() {
    std::vector<std::string> left;
    if (mStopped) {
        return left;
    }
    // Set before stopping, so a second call, including the one from the destructor, returns an
    // empty list.
    mStopped = true;
    // The host's shut-down logs dictionaries and suites never given back; the console reports
    // what was logged.
    mErr.str({});
    if (!mConsole->stop()) {
        left.push_back(mErr.str());
    }
    if (mHost->liveBlocks() != 0) {
        left.push_back(std::to_string(mHost->liveBlocks()) +
                       " block(s) of the host's memory never freed");
    }
    for (ADMDialogRef dialog : mHost->dialogs().dialogs()) {
        const auto info = mHost->dialogs().dialogInfo(dialog);
        left.push_back("the dialog \"" + (info ? info->name : std::string("?")) +
                       "\" is still alive after the shut-down");
    }
    return left;
}

} // namespace validator
