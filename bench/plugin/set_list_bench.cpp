// The set list at its limits, through the host stand-in as a person works with it: 625, 1250,
// 2500 and 5000 sets holding one layer each (as many layer entries) over a document of 500
// layers, so that growth with the number of sets shows. Two fixtures: "narrow", whose sets hold
// the document's first 50 layers, and "wide", whose sets spread over all 500.
//
// Measured for each: building the list through the user's gestures (a New through its dialog
// for each of the first sets, then Duplicate of ranges selected with a click and a shift-click
// until the list is full); the refresh the host's notification brings after the user locks a
// layer; an eye click on and one off (each with the refresh the notification brings once the
// click has returned); a New that makes the last set; a Rename; the Delete button on one set;
// Delete and Duplicate of a fifth of the sets (1000 of 5000) selected, the Duplicate into the
// room such a Delete made; and the switch away to another document, which empties the list.
//
// Every run of a case has a world of its own, so that what earlier cases left in memory does not
// decide its figure: a host with Marigold started, its list built through the gestures above
// before the timing starts, and then every layer visible, no entry selected, the list at its
// top. The cases whose action changes the list too much to repeat it on the same list
// (building, Delete and Duplicate of a fifth, the switch away) build a world for each
// iteration and run one; the others repeat their action on their world, undoing it outside
// the timing where it must be undone. Each runs five repetitions; the medians are the figures
// to read.
#include "PluginBench.h"

#include "MgdCommandMenuId.h"
#include "MgdResourceIds.h"

#include "fixtures/StartedMarigold.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/Host.h"
#include "host/User.h"
#include "host/adm/Answers.h"
#include "sdk/ADMSuites.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDocumentLayers = 500;
constexpr int32_t kFarther = 1000000; // rows, more than any list holds

enum class Spread { Narrow, Wide };

struct Fixture {
    Spread spread;
    int sets;

    // The sets made one New at a time; set n holds document layer n.
    int firstSets() const { return spread == Spread::Narrow ? 50 : 500; }
    const char* name() const { return spread == Spread::Narrow ? "narrow" : "wide"; }
};

using bench::Done;
using bench::Holds;

std::string LayerTitle(int n) {
    return "Layer " + std::to_string(n);
}

// One host with Marigold started, its panel shown at its smallest over a document of 500
// layers; build() makes the fixture's sets.
class World {
public:
    explicit World(Fixture fixture) : mFixture(fixture) {
        std::vector<std::string> titles;
        for (int n = 0; n < kDocumentLayers; ++n) {
            titles.push_back(LayerTitle(n));
        }
        host().user().newDocument(titles);
        mMarigold.start();
        mPanel = mMarigold.showPanel(fixtures::PanelSize::Smallest);
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    host::Host& host() { return mMarigold.host(); }

    void build() {
        for (int n = 0; n < mFixture.firstSets(); ++n) {
            newSet("Set " + std::to_string(n), n);
        }
        for (int made = mFixture.firstSets(); made < mFixture.sets;) {
            const int copies = std::min(made, mFixture.sets - made);
            duplicateFirst(copies);
            made += copies;
        }
    }

    int setCount() { return mMarigold.setCount(); }

    std::u16string lastSetName() {
        return host().dialogs().hierarchyEntries(listItem()).back().text;
    }

    ADMItemRef listItem() { return host().dialogs().findItem(mPanel, kMgdSetListItem); }

    // A New through its dialog, with the document layer at `layer` chosen.
    void newSet(const std::string& name, int32_t layer) {
        host().dialogUser().queueModalAnswer(fixtures::NewSetAnswer(name, layer));
        pressButton(kMgdNewButtonItem);
    }

    void rename(const std::string& name) {
        host().dialogUser().queueModalAnswer(
            host::ModalAnswer{"Rename set",
                              {host::ModalStep::type(kMgdRenameNameItem, name),
                               host::ModalStep::click(kMgdConfirmItem)}});
        pressButton(kMgdRenameButtonItem);
    }

    void pressButton(int32_t item) {
        Done(host().dialogUser().clickItem(mPanel, item), "a button of the panel");
    }

    void chooseCommand(int32_t command) {
        Done(host().dialogUser().choosePanelMenuEntry(mPanel, command), "a panel-menu entry");
    }

    // The list's top row first (a scroll past the end stops there), then down to the set.
    void scrollTo(int32_t set) {
        Done(host().dialogUser().scrollList(mPanel, kMgdSetListItem, -kFarther), "the list");
        Done(host().dialogUser().scrollList(mPanel, kMgdSetListItem, set), "the list");
    }

    // Selects the sets 0 to count - 1, as a click and a shift-click would.
    void selectFirst(int32_t count) {
        scrollTo(0);
        Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {0}), "the first set");
        scrollTo(count - 1);
        Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {count - 1},
                                            kADMShiftKeyModifier),
             "the last set of the range");
    }

    void duplicateFirst(int32_t count) {
        selectFirst(count);
        chooseCommand(kMenuSetDuplicate);
    }

    void selectLast() {
        const int32_t last = setCount() - 1;
        scrollTo(last);
        Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {last}), "the last set");
    }

    // Where a person clicks the first set's eye: in the eye column beside its row, with the
    // list at its top.
    ADMPoint firstEyePoint() {
        scrollTo(0);
        const auto row = host().dialogs().entryRectInDialog(
            host().dialogs().entryAt(listItem(), std::vector<int32_t>{0}));
        if (!row) {
            throw std::runtime_error("the first set has no row");
        }
        return ADMPoint{static_cast<int16_t>((row->top + row->bottom) / 2),
                        static_cast<int16_t>(kMgdEyeColumnWidth / 2)};
    }

    void click(ADMPoint point) {
        host().dialogUser().press(mPanel, point);
        host().dialogUser().release(mPanel, point);
    }

    int visibleLayerCount() {
        const host::Document& document = host().user().currentDocument();
        return static_cast<int>(std::count_if(document.layers.begin(), document.layers.end(),
                                              [](const auto& layer) { return layer->visible; }));
    }

    // The state every case starts from. The layers are shown in the document itself, and one
    // notification, the lock of a layer set and cleared, brings the list in line; a person
    // showing them one by one would bring a refresh for each.
    void settle() {
        for (const auto& layer : host().user().currentDocument().layers) {
            layer->visible = true;
        }
        host::Layer& first = host().user().layer(LayerTitle(0));
        host().user().setLocked(first, true);
        host().user().setLocked(first, false);
        scrollTo(0);
        Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {0}), "the first set");
        Done(host().dialogUser().clickEntry(mPanel, kMgdSetListItem, {0}, kADMModKeyModifier),
             "the first set");
    }

