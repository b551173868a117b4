// SP Access, SP Plug-ins and AI Context: what the kit needs of the host about itself.
#include "core/Application.h"
#include "sdk/SPSuites.h"

#include <string>

namespace host {

namespace {

PluginRecord* knownPlugin(Host::Application& app, SPPluginRef plugin, const char* operation) {
    PluginRecord* record = app.plugin(plugin);
    if (record == nullptr) {
        app.misuse.record(operation, "unknown plug-in");
    }
    return record;
}

ASErr getPluginBundlePath(SPPluginRef plugin, const char** path) {
    Host::Application* app = liveApplication();
    if (app == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*app, plugin, "SPAccessSuite.GetPluginBundlePath");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    *path = record->bundlePath.c_str();
    return kNoErr;
}

ASErr setPluginName(SPPluginRef plugin, const char* name) {
    Host::Application* app = liveApplication();
    if (app == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*app, plugin, "SPPluginsSuite.SetPluginName");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    record->name = name;
    return kNoErr;
}

// The context suite declares no operations: what the host hands out only has to be a table
// of its own, distinct from every other suite's.
const struct ContextSuite {
} kContext{};

const SPAccessSuite kAccess{getPluginBundlePath};
const SPPluginsSuite kPlugins{setPluginName};

} // namespace

void registerPluginSuites(Host& host) {
    host.registerSuite(sdk::kSPAccessSuite, &kAccess);
    host.registerSuite(sdk::kSPPluginsSuite, &kPlugins);
    host.registerSuite(sdk::kAIContextSuite, &kContext);
}

} // namespace host
