// Plug-in loading and the messages of the application's life.
#include "core/Application.h"
#include "host/Documents.h"
#include "host/Notifiers.h"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace host {

// Only bundles opened with dlopen have a library to close; records added through
// registerEntryPoint hold null.
PluginRecord::~PluginRecord() {
    if (library != nullptr) {
        dlclose(library);
    }
}

namespace {

// Normalises the folder and ensures one trailing slash: "a/./b" gives "a/b/", and an empty path
// gives "/".
std::string folderText(const std::filesystem::path& dir) {
    std::string text = dir.lexically_normal().string();
    if (text.empty() || text.back() != '/') {
        text.push_back('/');
    }
    return text;
}

SPPluginRef addPlugin(Host::Application& app, const std::filesystem::path& bundleDir,
                      PluginMainProc entry, void* library) {
    auto record = std::make_unique<PluginRecord>();
    record->ref = makeHandle<SPPluginRef>(app.newSerial());
    std::error_code ec;
    // If absolute() fails, the path is kept exactly as given, not normalised.
    const auto absolute = std::filesystem::absolute(bundleDir, ec);
    record->bundleDir = ec ? bundleDir : absolute.lexically_normal();
    record->bundlePath = folderText(record->bundleDir);
    record->entry = entry;
    record->library = library;
    app.plugins.push_back(std::move(record));
    // The record is owned by app.plugins; its ref is the only thing handed out.
    return app.plugins.back()->ref;
}

// Sends one message with the header filled from the host's records and keeps what the plug-in
// leaves in its globals.
ASErr deliver(Host& host, PluginRecord& record, const char* caller, const char* selector,
              SPMessageData* data) {
    data->self = record.ref;
    // The globals saved from the plug-in's last message are handed back to it here.
    data->globals = record.globals;
    data->basic = host.basicSuite();
    ASErr result;
    {
        PluginCallScope scope(host);
        result = record.entry(caller, selector, data);
        // Copied back straight after the call, so the next message sees whatever the plug-in
        // stored.
        record.globals = data->globals;
    }
    return result;
}

} // namespace

SPPluginRef Host::loadBundle(const std::filesystem::path& bundleDir) {
    // A path ending in a slash has an empty filename, so the name comes from its parent:
    // "Foo.aip/" gives "Foo.aip", stem "Foo", and the library looked for is Contents/Foo.so.
    const std::string bundleName = bundleDir.filename().empty()
                                       ? bundleDir.parent_path().filename().string()
                                       : bundleDir.filename().string();
    const std::string stem = std::filesystem::path(bundleName).stem().string();
    if (!std::filesystem::is_directory(bundleDir)) {
        throw std::runtime_error("plug-in bundle " + bundleDir.string() + " is not a folder");
    }
    const auto library = bundleDir / "Contents" / (stem + ".so");
    if (!std::filesystem::is_regular_file(library)) {
        throw std::runtime_error("plug-in bundle " + bundleName + " has no library Contents/" +
                                 stem + ".so");
    }
    // RTLD_NOW resolves every symbol here, so an unresolved one fails the load now instead of
    // during a later call.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        throw std::runtime_error("plug-in bundle " + bundleName +
                                 ": its library cannot be loaded (" +
                                 (why != nullptr ? why : "unknown reason") + ")");
    }
    void* symbol = dlsym(handle, sdk::kPluginMainSymbol);
    if (symbol == nullptr) {
        // Closed before throwing, since no record exists yet to close it later.
        dlclose(handle);
        throw std::runtime_error("plug-in bundle " + bundleName +
                                 ": its library has no entry point " + sdk::kPluginMainSymbol);
    }
    return addPlugin(*mApp, bundleDir, reinterpret_cast<PluginMainProc>(symbol), handle);
}

// The entry point runs in-process; with no library, the record's destructor has nothing to
// dlclose.
SPPluginRef Host::registerEntryPoint(PluginMainProc entry, const std::filesystem::path& bundleDir) {
    if (entry == nullptr) {
        throw std::invalid_argument("registerEntryPoint: no entry point given");
    }
    return addPlugin(*mApp, bundleDir, entry, nullptr);
}

void Host::loadFiltersFolder() {
    const auto folder = filtersFolder();
    std::error_code ec;
    // A missing filters folder is not an error; nothing is loaded.
    if (!std::filesystem::is_directory(folder, ec)) {
        return;
    }
    std::vector<std::filesystem::path> bundles;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_directory() && entry.path().extension() == ".aip") {
            bundles.push_back(entry.path());
        }
    }
    // Sorted, so bundles load in path order whatever order the directory lists them in. A bundle
    // that throws ends the loop, and later bundles are not loaded.
    std::sort(bundles.begin(), bundles.end());
    for (const auto& bundle : bundles) {
        loadBundle(bundle);
    }
}

// These lookups answer empty or null for a plug-in the host does not know.
std::filesystem::path Host::bundleDirOf(SPPluginRef plugin) const {
    const PluginRecord* record = mApp->plugin(plugin);
    return record != nullptr ? record->bundleDir : std::filesystem::path();
}

bool Host::knowsPlugin(SPPluginRef plugin) const {
    return mApp->plugin(plugin) != nullptr;
}

std::vector<SPPluginRef> Host::plugins() const {
    std::vector<SPPluginRef> refs;
    for (const auto& record : mApp->plugins) {
        refs.push_back(record->ref);
    }
    return refs;
}

