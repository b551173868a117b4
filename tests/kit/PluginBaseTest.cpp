// The plug-in base's own start-up and shut-down, as a plug-in that keeps them gets them.
#include "KitHost.h"
#include "TestPlugin.h"
#include "host/Notifiers.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <cstring>

namespace kittest {
namespace {

// Keeps the base's start-up and shut-down; records SetGlobal as the plug-in's global would.
class NamedPlugin : public Plugin {
public:
    // The name set here is what start-up hands the host; the tests read it back as the plug-in
    // name and inside the notifier owner "Marigold App Started Notifier".
    NamedPlugin(SPPluginRef ref, std::vector<Plugin*>& globals) : Plugin(ref), mGlobals(globals) {
        std::strncpy(fPluginName, "Marigold", sizeof fPluginName);
    }
    ASErr SetGlobal(Plugin* plugin) override {
        // Every call is kept, including null ones, so a test can check both the start-up and the
        // shut-down call.
        mGlobals.push_back(plugin);
        return 0;
    }

private:
    std::vector<Plugin*>& mGlobals;
};

class PluginBaseTest : public KitHostTest {
protected:
    void SetUp() override {
        // Installed per test, so the first message makes a NamedPlugin; plugin always holds the
        // latest one made.
        gAllocatePlugin = [this](SPPluginRef ref) -> Plugin* {
            plugin = new NamedPlugin(ref, setGlobalCalls);
            return plugin;
        };
    }
    void TearDown() override {
        // Only when an object is still held, so a test that already unloaded sends nothing to a
        // deleted object.
        if (globals != nullptr) {
            unload();
        }
        gAllocatePlugin = nullptr;
        sSPBasic = nullptr;
    }

    ASErr send(const char* caller, const char* selector) {
        // The header carries the globals the plug-in last left; they are copied back so the next
        // message carries them, as the host keeps them.
        SPInterfaceMessage message{header(globals)};
        const ASErr result = PluginMain(caller, selector, &message);
        globals = message.d.globals;
        return result;
    }

    // Unloads, then forgets the deleted object, as a host that may load the plug-in again does.
    ASErr unload() {
        const ASErr result = send("SP Access", "Unload");
        globals = nullptr;
        return result;
    }

    // The notifiers the plug-in registered with the host.
    const std::vector<host::NotifierRegistration>& notifiers() {
        return host().notifiers().registrations();
    }

    void* globals = nullptr;
    Plugin* plugin = nullptr;
    std::vector<Plugin*> setGlobalCalls;
};

TEST_F(PluginBaseTest, StartupAcquiresSuitesNamesPluginAndRegistersApplicationStarted) {
    ASSERT_EQ(send("SP Interface", "Startup"), 0);

    EXPECT_EQ(setGlobalCalls, std::vector<Plugin*>{plugin});
    // Each suite acquired exactly once, in the promised order.
    EXPECT_EQ(traffic.acquired, suiteOrder());
    EXPECT_NE(sAILayer, nullptr);
    EXPECT_NE(sADMDrawer, nullptr);
    EXPECT_EQ(host().pluginName(self), "Marigold");
    ASSERT_EQ(notifiers().size(), 1u);
    EXPECT_EQ(notifiers()[0].owner, "Marigold App Started Notifier");
    EXPECT_EQ(notifiers()[0].type, "AI Application Started Notifier");

    ASSERT_EQ(send("SP Interface", "Shutdown"), 0);
    std::vector<std::string> reversed(suiteOrder().rbegin(), suiteOrder().rend());
    EXPECT_EQ(traffic.released, reversed);
    EXPECT_EQ(sSPAccess, nullptr);
    EXPECT_EQ(sAILayer, nullptr);
    EXPECT_EQ(sADMDrawer, nullptr);
    // Shut-down's SetGlobal call is the null one.
    EXPECT_EQ(setGlobalCalls, (std::vector<Plugin*>{plugin, nullptr}));
}

TEST_F(PluginBaseTest, FirstRefusedSuiteEndsStartupAndTheAcquiredOnesStayBalanced) {
    // The first suite, one in the middle and the last.
    for (const char* refused : {"SP Access Suite", "AI Layer Suite", "ADM Drawer Suite"}) {
        SCOPED_TRACE(refused);
        traffic.acquired.clear();
        traffic.released.clear();
        const auto position = std::find(suiteOrder().begin(), suiteOrder().end(), refused);
        // The count is 1-based, so index plus one picks the refused call: "AI Layer Suite" sits at
        // index 8, so the ninth acquisition fails.
        host().failOperationAt("SPBasicSuite.AcquireSuite",
                               static_cast<int>(position - suiteOrder().begin()) + 1, kNotFoundErr);

        EXPECT_EQ(send("SP Interface", "Startup"), kNotFoundErr);
        // The refused suite is absent because only acquisitions that succeed are recorded.
        EXPECT_EQ(traffic.acquired, std::vector<std::string>(suiteOrder().begin(), position));
        EXPECT_TRUE(host().pluginName(self).empty());
        EXPECT_TRUE(notifiers().empty());

        // Shut-down after a failed start-up still answers 0 and releases just what was acquired,
        // last first.
        EXPECT_EQ(send("SP Interface", "Shutdown"), 0);
        EXPECT_EQ(traffic.released,
                  std::vector<std::string>(traffic.acquired.rbegin(), traffic.acquired.rend()));
        // Leaves globals null, so the next round allocates a fresh object.
        unload();
    }
}

TEST_F(PluginBaseTest, UnloadWithoutShutdownStillReleasesEverySuite) {
    ASSERT_EQ(send("SP Interface", "Startup"), 0);
    ASSERT_EQ(unload(), 0);
    EXPECT_EQ(traffic.released.size(), traffic.acquired.size());
    EXPECT_EQ(sAIMenu, nullptr);
    // Zero live blocks means the plug-in object's block went back to the host.
    EXPECT_EQ(host().liveBlocks(), 0u);
}

// The plug-in's heap is the host's from start-up to shut-down, and never once the object is
// gone: an unload without shut-down closes it too.
TEST_F(PluginBaseTest, TheHeapIsTheHostsBetweenStartUpAndShutDown) {
    EXPECT_FALSE(ai::HostHeapIsOpen());
    ASSERT_EQ(send("SP Interface", "Startup"), 0);
    EXPECT_TRUE(ai::HostHeapIsOpen());
    ASSERT_EQ(send("SP Interface", "Shutdown"), 0);
    EXPECT_FALSE(ai::HostHeapIsOpen());

    ASSERT_EQ(send("SP Interface", "Startup"), 0);
    ASSERT_EQ(unload(), 0);
    EXPECT_FALSE(ai::HostHeapIsOpen());
    // The unload clears the basic suite global as well as closing the heap.
    EXPECT_EQ(sSPBasic, nullptr) << "nothing reaches the host once the object is gone";
}

TEST_F(PluginBaseTest, ReloadAndUnloadSetTheGlobal) {
    ASSERT_EQ(send("SP Access", "Reload"), 0);
    ASSERT_EQ(unload(), 0);
    EXPECT_EQ(setGlobalCalls, (std::vector<Plugin*>{plugin, nullptr}));
}

} // namespace
} // namespace kittest
