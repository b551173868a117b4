// Export of sets from the panel menu and the Export button: the copy of the selected sets, the
// master with a folder and a file per set, the messages of every failure, the cancels that
// write nothing, and the user's own document, which keeps all its sets and layers whatever
// the export did.
#include "ExportFixture.h"

#include "DocumentEntries.h"
#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/DocumentFiles.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;

class ExportTest : public ExportFixture {
protected:
    // Poster.ai with four layers and two sets: Front holds Background and Notes, Back holds
    // Artwork; Back, made last, is selected. When `linked`, Artwork places Links/photo.png.
    // The file name and the colour model may be others.
    host::Document& startPoster(bool linked = false, const std::string& fileName = "Poster.ai",
                                int16_t colorModel = 2) {
        fixtures::DocumentBuilder builder;
        builder.layers({"Background", "Artwork", "Notes", "Guides"}).colorModel(colorModel);
        if (linked) {
            writeFile(tempRoot() / "Links" / "photo.png", "photo");
            builder.art("Artwork",
                        fixtures::ArtBuilder{
                            kPlacedArt, (tempRoot() / "Links" / "photo.png").string(), 0, {}});
        }
        host::Document& document = startWithSavedDocument(std::move(builder), fileName);
        newSet("Front", {0, 2});
        newSet("Back", {1});
        return document;
    }
    // The user's document as its file holds it after a save, read back.
    WrittenDocument savedAndReread(host::Document& document) {
        host().user().save(document);
        return read(document.filePath);
    }
    const Names kPosterLayers{"Background", "Artwork", "Notes", "Guides"};
};

TEST_F(ExportTest, ExportSelectedSetsWritesACopyWithOnlyThoseSetsAndTheirLayers) {
    host::Document& poster = startPoster();
    exportFromMenu(kMenuExportSelectedSets, out());

    EXPECT_EQ(tree(out()), Names{"Poster copy.ai"});
    const WrittenDocument copy = read(out() / "Poster copy.ai");
    EXPECT_EQ(copy.layers, Names{"Artwork"});
    EXPECT_EQ(copy.sets, Names{"Back"});
    EXPECT_EQ(copy.layerIndexes, std::vector<int32_t>{0});
    EXPECT_FALSE(copy.command.has_value());
    EXPECT_EQ(copy.colorModel, 2);

    // The copy was closed; the user's document is current again and shows its own sets.
    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
    EXPECT_EQ(&host().user().currentDocument(), &poster);
    EXPECT_EQ(setNames(), (Names{"Front", "Back"}));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(errors().empty());
    // The copy was asked for by its full name, in the host's own format, without the host's
    // dialogs.
    ASSERT_FALSE(host().user().actionsPlayed().empty());
    EXPECT_EQ(host().user().actionsPlayed()[0].action, "adobe_saveACopyAs");
    EXPECT_EQ(host().user().actionsPlayed()[0].dialogMode, 0);
}

