// The messages the host sends through the plug-in's one entry point, their records, and the
// notifier types with the moment each is sent.
//
// PluginMain(caller, selector, message) gets two 0-terminated texts naming the message and a
// pointer to its record. Texts and record are the host's and valid only during the call, except
// SPMessageData.globals: the host keeps what the plug-in leaves there and passes it in every
// later message to that plug-in, even after an unload, so a plug-in that frees its globals must
// recognise them when they come back. The answer is 0 or an error code; a pair the plug-in does
// not handle is answered with kUnhandledMsgErr. The messages, in the order of a run:
//
//   "SP Interface" / "Startup" (SPInterfaceMessage): once per loaded plug-in, in loading order,
//     before any other message to it. A non-zero answer is logged; the plug-in stays loaded and
//     gets the later messages, and the other plug-ins still start.
//   "AI Notifier" / "AI Notify" (AINotifierMessage): for each notification of a type the plug-in
//     registered (AINotifierSuite.AddNotifier), once per registration, in registration order.
//     The answer of a notification sent during an operation does not change that operation's
//     result.
//   "AI Menu" / "AI Go" (AIMenuMessage): the user chose a menu item the plug-in added.
//   "SP Interface" / "Shutdown" (SPInterfaceMessage): at quit, to every plug-in that started, in
//     loading order.
//   "SP Access" / "Unload" (SPAccessMessage): after every shut-down, to every plug-in. The host
//     then forgets the plug-in's notifier registrations.
//   "SP Access" / "Reload" (SPAccessMessage): the host loads an unloaded plug-in again. Its
//     notifier registrations are not restored.
//
// When each notifier type is sent:
//   kAIApplicationStartedNotifier: once, after every plug-in's start-up.
//   kAIAllPluginStartedNotifier: once, right after the application-started notification.
//   kAIDocumentOpenedNotifier: a document joins the open documents (a new document, or a file
//     opened by the user or by AIDocumentListSuite.Open); the document switch follows.
//   kAILayerListChangedNotifier, the document switch: the current document changed, or was made
//     current again. Sent when a document is made or opened, when the user switches documents
//     (also to the current one), and when a document closes, once the next one (or none) is
//     current. Always before the operation or the user's gesture that caused it returns, from
//     inside a plug-in call too: inside the notification the current document, its layers, path
//     and dictionary are already the new ones.
//   kAIDocumentAboutToCloseNotifier: before a document closes, while it is still open and still
//     current if it was.
//   kAIDocumentWritePreprocessNotifier: during every write of a document (AIDocumentListSuite.Save,
//     the action "adobe_saveACopyAs", a save by the user), before the file is written. While it
//     runs, the current document is the one being written, AIDocumentSuite.GetDocumentFilePath
//     answers the path of the file being written, and GetDocumentFileFormat its format; the file
//     receives the document as it stands when the notification returns, dictionary included.
//   kAILayerOptionsNotifier: a layer's visibility, title or lock was set.
//   kAILayerSetNotifier: a layer was added, deleted or moved.
//   kAILayerDeletionNotifier: a layer was deleted; it comes before the kAILayerSetNotifier of the
//     same change.
//   kAIDocumentChangedNotifier, kAICurrentLayerNotifier: this host never sends them.
//
// The three layer notifiers follow the user's own layer changes at once. Layer changes made
// during a plug-in call, by any plug-in's suite calls, are announced after the outermost plug-in
// call returns, as at idle: each type once, however many changes it stands for, in the order of
// the first change of each type. Changes that their handlers make are announced in a further
// round after them. A plug-in therefore never hears of a layer change inside the call that made
// it.
#pragma once

#include "sdk/SPBasic.h"

#ifdef __cplusplus
extern "C" {
#endif

// Every message record begins with this header.
typedef struct SPMessageData {
    SPPluginRef self;          // the plug-in's reference, the same for the whole run
    void* globals;             // what the plug-in left here last time (NULL at first)
    const SPBasicSuite* basic; // acquire every other suite through it
} SPMessageData;

typedef struct SPInterfaceMessage {
    SPMessageData d;
} SPInterfaceMessage;

typedef struct SPAccessMessage {
    SPMessageData d;
} SPAccessMessage;

typedef struct AINotifierMessage {
    SPMessageData d;
    AINotifierHandle notifier; // the handle the registration answered
    const char* type;          // the notifier type, e.g. "AI Layer Set Notifier"
    void* notifyData;          // type-specific; NULL for every type this host sends
} AINotifierMessage;

typedef struct AIMenuMessage {
    SPMessageData d;
    AIMenuItemHandle menuItem; // the item the user chose
} AIMenuMessage;

// The plug-in's only exported symbol, named kPluginMainSymbol.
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
inline constexpr const char* kAIDocumentAboutToCloseNotifier =
    "AI Document About To Close Notifier";
inline constexpr const char* kAIDocumentWritePreprocessNotifier =
    "AI Document Write Preprocess Notifier";
inline constexpr const char* kAILayerListChangedNotifier = "AI Edit Layer List Changed Notifier";
inline constexpr const char* kAICurrentLayerNotifier = "AI Current Layer Notifier";
inline constexpr const char* kAILayerDeletionNotifier = "AI Layer Deletion Notifier";
inline constexpr const char* kAILayerSetNotifier = "AI Layer Set Notifier";
inline constexpr const char* kAILayerOptionsNotifier = "AI Layer Options Notifier";
} // namespace sdk
#else
// The same texts for C, under the same names.
#define kPluginMainSymbol "PluginMain"

#define kSPInterfaceCaller "SP Interface"
#define kSPStartupSelector "Startup"
#define kSPShutdownSelector "Shutdown"
#define kSPAccessCaller "SP Access"
#define kSPUnloadSelector "Unload"
#define kSPReloadSelector "Reload"
#define kCallerAINotify "AI Notifier"
#define kSelectorAINotify "AI Notify"
#define kCallerAIMenu "AI Menu"
#define kSelectorAIGoMenuItem "AI Go"

#define kAIApplicationStartedNotifier "AI Application Started Notifier"
#define kAIAllPluginStartedNotifier "AI All Plug-ins Started Notifier"
#define kAIDocumentOpenedNotifier "AI Document Opened Notifier"
#define kAIDocumentChangedNotifier "AI Document Changed Notifier"
#define kAIDocumentAboutToCloseNotifier "AI Document About To Close Notifier"
#define kAIDocumentWritePreprocessNotifier "AI Document Write Preprocess Notifier"
#define kAILayerListChangedNotifier "AI Edit Layer List Changed Notifier"
#define kAICurrentLayerNotifier "AI Current Layer Notifier"
#define kAILayerDeletionNotifier "AI Layer Deletion Notifier"
#define kAILayerSetNotifier "AI Layer Set Notifier"
#define kAILayerOptionsNotifier "AI Layer Options Notifier"
#endif
