// Exports with linked files: every placed and raster art of an export copy whose file exists
// elsewhere is relinked to a copy of that file beside the export copy, under a name free
// there; hidden and locked layers and art are opened for the walk and put back exactly.
#include "ExportFixture.h"
#include "StoredSets.h"

#include "MgdCommandMenuId.h"

#include "host/DocumentFiles.h"
#include "sdk/AIDocumentSuites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;
using fixtures::ArtBuilder;

class LinkedFilesTest : public ExportFixture {
protected:
    fs::path links() const { return tempRoot() / "Links"; }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string link(const std::string& name) const { return (links() / name).string(); }

    // Linked files in another folder, two of one name among them, and a document whose
    // layers link them: two arts one file, nested groups, a hidden and locked layer, art with
    // attribute bits, a missing file, no file, and a layer without art.
    fixtures::DocumentBuilder linkedDocument() {
        write(links() / "photo.png", "photo");
        write(links() / "logo.eps", "logo");
        write(links() / "Old" / "logo.eps", "old logo");
        write(links() / "map.pdf", "map");
        write(links() / "notes", "notes");
        fixtures::DocumentBuilder builder;
        builder.layers({"Photo", "Logos", "Map", "Plain", "Beside"})
            .hidden("Map")
            .locked("Map")
            .hidden("Plain")
            .art("Photo", ArtBuilder{kPlacedArt, link("photo.png"), 6, {}})
            .art("Photo", ArtBuilder{kRasterArt, link("photo.png"), 4, {}})
            .art("Logos", ArtBuilder{kRasterArt, link("logo.eps"), 0, {}})
            .art("Logos", ArtBuilder{kPlacedArt, link("Old/logo.eps"), 0, {}})
            .art("Logos", ArtBuilder{kPlacedArt, link("notes"), 0, {}})
            .art("Map",
                 ArtBuilder{
                     kGroupArt,
                     "",
                     2,
                     {ArtBuilder{
                         kGroupArt, "", 0, {ArtBuilder{kPlacedArt, link("map.pdf"), 6, {}}}}}})
            .art("Map", ArtBuilder{kPlacedArt, "/nowhere/gone.png", 0, {}})
            .art("Map", ArtBuilder{kPlacedArt, "", 0, {}})
            .art("Beside", ArtBuilder{kPlacedArt, (out() / "beside.png").string(), 0, {}});
        return builder;
    }
};

TEST_F(LinkedFilesTest, TheCopyOfTheSelectedSetsGetsItsLinkedFilesBesideIt) {
    write(out() / "beside.png", "beside");
    write(out() / "map.pdf", "another map");
    fixtures::DocumentBuilder builder = linkedDocument();
    AddEntries(builder, StoreSets({StoredSet{u"All", true, false, false, {0, 1, 2, 3, 4}}}));
    const host::Document& poster = startWithSavedDocument(std::move(builder));

    exportFromMenu(kMenuExportSelectedSetsLinks, out());

    EXPECT_EQ(tree(out()), (Names{"Poster copy.ai", "beside.png", "logo.eps", "logo_2.eps",
                                  "map.pdf", "map_2.pdf", "notes", "photo.png"}));
    EXPECT_EQ(contents(out() / "logo_2.eps"), "old logo");
    EXPECT_EQ(contents(out() / "map_2.pdf"), "map");
    EXPECT_EQ(contents(out() / "map.pdf"), "another map");
    const auto in = [this](const std::string& name) { return (out() / name).string(); };
    EXPECT_EQ(read(out() / "Poster copy.ai").links,
              (Names{in("photo.png"), in("photo.png"), in("logo.eps"), in("logo_2.eps"),
                     in("notes"), in("map_2.pdf"), "/nowhere/gone.png", "", in("beside.png")}));

    // Layers and art are as they were: the hidden and locked layer too, and the bits.
    const auto copy = host::readDocumentFile(out() / "Poster copy.ai");
    const std::vector<std::pair<bool, bool>> states = {
        {true, true}, {true, true}, {false, false}, {false, true}, {true, true}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(copy->layers[i]->visible, states[i].first) << copy->layers[i]->titleUtf8();
        EXPECT_EQ(copy->layers[i]->editable, states[i].second) << copy->layers[i]->titleUtf8();
    }
    EXPECT_EQ(copy->layers[0]->art[0]->attributes, 6);
    EXPECT_EQ(copy->layers[0]->art[1]->attributes, 4);
    EXPECT_EQ(copy->layers[2]->art[0]->attributes, 2);
    EXPECT_EQ(copy->layers[2]->art[0]->children[0]->children[0]->attributes, 6);

    // The user's document still links the files where they were.
    EXPECT_EQ(poster.layers[1]->art[1]->linkedPath, link("Old/logo.eps"));
    EXPECT_TRUE(messages().empty());
}

// Each per-set file gets the files its own layers link, in its own folder; the master keeps
// its links.
TEST_F(LinkedFilesTest, EachSetsFileGetsTheFilesOfItsOwnLayers) {
    fixtures::DocumentBuilder builder = linkedDocument();
    AddEntries(builder, StoreSets({StoredSet{u"Pictures", false, false, false, {0}},
                                   StoredSet{u"Marks", false, false, false, {1}}}));
    startWithSavedDocument(std::move(builder));

    exportFromMenu(kMenuExportEachSetLinks, out());

    EXPECT_EQ(tree(out()),
              (Names{"Marksfolder/", "Marksfolder/Poster copyMarks.ai", "Marksfolder/logo.eps",
                     "Marksfolder/logo_2.eps", "Marksfolder/notes", "Picturesfolder/",
                     "Picturesfolder/Poster copyPictures.ai", "Picturesfolder/photo.png",
                     "Poster copymaster.ai"}));
    const std::string pictures = (out() / "Picturesfolder").string() + "/";
    EXPECT_EQ(read(out() / "Picturesfolder" / "Poster copyPictures.ai").links,
              (Names{pictures + "photo.png", pictures + "photo.png"}));
    EXPECT_EQ(read(out() / "Poster copymaster.ai").links[0], link("photo.png"));
}

// With the plain name and every numbered one up to 999 taken, the person is told, the art
// keeps its link and the layer is hidden and locked again; the copy is still saved.
TEST_F(LinkedFilesTest, NoFreeNameIsToldAndLeavesTheArtAsItWas) {
    write(links() / "photo.png", "photo");
    write(out() / "photo.png", "taken");
    for (int n = 2; n <= 999; ++n) {
        write(out() / ("photo_" + std::to_string(n) + ".png"), "taken");
    }
    fixtures::DocumentBuilder builder;
    builder.layers({"Photo"}).hidden("Photo").locked("Photo").art(
        "Photo", ArtBuilder{kPlacedArt, link("photo.png"), 6, {}});
    AddEntries(builder, StoreSets({StoredSet{u"All", true, false, false, {0}}}));
    startWithSavedDocument(std::move(builder));

    exportFromMenu(kMenuExportSelectedSetsLinks, out());

    EXPECT_EQ(messages(), Names{"Failed to allocate a unique link name"});
    EXPECT_EQ(tree(out()).size(), 1000u); // the copy and the names taken, nothing more
    const auto copy = host::readDocumentFile(out() / "Poster copy.ai");
    EXPECT_EQ(copy->layers[0]->art[0]->linkedPath, link("photo.png"));
    EXPECT_EQ(copy->layers[0]->art[0]->attributes, 6);
    EXPECT_FALSE(copy->layers[0]->visible);
    EXPECT_FALSE(copy->layers[0]->editable);
}

} // namespace
} // namespace marigold_test
