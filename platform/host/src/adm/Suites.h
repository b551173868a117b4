// The ADM suite tables the dialog manager registers, and what their functions share: the
// live dialog manager, found through the live host.
#pragma once

#include "adm/Desktop.h"
#include "sdk/ADMSuites.h"

namespace host {

// Offers the ADM suites through the host's basic suite.
void registerDialogManagerSuites(Host& host);

namespace adm {

const ADMBasicSuite& basicSuite();
const ADMDialogSuite& dialogSuite();
const ADMItemSuite& itemSuite();
const ADMListSuite& listSuite();
const ADMEntrySuite& entrySuite();
const ADMHierarchyListSuite& hierarchyListSuite();
const ADMListEntrySuite& listEntrySuite();
const ADMNotifierSuite& notifierSuite();
const ADMTrackerSuite& trackerSuite();
const ADMIconSuite& iconSuite();
const ADMDrawerSuite& drawerSuite();

// The live dialog manager's desktop, null when no host is alive.
Desktop* liveDesktop();

// The object behind a handle, or null (the misuse logged under `operation`).
template <typename T> T* object(const void* handle, const char* operation) {
    Desktop* desktop = liveDesktop();
    return desktop ? desktop->get<T>(handle, operation) : nullptr;
}

// Logs a null out-parameter or text argument; answers whether the pointer may be used.
bool present(const void* pointer, const char* operation, const char* what);

// Reads a text into a caller's buffer of maxLength + 1 units: at most maxLength units, then a
// 0 unit. A null `text` (the object is gone) reads as empty; a null buffer is logged.
void readText(const std::u16string* text, ASUnicode* buffer, int32_t maxLength,
              const char* operation);

} // namespace adm
} // namespace host
