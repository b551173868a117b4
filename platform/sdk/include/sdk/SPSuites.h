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
} SPPluginsSuite;

// The kit acquires the context suite at start-up, as the host expects of every plug-in, and
// calls none of its operations; so none is declared and the type stays incomplete: a plug-in
// holds the pointer the host hands out and never looks inside.
typedef struct AIContextSuite AIContextSuite;

#ifdef __cplusplus
}
#endif
