// Export of sets as a person does it: a document saved in its own folder, sets made from the
// New dialog or stored in a document file, the folder chooser answered, the export picked from
// the panel menu; and what the export left on disk: the whole folder tree, and the documents
// written, read back with their layers, sets, command and links.
#pragma once

#include "SetListFixture.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Documents.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace marigold_test {

// A document file as the export wrote it.
struct WrittenDocument {
    std::vector<std::string> layers;   // titles, index 0 first
    std::vector<std::string> sets;     // stored set names, in order
    std::vector<int32_t> layerIndexes; // the stored layer records' layer indexes
    std::optional<int32_t> command;    // the command key, when present
    std::vector<std::string> links;    // every placed and raster art's link, in paint order
    int16_t colorModel = 0;
};

class ExportFixture : public SetListFixture {
public:
    // As `tree`, with each file's contents ("name: text") and each symbolic link's target
    // ("name -> target"); links are not followed.
    static std::vector<std::string> snapshot(const std::filesystem::path& root);
    // A file holding `text`, made with its folders.
    static void writeFile(const std::filesystem::path& file, const std::string& text);
    static std::string contents(const std::filesystem::path& file);

protected:
    // Marigold over a document saved as <root>/Docs/<fileName>, built by `builder` (its layers
    // and art), with the panel shown.
    host::Document& startWithSavedDocument(fixtures::DocumentBuilder builder,
                                           const std::string& fileName = "Poster.ai");
    // The folder the chooser is answered with, made empty on first use.
    const std::filesystem::path& out();
    std::filesystem::path docs() const { return tempRoot() / "Docs"; }

    // The export picked from the panel menu, the chooser answered with `folder`.
    void exportFromMenu(int32_t command, const std::filesystem::path& folder);
    // The export run as the panel menu runs it, for its result.
    int32_t exportResult(int32_t command, const std::filesystem::path& folder);

    // Every file ("name") and folder ("name/") under `root`, relative to it, sorted.
    static std::vector<std::string> tree(const std::filesystem::path& root);
    static WrittenDocument read(const std::filesystem::path& file);

    std::vector<std::string> documentNames();

private:
    std::filesystem::path mOut;
};

} // namespace marigold_test
