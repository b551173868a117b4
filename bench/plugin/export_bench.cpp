// Export of each set with its linked files, through the host stand-in as a person does it: a
// document of 50 sets holding 10 layers each (500 layers), its art linking 20 files of 100 KiB in
// another folder, each set linking 10 of them. Every iteration exports into an empty folder: the
// copy, the master, 50 folders with a cut-down copy each and the linked files beside it. Beside
// it, the stand-in's own save of the same document, for scale.
#include "MgdCommandMenuId.h"

#include "fixtures/StartedMarigold.h"
#include "fixtures/StoredSets.h"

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

constexpr int kSets = 50;
constexpr int kLayersPerSet = 10;
constexpr int kLinkedFiles = 20;
constexpr std::size_t kLinkedFileBytes = 100 * 1024;

// The entries the plug-in stores for 50 sets named "Set n", set n holding layers 10n to 10n+9.
fixtures::StoredEntries StoredSets() {
    std::vector<fixtures::StoredSet> sets(kSets);
    for (int n = 0; n < kSets; ++n) {
        const std::string name = "Set " + std::to_string(n);
        sets[n].name = std::u16string(name.begin(), name.end());
        for (int j = 0; j < kLayersPerSet; ++j) {
            sets[n].layers.push_back(n * kLayersPerSet + j);
        }
    }
    return fixtures::StoreSets(sets);
}

class World : public fixtures::StartedMarigold {
public:
    World() : StartedMarigold("mgd-bench-export") {
        start();
        mPanel = showPanel(fixtures::PanelSize::AsOpened);

        fs::create_directories(root() / "Links");
        const std::string bytes(kLinkedFileBytes, 'x');
        for (int k = 0; k < kLinkedFiles; ++k) {
            std::ofstream(root() / "Links" / ("image" + std::to_string(k) + ".png"),
                          std::ios::binary)
                << bytes;
        }
        auto document = std::make_unique<host::Document>();
        for (int i = 0; i < kSets * kLayersPerSet; ++i) {
            auto layer = std::make_unique<host::Layer>();
            const std::string title = "Layer " + std::to_string(i);
            layer->title = std::u16string(title.begin(), title.end());
            auto art = std::make_unique<host::Art>();
            art->type = i % 2 == 0 ? kPlacedArt : kRasterArt;
            art->linkedPath =
                (root() / "Links" / ("image" + std::to_string(i % kLinkedFiles) + ".png")).string();
            layer->art.push_back(std::move(art));
            document->layers.push_back(std::move(layer));
        }
        fixtures::PutEntries(document->dictionary, StoredSets());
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

    bool exportEachSetWithLinks(const fs::path& folder) {
        host().user().queueFolderChoice(folder.string());
        return host().dialogUser().choosePanelMenuEntry(mPanel, kMenuExportEachSetLinks);
    }

private:
    ADMDialogRef mPanel = nullptr;
    host::Document* mDocument = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_ExportEachSetWithLinkedFiles(benchmark::State& state) {
    World& world = TheWorld();
    fs::path folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder = world.emptyFolder();
        state.ResumeTiming();
        if (!world.exportEachSetWithLinks(folder)) {
            state.SkipWithError("the panel menu has no enabled export entry");
            return;
        }
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    // The master, and per set its cut-down copy and the 10 files its layers link.
    if (files != 1 + kSets * (1 + kLayersPerSet)) {
        state.SkipWithError("the export did not write every file");
    }
    state.counters["files"] = files;
}

void BM_StandInSaveOfTheSameDocument(benchmark::State& state) {
    World& world = TheWorld();
    const fs::path file = world.root() / "Saved.ai";
    for (auto _ : state) {
        world.host().user().save(world.document(), file);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

} // namespace

BENCHMARK(BM_ExportEachSetWithLinkedFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandInSaveOfTheSameDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
