// The dialog manager as one of the host's areas: made with the host, its suites offered, and
// its waiting lists drawn when the host idles.
#include "adm/State.h"
#include "adm/Suites.h"
#include "core/HostState.h"
#include "host/DialogUser.h"

namespace host {

void attachDialogManager(Host& host) {
    auto& state = host.state();
    state.dialogs = std::make_shared<DialogManager>(host);
    state.dialogUser = std::make_shared<DialogUser>(host);
    registerDialogManagerSuites(host);
}

bool drawWaitingLists(Host& host) {
    auto& state = host.state();
    return state.dialogs != nullptr && state.dialogs->state().drawWaitingLists();
}

} // namespace host
