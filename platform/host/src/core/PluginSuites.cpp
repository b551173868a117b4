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

ASErr getPluginName(SPPluginRef plugin, const char** name) {
    Host::Application* app = liveApplication();
    if (app == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*app, plugin, "SPPluginsSuite.GetPluginName");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    *name = record->name.c_str();
    return kNoErr;
}

// Contexts are counted so that an unbalanced pop shows in the misuse log.
int gOpenContexts = 0;

ASErr pushAppContext(SPPluginRef plugin, void** context) {
    Host::Application* app = liveApplication();
    if (app == nullptr || context == nullptr) {
        return kBadParameterErr;
    }
    if (knownPlugin(*app, plugin, "AIContextSuite.PushAppContext") == nullptr) {
        return kBadParameterErr;
    }
    ++gOpenContexts;
    *context = makeHandle<void*>(app->newSerial());
    return kNoErr;
}

ASErr popAppContext(void* context) {
    Host::Application* app = liveApplication();
    if (app == nullptr || context == nullptr) {
        return kBadParameterErr;
    }
    if (gOpenContexts == 0) {
        app->misuse.record("AIContextSuite.PopAppContext", "no context pushed");
        return kBadParameterErr;
    }
    --gOpenContexts;
    return kNoErr;
}

const SPAccessSuite kAccess{getPluginBundlePath};
const SPPluginsSuite kPlugins{setPluginName, getPluginName};
const AIContextSuite kContext{pushAppContext, popAppContext};

} // namespace

void registerPluginSuites(Host& host) {
    gOpenContexts = 0;
    host.registerSuite(sdk::kSPAccessSuite, &kAccess);
    host.registerSuite(sdk::kSPPluginsSuite, &kPlugins);
    host.registerSuite(sdk::kAIContextSuite, &kContext);
}

} // namespace host
