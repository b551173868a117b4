// The sets stored in a document, at the list's limits: 5000 sets holding one layer each (5000
// layer entries) over a document of 500 layers. Measured through the host stand-in as a person
// causes them: switching to the document, which reads the 5000 sets into the panel; one write of
// the list (the host tells the list of a change, as after a click); one Undo, which rebuilds the
// list from its snapshot and writes it; and the Redo that brings the change back the same way.
//
// Every run of a case has a world of its own, so that what earlier cases left in memory does not
// decide its figure: a host with Marigold started and the document opened, its sets written into
// it beforehand as the plug-in stores them, all before the timing starts.
#include "PluginBench.h"

#include "MgdResourceIds.h"

#include "fixtures/StartedMarigold.h"
#include "fixtures/StoredSetsWriter.h"

#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/Encoding.h"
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

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kSets = 5000;

// The entries the plug-in stores for 5000 sets named "Set n", set n holding layer n % 500.
fixtures::StoredEntries StoredSets() {
    std::vector<fixtures::StoredSet> sets(kSets);
    for (int n = 0; n < kSets; ++n) {
        const std::string name = "Set " + std::to_string(n);
        sets[n].name = std::u16string(name.begin(), name.end());
        sets[n].layers = {n % kDocumentLayers};
    }
    return fixtures::StoreSets(sets);
}

class World : public fixtures::StartedMarigold {
public:
    World() : StartedMarigold("mgd-bench-stored") {
        start();
        mPanel = showPanel(fixtures::PanelSize::Smallest);
        std::vector<std::string> titles;
        for (int n = 0; n < kDocumentLayers; ++n) {
            titles.push_back("Layer " + std::to_string(n));
        }
        mElsewhere = &host().user().newDocument({"Elsewhere"});
        auto stored = std::make_unique<host::Document>();
        stored->name = "Stored";
        for (const std::string& title : titles) {
            auto layer = std::make_unique<host::Layer>();
            layer->title = std::u16string(title.begin(), title.end());
            stored->layers.push_back(std::move(layer));
        }
        fixtures::PutEntries(stored->dictionary, StoredSets());
        mStored = &host().user().newDocument(std::move(stored));
        const void* table = nullptr;
        host().basicSuite()->AcquireSuite(kADMItemSuiteName, kADMItemSuiteVersion, &table);
        mItems = static_cast<const ADMItemSuite*>(table);
    }

    ~World() { host().basicSuite()->ReleaseSuite(kADMItemSuiteName, kADMItemSuiteVersion); }

    host::Document& stored() { return *mStored; }
    host::Document& elsewhere() { return *mElsewhere; }

    void writeTheList() {
        mItems->SendNotify(host().dialogs().findItem(mPanel, kMgdSetListItem),
                           kADMUserChangedNotifier);
    }

    // One change recorded in the history: the first set renamed through its dialog.
    void renameFirst(const std::string& name) {
        bench::Done(host().dialogUser().scrollList(mPanel, kMgdSetListItem, -kSets * 2),
                    "the list");
        bench::Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {0}), "the first set");
        host().dialogUser().queueModalAnswer(
            host::ModalAnswer{"Rename set",
                              {host::ModalStep::type(kMgdRenameNameItem, name),
                               host::ModalStep::click(kMgdConfirmItem)}});
        press(kMgdRenameButtonItem);
    }

    void press(int32_t button) {
        bench::Done(host().dialogUser().clickItem(mPanel, button), "a button of the panel");
    }

    bool firstSetIsNamed(const std::string& name) {
        const auto sets =
            host().dialogs().hierarchyEntries(host().dialogs().findItem(mPanel, kMgdSetListItem));
        return !sets.empty() && sets.front().text == host::encoding::fromUtf8(name);
    }

private:
    ADMDialogRef mPanel = nullptr;
    host::Document* mElsewhere = nullptr;
    host::Document* mStored = nullptr;
    const ADMItemSuite* mItems = nullptr;
};

void BM_SwitchToADocumentWith5000StoredSets(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.host().user().switchTo(world.elsewhere());
        state.ResumeTiming();
        world.host().user().switchTo(world.stored());
    }
    bench::Holds(state, world.setCount() == kSets, "the switch did not show the 5000 stored sets");
    state.counters["sets"] = world.setCount();
}

void BM_WriteOf5000Sets(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.writeTheList();
    }
    state.counters["sets"] = world.setCount();
}

// The names the first set has before and after the change that Undo and Redo step over.
constexpr char kBefore[] = "Set 0";
constexpr char kAfter[] = "Renamed";

// Each Undo steps back over one rename; the Redo that brings it forward again is not timed.
void BM_UndoWith5000Sets(benchmark::State& state) {
    World world;
    world.renameFirst(kAfter);
    for (auto _ : state) {
        world.press(kMgdUndoButtonItem);
        state.PauseTiming();
        if (!bench::Holds(state, world.firstSetIsNamed(kBefore),
                          "the Undo did not bring the name back")) {
            break;
        }
        world.press(kMgdRedoButtonItem);
        state.ResumeTiming();
    }
    state.counters["sets"] = world.setCount();
}

// From the same state as the Undo, with the rename stepped back over outside the timing: each
// Redo brings it forward again, and the Undo after it is not timed.
void BM_RedoWith5000Sets(benchmark::State& state) {
    World world;
    world.renameFirst(kAfter);
    for (auto _ : state) {
        state.PauseTiming();
        world.press(kMgdUndoButtonItem);
        state.ResumeTiming();
        world.press(kMgdRedoButtonItem);
        state.PauseTiming();
        if (!bench::Holds(state, world.firstSetIsNamed(kAfter),
                          "the Redo did not bring the rename forward")) {
            break;
        }
        state.ResumeTiming();
    }
    state.counters["sets"] = world.setCount();
}

} // namespace

BENCHMARK(BM_SwitchToADocumentWith5000StoredSets)->Apply(bench::Medians);
BENCHMARK(BM_WriteOf5000Sets)->Apply(bench::Medians);
BENCHMARK(BM_UndoWith5000Sets)->Apply(bench::Medians);
BENCHMARK(BM_RedoWith5000Sets)->Apply(bench::Medians);
BENCHMARK_MAIN();
