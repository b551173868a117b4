// Printing 500 sets: the command "Print all sets" over a document of 500 layers, each set
// holding one of them, through the host stand-in as a person does it (the Print settings dialog
// confirmed, the document saved, one job per set, closed and opened again). Beside it, what
// the stand-in itself costs for 500 plays of its print action, the plug-in not involved, so
// that the plug-in's own share can be read off: each of those plays prints one visible layer,
// as each job of the print does.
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
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kSets = 500;
constexpr int32_t kLayerList = 4;
constexpr int32_t kNameField = 6;
constexpr int32_t kConfirm = 1;

// One host with Marigold and a saved document of 500 layers with one set per layer.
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
        mHost->user().save(mHost->user().currentDocument(), mRoot / "Sets.ai");
        if (mHost->startup() != 0) {
            throw std::runtime_error("Marigold did not start");
        }
        mPanel = mHost->dialogs().findDialog("Marigold");
        mHost->dialogUser().show(mPanel, true);
        mHost->dialogUser().resize(mPanel, 206, 196);
        for (int n = 0; n < kSets; ++n) {
            newSet("Set " + std::to_string(n), n);
        }
    }

    ~World() { mHost.reset(); }

    host::Host& host() { return *mHost; }

    int setCount() {
        return static_cast<int>(
            mHost->dialogs()
                .hierarchyEntries(mHost->dialogs().findItem(mPanel, kMgdSetListItem))
                .size());
    }

    void newSet(const std::string& name, int32_t layer) {
        mHost->dialogUser().queueModalAnswer(host::ModalAnswer{
            "Create a new set",
            {host::ModalStep::type(kNameField, name), host::ModalStep::select(kLayerList, {layer}),
             host::ModalStep::click(kConfirm)}});
        pressButton(kMgdNewButtonItem);
    }

    void pressButton(int32_t item) {
        const auto button = mHost->dialogs().itemInfo(mHost->dialogs().findItem(mPanel, item));
        const ADMPoint point{static_cast<int16_t>((button->bounds.top + button->bounds.bottom) / 2),
                             static_cast<int16_t>(button->bounds.right - 2)};
        mHost->dialogUser().press(mPanel, point);
        mHost->dialogUser().release(mPanel, point);
    }

    // As the person would, in the host's layer list.
    void showOnlyLayer(int visible) {
        for (int n = 0; n < kDocumentLayers; ++n) {
            host::Layer& layer = mHost->user().layer("Layer " + std::to_string(n));
            mHost->user().setVisible(layer, n == visible);
        }
    }
    void showAllLayers() {
        for (int n = 0; n < kDocumentLayers; ++n) {
            mHost->user().setVisible(mHost->user().layer("Layer " + std::to_string(n)), true);
        }
    }

    void printAllSets() {
        mHost->dialogUser().queueModalAnswer(
            host::ModalAnswer{"Print settings", {host::ModalStep::click(kConfirm)}});
        mHost->dialogUser().choosePanelMenuEntry(mPanel, kMenuPrintAllSets);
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

void BM_PrintAllOf500Sets(benchmark::State& state) {
    World& world = TheWorld();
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
    World& world = TheWorld();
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
    world.showAllLayers();
    world.host().basicSuite()->ReleaseSuite(sdk::kAIActionManagerSuite.name,
                                            sdk::kAIActionManagerSuite.version);
    state.counters["jobs"] = kSets;
}

} // namespace

BENCHMARK(BM_PrintAllOf500Sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandInPrintActions500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
