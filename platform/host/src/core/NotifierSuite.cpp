/*
 * Hands plug-ins a suite whose one entry forwards notifier registration to the current host's
 * registry, answering kBadParameterErr when no host is current.
 */
#include "core/Application.h"
#include "host/Notifiers.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

ASErr addNotifier(SPPluginRef plugin, const char* name, const char* type,
                  AINotifierHandle* notifier) {
    Host* host = Host::current();
    if (host == nullptr) {
        return kBadParameterErr;
    }
    return host->notifiers().add(plugin, name, type, notifier);
}

const AINotifierSuite kNotifier{addNotifier};

} // namespace

void registerNotifierSuite(Host& host) {
    host.registerSuite(sdk::kAINotifierSuite, &kNotifier);
}

} // namespace host
