// Notifier registrations and their delivery. Each notification goes to every plug-in that
// registered its type, with the handle the registration answered, in registration order.
// Layer notifications made while a plug-in call runs wait for the outermost call to return;
// those made outside any plug-in call (the user's own changes) go out at once.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Host;

struct NotifierRegistration {
    AINotifierHandle handle = nullptr;
    SPPluginRef plugin = nullptr;
    std::string owner;
    std::string type;
};

class Notifiers {
public:
    explicit Notifiers(Host& host);
    ~Notifiers();
    Notifiers(const Notifiers&) = delete;
    Notifiers& operator=(const Notifiers&) = delete;

    // 'PARM' for an unknown plug-in or a null text; the armed failure's code when armed.
    ASErr add(SPPluginRef plugin, const char* owner, const char* type, AINotifierHandle* handle);
    const std::vector<NotifierRegistration>& registrations() const;
    // Test seam: the n-th registration from now (1 = the next) fails with `code`. 0 disarms.
    void failRegistrationAt(int n, ASErr code);

    // Sends `type` now to its registrants. Answers the first non-zero answer (all still get it).
    ASErr send(std::string_view type);
    // Layer notifications: sent at once outside plug-in calls or when synchronous, else queued
    // (a type already waiting is not queued twice) and sent when the outermost call returns.
    void announceLayerChange(std::string_view type);
    void setSynchronousLayerNotifiers(bool synchronous);
    const std::vector<std::string>& pending() const;
    // Sends what waits; PluginCallScope calls it when the outermost call returns.
    void flush();

    // Every notification sent, in order, with the plug-in's answer.
    struct Delivery {
        std::string type;
        SPPluginRef plugin;
        ASErr answer;
    };
    const std::vector<Delivery>& deliveries() const;
    void clearDeliveries();

    // Forgets the registrations of an unloaded plug-in.
    void removePlugin(SPPluginRef plugin);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace host