private:
    Fixture mFixture;
    fixtures::StartedMarigold mMarigold{"mgd-bench"};
    ADMDialogRef mPanel = nullptr;
};

// A world of its own with the fixture's list built and settled. One host at a time runs the
// plug-in, so the world before it, if any, goes first.
void Renew(std::unique_ptr<World>& world, const Fixture& fixture) {
    world.reset();
    world = std::make_unique<World>(fixture);
    world->build();
    world->settle();
}

std::unique_ptr<World> Built(const Fixture& fixture) {
    std::unique_ptr<World> world;
    Renew(world, fixture);
    return world;
}

// The measured action of a case, a function of its own so that a profiler can count what it
// alone costs: valgrind --tool=callgrind --toggle-collect='*Measured*'.
[[gnu::noinline]] void Measured(const std::function<void()>& action) {
    action();
}

void Count(benchmark::State& state, World& world) {
    state.counters["sets"] = world.setCount();
}

void Build(benchmark::State& state, Fixture fixture) {
    std::unique_ptr<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world = std::make_unique<World>(fixture);
        state.ResumeTiming();
        Measured([&] { world->build(); });
        state.PauseTiming();
        if (!Holds(state, world->setCount() == fixture.sets, "the list was not built")) {
            break;
        }
        state.ResumeTiming();
    }
    Count(state, *world);
}

void Refresh(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    host::Layer& layer = world.host().user().layer(LayerTitle(0));
    bool locked = false;
    for (auto _ : state) {
        locked = !locked;
        Measured([&] { world.host().user().setLocked(layer, locked); });
    }
    Count(state, world);
}

// From every layer visible: the first set's layer alone stays.
void EyeOn(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    const ADMPoint eye = world.firstEyePoint();
    for (auto _ : state) {
        state.PauseTiming();
        world.settle();
        state.ResumeTiming();
        Measured([&] { world.click(eye); });
        state.PauseTiming();
        if (!Holds(state, world.visibleLayerCount() == 1, "the eye did not show its set alone")) {
            break;
        }
        state.ResumeTiming();
    }
    Count(state, world);
}

// From the first set shown alone: its layer is hidden.
void EyeOff(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    const ADMPoint eye = world.firstEyePoint();
    for (auto _ : state) {
        state.PauseTiming();
        world.settle();
        world.click(eye);
        state.ResumeTiming();
        Measured([&] { world.click(eye); });
        state.PauseTiming();
        if (!Holds(state, world.visibleLayerCount() == 0, "the eye did not hide its set")) {
            break;
        }
        state.ResumeTiming();
    }
    Count(state, world);
}

