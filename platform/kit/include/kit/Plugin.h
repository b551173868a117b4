// The plug-in object's base and the entry point that drives it. The host calls PluginMain for
// every message; PluginMain keeps the plug-in object in the message's globals, makes it with
// AllocatePlugin on a message without one, and dispatches through Plugin::Message.
#pragma once

#include "kit/HostMemory.h"
#include "sdk/Messages.h"

class Suites;

class Plugin : public ai::HostAllocated {
public:
    // Stores the reference; the name buffer starts all zero and no suite is held.
    explicit Plugin(SPPluginRef pluginRef);
    // Releases the suites if shut-down did not.
    virtual ~Plugin();

    // SetGlobal(this); acquires every suite (the first refusal ends start-up with its code);
    // opens the plug-in's heap to the host's memory; gives the host fPluginName; registers
    // "AI Application Started Notifier" under "<fPluginName> App Started Notifier" into
    // fApplicationStartedNotifier.
    virtual ASErr StartupPlugin(SPInterfaceMessage* message);
    // Releases the suites, closes the plug-in's heap to the host's memory, then
    // SetGlobal(nullptr); 0.
    virtual ASErr ShutdownPlugin(SPInterfaceMessage* message);
    // The plug-in's hook to keep its global pointer; the base does nothing and answers 0.
    virtual ASErr SetGlobal(Plugin* plugin);
    // Base answers 0.
    virtual ASErr Notify(AINotifierMessage* message);
    // Base answers 0.
    virtual ASErr GoMenuItem(AIMenuMessage* message);
    // Dispatch: "SP Interface" "Startup"/"Shutdown"; "AI Notifier" "AI Notify" (PostStartupPlugin
    // first for "AI Application Started Notifier", Notify only when it answers 0); "AI Menu"
    // "AI Go"; "SP Access" "Unload"/"Reload". Any other pair answers '!MSG'.
    virtual ASErr Message(const char* caller, const char* selector, void* message);
    // Base answers 0.
    virtual ASErr PostStartupPlugin();
    // SetGlobal(nullptr); 0. PluginMain then deletes the object.
    virtual ASErr UnloadPlugin(SPAccessMessage* message);
    // SetGlobal(this); 0.
    virtual ASErr ReloadPlugin(SPAccessMessage* message);

    SPPluginRef GetPluginRef() const { return fPluginRef; }

    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

protected:
    enum { kMaxStringLength = 256 };

    SPPluginRef fPluginRef;
    char fPluginName[kMaxStringLength]; // the plug-in fills it, 0-terminated
    AINotifierHandle fApplicationStartedNotifier;

private:
    Suites* fSuites;
};

// Supplied by the plug-in: makes its plug-in object (through the host's memory) for the
// reference, or answers null when that fails (PluginMain then answers '!MEM').
Plugin* AllocatePlugin(SPPluginRef pluginRef);

// The only symbol the plug-in library exports. Answers the dispatch result; a thrown ASErr as
// that code; std::bad_alloc (the plug-in's heap got no block) as '!MEM'; any other thrown object
// (ai::Error included) as 'PARM'. After an unload that succeeded, and after an unload or reload
// that failed, the object is deleted and the basic suite forgotten; the message's globals are
// left as they were, and a later message still carrying the deleted object answers 'PARM'
// without the object's memory being touched. A message whose globals are null starts a new
// object.
extern "C" __attribute__((visibility("default"))) ASErr
PluginMain(const char* caller, const char* selector, void* message);
