/*
 * Owns the one live host and the process-wide pointer that free functions use to reach it.
 * Construction records the host as current, prepares the settings folder, loads preferences,
 * builds menus, notifiers, documents and user, then registers the suites in a fixed order.
 * Application keeps strings handed to plug-ins in named slots, so each pointer stays valid until
 * its slot is refilled. PluginCallScope counts nested plug-in calls. When the outermost call
 * returns, runIdle draws waiting lists and flushes notifications in bounded rounds.
 */
#include "host/Host.h"

#include "core/Application.h"
#include "core/SettingsFolder.h"
#include "host/Documents.h"
#include "host/Menus.h"
#include "host/Notifiers.h"
#include "host/Preferences.h"
#include "host/User.h"

#include <cstdlib>
#include <stdexcept>

namespace host {

namespace {
// Set by the constructor and cleared by the destructor, or when the constructor throws.
Host* gCurrent = nullptr;

// A value outside the three enumerators falls back to CS5.
const char* versionName(HostVersion version) {
    switch (version) {
    case HostVersion::CS3:
        return "CS3";
    case HostVersion::CS4:
        return "CS4";
    case HostVersion::CS5:
        return "CS5";
    }
    return "CS5";
}
} // namespace

PluginRecord* Host::Application::plugin(SPPluginRef ref) const {
    for (const auto& record : plugins) {
        if (record->ref == ref) {
            return record.get();
        }
    }
    return nullptr;
}

// One string per slot: storing again in the same slot replaces the earlier text, so a pointer
// returned earlier for that slot is no longer valid.
const char* Host::Application::keepText(const std::string& slot, std::string text) {
    auto& kept = outTexts[slot];
    kept = std::move(text);
    return kept.c_str();
}

// Same slot rule as keepText, kept in a separate map; the UTF-16 buffer is handed out as ASUnicode
// units.
const ASUnicode* Host::Application::keepUnits(const std::string& slot, std::u16string units) {
    auto& kept = outUnits[slot];
    kept = std::move(units);
    return reinterpret_cast<const ASUnicode*>(kept.c_str());
}

Host::Application* liveApplication() {
    return gCurrent != nullptr ? &gCurrent->application() : nullptr;
}

// Always returns kBadParameterErr, so callers can return its result directly; the misuse is logged
// only while a host is alive.
ASErr refuse(const char* operation, const std::string& what) {
    if (Host::Application* app = liveApplication()) {
        app->misuse.record(operation, what);
    }
    return kBadParameterErr;
}

Host::Host(HostOptions options) : mApp(std::make_unique<Application>()) {
    // Checked before gCurrent is set, so a rejected second host leaves the live one current.
    if (gCurrent != nullptr) {
        throw std::logic_error("another Host is alive; only one may live at a time");
    }
    mApp->options = std::move(options);
    // Set first so that anything reached during construction finds this host through
    // Host::current(); the catch below undoes it if any step throws.
    gCurrent = this;
    try {
        prepareSettingsFolder(settingsFolder());
        // Reads preferences from the folder prepared just above; a load error is logged as misuse
        // and does not stop construction.
        mApp->preferences = std::make_unique<Preferences>(settingsFolder() / kPreferencesFileName);
        if (!mApp->preferences->loadError().empty()) {
            mApp->misuse.record("Preferences", mApp->preferences->loadError());
        }
        mApp->menus = std::make_unique<Menus>();
        mApp->notifiers = std::make_unique<Notifiers>(*this);
        mApp->documents = std::make_unique<Documents>(*this);
        mApp->user = std::make_unique<User>(*this);
        // Suites are registered only after every part above exists.
        registerBasicSuite(*this);
        registerPluginSuites(*this);
        registerNotifierSuite(*this);
        registerMenuSuite(*this);
        registerFoldersSuite(*this);
        registerPreferenceSuite(*this);
        registerUndoSuite(*this);
        registerUserSuite(*this);
        registerUnicodeStringSuite(*this);
        registerFilePathSuite(*this);
        registerDocumentSuites(*this);
        registerDictionarySuite(*this);
        registerLayerSuite(*this);
        registerArtSuites(*this);
        registerActionSuites(*this);
        attachDialogManager(*this);
    } catch (...) {
        gCurrent = nullptr;
        throw;
    }
}

Host::~Host() {
    // A host that is still running is shut down before its dialogs are released.
    if (mApp->running) {
        shutdown();
    }
    // Documents and dialogs go while the host is still current: their teardown may reach it.
    mApp->dialogUser.reset();
    mApp->dialogs.reset();
    // The host's heap goes with it; blocks still held are the plug-in's to have freed.
    for (const auto& [block, size] : mApp->blocks) {
        std::free(block);
    }
    for (const auto& [block, size] : mApp->freedBlocks) {
        std::free(block);
    }
    mApp->blocks.clear();
    mApp->freedBlocks.clear();
    // Armed failures are reset so that none carries over to the next host.
    gArmedFailures = 0;
    gCurrent = nullptr;
}

Host* Host::current() {
    return gCurrent;
}

Host::Application& Host::application() {
    return *mApp;
}

const HostOptions& Host::options() const {
    return mApp->options;
}

std::string Host::versionText() const {
    return versionName(mApp->options.version);
}

// Built from applicationsDir, the versioned application folder and the filters folder inside its
// plug-ins folder; only versionText() differs between hosts.
std::filesystem::path Host::filtersFolder() const {
    return mApp->options.applicationsDir / ("Adobe Illustrator " + versionText()) /
           "Plug-ins.localized" / "Illustrator Filters.localized";
}

// One settings folder per version under settingsRoot, so hosts of different versions keep separate
// preferences.
std::filesystem::path Host::settingsFolder() const {
    return mApp->options.settingsRoot / ("Adobe Illustrator " + versionText() + " Settings");
}

const UndoRecord& Host::undo() const {
    return mApp->undo;
}

Alerts& Host::alerts() {
    return mApp->alerts;
}
MisuseLog& Host::misuse() {
    return mApp->misuse;
}
Documents& Host::documents() {
    return *mApp->documents;
}
Menus& Host::menus() {
    return *mApp->menus;
}
Notifiers& Host::notifiers() {
    return *mApp->notifiers;
}
Preferences& Host::preferences() {
    return *mApp->preferences;
}
User& Host::user() {
    return *mApp->user;
}

DialogManager& Host::dialogs() {
    return *mApp->dialogs;
}

DialogUser& Host::dialogUser() {
    return *mApp->dialogUser;
}

int Host::pluginCallDepth() const {
    return mApp->callDepth;
}

// Depth rises on entry and falls when the scope ends; nested scopes simply stack.
PluginCallScope::PluginCallScope(Host& host) : mHost(host) {
    ++mHost.application().callDepth;
}

// Idle work runs only when the outermost scope ends, that is, when the depth returns to zero, and
// never inside a nested call.
PluginCallScope::~PluginCallScope() {
    if (--mHost.application().callDepth == 0) {
        runIdle(mHost);
    }
}

void runIdle(Host& host) {
    Host::Application& app = host.application();
    // A call made while idling returns at once, so work raised during the rounds is picked up by
    // the next round of the running loop rather than by a nested run.
    if (app.idling) {
        return;
    }
    app.idling = true;
    // Handlers of the notifications may change lists again, and draw procedures in principle
    // layers; the rounds are bounded like the notifiers' own.
    constexpr int kMaxRounds = 64;
    // Stops after the first round in which nothing was drawn and nothing was pending before the
    // flush, or after 64 rounds at most.
    for (int round = 0; round < kMaxRounds; ++round) {
        const bool drew = drawWaitingLists(host);
        const bool waiting = !host.notifiers().pending().empty();
        host.notifiers().flush();
        if (!drew && !waiting) {
            break;
        }
    }
    app.idling = false;
}

} // namespace host
