/*
 * Provides the recording plug-in's entry point and the fixture helpers that register it and read
 * its log. Each message is logged before and after the test's onMessage callback runs, so messages
 * that the callback triggers appear nested between its two entries. The callback's result is what
 * the host gets back.
 */
#include "RecordingPlugin.h"

#include "host/Notifiers.h"

#include <filesystem>

namespace coretest {

// One Recorder for the whole process; the CoreTest constructor resets it before each test.
Recorder& recorder() {
    static Recorder instance;
    return instance;
}

extern "C" ASErr RecordingPluginMain(const char* caller, const char* selector, void* message) {
    auto* data = static_cast<SPMessageData*>(message);
    std::string entry = std::string(caller) + "/" + selector;
    // Notifications also record their type, giving entries of the form caller/selector/type.
    if (std::string(caller) == sdk::kCallerAINotify) {
        entry += std::string("/") + static_cast<AINotifierMessage*>(message)->type;
    }
    recorder().log.push_back(entry);
    recorder().globalsSeen.push_back(data->globals);
    ASErr result = kNoErr;
    if (recorder().onMessage) {
        result = recorder().onMessage(caller, selector, message);
    }
    // Logged after the callback returns, so any messages the callback caused sit between this
    // pair.
    recorder().log.push_back("end " + entry);
    return result;
}

SPPluginRef CoreTest::loadRecorder() {
    return host().registerEntryPoint(&RecordingPluginMain, writeBundle("Recorder", nullptr));
}

AINotifierHandle CoreTest::listen(SPPluginRef plugin, const char* type) {
    AINotifierHandle handle = nullptr;
    EXPECT_EQ(host().notifiers().add(plugin, "Recorder", type, &handle), kNoErr);
    return handle;
}

std::vector<std::string> CoreTest::logSince(std::size_t start) const {
    const auto& log = recorder().log;
    // start must not exceed the log's size; passing the size taken before an action returns only
    // the entries logged since then.
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(start), log.end());
}

} // namespace coretest
