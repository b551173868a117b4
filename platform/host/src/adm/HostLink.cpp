// The dialog manager as one of the host's areas: made with the host, its suites offered, and
// its waiting lists drawn when the host idles.
#include "adm/Desktop.h"
#include "adm/Suites.h"
#include "core/Application.h"
#include "host/DialogUser.h"

namespace host {

void attachDialogManager(Host& host) {
    auto& app = host.application();
    app.dialogs = std::make_shared<DialogManager>(host);
    app.dialogUser = std::make_shared<DialogUser>(host);
    registerDialogManagerSuites(host);
}

bool drawWaitingLists(Host& host) {
    auto& app = host.application();
    return app.dialogs != nullptr && app.dialogs->desktop().drawWaitingLists();
}

} // namespace host
