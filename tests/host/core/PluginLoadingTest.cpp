// Loading plug-ins from bundles and the messages of the application's life.
#include "RecordingPlugin.h"

#include "sdk/SPSuites.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// label names the instance; make builds the broken bundle at the given path, or builds nothing at
// all.
struct BrokenBundle {
    const char* label;
    std::function<void(const fs::path& bundle)> make;
    const char* message; // what the error must say, besides the bundle's name
};

class BrokenBundleTest : public CoreTest, public ::testing::WithParamInterface<BrokenBundle> {};

// The bundle is always named Broken.aip under the temporary root; loading must throw
// std::runtime_error whose text holds both that name and the case's message, and no plug-in may
// stay registered.
TEST_P(BrokenBundleTest, IsAClearErrorNamingTheBundle) {
    const fs::path bundle = tempRoot() / "Broken.aip";
    GetParam().make(bundle);
    try {
        host().loadBundle(bundle);
        // Reached only if loadBundle returned normally, which no case allows.
        FAIL() << "the broken bundle loaded";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Broken.aip"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
    }
    EXPECT_TRUE(host().plugins().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bundles, BrokenBundleTest,
    ::testing::Values(BrokenBundle{"Missing", [](const fs::path&) {}, "is not a folder"},
                      BrokenBundle{"WithoutLibrary",
                                   [](const fs::path& bundle) {
                                       // Only Contents/Resources exists; the expected message
                                       // shows the library is sought at Contents/ plus the
                                       // bundle's stem plus .so, here Broken.so.
                                       fs::create_directories(bundle / "Contents" / "Resources");
                                   },
                                   "has no library Contents/Broken.so"},
                      BrokenBundle{"LibraryWithoutEntryPoint",
                                   [](const fs::path& bundle) {
                                       fs::create_directories(bundle / "Contents");
                                       // A real shared library without PluginMain, so loading it
                                       // succeeds and only the entry point is missing.
                                       fs::copy_file(FIXTURE_WITHOUT_ENTRY,
                                                     bundle / "Contents" / "Broken.so");
                                   },
                                   "has no entry point PluginMain"},
                      BrokenBundle{"LibraryThatIsNoLibrary",
                                   [](const fs::path& bundle) {
                                       fs::create_directories(bundle / "Contents");
                                       // A text file at the library's path, so the failure comes
                                       // when it is opened as a library.
                                       std::ofstream(bundle / "Contents" / "Broken.so")
                                           << "not a library";
                                   },
                                   "cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CoreTest, LoadsTheBundlesOfTheFiltersFolderAndStartsThem) {
    // Set before host() first builds the host, since the filters folder path depends on the
    // version.
    options().version = host::HostVersion::CS4;
    const fs::path bundle = host().filtersFolder() / "Good.aip";
    EXPECT_NE(bundle.string().find("Adobe Illustrator CS4/Plug-ins.localized/"
                                   "Illustrator Filters.localized"),
              std::string::npos);
    fs::create_directories(bundle / "Contents" / "Resources");
    fs::copy_file(FIXTURE_WITH_ENTRY, bundle / "Contents" / "Good.so");
    // A directory that is not a bundle; it must neither become a plug-in nor stop the load, so
    // exactly one plug-in remains.
    fs::create_directories(host().filtersFolder() / "Readme.txt.d"); // not a bundle: skipped

    host().loadFiltersFolder();
    ASSERT_EQ(host().plugins().size(), 1u);
    const SPPluginRef plugin = host().plugins()[0];
    EXPECT_EQ(host().bundleDirOf(plugin).filename(), "Good.aip");
    // The plug-in's name is asked for only after startup.
    EXPECT_EQ(host().startup(), kNoErr);
    EXPECT_EQ(host().pluginName(plugin), "Fixture Filter");
    EXPECT_EQ(host().shutdown(), kNoErr);
}

TEST_F(CoreTest, TheBundlePathEndsWithTheSeparator) {
    const SPPluginRef plugin = loadRecorder();
    const auto* access = suite<SPAccessSuite>(host(), sdk::kSPAccessSuite);
    const char* path = nullptr;
    ASSERT_EQ(access->GetPluginBundlePath(plugin, &path), kNoErr);
    // The recorder's bundle under the temporary root, with a trailing slash so that file names can
    // be appended directly.
    EXPECT_EQ(std::string(path), (tempRoot() / "Recorder.aip").string() + "/");
    EXPECT_EQ(access->GetPluginBundlePath(reinterpret_cast<SPPluginRef>(0x42), &path),
              kBadParameterErr);
}

TEST_F(CoreTest, TheApplicationsLifeSendsItsMessagesInOrderWithTheGlobalsKept) {
    const SPPluginRef plugin = loadRecorder();
    int object = 0;
    // During Startup the plug-in sets its globals and registers the two start notifiers through
    // the host, as it would in its own start-up handler.
    recorder().onMessage = [&](const char* caller, const char* selector, void* message) {
        auto* data = static_cast<SPMessageData*>(message);
        const std::string pair = std::string(caller) + "/" + selector;
        if (pair == "SP Interface/Startup") {
            data->globals = &object;
            AINotifierHandle handle = nullptr;
            host().notifiers().add(data->self, "Recorder", sdk::kAIApplicationStartedNotifier,
                                   &handle);
            host().notifiers().add(data->self, "Recorder", sdk::kAIAllPluginStartedNotifier,
                                   &handle);
        }
        return kNoErr;
    };
    EXPECT_EQ(host().startup(), kNoErr);
    EXPECT_EQ(host().shutdown(), kNoErr);

    const std::vector<std::string> expected = {
        "SP Interface/Startup",
        "end SP Interface/Startup",
        "AI Notifier/AI Notify/AI Application Started Notifier",
        "end AI Notifier/AI Notify/AI Application Started Notifier",
        "AI Notifier/AI Notify/AI All Plug-ins Started Notifier",
        "end AI Notifier/AI Notify/AI All Plug-ins Started Notifier",
        "SP Interface/Shutdown",
        "end SP Interface/Shutdown",
        "SP Access/Unload",
        "end SP Access/Unload",
    };
    EXPECT_EQ(recorder().log, expected);
    // Five messages reach the plug-in; the first, Startup, arrives before it has set anything,
    // hence null, and every later one up to Unload carries the pointer it set.
    const std::vector<void*> globals = {nullptr, &object, &object, &object, &object};
    EXPECT_EQ(recorder().globalsSeen, globals);

    // After the unload the host still holds the old globals and may send them on.
    EXPECT_EQ(host().sendMessage(plugin, "SP Interface", "Shutdown"), kNoErr);
    // After the unload, a message sent anyway still arrives with the same globals.
    EXPECT_EQ(recorder().globalsSeen.back(), &object);
    // Reload reaches the plug-in again, so the log ends with its Reload pair.
    EXPECT_EQ(host().reload(plugin), kNoErr);
    EXPECT_EQ(recorder().log.back(), "end SP Access/Reload");
}

TEST_F(CoreTest, AFailedStartupIsAnsweredAndTheOtherPluginsStillStart) {
    const SPPluginRef first = loadRecorder();
    const SPPluginRef second = loadRecorder();
    // Both plug-ins share RecordingPluginMain, so data->self tells which one a message is for;
    // only the first one's Startup fails.
    recorder().onMessage = [&](const char*, const char* selector, void* message) {
        auto* data = static_cast<SPMessageData*>(message);
        const bool failing = data->self == first && std::string(selector) == "Startup";
        return failing ? kOutOfMemoryErr : kNoErr;
    };
    // startup returns the failing plug-in's error, yet the second plug-in's Startup was still
    // sent.
    EXPECT_EQ(host().startup(), kOutOfMemoryErr);
    // No notifiers were registered, so the log holds only the two Startup pairs.
    EXPECT_EQ(recorder().log.size(), 4u); // both start-ups, each with its end
    EXPECT_NE(first, second);
}

} // namespace
