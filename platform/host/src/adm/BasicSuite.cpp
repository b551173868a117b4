// ADM Basic Suite: alerts (recorded by the host), the screen and the pointer's shape.
#include "adm/Suites.h"

#include "host/Alerts.h"
#include "host/Encoding.h"

namespace host::adm {

namespace {

void ErrorAlert(const char* text) {
    State* state = liveState();
    if (!state || !present(text, "ADM Basic Suite ErrorAlert", "text"))
        return;
    state->host.alerts().error(text);
}

void MessageAlertW(const ASUnicode* text) {
    State* state = liveState();
    if (!state || !present(text, "ADM Basic Suite MessageAlertW", "text"))
        return;
    state->host.alerts().message(encoding::fromUnits(text));
}

void GetScreenDimensions(ADMRect* area) {
    State* state = liveState();
    if (!state || !present(area, "ADM Basic Suite GetScreenDimensions", "rectangle"))
        return;
    *area = state->screen;
}

void SetCurrentCursor(SPPluginRef, int32_t cursorID) {
    if (State* state = liveState())
        state->cursor = cursorID;
}

} // namespace

const ADMBasicSuite& basicSuite() {
    static const ADMBasicSuite suite{ErrorAlert, MessageAlertW, GetScreenDimensions,
                                     SetCurrentCursor};
    return suite;
}

} // namespace host::adm
