// The host stand-in: one object holding the whole application state that the
// plug-in can reach through its suites. One Host lives at a time in a process; the
// suites' C entry points find it through Host::current().
#pragma once

#include "sdk/Messages.h"
#include "sdk/SuiteNames.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Alerts;
class DialogManager;
class DialogUser;
class Documents;
class Menus;
class MisuseLog;
class Notifiers;
class Preferences;
class User;

enum class HostVersion { CS3, CS4, CS5 };

// The entry procedures a child list of a hierarchy list starts with when it is made. Hosts
// differ here; a plug-in that wants its procedures on a child list's rows installs them there.
enum class ChildListProcs {
    Own,    // none: its rows get the default drawing until a procedure is installed on it
    Parents // its parent list's, as that list has them then
};

struct HostOptions {
    std::filesystem::path
        applicationsDir; // holds "Adobe Illustrator <version>/Plug-ins.localized/..."
    std::filesystem::path settingsRoot; // holds "Adobe Illustrator <version> Settings/"
    HostVersion version = HostVersion::CS5;
    ChildListProcs childListProcs = ChildListProcs::Own;
};

// What the plug-ins' calls of the AI Undo Suite left behind.
struct UndoRecord {
    int calls = 0;
    int32_t lastKind = 0;
};

class Host {
public:
    // Makes the settings folder (with its "Print Presets" file) when it does not exist yet.
    // Throws std::logic_error when another Host is alive.
    explicit Host(HostOptions options);
    // Shuts the application down first when it is still running.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The live host, or null. The suites' C functions reach the state through it.
    static Host* current();

    const HostOptions& options() const;
    std::string versionText() const; // "CS3", "CS4" or "CS5"
    std::filesystem::path filtersFolder() const;
    std::filesystem::path settingsFolder() const; // ends with "/" when printed as a folder path

    // Suites offered through the basic suite. Each area of the host registers its own tables.
    void registerSuite(sdk::SuiteId id, const void* table);
    const SPBasicSuite* basicSuite() const;
    // Acquisitions of the suite not yet released (0 for a suite never acquired).
    int suiteAcquisitions(const char* name) const;
    // Test seam of the block allocator: the n-th allocation from now (1 = the next) fails.
    // 0 disarms it.
    void failAllocationAt(int n);
    // Test seam of the block allocator: freed blocks are kept and handed out again, the newest
    // first, for requests they fit, as a long-running host's allocator does; a plug-in that
    // tells its objects apart by address meets a new one where a deleted one was.
    void reuseFreedBlocks(bool reuse);
    // Blocks handed out by AllocateBlock and not yet freed.
    std::size_t liveBlocks() const;
    // Dictionary references handed out by AIDocumentSuite.GetDictionary and not yet released.
    std::size_t liveDictionaryReferences() const;
    // Test seam for failing host operations: the n-th call from now (1 = the next) of the
    // operation named as in the misuse log (e.g. "AILayerSuite.CountLayers", "ADM Dialog
    // Suite CreateItem") answers `code` without doing anything; an operation that answers no
    // code answers its failure value instead (a null item). 0 disarms it. Hooked into the
    // suite acquisition, the layer count, the n-th layer, a layer's title and visibility, the
    // current document, the modified mark, the dictionary's integer and binary writes, the menu
    // group count, menu item and submenu creation, the conversion of 8-bit text, the file
    // existence test, the item creation, a plain list's n-th entry, the four preference
    // operations and the opening of a document file.
    void failOperationAt(const std::string& operation, int n, ASErr code);

    // Plug-ins. A bundle is a folder "<name>.aip" with Contents/<name>.so and
    // Contents/Resources/resources.json. Tests may register an entry point linked into the
    // test itself, with the bundle folder whose resources it uses. loadBundle throws
    // std::runtime_error naming the bundle when it has no library or no entry point.
    SPPluginRef loadBundle(const std::filesystem::path& bundleDir);
    SPPluginRef registerEntryPoint(PluginMainProc entry, const std::filesystem::path& bundleDir);
    void loadFiltersFolder();
    std::filesystem::path bundleDirOf(SPPluginRef plugin) const; // empty for an unknown plug-in
    bool knowsPlugin(SPPluginRef plugin) const;
    std::vector<SPPluginRef> plugins() const; // in loading order
    // The name the plug-in gave through the SP Plug-ins Suite (empty until it gives one).
    std::string pluginName(SPPluginRef plugin) const;

    // The application's life: start-up of every loaded plug-in, the application-started and
    // all-plug-ins-started notifiers; shut-down and unload. startup answers the first non-zero
    // start-up code (the other plug-ins still start); shutdown the first non-zero shut-down or
    // unload code.
    int32_t startup();
    int32_t shutdown();
    bool running() const;

    // Single messages, as the host sends them. Each carries the plug-in's globals slot, which
    // the host keeps between messages even after an unload, so a stale object can be sent on.
    // The answer is the entry point's; 'PARM' for an unknown plug-in.
    ASErr sendMessage(SPPluginRef plugin, const char* caller, const char* selector);
    ASErr unload(SPPluginRef plugin);
    ASErr reload(SPPluginRef plugin);
    ASErr notify(SPPluginRef plugin, AINotifierHandle notifier, const char* type);
    ASErr chooseMenuItem(SPPluginRef plugin, AIMenuItemHandle item);
    void* globalsOf(SPPluginRef plugin) const;

    // What the AI Undo Suite was told.
    const UndoRecord& undo() const;

    Alerts& alerts();
    MisuseLog& misuse();
    Documents& documents();
    Menus& menus();
    Notifiers& notifiers();
    Preferences& preferences();
    DialogManager& dialogs();
    User& user();
    DialogUser& dialogUser();

    // For PluginCallScope and the notifier queue: how deep calls into plug-ins are nested now.
    int pluginCallDepth() const;

    // The running application inside, shared by the host's own areas; not for tests.
    struct Application;
    Application& application();

private:
    std::unique_ptr<Application> mApp;
};

// Marks a call into a plug-in (its entry point or a procedure the host calls directly).
// When the outermost one returns the host does what a real host does at idle: dialog lists
// changed meanwhile are drawn, and layer changes made meanwhile are announced.
class PluginCallScope {
public:
    explicit PluginCallScope(Host& host);
    ~PluginCallScope();
    PluginCallScope(const PluginCallScope&) = delete;
    PluginCallScope& operator=(const PluginCallScope&) = delete;

private:
    Host& mHost;
};

} // namespace host
