// AI User: the folder chooser, answered by the simulated user.
#include "core/Application.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

// Each call records the start folder (empty when it is null) and takes the next folder answer.
// Only a kNoErr answer writes *chosen, using text the application keeps. The answer's result is
// returned unchanged, which is kCanceledErr when no answer was available.
ASErr getDirectoryDialog(const ASUnicode* prompt, ASBoolean /*flag*/, const char* startFolder,
                         const char** chosen) {
    Host* host = Host::current();
    if (host == nullptr || chosen == nullptr) {
        return refuse("AIUserSuite.GetDirectoryDialog", "a null argument");
    }
    host->user().recordFolderChooserStart(startFolder != nullptr ? startFolder : "");
    const PromptAnswer answer =
        host->user().takeFolderAnswer(encoding::toUtf8(encoding::fromUnits(prompt)));
    if (answer.result == kNoErr) {
        *chosen = host->application().keepText("GetDirectoryDialog", answer.path);
    }
    return answer.result;
}

const AIUserSuite kUser{getDirectoryDialog};

} // namespace

void registerUserSuite(Host& host) {
    host.registerSuite(sdk::kAIUserSuite, &kUser);
}

} // namespace host
