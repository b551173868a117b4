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
class MisuseLog;
class User;

enum class HostVersion { CS3, CS4, CS5 };

struct HostOptions {
    std::filesystem::path applicationsDir; // holds "Adobe Illustrator <version>/Plug-ins.localized/..."
    std::filesystem::path settingsRoot;    // holds "Adobe Illustrator <version> Settings/"
    HostVersion version = HostVersion::CS5;
};

class Host {
public:
    explicit Host(HostOptions options);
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

    // Plug-ins. A bundle is a folder "<name>.aip" with Contents/<name>.so and
    // Contents/Resources/resources.json. Tests may register an entry point linked into the
    // test itself, with the bundle folder whose resources it uses.
    SPPluginRef loadBundle(const std::filesystem::path& bundleDir);
    SPPluginRef registerEntryPoint(PluginMainProc entry, const std::filesystem::path& bundleDir);
    void loadFiltersFolder();
    std::filesystem::path bundleDirOf(SPPluginRef plugin) const; // empty for an unknown plug-in
    bool knowsPlugin(SPPluginRef plugin) const;

    // The application's life: start-up of every loaded plug-in, the application-started and
    // all-plug-ins-started notifiers; shut-down and unload.
    int32_t startup();
    int32_t shutdown();

    Alerts& alerts();
    MisuseLog& misuse();
    DialogManager& dialogs();
    User& user();
    DialogUser& dialogUser();

private:
    struct State;
    std::unique_ptr<State> mState;
};

// Marks a call into a plug-in (its entry point or a procedure the host calls directly).
// Layer changes made while any such call runs are announced when the outermost one returns,
// as a real host does at idle.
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
