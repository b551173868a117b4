#include "macos/LaunchServices.h"

#include "CFObjects.h"
#include "utf/Conversion.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Browsers started earlier are reaped once they have ended, so none stays a zombie for long;
// waiting for one would hold the host's thread for as long as the browser runs.
std::vector<pid_t>& startedHandlers() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEndedHandlers() {
    auto& pids = startedHandlers();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// The address goes to xdg-open as one argument of an argument vector: no shell ever parses it.
OSStatus openInSystemBrowser(const std::string& url) {
    reapEndedHandlers();
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return error == ENOENT ? kLSApplicationNotFoundErr : kLSLaunchFailedErr;
    }
    startedHandlers().push_back(pid);
    return noErr;
}

macos::URLOpener& currentOpener() {
    static macos::URLOpener opener = openInSystemBrowser;
    return opener;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// scheme = letter *(letter / digit / "+" / "-" / ".") ":". Requiring one also keeps an address
// that begins with "-" from being read as an option by the handler.
bool hasScheme(const std::string& url) {
    if (url.empty() || !isAsciiLetter(url[0])) {
        return false;
    }
    for (std::size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':') {
            return true;
        }
        if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return false;
}

} // namespace

OSStatus LSOpenCFURLRef(CFURLRef url, CFURLRef* launchedURL) {
    if (launchedURL != nullptr) {
        *launchedURL = nullptr;
    }
    if (url == nullptr || url->string == nullptr) {
        return paramErr;
    }
    bool wellFormed = false;
    const std::string text =
        utf::toUtf8(url->string->units.data(), url->string->units.size(), &wellFormed);
    if (!wellFormed || !hasScheme(text)) {
        return paramErr;
    }
    return currentOpener()(text);
}

namespace macos {

void SetURLOpener(URLOpener opener) {
    currentOpener() = opener ? std::move(opener) : URLOpener(openInSystemBrowser);
}

void ResetURLOpener() {
    currentOpener() = openInSystemBrowser;
}

} // namespace macos
