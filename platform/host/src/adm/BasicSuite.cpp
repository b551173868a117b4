// ADM Basic Suite: alerts (recorded by the host), the screen and the pointer's shape.
#include "adm/Suites.h"

#include "host/Alerts.h"
#include "host/Encoding.h"

namespace host::adm {

namespace {

// Each suite function returns without effect when no desktop is live or when `present` rejects the
// argument.
void ErrorAlert(const char* text) {
    Desktop* desktop = liveDesktop();
    if (!desktop || !present(text, "ADM Basic Suite ErrorAlert", "text"))
        return;
    desktop->host.alerts().error(text);
}

void MessageAlertW(const ASUnicode* text) {
    Desktop* desktop = liveDesktop();
    if (!desktop || !present(text, "ADM Basic Suite MessageAlertW", "text"))
        return;
    // The alert text arrives as UTF-16 units and is converted before it is recorded.
    desktop->host.alerts().message(encoding::fromUnits(text));
}

void GetScreenDimensions(ADMRect* area) {
    Desktop* desktop = liveDesktop();
    if (!desktop || !present(area, "ADM Basic Suite GetScreenDimensions", "rectangle"))
        return;
    *area = desktop->screen;
}

// The plug-in reference is ignored, and any cursor ID is stored without being checked.
void SetCurrentCursor(SPPluginRef, int32_t cursorID) {
    if (Desktop* desktop = liveDesktop())
        desktop->cursor = cursorID;
}

} // namespace

// Built once, on the first call. The initializer order must match the field order of
// `ADMBasicSuite`.
const ADMBasicSuite& basicSuite() {
    static const ADMBasicSuite suite{ErrorAlert, MessageAlertW, GetScreenDimensions,
                                     SetCurrentCursor};
    return suite;
}

} // namespace host::adm
