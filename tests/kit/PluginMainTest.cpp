// The entry point as the host drives it: allocation on the first message, dispatch by caller
// and selector, thrown objects turned into codes, and the object's end after unload.
#include "KitHost.h"
#include "TestPlugin.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

#include <new>
#include <stdexcept>

namespace kittest {
namespace {

using Log = std::vector<std::string>;

class PluginMainTest : public KitHostTest {
protected:
    void SetUp() override {
        // Counts each allocation and checks it is for the registered plug-in; ProbePlugin writes
        // its address into probe and clears it on deletion.
        gAllocatePlugin = [this](SPPluginRef ref) -> Plugin* {
            ++allocations;
            EXPECT_EQ(ref, self);
            return new ProbePlugin(ref, log, &probe);
        };
    }
    void TearDown() override {
        // Deletes the object only if it still lives; probe is null after an unload, and deleting
        // null does nothing.
        delete probe;
        gAllocatePlugin = nullptr;
        sSPBasic = nullptr;
    }

    // Sends one message the way the host does, keeping what the plug-in leaves in its globals.
    ASErr send(const char* caller, const char* selector, const char* notifierType = nullptr) {
        ASErr result = 0;
        const SPMessageData data = header(globals);
        // Each caller gets its own message type; the notifier type is only passed to "AI Notifier"
        // messages.
        if (std::string(caller) == "AI Notifier") {
            AINotifierMessage message{data, nullptr, notifierType, nullptr};
            result = PluginMain(caller, selector, &message);
            globals = message.d.globals;
        } else if (std::string(caller) == "AI Menu") {
            AIMenuMessage message{data, nullptr};
            result = PluginMain(caller, selector, &message);
            globals = message.d.globals;
        } else {
            SPInterfaceMessage message{data};
            result = PluginMain(caller, selector, &message);
            globals = message.d.globals;
        }
        return result;
    }

