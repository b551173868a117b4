// The ADM suite tables the dialog manager registers, and what their functions share: the
// live dialog manager, found through the live host.
#pragma once

#include "adm/State.h"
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

// The live dialog manager's state, null when no host is alive.
State* liveState();

// The object behind a handle, or null (the misuse logged under `operation`).
template <typename T> T* object(const void* handle, const char* operation) {
    State* state = liveState();
    return state ? state->get<T>(handle, operation) : nullptr;
}

// Logs a null out-parameter or text argument; answers whether the pointer may be used.
bool present(const void* pointer, const char* operation, const char* what);

} // namespace adm
} // namespace host
