/*
 * Base plug-in object that the entry point drives through Message, which routes the host's caller
 * and selector pairs to virtual handlers and answers anything else with kUnhandledMsgErr. Startup
 * acquires the suites, opens the host heap, names the plug-in and registers an application-started
 * notifier, whose notification later runs PostStartupPlugin before Notify. Shutdown releases the
 * suites and closes the heap; SetGlobal gets the object at startup and reload and null at shutdown
 * and unload.
 */
#include "kit/Plugin.h"

#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <cstring>
#include <string>

namespace {

// False for a null `a`, so a missing caller, selector or notifier type never matches.
bool equal(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

} // namespace

Plugin::Plugin(SPPluginRef pluginRef)
    : fPluginRef(pluginRef), fPluginName{}, fApplicationStartedNotifier(nullptr), fSuites(nullptr) {
}

Plugin::~Plugin() {
    delete fSuites;
}

ASErr Plugin::StartupPlugin(SPInterfaceMessage*) {
    ASErr error = SetGlobal(this);
    if (error != kNoErr) {
        return error;
    }
    // Kept across repeated startups; after a failed acquisition the Suites object stays, and
    // ShutdownPlugin or the destructor releases what it did acquire.
    if (fSuites == nullptr) {
        fSuites = new Suites;
        if (fSuites == nullptr) {
            return kOutOfMemoryErr;
        }
    }
    error = fSuites->Error();
    if (error != kNoErr) {
        return error;
    }
    // Opened only after every suite is acquired; on first startup fSuites and everything before it
    // came from the C library.
    ai::OpenHostHeap();
    // The plug-in fills the buffer; a name that fills it whole is still read only within it.
    const std::string name(fPluginName, strnlen(fPluginName, sizeof fPluginName));
    error = sSPPlugins->SetPluginName(fPluginRef, name.c_str());
    if (error != kNoErr) {
        return error;
    }
    // For a plug-in named "Foo", the notifier is registered as "Foo App Started Notifier".
    const std::string notifierName = name + " App Started Notifier";
    return sAINotifier->AddNotifier(fPluginRef, notifierName.c_str(),
                                    sdk::kAIApplicationStartedNotifier,
                                    &fApplicationStartedNotifier);
}

ASErr Plugin::ShutdownPlugin(SPInterfaceMessage*) {
    // Deleting fSuites releases the acquired suites in reverse order and nulls their globals, so
    // later kit calls find no suite.
    delete fSuites;
    fSuites = nullptr;
    ai::CloseHostHeap();
    return SetGlobal(nullptr);
}

ASErr Plugin::SetGlobal(Plugin*) {
    return kNoErr;
}

ASErr Plugin::Notify(AINotifierMessage*) {
    return kNoErr;
}

ASErr Plugin::GoMenuItem(AIMenuMessage*) {
    return kNoErr;
}

ASErr Plugin::Message(const char* caller, const char* selector, void* message) {
    if (equal(caller, sdk::kSPInterfaceCaller)) {
        if (equal(selector, sdk::kSPStartupSelector)) {
            return StartupPlugin(static_cast<SPInterfaceMessage*>(message));
        }
        if (equal(selector, sdk::kSPShutdownSelector)) {
            return ShutdownPlugin(static_cast<SPInterfaceMessage*>(message));
        }
    } else if (equal(caller, sdk::kCallerAINotify)) {
        if (equal(selector, sdk::kSelectorAINotify)) {
            auto* notification = static_cast<AINotifierMessage*>(message);
            // An error from PostStartupPlugin is returned at once, and the notification never
            // reaches Notify.
            if (equal(notification->type, sdk::kAIApplicationStartedNotifier)) {
                const ASErr error = PostStartupPlugin();
                if (error != kNoErr) {
                    return error;
                }
            }
            return Notify(notification);
        }
    } else if (equal(caller, sdk::kCallerAIMenu)) {
        if (equal(selector, sdk::kSelectorAIGoMenuItem)) {
            return GoMenuItem(static_cast<AIMenuMessage*>(message));
        }
    } else if (equal(caller, sdk::kSPAccessCaller)) {
        if (equal(selector, sdk::kSPUnloadSelector)) {
            return UnloadPlugin(static_cast<SPAccessMessage*>(message));
        }
        if (equal(selector, sdk::kSPReloadSelector)) {
            return ReloadPlugin(static_cast<SPAccessMessage*>(message));
        }
    }
    return kUnhandledMsgErr;
}

ASErr Plugin::PostStartupPlugin() {
    return kNoErr;
}

ASErr Plugin::UnloadPlugin(SPAccessMessage*) {
    return SetGlobal(nullptr);
}

ASErr Plugin::ReloadPlugin(SPAccessMessage*) {
    return SetGlobal(this);
}
