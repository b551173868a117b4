// Printing 500 sets: the command "Print all sets" over a document of 500 layers, each set
// holding one of them, through the host stand-in as a person does it (the Print settings dialog
// confirmed, the document saved, one job per set, closed and opened again). Beside it, what
// the stand-in itself costs for 500 plays of its print action, the plug-in not involved, so
// that the plug-in's own share can be read off: each of those plays prints one visible layer,
// as each job of the print does.
//
// Every run of a case has a world of its own, its sets made through the New button before the
// timing starts, so that what earlier cases left in memory does not decide its figure.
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
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kSets = 500;

// One host with Marigold and a saved document of 500 layers with one set per layer.
class World : public fixtures::StartedMarigold {
public:
    World() : StartedMarigold("mgd-bench") {
        std::vector<std::string> titles;
        for (int n = 0; n < kDocumentLayers; ++n) {
            titles.push_back("Layer " + std::to_string(n));
        }
        host().user().newDocument(titles);
        host().user().save(host().user().currentDocument(), root() / "Sets.ai");
        start();
        mPanel = showPanel(fixtures::PanelSize::Smallest);
        for (int n = 0; n < kSets; ++n) {
            newSet("Set " + std::to_string(n), n);
        }
    }

    void newSet(const std::string& name, int32_t layer) {
        host().dialogUser().queueModalAnswer(fixtures::NewSetAnswer(name, layer));
        pressButton(kMgdNewButtonItem);
    }

    // As the person would, in the host's layer list.
    void showOnlyLayer(int visible) {
        for (int n = 0; n < kDocumentLayers; ++n) {
            host::Layer& layer = host().user().layer("Layer " + std::to_string(n));
            host().user().setVisible(layer, n == visible);
        }
    }

    void printAllSets() {
        host().dialogUser().queueModalAnswer(
            host::ModalAnswer{"Print settings", {host::ModalStep::click(kMgdConfirmItem)}});
        bench::Done(host().dialogUser().choosePanelMenuEntry(mPanel, kMenuPrintAllSets),
                    "the panel menu's print entry");
    }

private:
    ADMDialogRef mPanel = nullptr;
};

void BM_PrintAllOf500Sets(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        const std::size_t before = world.host().documents().printJobs().size();
        world.printAllSets();
        state.PauseTiming();
        const std::size_t printed = world.host().documents().printJobs().size() - before;
        if (printed != kSets || world.setCount() != kSets) {
            state.SkipWithError("the print did not print every set, or the sets did not come "
                                "back with the document");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["jobs"] = kSets;
}

// The host's own share: 500 plays of the print action on the same document, one block, with one
// layer visible as in each job of the print.
void BM_StandInPrintActions500(benchmark::State& state) {
    World world;
    world.showOnlyLayer(0);
    const void* table = nullptr;
    world.host().basicSuite()->AcquireSuite(sdk::kAIActionManagerSuite.name,
                                            sdk::kAIActionManagerSuite.version, &table);
    const auto* actions = static_cast<const AIActionManagerSuite*>(table);
    AIActionParamValueRef block = nullptr;
    actions->AINewActionParamValue(&block);
    const char16_t preset[] = u"[Default]";
    actions->AIActionSetStringUS(block, static_cast<uint32_t>(FourCC("styl")),
                                 reinterpret_cast<const ASUnicode*>(preset));
    for (auto _ : state) {
        for (int n = 0; n < kSets; ++n) {
            if (actions->PlayActionEvent("ai11_print_plugin", 3, block) != kNoErr) {
                state.SkipWithError("the host refused a print");
                break;
            }
        }
    }
    actions->AIDeleteActionParamValue(block);
    world.host().basicSuite()->ReleaseSuite(sdk::kAIActionManagerSuite.name,
                                            sdk::kAIActionManagerSuite.version);
    state.counters["jobs"] = kSets;
}

} // namespace

BENCHMARK(BM_PrintAllOf500Sets)->Apply(bench::Medians);
BENCHMARK(BM_StandInPrintActions500)->Apply(bench::Medians);
BENCHMARK_MAIN();
