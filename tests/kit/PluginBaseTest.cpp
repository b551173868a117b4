// The plug-in base's own start-up and shut-down, as a plug-in that keeps them gets them.
#include "FakeHost.h"
#include "TestPlugin.h"
#include "kit/Suites.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace kittest {
namespace {

const auto kSelf = reinterpret_cast<SPPluginRef>(0xB45E);

// Keeps the base's start-up and shut-down; records SetGlobal as the plug-in's global would.
class NamedPlugin : public Plugin {
public:
    NamedPlugin(SPPluginRef ref, std::vector<Plugin*>& globals) : Plugin(ref), mGlobals(globals) {
        std::strncpy(fPluginName, "Marigold", sizeof fPluginName);
    }
    ASErr SetGlobal(Plugin* plugin) override {
        mGlobals.push_back(plugin);
        return 0;
    }

private:
    std::vector<Plugin*>& mGlobals;
};

class PluginBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        gAllocatePlugin = [this](SPPluginRef ref) -> Plugin* {
            plugin = new NamedPlugin(ref, setGlobalCalls);
            return plugin;
        };
    }
    void TearDown() override {
        if (globals != nullptr) {
            unload();
        }
        gAllocatePlugin = nullptr;
        sSPBasic = nullptr;
    }

    ASErr send(const char* caller, const char* selector) {
        SPInterfaceMessage message{host.header(kSelf, globals)};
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

    FakeHost host;
    void* globals = nullptr;
    Plugin* plugin = nullptr;
    std::vector<Plugin*> setGlobalCalls;
};

TEST_F(PluginBaseTest, StartupAcquiresSuitesNamesPluginAndRegistersApplicationStarted) {
    ASSERT_EQ(send("SP Interface", "Startup"), 0);

    EXPECT_EQ(setGlobalCalls, std::vector<Plugin*>{plugin});
    EXPECT_EQ(host.acquired, suiteOrder());
    EXPECT_NE(sAILayer, nullptr);
    EXPECT_NE(sADMDrawer, nullptr);
    EXPECT_EQ(host.pluginName, "Marigold");
    ASSERT_EQ(host.notifiers.size(), 1u);
    EXPECT_EQ(host.notifiers[0].owner, "Marigold App Started Notifier");
    EXPECT_EQ(host.notifiers[0].type, "AI Application Started Notifier");

    ASSERT_EQ(send("SP Interface", "Shutdown"), 0);
    std::vector<std::string> reversed(suiteOrder().rbegin(), suiteOrder().rend());
    EXPECT_EQ(host.released, reversed);
    EXPECT_EQ(sSPAccess, nullptr);
    EXPECT_EQ(sAILayer, nullptr);
    EXPECT_EQ(sADMDrawer, nullptr);
    EXPECT_EQ(setGlobalCalls, (std::vector<Plugin*>{plugin, nullptr}));
}

TEST_F(PluginBaseTest, FirstRefusedSuiteEndsStartupAndTheAcquiredOnesStayBalanced) {
    for (const char* refused : {"SP Access Suite", "AI Layer Suite", "ADM Drawer Suite"}) {
        SCOPED_TRACE(refused);
        host.acquired.clear();
        host.released.clear();
        host.refuseSuite(refused, kNotFoundErr);

        EXPECT_EQ(send("SP Interface", "Startup"), kNotFoundErr);
        const auto position = std::find(suiteOrder().begin(), suiteOrder().end(), refused);
        EXPECT_EQ(host.acquired, std::vector<std::string>(suiteOrder().begin(), position));
        EXPECT_TRUE(host.pluginName.empty());
        EXPECT_TRUE(host.notifiers.empty());

        EXPECT_EQ(send("SP Interface", "Shutdown"), 0);
        EXPECT_EQ(host.released,
                  std::vector<std::string>(host.acquired.rbegin(), host.acquired.rend()));
        unload();
    }
}

TEST_F(PluginBaseTest, UnloadWithoutShutdownStillReleasesEverySuite) {
    ASSERT_EQ(send("SP Interface", "Startup"), 0);
    ASSERT_EQ(unload(), 0);
    EXPECT_EQ(host.released.size(), host.acquired.size());
    EXPECT_EQ(sAIMenu, nullptr);
    EXPECT_EQ(host.liveBlocks(), 0u);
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
    EXPECT_EQ(sSPBasic, nullptr) << "nothing reaches the host once the object is gone";
}

TEST_F(PluginBaseTest, ReloadAndUnloadSetTheGlobal) {
    ASSERT_EQ(send("SP Access", "Reload"), 0);
    ASSERT_EQ(unload(), 0);
    EXPECT_EQ(setGlobalCalls, (std::vector<Plugin*>{plugin, nullptr}));
}

} // namespace
} // namespace kittest