// Each New makes the last set; it is deleted again outside the timing.
void NewLast(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    world.selectLast();
    world.pressButton(kMgdDeleteButtonItem);
    for (auto _ : state) {
        Measured([&] { world.newSet("Measured", 7); });
        state.PauseTiming();
        if (!Holds(state, world.setCount() == fixture.sets, "the New did not make the last set")) {
            break;
        }
        world.pressButton(kMgdDeleteButtonItem);
        state.ResumeTiming();
    }
    state.counters["sets"] = fixture.sets;
}

void Rename(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    world.selectLast();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        Measured([&] { world.rename(second ? "Renamed B" : "Renamed A"); });
        state.PauseTiming();
        if (!Holds(state, world.lastSetName() == (second ? u"Renamed B" : u"Renamed A"),
                   "the Rename did not rename the set")) {
            break;
        }
        state.ResumeTiming();
    }
    Count(state, world);
}

// The Delete button on the last set; a New makes it again outside the timing.
void DeleteOne(benchmark::State& state, Fixture fixture) {
    const std::unique_ptr<World> built = Built(fixture);
    World& world = *built;
    for (auto _ : state) {
        state.PauseTiming();
        world.selectLast();
        state.ResumeTiming();
        Measured([&] { world.pressButton(kMgdDeleteButtonItem); });
        state.PauseTiming();
        if (!Holds(state, world.setCount() == fixture.sets - 1,
                   "the Delete did not take one set")) {
            break;
        }
        world.newSet("Again", 7);
        state.ResumeTiming();
    }
    Count(state, world);
}

// Duplicate of the first fifth of the sets (1000 of 5000). The list at its limit has no room
// for them, so as many sets are deleted first, outside the timing, and the copies fill the list
// again.
void DuplicateFifth(benchmark::State& state, Fixture fixture) {
    std::unique_ptr<World> world;
    const int fifth = fixture.sets / 5;
    for (auto _ : state) {
        state.PauseTiming();
        Renew(world, fixture);
        world->selectFirst(fifth);
        world->pressButton(kMgdDeleteButtonItem);
        world->selectFirst(fifth);
        state.ResumeTiming();
        Measured([&] { world->chooseCommand(kMenuSetDuplicate); });
        state.PauseTiming();
        if (!Holds(state, world->setCount() == fixture.sets, "the Duplicate made too few sets")) {
            break;
        }
        state.ResumeTiming();
    }
    Count(state, *world);
}

// The Delete button on the first fifth of the sets.
void DeleteFifth(benchmark::State& state, Fixture fixture) {
    std::unique_ptr<World> world;
    const int fifth = fixture.sets / 5;
    for (auto _ : state) {
        state.PauseTiming();
        Renew(world, fixture);
        world->selectFirst(fifth);
        state.ResumeTiming();
        Measured([&] { world->pressButton(kMgdDeleteButtonItem); });
        state.PauseTiming();
        if (!Holds(state, world->setCount() == fixture.sets - fifth,
                   "the Delete left too many sets")) {
            break;
        }
        state.ResumeTiming();
    }
    state.counters["sets"] = fixture.sets;
}

// Another document becomes current and the list is emptied. The sets are gone with it (the
// switch back, which loads stored sets, belongs with the storage).
void SwitchAway(benchmark::State& state, Fixture fixture) {
    std::unique_ptr<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        Renew(world, fixture);
        state.ResumeTiming();
        Measured([&] { world->host().user().newDocument({"Other"}); });
        state.PauseTiming();
        if (!Holds(state, world->setCount() == 0, "the switch left sets in the list")) {
            break;
        }
        state.ResumeTiming();
    }
    state.counters["sets"] = fixture.sets;
}

using Case = void (*)(benchmark::State&, Fixture);

struct NamedCase {
    const char* name;
    Case run;
    // Building, the Delete and Duplicate of a fifth and the switch away build a whole new list
    // for each action, so they measure one a repetition; the others repeat theirs.
    bool once;
};

constexpr NamedCase kCases[] = {
    {"Build", &Build, true},
    {"Refresh", &Refresh, false},
    {"EyeOn", &EyeOn, false},
    {"EyeOff", &EyeOff, false},
    {"NewLast", &NewLast, false},
    {"Rename", &Rename, false},
    {"DeleteOne", &DeleteOne, false},
    {"DuplicateFifth", &DuplicateFifth, true},
    {"DeleteFifth", &DeleteFifth, true},
    {"SwitchAway", &SwitchAway, true},
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Grouped by fixture, so that its figures read together.
    for (const Spread spread : {Spread::Narrow, Spread::Wide}) {
        for (const int sets : {625, 1250, 2500, 5000}) {
            const Fixture fixture{spread, sets};
            for (const NamedCase& named : kCases) {
                const std::string name =
                    std::string(named.name) + "/" + fixture.name() + "/" + std::to_string(sets);
                benchmark::RegisterBenchmark(name.c_str(), named.run, fixture)
                    ->Apply(named.once ? bench::MediansOfOne : bench::Medians);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
