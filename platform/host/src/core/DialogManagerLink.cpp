// The dialog manager the host owns. A build of the host without the dialog manager's sources
// (while they are being written) has none: dialogs() then throws.
#include "core/HostState.h"

#ifndef HOST_WITHOUT_DIALOG_MANAGER
#include "adm/State.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#endif

namespace host {

void attachDialogManager(Host& host) {
#ifndef HOST_WITHOUT_DIALOG_MANAGER
    auto& state = host.state();
    state.dialogs = std::make_shared<DialogManager>(host);
    state.dialogUser = std::make_shared<DialogUser>(host);
    registerDialogManagerSuites(host);
#else
    (void)host;
#endif
}

bool drawWaitingLists(Host& host) {
#ifndef HOST_WITHOUT_DIALOG_MANAGER
    auto& state = host.state();
    return state.dialogs != nullptr && state.dialogs->state().drawWaitingLists();
#else
    (void)host;
    return false;
#endif
}

} // namespace host
