// SP Access, SP Plug-ins and AI Context: what the kit needs of the host about itself.
#include "core/HostState.h"
#include "sdk/SPSuites.h"

#include <string>

namespace host {

namespace {

PluginRecord* knownPlugin(Host::State& state, SPPluginRef plugin, const char* operation) {
    PluginRecord* record = state.plugin(plugin);
    if (record == nullptr) {
        state.misuse.record(operation, "unknown plug-in");
    }
    return record;
}

ASErr getPluginBundlePath(SPPluginRef plugin, const char** path) {
    Host::State* state = liveState();
    if (state == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*state, plugin, "SPAccessSuite.GetPluginBundlePath");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    *path = record->bundlePath.c_str();
    return kNoErr;
}

ASErr setPluginName(SPPluginRef plugin, const char* name) {
    Host::State* state = liveState();
    if (state == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*state, plugin, "SPPluginsSuite.SetPluginName");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    record->name = name;
    return kNoErr;
}

ASErr getPluginName(SPPluginRef plugin, const char** name) {
    Host::State* state = liveState();
    if (state == nullptr || name == nullptr) {
        return kBadParameterErr;
    }
    PluginRecord* record = knownPlugin(*state, plugin, "SPPluginsSuite.GetPluginName");
    if (record == nullptr) {
        return kBadParameterErr;
    }
    *name = record->name.c_str();
    return kNoErr;
}

// Contexts are counted so that an unbalanced pop shows in the misuse log.
int gOpenContexts = 0;

ASErr pushAppContext(SPPluginRef plugin, void** context) {
    Host::State* state = liveState();
    if (state == nullptr || context == nullptr) {
        return kBadParameterErr;
    }
    if (knownPlugin(*state, plugin, "AIContextSuite.PushAppContext") == nullptr) {
        return kBadParameterErr;
    }
    ++gOpenContexts;
    *context = makeHandle<void*>(state->newSerial());
    return kNoErr;
}

ASErr popAppContext(void* context) {
    Host::State* state = liveState();
    if (state == nullptr || context == nullptr) {
        return kBadParameterErr;
    }
    if (gOpenContexts == 0) {
        state->misuse.record("AIContextSuite.PopAppContext", "no context pushed");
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