    void* globals = nullptr;
    ProbePlugin* probe = nullptr; // the live object, null once deleted
    int allocations = 0;
    Log log;
};

struct DispatchRow {
    const char* caller;
    const char* selector;
    const char* notifierType;
    Log expectedCalls;
    ASErr expectedResult;
};

TEST_F(PluginMainTest, DispatchesEachCallerAndSelectorPair) {
    // The application-started notifier runs PostStartup before Notify, other notifier types only
    // Notify. Unknown pairs, including a known selector under the wrong caller ("AI Notifier" /
    // "Startup"), answer kUnhandledMsgErr and call no handler.
    const DispatchRow rows[] = {
        {"SP Interface", "Startup", nullptr, {"Startup"}, 0},
        {"SP Interface", "Shutdown", nullptr, {"Shutdown"}, 0},
        {"AI Notifier",
         "AI Notify",
         "AI Application Started Notifier",
         {"PostStartup", "Notify"},
         0},
        {"AI Notifier", "AI Notify", "AI Layer Set Notifier", {"Notify"}, 0},
        {"AI Menu", "AI Go", nullptr, {"GoMenuItem"}, 0},
        {"SP Access", "Reload", nullptr, {"Reload"}, 0},
        {"SP Interface", "About", nullptr, {}, kUnhandledMsgErr},
        {"AI Menu", "AI Update", nullptr, {}, kUnhandledMsgErr},
        {"AI Notifier", "Startup", nullptr, {}, kUnhandledMsgErr},
        {"SP Caller", "Startup", nullptr, {}, kUnhandledMsgErr},
    };
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(std::string(row.caller) + " / " + row.selector);
        log.clear();
        EXPECT_EQ(send(row.caller, row.selector, row.notifierType), row.expectedResult);
        EXPECT_EQ(log, row.expectedCalls);
    }
    // The first row allocates; later rows carry its globals, so no second object is made.
    EXPECT_EQ(allocations, 1) << "one object serves every message";
    EXPECT_EQ(globals, probe);
}

TEST_F(PluginMainTest, FailedPostStartupEndsTheApplicationStartedMessage) {
    send("SP Interface", "Startup");
    // Set after start-up, because probe is only non-null once the object exists.
    probe->postStartup = [] { return kCantHappenErr; };
    log.clear();
    EXPECT_EQ(send("AI Notifier", "AI Notify", "AI Application Started Notifier"), kCantHappenErr);
    // Notify never runs once PostStartup fails.
    EXPECT_EQ(log, Log{"PostStartup"});
}

TEST_F(PluginMainTest, NullAllocationAnswersOutOfMemory) {
    // With no allocator AllocatePlugin answers null; the entry answers out-of-memory and leaves
    // globals null.
    gAllocatePlugin = nullptr;
    EXPECT_EQ(send("SP Interface", "Startup"), kOutOfMemoryErr);
    EXPECT_EQ(globals, nullptr);
}

TEST_F(PluginMainTest, AllocationRefusedByHostAnswersOutOfMemory) {
    // Refuses the first block the host is asked for, which is the object's.
    host().failAllocationAt(1);
    EXPECT_EQ(send("SP Interface", "Startup"), kOutOfMemoryErr);
    EXPECT_EQ(probe, nullptr) << "a refused block yields null and runs no constructor";
    EXPECT_EQ(globals, nullptr);
}

struct OutcomeRow {
    const char* name;
    std::function<ASErr()> handler;
    ASErr expected;
};

TEST_F(PluginMainTest, HandlerResultsAndThrownObjectsReachTheHostAsCodes) {
    // Returned codes and thrown ASErr values pass through unchanged; bad_alloc becomes
    // kOutOfMemoryErr; a thrown ai::Error, std exception or text all become kBadParameterErr, even
    // an ai::Error carrying another code.
    const OutcomeRow rows[] = {
        {"returned code", [] { return kCantHappenErr; }, kCantHappenErr},
        {"thrown integer", []() -> ASErr { throw ASErr{-48}; }, -48},
        {"thrown four-character code", []() -> ASErr { throw kCanceledErr; }, kCanceledErr},
        {"thrown ai::Error", []() -> ASErr { throw ai::Error(kCantHappenErr); }, kBadParameterErr},
        // The plug-in's heap found no block: the host's own out-of-memory code.
        {"no block for the heap", []() -> ASErr { throw std::bad_alloc(); }, kOutOfMemoryErr},
        {"thrown std exception", []() -> ASErr { throw std::runtime_error("x"); },
         kBadParameterErr},
        {"thrown text", []() -> ASErr { throw "text"; }, kBadParameterErr},
    };
    send("SP Interface", "Startup");
    for (const OutcomeRow& row : rows) {
        SCOPED_TRACE(row.name);
        probe->goMenuItem = row.handler;
        EXPECT_EQ(send("AI Menu", "AI Go"), row.expected);
        EXPECT_EQ(globals, probe) << "the object survives a failed message";
    }
}

struct EndRow {
    const char* selector;
    ASErr handlerResult;
    bool deleted;
};

TEST_F(PluginMainTest, ObjectDeletedAfterUnloadAndAfterFailedReload) {
    // Unload deletes the object whatever its handler answers; Reload deletes it only when its
    // handler fails.
    const EndRow rows[] = {
        {"Unload", 0, true},
        {"Unload", kCantHappenErr, true},
        {"Reload", 0, false},
        {"Reload", kCantHappenErr, true},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(std::string(row.selector) + " answering " + std::to_string(row.handlerResult));
        globals = nullptr; // the host starts the plug-in afresh
        send("SP Interface", "Startup");
        // Both are set, so whichever selector the row sends answers the row's code.
        probe->unloadResult = probe->reloadResult = row.handlerResult;
        log.clear();
        EXPECT_EQ(send("SP Access", row.selector), row.handlerResult);
        EXPECT_EQ(probe == nullptr, row.deleted);
        // The destructor logs "deleted", so it is last only when deletion followed the handler.
        EXPECT_EQ(log.back() == "deleted", row.deleted);
        EXPECT_NE(globals, nullptr) << "the host's globals are left to it";
        // The live object is the only block the host holds, so the count is 1 while it lives and 0
        // once gone.
        EXPECT_EQ(host().liveBlocks(), row.deleted ? 0u : 1u);
        if (!row.deleted) {
            // The surviving object is unloaded so the next row starts with no blocks.
            send("SP Access", "Unload");
        }
    }
}

TEST_F(PluginMainTest, MessageCarryingDeletedObjectIsAnsweredParm) {
    send("SP Interface", "Startup");
    send("SP Access", "Unload");
    ASSERT_EQ(probe, nullptr);
    log.clear();

    // The host hands the deleted object on; nothing of it may be touched (ASan watches).
    EXPECT_EQ(send("AI Menu", "AI Go"), kBadParameterErr);
    EXPECT_EQ(send("SP Interface", "Startup"), kBadParameterErr);
    EXPECT_EQ(send("SP Access", "Unload"), kBadParameterErr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(allocations, 1);
}

TEST_F(PluginMainTest, NewObjectWhereDeletedOneWasIsServed) {
    // With freed blocks handed out again, the second object lands where the deleted one was, and
    // it must be served, not refused as deleted.
    host().reuseFreedBlocks(true);
    send("SP Interface", "Startup");
    void* first = globals;
    send("SP Access", "Unload");

    globals = nullptr; // the host starts the plug-in afresh
    EXPECT_EQ(send("SP Interface", "Startup"), 0);
    ASSERT_EQ(globals, first) << "the host hands the freed block out again";
    EXPECT_EQ(send("AI Menu", "AI Go"), 0);
    EXPECT_EQ(log.back(), "GoMenuItem");
    EXPECT_EQ(allocations, 2);
}

} // namespace
} // namespace kittest
