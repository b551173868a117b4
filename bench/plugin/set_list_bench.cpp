// The set list at its limits: 5000 sets holding one layer each (5000 layer entries) over a
// document of 500 layers. Measured, through the host stand-in as a person does them: one
// refresh (the host's notification after the user locks a layer), one eye click (with the
// refresh the host's notification brings once the click has returned), and one New that makes
// the 5000th set through its dialog.
//
// Building the list takes minutes: the host draws the visible entries after every change, and
// each drawing aligns every item of the list, so the sets are made by doubling them with
// Duplicate rather than one New at a time.
#include "MgdCommandMenuId.h"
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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kSets = 5000;
constexpr int kFirstSets = 50;
constexpr int32_t kLayerList = 4;
constexpr int32_t kNameField = 6;
constexpr int32_t kConfirm = 1;

// One host with Marigold, a document and the full list, made once for every benchmark.
class World {
public:
    World() {
        host::HostOptions options;
        options.applicationsDir = mRoot / "Applications";
        options.settingsRoot = mRoot / "Settings";
        mHost = std::make_unique<host::Host>(options);
        std::filesystem::create_directories(mHost->filtersFolder());
        mHost->registerEntryPoint(&PluginMain, MGD_BUNDLE_DIR);
        std::vector<std::string> titles;
        for (int n = 0; n < kDocumentLayers; ++n) {
            titles.push_back("Layer " + std::to_string(n));
        }
        mHost->user().newDocument(titles);
        if (mHost->startup() != 0) {
            throw std::runtime_error("Marigold did not start");
        }
        mPanel = mHost->dialogs().findDialog("Marigold");
        mHost->dialogUser().show(mPanel, true);
        // The smallest panel shows the fewest entries, so the host draws the fewest.
        mHost->dialogUser().resize(mPanel, 206, 196);
        for (int n = 0; n < kFirstSets; ++n) {
            newSet("Set " + std::to_string(n), n);
        }
        while (setCount() < kSets) {
            duplicateFirst(std::min(setCount(), kSets - setCount()));
        }
    }

    host::Host& host() { return *mHost; }
    ADMDialogRef panel() const { return mPanel; }

    int setCount() {
        return static_cast<int>(
            mHost->dialogs()
                .hierarchyEntries(mHost->dialogs().findItem(mPanel, kMgdSetListItem))
                .size());
    }

    // A New through its dialog, with the one document layer at `layer`.
    void newSet(const std::string& name, int32_t layer) {
        mHost->dialogUser().queueModalAnswer(host::ModalAnswer{
            "Create a new set",
            {host::ModalStep::type(kNameField, name), host::ModalStep::select(kLayerList, {layer}),
             host::ModalStep::click(kConfirm)}});
        pressButton(kMgdNewButtonItem);
    }

    // Eye items of sets scrolled above the list cover the left of the buttons.
    void pressButton(int32_t item) {
        const auto button = mHost->dialogs().itemInfo(mHost->dialogs().findItem(mPanel, item));
        const ADMPoint point{static_cast<int16_t>((button->bounds.top + button->bounds.bottom) / 2),
                             static_cast<int16_t>(button->bounds.right - 2)};
        mHost->dialogUser().press(mPanel, point);
        mHost->dialogUser().release(mPanel, point);
    }

    void scrollTo(int32_t set) {
        mHost->dialogUser().scrollList(mPanel, kMgdSetListItem, -kSets * 2);
        mHost->dialogUser().scrollList(mPanel, kMgdSetListItem, set);
    }

    // Selects the sets 0 to last, as a click and a shift-click would.
    void selectFirst(int32_t count) {
        scrollTo(0);
        mHost->dialogUser().clickEntry(mPanel, kMgdSetListItem, {0});
        scrollTo(count - 1);
        mHost->dialogUser().clickEntry(mPanel, kMgdSetListItem, {count - 1}, kADMShiftKeyModifier);
    }

    void duplicateFirst(int32_t count) {
        selectFirst(count);
        mHost->dialogUser().choosePanelMenuEntry(mPanel, kMenuSetDuplicate);
    }

    void selectLast() {
        const int32_t last = setCount() - 1;
        scrollTo(last);
        mHost->dialogUser().clickEntry(mPanel, kMgdSetListItem, {last});
    }

private:
    fixtures::TempFolder mRoot{"mgd-bench"};
    std::unique_ptr<host::Host> mHost;
    ADMDialogRef mPanel = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_RefreshAfterALayerChange(benchmark::State& state) {
    World& world = TheWorld();
    host::Layer& layer = world.host().user().layer("Layer 0");
    bool locked = false;
    for (auto _ : state) {
        locked = !locked;
        world.host().user().setLocked(layer, locked);
    }
    state.counters["sets"] = world.setCount();
}

void BM_EyeClick(benchmark::State& state) {
    World& world = TheWorld();
    world.scrollTo(0);
    const ADMItemRef eye = world.host().dialogs().findItem(world.panel(), kMgdFirstEyeItem);
    for (auto _ : state) {
        world.host().dialogUser().clickItem(eye);
    }
    state.counters["sets"] = world.setCount();
}

// Each New makes the 5000th set; the set is deleted again outside the timing.
void BM_NewTheLastSet(benchmark::State& state) {
    World& world = TheWorld();
    world.selectLast();
    world.pressButton(kMgdDeleteButtonItem);
    for (auto _ : state) {
        world.newSet("Measured", 7);
        state.PauseTiming();
        if (world.setCount() != kSets) {
            state.SkipWithError("the New did not make the 5000th set");
            break;
        }
        world.pressButton(kMgdDeleteButtonItem);
        state.ResumeTiming();
    }
    world.newSet("Last", 7);
    state.counters["sets"] = world.setCount();
}

} // namespace

BENCHMARK(BM_RefreshAfterALayerChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewTheLastSet)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
