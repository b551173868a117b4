// The plug-in management suites the kit acquires for itself.
#pragma once

#include "sdk/Types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SPAccessSuite {
    /* *path = the folder of the plug-in's bundle (UTF-8, ends with "/"), host-owned, valid for the
       run. 'PARM' for an unknown plug-in. */
    ASErr (*GetPluginBundlePath)(SPPluginRef plugin, const char** path);
} SPAccessSuite;

typedef struct SPPluginsSuite {
    /* Gives the host the plug-in's display name (copied). 'PARM' for an unknown plug-in or NULL. */
    ASErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    /* *name = the name last set, host-owned, valid until the next SetPluginName. */
    ASErr (*GetPluginName)(SPPluginRef plugin, const char** name);
} SPPluginsSuite;

typedef struct AIContextSuite {
    /* Marks the start and end of work the plug-in does outside a host call (none of ours does);
       pushes must be balanced by pops. */
    ASErr (*PushAppContext)(SPPluginRef plugin, void** context);
    ASErr (*PopAppContext)(void* context);
} AIContextSuite;

#ifdef __cplusplus
}
#endif
