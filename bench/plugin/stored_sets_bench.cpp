// The sets stored in a document, at the list's limits: 5000 sets holding one layer each (5000
// layer entries) over a document of 500 layers. Measured through the host stand-in as a person
// causes them: switching to the document, which reads the 5000 sets into the panel; one write of
// the list (the host tells the list of a change, as after a click); and one Undo, which rebuilds
// the list from its snapshot and writes it.
#include "MgdResourceIds.h"

#include "fixtures/TempFolder.h"

#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/Host.h"
#include "host/User.h"
#include "host/adm/Answers.h"
#include "sdk/ADMSuites.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kSets = 5000;

void Put(std::vector<uint8_t>& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

// The entries the plug-in stores for 5000 sets named "Set n", set n holding layer n % 500.
void StoreSets(host::Dictionary& dictionary) {
    std::vector<uint8_t> sets;
    std::vector<uint8_t> names;
    std::vector<uint8_t> layers;
    for (int n = 0; n < kSets; ++n) {
        const std::string name = "Set " + std::to_string(n);
        Put(sets, n);
        Put(sets, 0);
        Put(sets, 0);
        Put(sets, static_cast<int32_t>(name.size()));
        Put(sets, 0);
        for (char c : name) {
            names.push_back(0);
            names.push_back(static_cast<uint8_t>(c));
        }
        names.insert(names.end(), 18, 0);
        Put(layers, n);
        Put(layers, n % kDocumentLayers);
        Put(layers, 0);
    }
    dictionary.set("Marigold_Key_DocVersion", 2);
    dictionary.set("Marigold_Key_DocSetData", sets);
    dictionary.set("Marigold_Key_DocSetCount", kSets);
    dictionary.set("Marigold_Key_DocSetNameData", names);
    dictionary.set("Marigold_Key_DocSetNameLen", static_cast<int32_t>(names.size() / 2));
    dictionary.set("Marigold_Key_DocLayerData", layers);
    dictionary.set("Marigold_Key_DocLayerCount", kSets);
}

class World {
public:
    World() {
        host::HostOptions options;
        options.applicationsDir = mRoot / "Applications";
        options.settingsRoot = mRoot / "Settings";
        mHost = std::make_unique<host::Host>(options);
        std::filesystem::create_directories(mHost->filtersFolder());
        mHost->registerEntryPoint(&PluginMain, MGD_BUNDLE_DIR);
        if (mHost->startup() != 0) {
            throw std::runtime_error("Marigold did not start");
        }
        mPanel = mHost->dialogs().findDialog("Marigold");
        mHost->dialogUser().show(mPanel, true);
        // The smallest panel shows the fewest entries, so the host draws the fewest.
        mHost->dialogUser().resize(mPanel, kMgdPanelMinWidth, kMgdPanelMinHeight);
        std::vector<std::string> titles;
        for (int n = 0; n < kDocumentLayers; ++n) {
            titles.push_back("Layer " + std::to_string(n));
        }
        mElsewhere = &mHost->user().newDocument({"Elsewhere"});
        auto stored = std::make_unique<host::Document>();
        stored->name = "Stored";
        for (const std::string& title : titles) {
            auto layer = std::make_unique<host::Layer>();
            layer->title = std::u16string(title.begin(), title.end());
            stored->layers.push_back(std::move(layer));
        }
        StoreSets(stored->dictionary);
        mStored = &mHost->user().newDocument(std::move(stored));
        const void* table = nullptr;
        mHost->basicSuite()->AcquireSuite(kADMItemSuiteName, kADMItemSuiteVersion, &table);
        mItems = static_cast<const ADMItemSuite*>(table);
    }

    ~World() {
        mHost->basicSuite()->ReleaseSuite(kADMItemSuiteName, kADMItemSuiteVersion);
        mHost.reset();
    }

    host::Host& host() { return *mHost; }
    host::Document& stored() { return *mStored; }
    host::Document& elsewhere() { return *mElsewhere; }

    int setCount() {
        return static_cast<int>(
            mHost->dialogs()
                .hierarchyEntries(mHost->dialogs().findItem(mPanel, kMgdSetListItem))
                .size());
    }

    void writeTheList() {
        mItems->SendNotify(mHost->dialogs().findItem(mPanel, kMgdSetListItem),
                           kADMUserChangedNotifier);
    }

    void pressButton(int32_t item) {
        const auto button = mHost->dialogs().itemInfo(mHost->dialogs().findItem(mPanel, item));
        const ADMPoint point{static_cast<int16_t>((button->bounds.top + button->bounds.bottom) / 2),
                             static_cast<int16_t>(button->bounds.right - 2)};
        mHost->dialogUser().press(mPanel, point);
        mHost->dialogUser().release(mPanel, point);
    }

    // One change recorded in the history: the first set renamed through its dialog.
    void renameFirst(const std::string& name) {
        mHost->dialogUser().scrollList(mPanel, kMgdSetListItem, -kSets * 2);
        mHost->dialogUser().clickEntry(mPanel, kMgdSetListItem, {0});
        mHost->dialogUser().queueModalAnswer(
            host::ModalAnswer{"Rename set",
                              {host::ModalStep::type(kMgdRenameNameItem, name),
                               host::ModalStep::click(kMgdConfirmItem)}});
        pressButton(kMgdRenameButtonItem);
    }

private:
    fixtures::TempFolder mRoot{"mgd-bench-stored"};
    std::unique_ptr<host::Host> mHost;
    ADMDialogRef mPanel = nullptr;
    host::Document* mElsewhere = nullptr;
    host::Document* mStored = nullptr;
    const ADMItemSuite* mItems = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_SwitchToADocumentWith5000StoredSets(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        world.host().user().switchTo(world.elsewhere());
        state.ResumeTiming();
        world.host().user().switchTo(world.stored());
    }
    if (world.setCount() != kSets) {
        state.SkipWithError("the switch did not show the 5000 stored sets");
    }
    state.counters["sets"] = world.setCount();
}

void BM_WriteOf5000Sets(benchmark::State& state) {
    World& world = TheWorld();
    world.host().user().switchTo(world.stored());
    for (auto _ : state) {
        world.writeTheList();
    }
    state.counters["sets"] = world.setCount();
}

// Each Undo steps back over one rename; the Redo that brings it forward again is not timed.
void BM_UndoWith5000Sets(benchmark::State& state) {
    World& world = TheWorld();
    world.host().user().switchTo(world.stored());
    world.renameFirst("Renamed");
    for (auto _ : state) {
        world.pressButton(kMgdUndoButtonItem);
        state.PauseTiming();
        world.pressButton(kMgdRedoButtonItem);
        state.ResumeTiming();
    }
    state.counters["sets"] = world.setCount();
}

} // namespace

BENCHMARK(BM_SwitchToADocumentWith5000StoredSets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOf5000Sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoWith5000Sets)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
