// The plug-in management suites: what the host knows of the plug-in itself. Each operation
// answers 'PARM' for a plug-in reference the host did not load or for a NULL argument.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SPAccessSuite {
    // *path = the folder of the plug-in's bundle, absolute, ending with "/"; host-owned and
    // valid for the run.
    ASErr (*GetPluginBundlePath)(SPPluginRef plugin, const char** path);
} SPAccessSuite;

typedef struct SPPluginsSuite {
    // Gives the host the plug-in's display name; the text is copied.
    ASErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    // *name = the name last set, empty until one is; host-owned, valid until the next
    // SetPluginName for that plug-in.
    ASErr (*GetPluginName)(SPPluginRef plugin, const char** name);
} SPPluginsSuite;

typedef struct AIContextSuite {
    // Opens an application context for the plug-in; *context is a new handle for the matching
    // pop. The host only counts contexts: pushes and pops must balance, and a pop while none is
    // open answers 'PARM'.
    ASErr (*PushAppContext)(SPPluginRef plugin, void** context);
    ASErr (*PopAppContext)(void* context);
} AIContextSuite;

#ifdef __cplusplus
}
#endif
