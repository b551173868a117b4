/*
 * Sets up and inspects the export tests. A built document is written into the Docs folder,
 * Marigold is started, the panel is shown, and then the document is opened. Exports run either
 * from the panel menu or through DoExport directly, with the folder chooser's answer queued first.
 * What the export left on disk is then read back as sorted listings, content snapshots, or written
 * documents decoded into layers, sets, command and links.
 */
#include "ExportFixture.h"

#include "DocumentEntries.h"

#include "MgdPanel.h"

#include "fixtures/StoredSetsReader.h"

#include "host/DocumentFiles.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace marigold_test {

namespace {

// Each item's link is recorded before its children's links, so links come out depth first in
// visiting order.
void CollectLinks(const std::vector<std::unique_ptr<host::Art>>& art,
                  std::vector<std::string>* links) {
    for (const auto& item : art) {
        if (item->type == kPlacedArt || item->type == kRasterArt) {
            links->push_back(item->linkedPath);
        }
        CollectLinks(item->children, links);
    }
}

} // namespace

host::Document& ExportFixture::startWithSavedDocument(fixtures::DocumentBuilder builder,
                                                      const std::string& fileName) {
    fs::create_directories(docs());
    const fs::path file = docs() / fileName;
    host::writeDocumentFile(*builder.build(), file);
    startMarigold();
    host().dialogUser().show(panel(), true);
    return host().user().openDocument(file);
}

// Creates the folder on the first call only and returns the cached path after that.
const fs::path& ExportFixture::out() {
    if (mOut.empty()) {
        mOut = tempRoot() / "Out";
        fs::create_directories(mOut);
    }
    return mOut;
}

void ExportFixture::exportFromMenu(int32_t command, const fs::path& folder) {
    // The answer is queued before the command runs, because the chooser takes it during the
    // export.
    host().user().queueFolderChoice(folder.string());
    // ASSERT_TRUE here returns from this helper only, so the calling test keeps running after a
    // failure.
    ASSERT_TRUE(chooseCommand(command)) << "the panel menu's entry " << command;
}

int32_t ExportFixture::exportResult(int32_t command, const fs::path& folder) {
    host().user().queueFolderChoice(folder.string());
    // The scope lives until this function returns, so DoExport runs wholly inside it.
    host::PluginCallScope running(host());
    return MgdPanel::DoExport(IADMItem(listItem()), command);
}

std::vector<std::string> ExportFixture::tree(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        // The trailing "/" keeps empty folders visible, so root/A/b.ai lists as "A/" and "A/b.ai".
        entries.push_back(entry.is_directory() ? name + "/" : name);
    }
    // Sorting makes the result independent of the iterator's order, so tests can compare it with a
    // fixed list.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<std::string> ExportFixture::snapshot(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string line = entry.path().lexically_relative(root).string();
        // symlink_status does not follow links, so a link pointing to a missing target is still
        // listed with its target.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            line += " -> " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            line += "/";
        } else {
            line += ": " + contents(entry.path());
        }
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void ExportFixture::writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode writes the bytes of the text unchanged.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ExportFixture::contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

WrittenDocument ExportFixture::read(const fs::path& file) {
    const auto document = host::readDocumentFile(file);
    WrittenDocument written;
    written.colorModel = document->colorModel;
    for (const auto& layer : document->layers) {
        written.layers.push_back(layer->titleUtf8());
        CollectLinks(layer->art, &written.links);
    }
    std::string damage;
    const auto stored = fixtures::ReadStoredSets(document->dictionary, &damage);
    // On damaged data, the layers and links already collected are kept, while sets stay empty and
    // command stays unset.
    if (!stored) {
        ADD_FAILURE() << file << " stores damaged sets: " << damage;
        return written;
    }
    written.command = stored->command;
    for (const StoredSet& set : stored->sets) {
        written.sets.push_back(host::encoding::toUtf8(set.name));
        // Indexes from all sets are joined into one list, so sets {0,2} and {1} give {0,2,1}.
        written.layerIndexes.insert(written.layerIndexes.end(), set.layers.begin(),
                                    set.layers.end());
    }
    return written;
}

std::vector<std::string> ExportFixture::documentNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < host().documents().count(); ++i) {
        names.push_back(host().documents().at(i)->name);
    }
    return names;
}

} // namespace marigold_test
