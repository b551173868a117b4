/*
 * Keeps the notifiers plug-ins register and delivers notifications to them, logging each delivery
 * with the plug-in's answer. Registration checks its arguments and the plug-in, can be made to
 * fail on a chosen call, and hands back a handle made from a fresh serial. A send goes to every
 * registration of the matching type. Layer changes are sent at once when synchronous or outside
 * any plug-in call; otherwise their types queue once each until flush drains them in bounded
 * rounds. Removing a plug-in drops all of its registrations.
 */
#include "host/Notifiers.h"

#include "core/Application.h"

#include <algorithm>

namespace host {

struct Notifiers::Impl {
    Host& host;
    std::vector<NotifierRegistration> registrations;
    // Countdown armed by failRegistrationAt; zero means no failure is armed.
    int registrationsUntilFailure = 0;
    ASErr failureCode = kNoErr;
    bool synchronous = false;
    // Layer-change types waiting for flush, each held at most once.
    std::vector<std::string> pending;
    // Grows with every send until clearDeliveries.
    std::vector<Delivery> deliveries;
    // Set while flush runs, so a nested flush returns at once.
    bool flushing = false;
};

Notifiers::Notifiers(Host& host)
    : mImpl(std::make_unique<Impl>(Impl{host, {}, 0, kNoErr, false, {}, {}, false})) {}
Notifiers::~Notifiers() = default;

ASErr Notifiers::add(SPPluginRef plugin, const char* owner, const char* type,
                     AINotifierHandle* handle) {
    Host::Application& app = mImpl->host.application();
    if (owner == nullptr || type == nullptr || handle == nullptr) {
        app.misuse.record("AINotifierSuite.AddNotifier", "a null argument");
        return kBadParameterErr;
    }
    if (app.plugin(plugin) == nullptr) {
        app.misuse.record("AINotifierSuite.AddNotifier", "unknown plug-in");
        return kBadParameterErr;
    }
    // With n = 3 armed, the first two calls register and the third returns failureCode without
    // registering. The counter then rests at 0, so later calls succeed again.
    if (mImpl->registrationsUntilFailure > 0 && --mImpl->registrationsUntilFailure == 0) {
        return mImpl->failureCode;
    }
    NotifierRegistration registration{makeHandle<AINotifierHandle>(app.newSerial()), plugin, owner,
                                      type};
    mImpl->registrations.push_back(registration);
    *handle = registration.handle;
    return kNoErr;
}

const std::vector<NotifierRegistration>& Notifiers::registrations() const {
    return mImpl->registrations;
}

void Notifiers::failRegistrationAt(int n, ASErr code) {
    // A zero or negative n disarms the countdown.
    mImpl->registrationsUntilFailure = n > 0 ? n : 0;
    mImpl->failureCode = code;
}

ASErr Notifiers::send(std::string_view type) {
    // A copy: a handler may register more notifiers while this one is being sent.
    const std::vector<NotifierRegistration> targets = mImpl->registrations;
    const std::string typeText(type);
    ASErr first = kNoErr;
    for (const auto& registration : targets) {
        if (registration.type != type) {
            continue;
        }
        const ASErr answer =
            mImpl->host.notify(registration.plugin, registration.handle, typeText.c_str());
        mImpl->deliveries.push_back(Delivery{typeText, registration.plugin, answer});
        // Later matching plug-ins still get the notification after a failure; only the first error
        // is returned.
        if (answer != kNoErr && first == kNoErr) {
            first = answer;
        }
    }
    return first;
}

void Notifiers::announceLayerChange(std::string_view type) {
    if (mImpl->synchronous || mImpl->host.pluginCallDepth() == 0) {
        send(type);
        return;
    }
    // Two changes of the same type before a flush become one notification.
    if (std::find(mImpl->pending.begin(), mImpl->pending.end(), type) == mImpl->pending.end()) {
        mImpl->pending.emplace_back(type);
    }
}

void Notifiers::setSynchronousLayerNotifiers(bool synchronous) {
    mImpl->synchronous = synchronous;
}

const std::vector<std::string>& Notifiers::pending() const {
    return mImpl->pending;
}

void Notifiers::flush() {
    // A flush reached from inside a handler returns at once. The outer loop still sends whatever
    // that handler queued, in its next round.
    if (mImpl->flushing) {
        return;
    }
    mImpl->flushing = true;
    // Handlers run outside any plug-in call of their own making, so what they change is queued
    // again and sent in a later round.
    // A handler that changes layers on every notification would keep this going for ever; the
    // rounds are bounded and the rest dropped, named in the misuse log.
    constexpr int kMaxRounds = 64;
    for (int rounds = 0; !mImpl->pending.empty(); ++rounds) {
        // With 64 rounds done and types still pending, these are logged and dropped rather than
        // sent.
        if (rounds == kMaxRounds) {
            mImpl->host.misuse().record("layer notifiers", "changes kept coming after " +
                                                               std::to_string(kMaxRounds) +
                                                               " rounds of notifications; dropped");
            mImpl->pending.clear();
            break;
        }
        std::vector<std::string> round;
        // Swapping empties pending before any send. Types queued by this round's handlers then
        // collect in a fresh list for the next round.
        round.swap(mImpl->pending);
        for (const auto& type : round) {
            send(type);
        }
    }
    mImpl->flushing = false;
}

const std::vector<Notifiers::Delivery>& Notifiers::deliveries() const {
    return mImpl->deliveries;
}

void Notifiers::clearDeliveries() {
    mImpl->deliveries.clear();
}

void Notifiers::removePlugin(SPPluginRef plugin) {
    auto& list = mImpl->registrations;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [plugin](const auto& r) { return r.plugin == plugin; }),
               list.end());
}

} // namespace host
