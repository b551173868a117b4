// Exports with linked files: every placed and raster art of an export copy whose file exists
// elsewhere is relinked to a copy of that file beside the export copy, under a name free
// there; hidden and locked layers and art are opened for the walk and put back exactly.
#include "DocumentEntries.h"
#include "ExportFixture.h"

#include "MgdCommandMenuId.h"

#include "host/DocumentFiles.h"
#include "sdk/AIDocumentSuites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>

namespace fs = std::filesystem;

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;
using fixtures::ArtBuilder;

class LinkedFilesTest : public ExportFixture {
protected:
    fs::path links() const { return tempRoot() / "Links"; }
    static void write(const fs::path& file, const std::string& text) { writeFile(file, text); }
    std::string link(const std::string& name) const { return (links() / name).string(); }

    // Linked files in another folder, two of one name among them, and a document whose
    // layers link them: two arts one file, nested groups, a hidden and locked layer, art with
    // attribute bits, a missing file followed by one to copy, no file, and a layer without art.
    fixtures::DocumentBuilder linkedDocument() {
        write(links() / "photo.png", "photo");
        write(links() / "logo.eps", "logo");
        write(links() / "Old" / "logo.eps", "old logo");
        write(links() / "map.pdf", "map");
        write(links() / "notes", "notes");
        write(links() / "late.png", "late");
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
            .art("Map", ArtBuilder{kPlacedArt, link("late.png"), 0, {}})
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

    EXPECT_EQ(tree(out()), (Names{"Poster copy.ai", "beside.png", "late.png", "logo.eps",
                                  "logo_2.eps", "map.pdf", "map_2.pdf", "notes", "photo.png"}));
    EXPECT_EQ(contents(out() / "logo_2.eps"), "old logo");
    EXPECT_EQ(contents(out() / "map_2.pdf"), "map");
    EXPECT_EQ(contents(out() / "map.pdf"), "another map");
    const auto in = [this](const std::string& name) { return (out() / name).string(); };
    EXPECT_EQ(
        read(out() / "Poster copy.ai").links,
        (Names{in("photo.png"), in("photo.png"), in("logo.eps"), in("logo_2.eps"), in("notes"),
               in("map_2.pdf"), "/nowhere/gone.png", in("late.png"), "", in("beside.png")}));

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

// Only the exports with linked files copy them: the others keep the links as they were.
struct LinkCommandRow {
    const char* label;
    int32_t command;
    const char* file; // the cut-down copy, in the chosen folder
    Names tree;       // the chosen folder afterwards
    const char* link; // the copy's link: "" for the original file, else the copy's name there
};

void PrintTo(const LinkCommandRow& row, std::ostream* out) {
    *out << row.label;
}

class LinkCommandTest : public LinkedFilesTest,
                        public ::testing::WithParamInterface<LinkCommandRow> {};

TEST_P(LinkCommandTest, CopiesLinkedFilesOnlyForTheCommandsWithLinks) {
    const LinkCommandRow& row = GetParam();
    write(links() / "photo.png", "photo");
    fixtures::DocumentBuilder builder;
    builder.layers({"Photo"}).art("Photo", ArtBuilder{kPlacedArt, link("photo.png"), 0, {}});
    AddEntries(builder, StoreSets({StoredSet{u"All", true, false, false, {0}}}));
    startWithSavedDocument(std::move(builder));

    exportFromMenu(row.command, out());

    EXPECT_EQ(tree(out()), row.tree);
    const std::string expected =
        std::string(row.link).empty() ? link("photo.png") : (out() / row.link).string();
    EXPECT_EQ(read(out() / row.file).links, Names{expected});
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LinkCommandTest,
    ::testing::Values(
        LinkCommandRow{"SelectedSets", kMenuExportSelectedSets, "Poster copy.ai",
                       Names{"Poster copy.ai"}, ""},
        LinkCommandRow{"SelectedSetsWithLinks", kMenuExportSelectedSetsLinks, "Poster copy.ai",
                       Names{"Poster copy.ai", "photo.png"}, "photo.png"},
        LinkCommandRow{"EachSet", kMenuExportEachSet, "Allfolder/Poster copyAll.ai",
                       Names{"Allfolder/", "Allfolder/Poster copyAll.ai", "Poster copymaster.ai"},
                       ""},
        LinkCommandRow{"EachSetWithLinks", kMenuExportEachSetLinks, "Allfolder/Poster copyAll.ai",
                       Names{"Allfolder/", "Allfolder/Poster copyAll.ai", "Allfolder/photo.png",
                             "Poster copymaster.ai"},
                       "Allfolder/photo.png"}),
    [](const auto& info) { return std::string(info.param.label); });

// The plain name and the numbered names from 2 up to `lastTaken` are taken in the chosen
// folder. The last number tried is 999; with that one taken too the person is told, the art
// keeps its link, and the layer is hidden and locked again; the copy is saved either way.
struct FreeNameRow {
    const char* label;
    int lastTaken;
    const char* copyName; // the link's new name, or "" when it keeps its link
    Names messages;
};

void PrintTo(const FreeNameRow& row, std::ostream* out) {
    *out << row.label;
}

class FreeNameTest : public LinkedFilesTest, public ::testing::WithParamInterface<FreeNameRow> {};

TEST_P(FreeNameTest, TakesTheFirstFreeNumberUpTo999) {
    const FreeNameRow& row = GetParam();
    write(links() / "photo.png", "photo");
    write(out() / "photo.png", "taken");
    for (int n = 2; n <= row.lastTaken; ++n) {
        write(out() / ("photo_" + std::to_string(n) + ".png"), "taken");
    }
    fixtures::DocumentBuilder builder;
    builder.layers({"Photo"}).hidden("Photo").locked("Photo").art(
        "Photo", ArtBuilder{kPlacedArt, link("photo.png"), 6, {}});
    AddEntries(builder, StoreSets({StoredSet{u"All", true, false, false, {0}}}));
    startWithSavedDocument(std::move(builder));

    exportFromMenu(kMenuExportSelectedSetsLinks, out());

    EXPECT_EQ(messages(), row.messages);
    // The copy and the names taken, and the new copy when there is one.
    const bool copied = !std::string(row.copyName).empty();
    EXPECT_EQ(tree(out()).size(), static_cast<std::size_t>(row.lastTaken + 1 + (copied ? 1 : 0)));
    const auto copy = host::readDocumentFile(out() / "Poster copy.ai");
    EXPECT_EQ(copy->layers[0]->art[0]->linkedPath,
              copied ? (out() / row.copyName).string() : link("photo.png"));
    if (copied) {
        EXPECT_EQ(contents(out() / row.copyName), "photo");
    }
    EXPECT_EQ(copy->layers[0]->art[0]->attributes, 6);
    EXPECT_FALSE(copy->layers[0]->visible);
    EXPECT_FALSE(copy->layers[0]->editable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FreeNameTest,
    ::testing::Values(FreeNameRow{"OnlyTheLastNumberFree", 998, "photo_999.png", {}},
                      FreeNameRow{
                          "EveryNumberTaken", 999, "", {"Failed to allocate a unique link name"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A linked file whose copy cannot be made is told, and its art keeps its link; the copy is
// saved all the same, and it stores only the sets it keeps, each holding its own layers.
// Layers LA, LB and LC; sets A {LA}, B {LB} and C {LC}; A and C are selected; LC links files.
const std::string kLongBase(251, 'n'); // the name fits, with "_2" added it does not

struct FailedLinkRow {
    const char* label;
    int32_t command;
    bool longNames;      // LC links two files of one long name from two folders
    bool everyNameTaken; // LC links photo.png, and every name for it is taken
    const char* file;    // the cut-down copy that held LC, in the chosen folder
    Names layers;        // its layers
    Names sets;          // its stored sets
    std::string message;
};

void PrintTo(const FailedLinkRow& row, std::ostream* out) {
    *out << row.label;
}

class FailedLinkTest : public LinkedFilesTest,
                       public ::testing::WithParamInterface<FailedLinkRow> {};

TEST_P(FailedLinkTest, TheCopyIsStillCutDownToItsSets) {
    const FailedLinkRow& row = GetParam();
    fixtures::DocumentBuilder builder;
    builder.layers({"LA", "LB", "LC"});
    if (row.longNames) {
        write(links() / (kLongBase + ".png"), "first");
        write(links() / "Old" / (kLongBase + ".png"), "second");
        builder.art("LC", ArtBuilder{kPlacedArt, link(kLongBase + ".png"), 0, {}})
            .art("LC", ArtBuilder{kPlacedArt, link("Old/" + kLongBase + ".png"), 0, {}});
    }
    if (row.everyNameTaken) {
        write(links() / "photo.png", "photo");
        write(out() / "photo.png", "taken");
        for (int n = 2; n <= 999; ++n) {
            write(out() / ("photo_" + std::to_string(n) + ".png"), "taken");
        }
        builder.art("LC", ArtBuilder{kPlacedArt, link("photo.png"), 0, {}});
    }
    AddEntries(builder, StoreSets({StoredSet{u"A", true, false, false, {0}},
                                   StoredSet{u"B", false, false, false, {1}},
                                   StoredSet{u"C", true, false, false, {2}}}));
    startWithSavedDocument(std::move(builder));

    exportFromMenu(row.command, out());

    EXPECT_EQ(messages(), Names{row.message});
    const WrittenDocument copy = read(out() / row.file);
    EXPECT_EQ(copy.layers, row.layers);
    EXPECT_EQ(copy.sets, row.sets);
    std::vector<int32_t> indexes(row.layers.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    EXPECT_EQ(copy.layerIndexes, indexes);
    // Opened, it shows those sets.
    host().user().openDocument(out() / row.file);
    EXPECT_EQ(setNames(), row.sets);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedLinkTest,
    ::testing::Values(FailedLinkRow{"NameTooLongSelectedSets", kMenuExportSelectedSetsLinks, true,
                                    false, "Poster copy.ai", Names{"LA", "LC"}, Names{"A", "C"},
                                    "copy file error:-37(" + kLongBase + "_2.png)"},
                      FailedLinkRow{"NameTooLongEachSet", kMenuExportEachSetLinks, true, false,
                                    "Cfolder/Poster copyC.ai", Names{"LC"}, Names{"C"},
                                    "copy file error:-37(" + kLongBase + "_2.png)"},
                      FailedLinkRow{"EveryNameTakenSelectedSets", kMenuExportSelectedSetsLinks,
                                    false, true, "Poster copy.ai", Names{"LA", "LC"},
                                    Names{"A", "C"}, "Failed to allocate a unique link name"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace marigold_test
