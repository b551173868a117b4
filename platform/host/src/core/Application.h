// The running application behind Host: its plug-ins, the suites it offers, its heap, and the
// areas (documents, menus, notifiers, preferences, dialogs) that its suites reach.
#pragma once

#include "host/Alerts.h"
#include "host/Host.h"
#include "sdk/ErrorCodes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace host {

struct PluginRecord {
    SPPluginRef ref = nullptr;
    std::filesystem::path bundleDir;
    std::string bundlePath;  // UTF-8, ends with "/"
    void* library = nullptr; // dlopen handle, null for an entry point linked into a test
    PluginMainProc entry = nullptr;
    void* globals = nullptr;
    std::string name;
    bool started = false;
    bool unloaded = false;

    PluginRecord() = default;
    PluginRecord(const PluginRecord&) = delete;
    PluginRecord& operator=(const PluginRecord&) = delete;
    ~PluginRecord(); // closes the library
};

// Opaque handles are serial numbers, never addresses, so a handle is never reused within a run
// even when the memory of a deleted object is.
template <typename Handle> Handle makeHandle(uintptr_t serial) {
    return reinterpret_cast<Handle>(serial);
}
template <typename Handle> uintptr_t serialOf(Handle handle) {
    return reinterpret_cast<uintptr_t>(handle);
}

struct Host::Application {
    // Declared first so that plug-in libraries are closed last, after every other area that
    // may still hold a pointer into them.
    std::vector<std::unique_ptr<PluginRecord>> plugins;

    HostOptions options;
    Alerts alerts;
    MisuseLog misuse;
    uintptr_t nextSerial = 0x1000;

    // Basic suite.
    SPBasicSuite basic{};
    std::map<std::pair<std::string, int32_t>, const void*> suites;
    std::map<std::pair<std::string, int32_t>, int> acquisitions;
    // The records of the blocks come from a pool, so that a block handed out and freed costs
    // no allocation of the record's own.
    std::pmr::unsynchronized_pool_resource blockRecords;
    std::pmr::unordered_map<void*, std::size_t> blocks{&blockRecords}; // handed out, with sizes
    int allocationsUntilFailure = 0;
    bool reuseFreedBlocks = false;
    std::vector<std::pair<void*, std::size_t>> freedBlocks; // kept for reuse, oldest first
    // Armed failures of operations by name: calls left until the failure, and its code.
    std::map<std::string, std::pair<int, ASErr>, std::less<>> armedFailures;

    bool running = false;
    int callDepth = 0;
    bool idling = false; // runIdle is at work
    UndoRecord undo;

    // Dictionary keys live for the run; references handed out are counted per document.
    std::map<std::string, uintptr_t, std::less<>> dictKeys;
    std::map<uintptr_t, std::string> dictKeyNames;
    std::map<uintptr_t, AIDocumentHandle> dictionaryRefs;

    // Host-owned texts handed out by suites, valid until the same operation runs again.
    std::map<std::string, std::string> outTexts;
    std::map<std::string, std::u16string> outUnits;

    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Menus> menus;
    std::unique_ptr<Notifiers> notifiers;
    std::unique_ptr<Documents> documents;
    std::unique_ptr<User> user;
    std::shared_ptr<DialogManager> dialogs;
    std::shared_ptr<DialogUser> dialogUser;

    uintptr_t newSerial() { return nextSerial++; }
    // True when this call of `operation` is the one armed to fail; *code is then its answer.
    bool failsNow(std::string_view operation, ASErr* code);
    PluginRecord* plugin(SPPluginRef ref) const;
    // Keeps `text` until the operation `slot` hands out another; returns its C string.
    const char* keepText(const std::string& slot, std::string text);
    const ASUnicode* keepUnits(const std::string& slot, std::u16string units);
};

// The live host's application, or null when no host is alive.
Host::Application* liveApplication();
// Records in the live host's misuse log that `operation` was given what it cannot use, and
// answers kBadParameterErr, the host's answer to such a call.
ASErr refuse(const char* operation, const std::string& what);
// True when the live host has this call of `operation` armed to fail (Host::failOperationAt);
// *code then holds the answer to give. Asked on every call of the hooked operations, so the
// common answer, nothing armed anywhere, is one test.
extern int gArmedFailures;
bool armedToFailNow(std::string_view operation, ASErr* code);
inline bool armedToFail(std::string_view operation, ASErr* code) {
    return gArmedFailures > 0 && armedToFailNow(operation, code);
}

// Each area registers its suite tables with the host.
void registerBasicSuite(Host& host);
void registerPluginSuites(Host& host);
void registerNotifierSuite(Host& host);
void registerMenuSuite(Host& host);
void registerFoldersSuite(Host& host);
void registerPreferenceSuite(Host& host);
void registerUndoSuite(Host& host);
void registerUserSuite(Host& host);
void registerUnicodeStringSuite(Host& host);
void registerFilePathSuite(Host& host);
void registerDocumentSuites(Host& host);
void registerDictionarySuite(Host& host);
void registerLayerSuite(Host& host);
void registerArtSuites(Host& host);
void registerActionSuites(Host& host);
// Makes the dialog manager this host owns and lets it register its suites.
void attachDialogManager(Host& host);
// Draws the dialog manager's lists that changed and wait to be drawn; true when it drew.
bool drawWaitingLists(Host& host);

// What the host does at idle, once the outermost plug-in call (or the user's gesture) is over:
// lists that changed are drawn, then the layer notifications that waited are sent, until
// neither leaves anything to do. Calls made meanwhile find it at work and leave it to it.
void runIdle(Host& host);

} // namespace host