TEST_F(ExportTest, ExportEachSetWritesTheMasterAndAFolderWithACutDownCopyPerSet) {
    host::Document& poster = startPoster();
    exportFromMenu(kMenuExportEachSet, out());

    EXPECT_EQ(tree(out()), (Names{"Backfolder/", "Backfolder/Poster copyBack.ai", "Frontfolder/",
                                  "Frontfolder/Poster copyFront.ai", "Poster copymaster.ai"}));
    const WrittenDocument master = read(out() / "Poster copymaster.ai");
    EXPECT_EQ(master.layers, kPosterLayers);
    EXPECT_EQ(master.sets, (Names{"Front", "Back"}));

    const WrittenDocument front = read(out() / "Frontfolder" / "Poster copyFront.ai");
    EXPECT_EQ(front.layers, (Names{"Background", "Notes"}));
    EXPECT_EQ(front.sets, Names{"Front"});
    EXPECT_EQ(front.layerIndexes, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(front.command, kMenuExportEachSet); // each per-set save is marked
    EXPECT_EQ(front.colorModel, 2);
    const WrittenDocument back = read(out() / "Backfolder" / "Poster copyBack.ai");
    EXPECT_EQ(back.layers, Names{"Artwork"});
    EXPECT_EQ(back.sets, Names{"Back"});

    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
    EXPECT_EQ(setNames(), (Names{"Front", "Back"}));
    EXPECT_EQ(poster.layers.size(), 4u);
    EXPECT_EQ(panelObject().mKeepSetIndex, -1);
    EXPECT_EQ(panelObject().mExportCommand, 0);
    EXPECT_TRUE(messages().empty());
}

// A copy cut down to its sets shows fewer layers than the document: each set's eye, as the copy
// stores it and shows it when opened, follows the layers the copy shows. In the document every
// layer is visible, so every eye is off there.
TEST_F(ExportTest, EachCopyStoresTheEyesOfTheLayersItShows) {
    startPoster();
    ASSERT_FALSE(sets()[0].eyeOn);
    ASSERT_FALSE(sets()[1].eyeOn);
    exportFromMenu(kMenuExportEachSet, out());
    fs::create_directories(tempRoot() / "Selected");
    exportFromMenu(kMenuExportSelectedSets, tempRoot() / "Selected");

    for (const fs::path& file : {out() / "Frontfolder" / "Poster copyFront.ai",
                                 out() / "Backfolder" / "Poster copyBack.ai",
                                 tempRoot() / "Selected" / "Poster copy.ai"}) {
        host().user().openDocument(file);
        ASSERT_EQ(sets().size(), 1u) << file;
        EXPECT_TRUE(sets()[0].eyeOn) << file;
    }
}

// The chooser opens first wherever the host likes, then on the folder chosen last.
TEST_F(ExportTest, TheChooserOpensOnTheFolderChosenLast) {
    startPoster();
    exportFromMenu(kMenuExportSelectedSets, out());
    fs::create_directories(tempRoot() / "Second");
    exportFromMenu(kMenuExportSelectedSets, tempRoot() / "Second");
    EXPECT_EQ(host().user().folderChooserStarts(), (Names{"", out().string()}));
    EXPECT_TRUE(fs::exists(tempRoot() / "Second" / "Poster copy.ai"));
}

// A document saved under another extension than the host's: the host adds its own to the name
// the copy is asked under, and the export names the master and the per-set files after the
// copy the host wrote.
TEST_F(ExportTest, ADocumentOfAnotherExtensionIsCopiedUnderTheHostsExtension) {
    host::Document& poster = startPoster(false, "Poster.eps");
    exportFromMenu(kMenuExportSelectedSets, out());
    const fs::path each = tempRoot() / "Each";
    fs::create_directories(each);
    exportFromMenu(kMenuExportEachSet, each);

    EXPECT_EQ(tree(out()), Names{"Poster copy.eps.ai"});
    const WrittenDocument copy = read(out() / "Poster copy.eps.ai");
    EXPECT_EQ(copy.layers, Names{"Artwork"});
    EXPECT_EQ(copy.sets, Names{"Back"});
    EXPECT_EQ(tree(each),
              (Names{"Backfolder/", "Backfolder/Poster copy.epsBack.ai", "Frontfolder/",
                     "Frontfolder/Poster copy.epsFront.ai", "Poster copy.epsmaster.ai"}));
    EXPECT_EQ(read(each / "Frontfolder" / "Poster copy.epsFront.ai").sets, Names{"Front"});
    EXPECT_TRUE(messages().empty());

    // The user's document is saved and opened again under its own name, whole.
    host().user().save(poster);
    host().user().close(poster);
    host().user().openDocument(docs() / "Poster.eps");
    EXPECT_EQ(documentNames(), Names{"Poster.eps"});
    EXPECT_EQ(setNames(), (Names{"Front", "Back"}));
}

// The host stores a colour model it gives no meaning: one outside 0 to 2 is the document's all
// the same. Every copy is opened with the file's own model then, so it is cut down to its sets
// like any other and keeps the document's model.
struct CutDownFile {
    const char* name; // in the chosen folder
    Names layers;
    Names sets;
    std::optional<int32_t> command;
};

struct ColorModelRow {
    const char* label;
    int16_t model;
    int32_t command;
    std::vector<CutDownFile> files;
};

void PrintTo(const ColorModelRow& row, std::ostream* out) {
    *out << row.label;
}

class ExportColorModelTest : public ExportTest,
                             public ::testing::WithParamInterface<ColorModelRow> {};

TEST_P(ExportColorModelTest, EveryCopyIsCutDownAndKeepsTheDocumentsModel) {
    const ColorModelRow& row = GetParam();
    startPoster(false, "Poster.ai", row.model);
    EXPECT_EQ(exportResult(row.command, out()), 0);

    for (const CutDownFile& file : row.files) {
        ASSERT_TRUE(fs::exists(out() / file.name)) << file.name;
        const WrittenDocument copy = read(out() / file.name);
        EXPECT_EQ(copy.layers, file.layers) << file.name;
        EXPECT_EQ(copy.sets, file.sets) << file.name;
        EXPECT_EQ(copy.command, file.command) << file.name;
        EXPECT_EQ(copy.colorModel, row.model) << file.name;
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
}

const std::vector<CutDownFile> kSelectedCopy = {
    {"Poster copy.ai", {"Artwork"}, {"Back"}, std::nullopt}};
const std::vector<CutDownFile> kEachSetCopies = {
    {"Frontfolder/Poster copyFront.ai", {"Background", "Notes"}, {"Front"}, kMenuExportEachSet},
    {"Backfolder/Poster copyBack.ai", {"Artwork"}, {"Back"}, kMenuExportEachSet}};

INSTANTIATE_TEST_SUITE_P(
    Rows, ExportColorModelTest,
    ::testing::Values(
        ColorModelRow{"Model3SelectedSets", 3, kMenuExportSelectedSets, kSelectedCopy},
        ColorModelRow{"ModelMinus3SelectedSets", -3, kMenuExportSelectedSets, kSelectedCopy},
        ColorModelRow{"Model3EachSet", 3, kMenuExportEachSet, kEachSetCopies},
        ColorModelRow{"ModelMinus3EachSet", -3, kMenuExportEachSet, kEachSetCopies}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExportTest, ASecondExportEachSetIntoTheSameFolderStopsAtTheMaster) {
    startPoster();
    exportFromMenu(kMenuExportEachSet, out());
    const Names first = tree(out());
    EXPECT_EQ(exportResult(kMenuExportEachSet, out()), kFSDuplicateNameErr);
    EXPECT_EQ(messages(), Names{"Could not create master file because one by the same name "
                                "already exists.(Poster copymaster.ai)"});
    // The host's save went through and the new copy stays under its saved name.
    Names expected = first;
    expected.push_back("Poster copy.ai");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tree(out()), expected);
    EXPECT_EQ(read(out() / "Poster copy.ai").layers, kPosterLayers);
}

// Sets are outside data: a document can hold two of one name. The second one's folder is
// refused and the export stops after the first set's folder and file.
TEST_F(ExportTest, TwoSetsOfOneNameStopAfterTheFirstSet) {
    fixtures::DocumentBuilder builder;
    builder.layers({"Ink", "Paper"});
    AddEntries(builder, StoreSets({StoredSet{u"Same", false, false, false, {0}},
                                   StoredSet{u"Same", false, false, false, {1}}}));
    startWithSavedDocument(std::move(builder));
    EXPECT_EQ(exportResult(kMenuExportEachSet, out()), kFSDuplicateNameErr);
    EXPECT_EQ(messages(), Names{"Could not create set folder because one by the same name "
                                "already exists.(Samefolder)"});
    EXPECT_EQ(tree(out()),
              (Names{"Poster copymaster.ai", "Samefolder/", "Samefolder/Poster copySame.ai"}));
    // Nothing was opened for the sets: the file is still a whole copy of the master.
    EXPECT_EQ(read(out() / "Samefolder" / "Poster copySame.ai").sets, (Names{"Same", "Same"}));
    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
}

// A folder name the file system refuses (over 255 bytes) is told with the file system's code
// and stops the export after the sets before it.
TEST_F(ExportTest, AFolderTheFileSystemRefusesIsToldWithItsCode) {
    const std::u16string longName(250, u'x');
    fixtures::DocumentBuilder builder;
    builder.layers({"Ink", "Paper"});
    AddEntries(builder, StoreSets({StoredSet{u"Short", false, false, false, {0}},
                                   StoredSet{longName, false, false, false, {1}}}));
    startWithSavedDocument(std::move(builder));
    constexpr int32_t kBadName = -37;
    EXPECT_EQ(exportResult(kMenuExportEachSet, out()), kBadName);
    EXPECT_EQ(messages(), Names{"mkdir error:-37(" + std::string(250, 'x') + "folder)"});
    EXPECT_EQ(tree(out()),
              (Names{"Poster copymaster.ai", "Shortfolder/", "Shortfolder/Poster copyShort.ai"}));
}

// The format the copy is written in, as the person may pick another in the host's save: the
// host's own, EPSF and PDF are exported; any other is told, and the whole copy the host wrote
// is left unopened.
struct FormatRow {
    const char* label;
    const char* format;
    bool accepted;
};

void PrintTo(const FormatRow& row, std::ostream* out) {
    *out << row.label;
}

class ExportFormatTest : public ExportTest, public ::testing::WithParamInterface<FormatRow> {};

TEST_P(ExportFormatTest, OnlyTheThreeFormatsAreExported) {
    const FormatRow& row = GetParam();
    startPoster();
    host().user().queueCopyFormat(row.format);
    EXPECT_EQ(exportResult(kMenuExportSelectedSets, out()), row.accepted ? 0 : -1);
    EXPECT_EQ(tree(out()), Names{"Poster copy.ai"});
    const WrittenDocument copy = read(out() / "Poster copy.ai");
    if (row.accepted) {
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(copy.layers, Names{"Artwork"});
        EXPECT_EQ(copy.sets, Names{"Back"});
    } else {
        EXPECT_EQ(messages(), Names{"That file format is not supported for exporting"});
        EXPECT_EQ(copy.layers, kPosterLayers);
        EXPECT_EQ(copy.sets, (Names{"Front", "Back"}));
    }
    EXPECT_FALSE(copy.command.has_value());
    EXPECT_EQ(host().user().actionsPlayed().size(), 1u);
    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
}

INSTANTIATE_TEST_SUITE_P(Rows, ExportFormatTest,
                         ::testing::Values(FormatRow{"AnyFormatWriter",
                                                     "Adobe Illustrator Any Format Writer", true},
                                           FormatRow{"EPSF", "Adobe Illustrator EPSF", true},
                                           FormatRow{"PDF", "PDF File Format", true},
                                           FormatRow{"SVG", "SVG File Format", false},
                                           FormatRow{"PSD", "Photoshop PSD Export", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Whatever stands at the copy's name is the person's: a file, a folder, or a link leading
// anywhere. The export stops before the host's save, says which name is taken, and changes
// nothing on disk, in the chosen folder or elsewhere. The copy of a document whose extension is
// not the host's own is written under its name with the host's extension added.
struct TakenNameRow {
    const char* label;
    int32_t command;
    void (*make)(const fs::path& name, const fs::path& elsewhere);
    const char* document = "Poster.ai";
    const char* taken = "Poster copy.ai";
};

void PrintTo(const TakenNameRow& row, std::ostream* out) {
    *out << row.label;
}

class TakenCopyNameTest : public ExportTest, public ::testing::WithParamInterface<TakenNameRow> {};

TEST_P(TakenCopyNameTest, StopsBeforeTheSaveAndChangesNothing) {
    const TakenNameRow& row = GetParam();
    host::Document& poster = startPoster(true, row.document);
    const fs::path elsewhere = tempRoot() / "Elsewhere";
    writeFile(elsewhere / "theirs.ai", "their own text");
    row.make(out() / row.taken, elsewhere);
    const Names before = snapshot(tempRoot());

    EXPECT_EQ(exportResult(row.command, out()), kFSDuplicateNameErr);

    EXPECT_EQ(messages(), Names{"Could not save file because one by the same name already "
                                "exists.(" +
                                std::string(row.taken) + ")"});
    EXPECT_EQ(snapshot(tempRoot()), before);
    EXPECT_TRUE(host().user().actionsPlayed().empty());
    EXPECT_EQ(documentNames(), Names{row.document});
    EXPECT_FALSE(poster.dictionary.has("Marigold_Key_CommandMenu"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TakenCopyNameTest,
    ::testing::Values(
        TakenNameRow{
            "FileOfTheirOwnEachSet", kMenuExportEachSet,
            [](const fs::path& name, const fs::path&) { ExportFixture::writeFile(name, "mine"); }},
        TakenNameRow{
            "FileOfTheirOwnSelectedSets", kMenuExportSelectedSets,
            [](const fs::path& name, const fs::path&) { ExportFixture::writeFile(name, "mine"); }},
        TakenNameRow{"LinkOutsideEachSet", kMenuExportEachSet,
                     [](const fs::path& name, const fs::path& elsewhere) {
                         fs::create_symlink(elsewhere / "theirs.ai", name);
                     }},
        TakenNameRow{"LinkOutsideSelectedSetsWithLinks", kMenuExportSelectedSetsLinks,
                     [](const fs::path& name, const fs::path& elsewhere) {
                         fs::create_symlink(elsewhere / "theirs.ai", name);
                     }},
        TakenNameRow{"LinkToNothingEachSetWithLinks", kMenuExportEachSetLinks,
                     [](const fs::path& name, const fs::path& elsewhere) {
                         fs::create_symlink(elsewhere / "none.ai", name);
                     }},
        TakenNameRow{"Folder", kMenuExportEachSet,
                     [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
        TakenNameRow{
            "ExtensionAddedFileOfTheirOwnSelectedSets", kMenuExportSelectedSets,
            [](const fs::path& name, const fs::path&) { ExportFixture::writeFile(name, "mine"); },
            "Poster.eps", "Poster copy.eps.ai"},
        TakenNameRow{"ExtensionAddedLinkOutsideEachSet", kMenuExportEachSet,
                     [](const fs::path& name, const fs::path& elsewhere) {
                         fs::create_symlink(elsewhere / "theirs.ai", name);
                     },
                     "Poster.eps", "Poster copy.eps.ai"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExportTest, ADocumentWithoutSetsIsRefusedBeforeTheChooser) {
    startWithSavedDocument(fixtures::DocumentBuilder().layers({"Ink"}));
    host::PluginCallScope running(host());
    EXPECT_EQ(MgdPanel::DoExport(IADMItem(listItem()), kMenuExportEachSet), -1);
    EXPECT_EQ(errors(), Names{"Error: no Set in HierarchyList"});
    EXPECT_TRUE(host().user().folderChooserStarts().empty());
}

// Every road on which the person cancels, or the chooser or the save fails, writes nothing of
// the export's own and leaves the document whole.
struct StopRoad {
    const char* label;
    std::function<void(host::User&, const fs::path& out)> prepare;
    int32_t result;
    Names messages;
    Names errors;
    bool folderRemembered = false; // the chooser gave a folder, offered the next time
};

void PrintTo(const StopRoad& road, std::ostream* out) {
    *out << road.label;
}

class ExportStopTest : public ExportTest, public ::testing::WithParamInterface<StopRoad> {};

TEST_P(ExportStopTest, WritesNothingAndLeavesTheDocumentWhole) {
    host::Document& poster = startPoster();
    GetParam().prepare(host().user(), out());
    {
        host::PluginCallScope running(host());
        EXPECT_EQ(MgdPanel::DoExport(IADMItem(listItem()), kMenuExportEachSetLinks),
                  GetParam().result);
    }
    EXPECT_EQ(tree(out()), Names{});
    EXPECT_EQ(messages(), GetParam().messages);
    EXPECT_EQ(errors(), GetParam().errors);
    EXPECT_EQ(!panelObject().mExportFolder.IsEmpty(), GetParam().folderRemembered);
    EXPECT_EQ(documentNames(), Names{"Poster.ai"});
    const WrittenDocument reread = savedAndReread(poster);
    EXPECT_EQ(reread.layers, kPosterLayers);
    EXPECT_EQ(reread.sets, (Names{"Front", "Back"}));
    EXPECT_FALSE(reread.command.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ExportStopTest,
    ::testing::Values(StopRoad{"ChooserCancelled",
                               [](host::User& user, const fs::path&) {
                                   user.queueFolderAnswer(host::PromptAnswer{kCanceledErr, {}});
                               },
                               0,
                               {},
                               {}},
                      StopRoad{
                          "ChooserGaveNoFolder",
                          [](host::User& user, const fs::path&) { user.queueFolderChoice(""); },
                          -1,
                          {"A folder was not selected"},
                          {}},
                      StopRoad{"ChooserFailed",
                               [](host::User& user, const fs::path&) {
                                   user.queueFolderAnswer(host::PromptAnswer{kCantHappenErr, {}});
                               },
                               kCantHappenErr,
                               {},
                               {"Error: Other error at Directory Dialog"}},
                      StopRoad{"SaveCancelled",
                               [](host::User& user, const fs::path& out) {
                                   user.queueFolderChoice(out.string());
                                   user.queueActionAnswer("adobe_saveACopyAs", kCanceledErr);
                               },
                               0,
                               {},
                               {},
                               true}),
    [](const auto& info) { return std::string(info.param.label); });

// The command is written into the document the host saves, which during a save of a copy is
// the user's own: it must not stay there, even when the host's write then fails, or the next
// read of the user's document would cut its sets down and delete their layers.
TEST_F(ExportTest, TheUserDocumentKeepsEverySetAndLayerAfterAFailedSave) {
    host::Document& poster = startPoster();
    const fs::path missing = tempRoot() / "Gone";
    EXPECT_EQ(exportResult(kMenuExportSelectedSets, missing), kCantHappenErr);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(poster.dictionary.has("Marigold_Key_CommandMenu"));

    // Saved, closed and opened again, the document still holds everything.
    host().user().save(poster);
    host().user().close(poster);
    host::Document& reopened = host().user().openDocument(docs() / "Poster.ai");
    EXPECT_EQ(setNames(), (Names{"Front", "Back"}));
    EXPECT_EQ(reopened.layers.size(), 4u);
}

TEST_F(ExportTest, TheUserDocumentKeepsEverySetAndLayerAfterEachExport) {
    host::Document& poster = startPoster();
    fs::create_directories(tempRoot() / "Each");
    exportFromMenu(kMenuExportSelectedSets, out());
    exportFromMenu(kMenuExportEachSetLinks, tempRoot() / "Each");
    EXPECT_EQ(tree(tempRoot() / "Each").size(), 5u);

    host().user().save(poster);
    host().user().close(poster);
    EXPECT_EQ(setNames(), Names{});
    const host::Document& reopened = host().user().openDocument(docs() / "Poster.ai");
    EXPECT_EQ(setNames(), (Names{"Front", "Back"}));
    EXPECT_EQ(reopened.layers.size(), 4u);
    EXPECT_FALSE(reopened.dictionary.has("Marigold_Key_CommandMenu"));
}

// A document never saved is exported under its name.
TEST_F(ExportTest, ADocumentNeverSavedIsExportedUnderItsName) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink only", {0});
    exportFromMenu(kMenuExportSelectedSets, out());
    const std::string name = host().user().currentDocument().name + " copy.ai";
    EXPECT_EQ(tree(out()), Names{name});
    EXPECT_EQ(read(out() / name).layers, Names{"Ink"});
}

// The Export button runs the row chosen in its popup, as a person presses the button and lets
// go over a row: rows 1 to 4 are commands 7 to 10, told apart on disk by the per-set folders
// and by the linked file copied; letting go off the rows runs nothing.
struct ButtonRow {
    const char* label;
    int16_t v; // in the popup's picture, whose rows are 19 points high from 7 down
    Names tree;
};

void PrintTo(const ButtonRow& row, std::ostream* out) {
    *out << row.label;
}

class ExportButtonTest : public ExportTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(ExportButtonTest, RunsTheRowChosenInItsPopup) {
    const ButtonRow& row = GetParam();
    startPoster(true);
    const bool runs = !row.tree.empty();
    if (runs) {
        host().user().queueFolderChoice(out().string());
    }
    host().dialogUser().queuePopupAnswer(host::PopupAnswer{
        "Export submenu",
        {host::PopupStep::releaseOver(kMgdPopupPictureItem, ADMPoint{row.v, 100})}});
    clickButton(kMgdExportButtonItem);

    EXPECT_EQ(host().user().folderChooserStarts().size(), runs ? 1u : 0u);
    EXPECT_EQ(tree(out()), row.tree);
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExportButtonTest,
    ::testing::Values(ButtonRow{"AboveTheRows", 3, {}}, ButtonRow{"BelowTheRows", 90, {}},
                      ButtonRow{"Row1SelectedSets", 16, {"Poster copy.ai"}},
                      ButtonRow{"Row2SelectedSetsWithLinks", 35, {"Poster copy.ai", "photo.png"}},
                      ButtonRow{"Row3EachSet",
                                54,
                                {"Backfolder/", "Backfolder/Poster copyBack.ai", "Frontfolder/",
                                 "Frontfolder/Poster copyFront.ai", "Poster copymaster.ai"}},
                      ButtonRow{"Row4EachSetWithLinks",
                                73,
                                {"Backfolder/", "Backfolder/Poster copyBack.ai",
                                 "Backfolder/photo.png", "Frontfolder/",
                                 "Frontfolder/Poster copyFront.ai", "Poster copymaster.ai"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExportTest, ThePurgeKeepsEveryLayerThatASetHoldsAndAllWithoutSets) {
    startWithSavedDocument(fixtures::DocumentBuilder().layers({"Ink", "Paper"}));
    const auto purge = [this] {
        host::PluginCallScope running(host());
        return MgdPanel::PurgeNoneSetLayer(IADMItem(listItem()));
    };
    EXPECT_EQ(purge(), kNoErr); // no sets: nothing goes
    EXPECT_EQ(host().user().currentDocument().layers.size(), 2u);
    newSet("Both", {0, 1});
    EXPECT_EQ(purge(), kNoErr);
    EXPECT_EQ(host().user().currentDocument().layers.size(), 2u);
    EXPECT_EQ(panelObject().mEventBusy, 0);
}

} // namespace
} // namespace marigold_test
