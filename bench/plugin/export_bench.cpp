// Export of each set with its linked files, through the host stand-in as a person does it: a
// document of 50 sets holding 10 layers each (500 layers), its art linking 20 files of 100 KiB in
// another folder, each set linking 10 of them. Every iteration exports into an empty folder: the
// copy, the master, 50 folders with a cut-down copy each and the linked files beside it. Beside
// it, the stand-in's own save of the same document, for scale.
#include "MgdCommandMenuId.h"

#include "fixtures/TempFolder.h"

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

extern "C" ASErr PluginMain(const char* caller, const char* selector, void* message);

namespace fs = std::filesystem;

namespace {

constexpr int kSets = 50;
constexpr int kLayersPerSet = 10;
constexpr int kLinkedFiles = 20;
constexpr std::size_t kLinkedFileBytes = 100 * 1024;

void Put(std::vector<uint8_t>& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

// The entries the plug-in stores for 50 sets named "Set n", set n holding layers 10n to 10n+9.
void StoreSets(host::Dictionary& dictionary) {
    std::vector<uint8_t> sets;
    std::vector<uint8_t> names;
    std::vector<uint8_t> layers;
    for (int n = 0; n < kSets; ++n) {
        const std::string name = "Set " + std::to_string(n);
        for (const int32_t field : {n, 0, 0, static_cast<int32_t>(name.size()), 0}) {
            Put(sets, field);
        }
        for (char c : name) {
            names.push_back(0);
            names.push_back(static_cast<uint8_t>(c));
        }
        names.insert(names.end(), 18, 0);
        for (int j = 0; j < kLayersPerSet; ++j) {
            Put(layers, n);
            Put(layers, n * kLayersPerSet + j);
            Put(layers, j);
        }
    }
    dictionary.set("Marigold_Key_DocVersion", 2);
    dictionary.set("Marigold_Key_DocSetData", sets);
    dictionary.set("Marigold_Key_DocSetCount", kSets);
    dictionary.set("Marigold_Key_DocSetNameData", names);
    dictionary.set("Marigold_Key_DocSetNameLen", static_cast<int32_t>(names.size() / 2));
    dictionary.set("Marigold_Key_DocLayerData", layers);
    dictionary.set("Marigold_Key_DocLayerCount", kSets * kLayersPerSet);
}

class World {
public:
    World() {
        host::HostOptions options;
        options.applicationsDir = mRoot / "Applications";
        options.settingsRoot = mRoot / "Settings";
        mHost = std::make_unique<host::Host>(options);
        fs::create_directories(mHost->filtersFolder());
        mHost->registerEntryPoint(&PluginMain, MGD_BUNDLE_DIR);
        if (mHost->startup() != 0) {
            throw std::runtime_error("Marigold did not start");
        }
        mPanel = mHost->dialogs().findDialog("Marigold");
        mHost->dialogUser().show(mPanel, true);

        fs::create_directories(mRoot / "Links");
        const std::string bytes(kLinkedFileBytes, 'x');
        for (int k = 0; k < kLinkedFiles; ++k) {
            std::ofstream(mRoot / "Links" / ("image" + std::to_string(k) + ".png"),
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
                (mRoot / "Links" / ("image" + std::to_string(i % kLinkedFiles) + ".png")).string();
            layer->art.push_back(std::move(art));
            document->layers.push_back(std::move(layer));
        }
        StoreSets(document->dictionary);
        fs::create_directories(mRoot / "Docs");
        host::writeDocumentFile(*document, mRoot / "Docs" / "Poster.ai");
        mDocument = &mHost->user().openDocument(mRoot / "Docs" / "Poster.ai");
    }

    ~World() { mHost.reset(); }

    host::Host& host() { return *mHost; }
    host::Document& document() { return *mDocument; }
    const fs::path& root() const { return mRoot.path(); }

    // A fresh, empty folder to export into.
    fs::path emptyFolder() {
        const fs::path folder = mRoot / "Out";
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }

    bool exportEachSetWithLinks(const fs::path& folder) {
        mHost->user().queueFolderChoice(folder.string());
        return mHost->dialogUser().choosePanelMenuEntry(mPanel, kMenuExportEachSetLinks);
    }

private:
    fixtures::TempFolder mRoot{"mgd-bench-export"};
    std::unique_ptr<host::Host> mHost;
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
