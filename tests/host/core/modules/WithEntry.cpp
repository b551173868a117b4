// A plug-in library with an entry point: at start-up it gives the host its name through the
// SP Plug-ins Suite, so a test sees that the host loaded and ran it.
#include "sdk/ErrorCodes.h"
#include "sdk/Messages.h"
#include "sdk/SPSuites.h"
#include "sdk/SuiteNames.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) ASErr
PluginMain(const char* caller, const char* selector, void* message) {
    auto* data = static_cast<SPMessageData*>(message);
    if (std::strcmp(caller, sdk::kSPInterfaceCaller) != 0 ||
        std::strcmp(selector, sdk::kSPStartupSelector) != 0) {
        return kNoErr;
    }
    const void* table = nullptr;
    const auto id = sdk::kSPPluginsSuite;
    ASErr error = data->basic->AcquireSuite(id.name, id.version, &table);
    if (error != kNoErr) {
        return error;
    }
    error = static_cast<const SPPluginsSuite*>(table)->SetPluginName(data->self, "Fixture Filter");
    data->basic->ReleaseSuite(id.name, id.version);
    return error;
}
