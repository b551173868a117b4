// Export of each set, through the host stand-in as a person does it, into an empty folder: the
// copy, the master, and a folder per set with a cut-down copy.
//
// Every document has 500 layers. With linked files: 50 sets holding 10 layers each, the art of
// every layer linking one of 20 files of 100 KiB in another folder, each set linking 10 of them,
// so that every set folder gets the files its layers link too. Beside it, the stand-in's own
// save of the same document, for scale.
//
// Growth with the number of sets: 100, 200 and 400 sets holding one layer each, exported
// without linked files. Every per-set copy opened holds every stored set before it is cut down,
// and every close brings the person's document back, whose sets are read again, so the cost
// grows faster than the number of sets.
//
// Every run of a case has a world of its own, so that what earlier cases left in memory does not
// decide its figure: a host with Marigold started and the document opened from its file, its
// sets written into it beforehand as the plug-in stores them, all before the timing starts. The
// growth case makes one for each repetition and exports once.
#include "PluginBench.h"

#include "MgdCommandMenuId.h"

#include "fixtures/StartedMarigold.h"
#include "fixtures/StoredSetsWriter.h"

#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/DocumentFiles.h"
#include "host/Documents.h"
#include "host/Host.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kDocumentLayers = 500;
constexpr int kLinkedSets = 50;
constexpr int kLayersPerLinkedSet = 10;
constexpr int kLinkedFiles = 20;
constexpr std::size_t kLinkedFileBytes = 100 * 1024;

// The document to export, of 500 layers: `sets` sets named "Set n", set n holding layers kn to
// kn+k-1 for k layers per set.
struct Shape {
    int sets = 0;
    int layersPerSet = 1;
    // Every layer's art links one of the 20 files, in turn; without it the layers are empty.
    bool linked = false;
};

fixtures::StoredEntries StoredSets(const Shape& shape) {
    std::vector<fixtures::StoredSet> sets(shape.sets);
    for (int n = 0; n < shape.sets; ++n) {
        const std::string name = "Set " + std::to_string(n);
        sets[n].name = std::u16string(name.begin(), name.end());
        for (int j = 0; j < shape.layersPerSet; ++j) {
            sets[n].layers.push_back(n * shape.layersPerSet + j);
        }
    }
    return fixtures::StoreSets(sets);
}

class World : public fixtures::StartedMarigold {
public:
    explicit World(const Shape& shape) : StartedMarigold("mgd-bench-export"), mShape(shape) {
        start();
        mPanel = showPanel(fixtures::PanelSize::AsOpened);

        if (shape.linked) {
            fs::create_directories(root() / "Links");
            const std::string bytes(kLinkedFileBytes, 'x');
            for (int k = 0; k < kLinkedFiles; ++k) {
                std::ofstream(root() / "Links" / ("image" + std::to_string(k) + ".png"),
                              std::ios::binary)
                    << bytes;
            }
        }
        auto document = std::make_unique<host::Document>();
        for (int i = 0; i < kDocumentLayers; ++i) {
            auto layer = std::make_unique<host::Layer>();
            const std::string title = "Layer " + std::to_string(i);
            layer->title = std::u16string(title.begin(), title.end());
            if (shape.linked) {
                auto art = std::make_unique<host::Art>();
                art->type = i % 2 == 0 ? kPlacedArt : kRasterArt;
                art->linkedPath =
                    (root() / "Links" / ("image" + std::to_string(i % kLinkedFiles) + ".png"))
                        .string();
                layer->art.push_back(std::move(art));
            }
            document->layers.push_back(std::move(layer));
        }
        fixtures::PutEntries(document->dictionary, StoredSets(shape));
        fs::create_directories(root() / "Docs");
        host::writeDocumentFile(*document, root() / "Docs" / "Poster.ai");
        mDocument = &host().user().openDocument(root() / "Docs" / "Poster.ai");
    }

    host::Document& document() { return *mDocument; }

    // A fresh, empty folder to export into.
    fs::path emptyFolder() {
        const fs::path folder = root() / "Out";
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }

    void exportEachSet(const fs::path& folder) {
        host().user().queueFolderChoice(folder.string());
        bench::Done(host().dialogUser().choosePanelMenuEntry(
                        mPanel, mShape.linked ? kMenuExportEachSetLinks : kMenuExportEachSet),
                    "the panel menu's export entry");
    }

    // The export wrote every file, and the person's document is current again with its sets.
    bool exported(const fs::path& folder) {
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            files += entry.is_regular_file() ? 1 : 0;
        }
        // The master, and per set its cut-down copy and the files its layers link.
        const int perSet = 1 + (mShape.linked ? mShape.layersPerSet : 0);
        return files == 1 + mShape.sets * perSet && &host().user().currentDocument() == mDocument &&
               setCount() == mShape.sets;
    }

private:
    Shape mShape;
    ADMDialogRef mPanel = nullptr;
    host::Document* mDocument = nullptr;
};

constexpr Shape kLinkedShape{kLinkedSets, kLayersPerLinkedSet, true};

void BM_ExportEachSetWithLinkedFiles(benchmark::State& state) {
    World world(kLinkedShape);
    fs::path folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder = world.emptyFolder();
        state.ResumeTiming();
        world.exportEachSet(folder);
        state.PauseTiming();
        if (!bench::Holds(state, world.exported(folder), "the export did not write every file")) {
            break;
        }
        state.ResumeTiming();
    }
    state.counters["files"] = 1 + kLinkedSets * (1 + kLayersPerLinkedSet);
}

void BM_StandInSaveOfTheSameDocument(benchmark::State& state) {
    World world(kLinkedShape);
    const fs::path file = world.root() / "Saved.ai";
    for (auto _ : state) {
        world.host().user().save(world.document(), file);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

// The number of sets is the case's argument; each iteration exports from a world of its own.
void BM_ExportEachSet(benchmark::State& state) {
    const Shape shape{static_cast<int>(state.range(0)), 1, false};
    std::unique_ptr<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset(); // one host at a time runs the plug-in
        world = std::make_unique<World>(shape);
        const fs::path folder = world->emptyFolder();
        state.ResumeTiming();
        world->exportEachSet(folder);
        state.PauseTiming();
        if (!bench::Holds(state, world->exported(folder), "the export did not write every file")) {
            break;
        }
        state.ResumeTiming();
    }
    state.counters["sets"] = shape.sets;
}

} // namespace

BENCHMARK(BM_ExportEachSetWithLinkedFiles)->Apply(bench::Medians);
BENCHMARK(BM_StandInSaveOfTheSameDocument)->Apply(bench::Medians);
BENCHMARK(BM_ExportEachSet)->Arg(100)->Arg(200)->Arg(400)->Apply(bench::MediansOfOne);
BENCHMARK_MAIN();
