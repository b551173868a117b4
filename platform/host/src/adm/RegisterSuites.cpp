/*
 * Makes the dialog-manager suites available to plug-ins by registering each suite table with the
 * host under its SDK name. Also supplies helpers the suite functions share: one checks a pointer
 * argument and, while a desktop is live, reports a null one as misuse of the named operation; the
 * other copies stored text into a caller's buffer.
 */
#include "adm/Suites.h"

#include "host/DialogManager.h"
#include "host/Host.h"
#include "sdk/SuiteNames.h"

#include <algorithm>

namespace host {

void registerDialogManagerSuites(Host& host) {
    host.registerSuite(sdk::kADMBasicSuite, &adm::basicSuite());
    host.registerSuite(sdk::kADMDialogSuite, &adm::dialogSuite());
    host.registerSuite(sdk::kADMItemSuite, &adm::itemSuite());
    host.registerSuite(sdk::kADMListSuite, &adm::listSuite());
    host.registerSuite(sdk::kADMEntrySuite, &adm::entrySuite());
    host.registerSuite(sdk::kADMHierarchyListSuite, &adm::hierarchyListSuite());
    host.registerSuite(sdk::kADMListEntrySuite, &adm::listEntrySuite());
    host.registerSuite(sdk::kADMNotifierSuite, &adm::notifierSuite());
    host.registerSuite(sdk::kADMTrackerSuite, &adm::trackerSuite());
    host.registerSuite(sdk::kADMIconSuite, &adm::iconSuite());
    host.registerSuite(sdk::kADMDrawerSuite, &adm::drawerSuite());
}

namespace adm {

Desktop* liveDesktop() {
    return Desktop::live();
}

// A null pointer is reported as "null <what>" against operation, but only while a desktop is live;
// the answer is false either way.
bool present(const void* pointer, const char* operation, const char* what) {
    if (pointer)
        return true;
    if (Desktop* desktop = liveDesktop())
        desktop->misuse(operation, std::string("null ") + what);
    return false;
}

// The buffer must hold maxLength + 1 units, because count is clamped to maxLength and the
// terminator goes at buffer[count]. Example: 10 units of text with maxLength 4 copies 4 units and
// writes 0 at index 4. A null text or a negative maxLength writes only buffer[0] = 0.
void readText(const std::u16string* text, ASUnicode* buffer, int32_t maxLength,
              const char* operation) {
    if (!present(buffer, operation, "buffer"))
        return;
    const std::size_t count =
        text ? std::min<std::size_t>(text->size(), static_cast<std::size_t>(std::max(0, maxLength)))
             : 0;
    if (text)
        std::copy_n(text->begin(), count, buffer);
    buffer[count] = 0;
}

} // namespace adm
} // namespace host