std::string Host::pluginName(SPPluginRef plugin) const {
    const PluginRecord* record = mApp->plugin(plugin);
    return record != nullptr ? record->name : std::string();
}

void* Host::globalsOf(SPPluginRef plugin) const {
    const PluginRecord* record = mApp->plugin(plugin);
    return record != nullptr ? record->globals : nullptr;
}

ASErr Host::sendMessage(SPPluginRef plugin, const char* caller, const char* selector) {
    PluginRecord* record = mApp->plugin(plugin);
    if (record == nullptr) {
        return kBadParameterErr;
    }
    SPInterfaceMessage message{};
    return deliver(*this, *record, caller, selector, &message.d);
}

// The plug-in's answer is returned, but it is marked unloaded and its notifiers are dropped
// whatever it answered. The library stays open, so reload can message it again.
ASErr Host::unload(SPPluginRef plugin) {
    PluginRecord* record = mApp->plugin(plugin);
    if (record == nullptr) {
        return kBadParameterErr;
    }
    SPAccessMessage message{};
    const ASErr result =
        deliver(*this, *record, sdk::kSPAccessCaller, sdk::kSPUnloadSelector, &message.d);
    record->unloaded = true;
    mApp->notifiers->removePlugin(plugin);
    return result;
}

ASErr Host::reload(SPPluginRef plugin) {
    PluginRecord* record = mApp->plugin(plugin);
    if (record == nullptr) {
        return kBadParameterErr;
    }
    SPAccessMessage message{};
    const ASErr result =
        deliver(*this, *record, sdk::kSPAccessCaller, sdk::kSPReloadSelector, &message.d);
    // Registrations dropped by unload are not restored here; the plug-in must add them again.
    record->unloaded = false;
    return result;
}

ASErr Host::notify(SPPluginRef plugin, AINotifierHandle notifier, const char* type) {
    PluginRecord* record = mApp->plugin(plugin);
    if (record == nullptr) {
        return kBadParameterErr;
    }
    AINotifierMessage message{};
    message.notifier = notifier;
    message.type = type;
    return deliver(*this, *record, sdk::kCallerAINotify, sdk::kSelectorAINotify, &message.d);
}

ASErr Host::chooseMenuItem(SPPluginRef plugin, AIMenuItemHandle item) {
    PluginRecord* record = mApp->plugin(plugin);
    if (record == nullptr) {
        return kBadParameterErr;
    }
    AIMenuMessage message{};
    message.menuItem = item;
    return deliver(*this, *record, sdk::kCallerAIMenu, sdk::kSelectorAIGoMenuItem, &message.d);
}

// Calling again while running does nothing. Plug-ins get startup in load order, and each is marked
// started even if it answered an error, so shutdown will still message it.
int32_t Host::startup() {
    if (mApp->running) {
        return kNoErr;
    }
    mApp->running = true;
    ASErr first = kNoErr;
    for (const auto& record : mApp->plugins) {
        if (record->unloaded) {
            continue;
        }
        SPInterfaceMessage message{};
        const ASErr result =
            deliver(*this, *record, sdk::kSPInterfaceCaller, sdk::kSPStartupSelector, &message.d);
        record->started = true;
        if (result != kNoErr) {
            mApp->misuse.record("Startup", "plug-in " + record->bundleDir.filename().string() +
                                               " answered " + std::to_string(result));
            if (first == kNoErr) {
                first = result;
            }
        }
    }
    // Sent only after every plug-in has had its startup message.
    mApp->notifiers->send(sdk::kAIApplicationStartedNotifier);
    mApp->notifiers->send(sdk::kAIAllPluginStartedNotifier);
    return first;
}

// Two passes. Started plug-ins get shutdown first; then every plug-in not yet unloaded gets
// unload, including those never started.
int32_t Host::shutdown() {
    if (!mApp->running) {
        return kNoErr;
    }
    ASErr first = kNoErr;
    for (const auto& record : mApp->plugins) {
        if (!record->started || record->unloaded) {
            continue;
        }
        SPInterfaceMessage message{};
        const ASErr result =
            deliver(*this, *record, sdk::kSPInterfaceCaller, sdk::kSPShutdownSelector, &message.d);
        record->started = false;
        if (result != kNoErr && first == kNoErr) {
            first = result;
        }
    }
    for (const auto& record : mApp->plugins) {
        if (record->unloaded) {
            continue;
        }
        const ASErr result = unload(record->ref);
        if (result != kNoErr && first == kNoErr) {
            first = result;
        }
    }
    mApp->running = false;
    // Leaks are reported once the plug-ins have been unloaded.
    if (!mApp->dictionaryRefs.empty()) {
        mApp->misuse.record("AIDictionarySuite.Release",
                            std::to_string(mApp->dictionaryRefs.size()) +
                                " dictionary reference(s) never released");
    }
    // Keyed by suite name and version. A suite acquired three times and released once is logged as
    // acquired 2 more time(s) than released.
    for (const auto& [suite, count] : mApp->acquisitions) {
        if (count > 0) {
            mApp->misuse.record("SPBasicSuite.ReleaseSuite",
                                "\"" + suite.first + "\" version " + std::to_string(suite.second) +
                                    " acquired " + std::to_string(count) +
                                    " more time(s) than released");
        }
    }
    return first;
}

bool Host::running() const {
    return mApp->running;
}

} // namespace host
