#include "host/Host.h"

#include "core/HostState.h"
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
Host* gCurrent = nullptr;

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

PluginRecord* Host::State::plugin(SPPluginRef ref) const {
    for (const auto& record : plugins) {
        if (record->ref == ref) {
            return record.get();
        }
    }
    return nullptr;
}

const char* Host::State::keepText(const std::string& slot, std::string text) {
    auto& kept = outTexts[slot];
    kept = std::move(text);
    return kept.c_str();
}

const ASUnicode* Host::State::keepUnits(const std::string& slot, std::u16string units) {
    auto& kept = outUnits[slot];
    kept = std::move(units);
    return reinterpret_cast<const ASUnicode*>(kept.c_str());
}

Host::State* liveState() {
    return gCurrent != nullptr ? &gCurrent->state() : nullptr;
}

Host::Host(HostOptions options) : mState(std::make_unique<State>()) {
    if (gCurrent != nullptr) {
        throw std::logic_error("another Host is alive; only one may live at a time");
    }
    mState->options = std::move(options);
    gCurrent = this;
    try {
        prepareSettingsFolder(settingsFolder());
        mState->preferences =
            std::make_unique<Preferences>(settingsFolder() / kPreferencesFileName);
        if (!mState->preferences->loadError().empty()) {
            mState->misuse.record("Preferences", mState->preferences->loadError());
        }
        mState->menus = std::make_unique<Menus>();
        mState->notifiers = std::make_unique<Notifiers>(*this);
        mState->documents = std::make_unique<Documents>(*this);
        mState->user = std::make_unique<User>(*this);
        registerBasicSuite(*this);
        registerPluginSuites(*this);
        registerNotifierSuite(*this);
        registerMenuSuite(*this);
        registerServiceSuites(*this);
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
    if (mState->running) {
        shutdown();
    }
    // Documents and dialogs go while the host is still current: their teardown may reach it.
    mState->dialogUser.reset();
    mState->dialogs.reset();
    // The host's heap goes with it; blocks still held are the plug-in's to have freed.
    for (void* block : mState->blocks) {
        std::free(block);
    }
    mState->blocks.clear();
    gArmedFailures = 0;
    gCurrent = nullptr;
}

Host* Host::current() {
    return gCurrent;
}

Host::State& Host::state() {
    return *mState;
}

const HostOptions& Host::options() const {
    return mState->options;
}

std::string Host::versionText() const {
    return versionName(mState->options.version);
}

std::filesystem::path Host::filtersFolder() const {
    return mState->options.applicationsDir / ("Adobe Illustrator " + versionText()) /
           "Plug-ins.localized" / "Illustrator Filters.localized";
}

std::filesystem::path Host::settingsFolder() const {
    return mState->options.settingsRoot / ("Adobe Illustrator " + versionText() + " Settings");
}

const UndoRecord& Host::undo() const {
    return mState->undo;
}

Alerts& Host::alerts() {
    return mState->alerts;
}
MisuseLog& Host::misuse() {
    return mState->misuse;
}
Documents& Host::documents() {
    return *mState->documents;
}
Menus& Host::menus() {
    return *mState->menus;
}
Notifiers& Host::notifiers() {
    return *mState->notifiers;
}
Preferences& Host::preferences() {
    return *mState->preferences;
}
User& Host::user() {
    return *mState->user;
}

bool Host::hasDialogManager() const {
    return mState->dialogs != nullptr;
}

DialogManager& Host::dialogs() {
    if (!mState->dialogs) {
        throw std::logic_error("this host has no dialog manager");
    }
    return *mState->dialogs;
}

DialogUser& Host::dialogUser() {
    if (!mState->dialogUser) {
        throw std::logic_error("this host has no dialog manager");
    }
    return *mState->dialogUser;
}

int Host::pluginCallDepth() const {
    return mState->callDepth;
}

PluginCallScope::PluginCallScope(Host& host) : mHost(host) {
    ++mHost.state().callDepth;
}

PluginCallScope::~PluginCallScope() {
    if (--mHost.state().callDepth == 0) {
        runIdle(mHost);
    }
}

void runIdle(Host& host) {
    Host::State& state = host.state();
    if (state.idling) {
        return;
    }
    state.idling = true;
    // Handlers of the notifications may change lists again, and draw procedures in principle
    // layers; the rounds are bounded like the notifiers' own.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds; ++round) {
        const bool drew = drawWaitingLists(host);
        const bool waiting = !host.notifiers().pending().empty();
        host.notifiers().flush();
        if (!drew && !waiting) {
            break;
        }
    }
    state.idling = false;
}

} // namespace host
