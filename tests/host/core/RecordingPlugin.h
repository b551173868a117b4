// A tiny plug-in linked into the tests: it logs every message it gets and lets a test act
// inside any of them, as a plug-in would.
#pragma once

#include "fixtures/HostFixture.h"
#include "host/Alerts.h"
#include "host/Notifiers.h"
#include "sdk/AIApplicationSuites.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace coretest {

struct Recorder {
    // "caller/selector", with "/<type>" for notifications; "end <...>" when the call returns.
    std::vector<std::string> log;
    std::function<ASErr(const char* caller, const char* selector, void* message)> onMessage;
    // The globals each message arrived with.
    std::vector<void*> globalsSeen;
};

Recorder& recorder();
extern "C" ASErr RecordingPluginMain(const char* caller, const char* selector, void* message);

// A suite table of the live host, acquired as a plug-in would (and released at once: the
// tables stay valid for the host's life).
template <typename Suite> const Suite* suite(host::Host& host, sdk::SuiteId id) {
    const void* table = nullptr;
    if (host.basicSuite()->AcquireSuite(id.name, id.version, &table) != kNoErr) {
        return nullptr;
    }
    host.basicSuite()->ReleaseSuite(id.name, id.version);
    return static_cast<const Suite*>(table);
}

class CoreTest : public fixtures::HostFixture {
protected:
    CoreTest() { recorder() = Recorder{}; }
    // What a test gave the plug-in to do may refer to the test's own locals, gone by now: the
    // host's shut-down as it goes must not run it.
    ~CoreTest() override { recorder().onMessage = nullptr; }
    // Registers the recording plug-in with an empty bundle folder of its own.
    SPPluginRef loadRecorder();
    // Registers a notifier of `type` for the recording plug-in.
    AINotifierHandle listen(SPPluginRef plugin, const char* type);
    std::vector<std::string> logSince(std::size_t start) const;
};

} // namespace coretest
