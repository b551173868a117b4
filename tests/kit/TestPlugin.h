// The plug-in the kit's entry-point tests drive: AllocatePlugin (which the kit calls) makes
// whatever the running test asks for, and ProbePlugin records every virtual the kit calls.
#pragma once

#include "kit/Plugin.h"

#include <functional>
#include <string>
#include <vector>

namespace kittest {

// What AllocatePlugin answers; null (the default) makes it answer null.
extern std::function<Plugin*(SPPluginRef)> gAllocatePlugin;

class ProbePlugin : public Plugin {
public:
    // *self points at the object while it lives and is cleared when it is deleted.
    ProbePlugin(SPPluginRef ref, std::vector<std::string>& log, ProbePlugin** self)
        : Plugin(ref), mLog(log), mSelf(self) {
        *mSelf = this;
    }
    ~ProbePlugin() override {
        mLog.push_back("deleted");
        *mSelf = nullptr;
    }

    // Each handler logs its name, then runs its behaviour (returning 0 when none is set).
    std::function<ASErr()> goMenuItem;
    std::function<ASErr()> postStartup;
    ASErr unloadResult = 0;
    ASErr reloadResult = 0;

    ASErr StartupPlugin(SPInterfaceMessage*) override { return record("Startup"); }
    ASErr ShutdownPlugin(SPInterfaceMessage*) override { return record("Shutdown"); }
    ASErr Notify(AINotifierMessage*) override { return record("Notify"); }
    ASErr GoMenuItem(AIMenuMessage*) override { return record("GoMenuItem", goMenuItem); }
    ASErr PostStartupPlugin() override { return record("PostStartup", postStartup); }
    ASErr UnloadPlugin(SPAccessMessage*) override {
        record("Unload");
        return unloadResult;
    }
    ASErr ReloadPlugin(SPAccessMessage*) override {
        record("Reload");
        return reloadResult;
    }

private:
    ASErr record(const char* name, const std::function<ASErr()>& behaviour = {}) {
        mLog.push_back(name);
        return behaviour ? behaviour() : 0;
    }

    std::vector<std::string>& mLog;
    ProbePlugin** mSelf;
};

} // namespace kittest
