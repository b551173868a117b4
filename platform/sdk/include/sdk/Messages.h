// Callers, selectors, message records and notifier type names: the host speaks to
// a plug-in only through PluginMain(caller, selector, message).
#pragma once

#include "sdk/SPBasic.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Every message record begins with this header. */
typedef struct SPMessageData {
    SPPluginRef self;           /* the plug-in's reference, stable for the whole run */
    void* globals;              /* what the plug-in left here last time; the host keeps it */
    const SPBasicSuite* basic;  /* acquire every other suite through it */
} SPMessageData;

typedef struct SPInterfaceMessage {
    SPMessageData d;
} SPInterfaceMessage;

typedef struct SPAccessMessage {
    SPMessageData d;
} SPAccessMessage;

typedef struct AINotifierMessage {
    SPMessageData d;
    AINotifierHandle notifier; /* the handle the registration answered */
    const char* type;          /* the notifier type, e.g. "AI Layer Set Notifier" */
    void* notifyData;          /* type-specific; none of ours carries any */
} AINotifierMessage;

typedef struct AIMenuMessage {
    SPMessageData d;
    AIMenuItemHandle menuItem; /* the item the user chose */
} AIMenuMessage;

/* The plug-in's only exported symbol. Returns 0 or a host error code. */
typedef ASErr (*PluginMainProc)(const char* caller, const char* selector, void* message);

#ifdef __cplusplus
}

namespace sdk {
inline constexpr const char* kPluginMainSymbol = "PluginMain";

inline constexpr const char* kSPInterfaceCaller = "SP Interface";
inline constexpr const char* kSPStartupSelector = "Startup";
inline constexpr const char* kSPShutdownSelector = "Shutdown";
inline constexpr const char* kSPAccessCaller = "SP Access";
inline constexpr const char* kSPUnloadSelector = "Unload";
inline constexpr const char* kSPReloadSelector = "Reload";
inline constexpr const char* kCallerAINotify = "AI Notifier";
inline constexpr const char* kSelectorAINotify = "AI Notify";
inline constexpr const char* kCallerAIMenu = "AI Menu";
inline constexpr const char* kSelectorAIGoMenuItem = "AI Go";

inline constexpr const char* kAIApplicationStartedNotifier = "AI Application Started Notifier";
inline constexpr const char* kAIAllPluginStartedNotifier = "AI All Plug-ins Started Notifier";
inline constexpr const char* kAIDocumentOpenedNotifier = "AI Document Opened Notifier";
inline constexpr const char* kAIDocumentChangedNotifier = "AI Document Changed Notifier";
inline constexpr const char* kAIDocumentAboutToCloseNotifier = "AI Document About To Close Notifier";
inline constexpr const char* kAIDocumentWritePreprocessNotifier = "AI Document Write Preprocess Notifier";
inline constexpr const char* kAILayerListChangedNotifier = "AI Edit Layer List Changed Notifier";
inline constexpr const char* kAICurrentLayerNotifier = "AI Current Layer Notifier";
inline constexpr const char* kAILayerDeletionNotifier = "AI Layer Deletion Notifier";
inline constexpr const char* kAILayerSetNotifier = "AI Layer Set Notifier";
inline constexpr const char* kAILayerOptionsNotifier = "AI Layer Options Notifier";
} // namespace sdk
#endif
