// hostsim as a person runs it: the demo with the built bundle, and what bad input gets.
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one hostsim run left behind: its exit status, as decoded by hostsim(), and everything it
// wrote to standard output and standard error, read back whole from the capture files.
struct Outcome {
    // Starts at -1, a value the decoding in hostsim() never produces, since an exit code is 0 to
    // 255 and a signal gives 128 or more.
    int status = -1;
    std::string out;
    std::string err;
};

// Gives each test its own temporary folder, root, in which hostsim runs with its Applications and
// Settings folders, its input and its capture files; the helpers run hostsim, run the demo, and
// match pieces of the output in order.
class HostsimTest : public ::testing::Test {
protected:
    // Wraps the text in single quotes for the shell, so a path holding spaces stays one word on
    // the command line.
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }
    // Reads the whole file as raw bytes, in binary mode so no line ending is changed; a file that
    // cannot be opened reads as an empty string.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // The second, value-initialized iterator is the end-of-stream iterator, so the string
        // takes every character up to the end of the file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs hostsim in the test's folder with these arguments (already quoted where needed) and
    // `input` on its standard input.
    Outcome hostsim(const std::string& arguments, const std::string& input = std::string()) {
        // The input is written to in.txt first, even when it is empty, so the redirection below
        // always finds a file; the temporary stream is flushed and closed at the end of this
        // statement, before the command runs.
        std::ofstream(root / "in.txt") << input;
        // The command first changes into root so relative names in arguments and scripts resolve
        // there, always points Applications and Settings at folders under root so tests stay
        // apart, and sends standard input, output and error through files in root.
        const std::string command = "cd " + quoted(root.string()) + " && " + quoted(HOSTSIM) +
                                    " --applications " + quoted((root / "Applications").string()) +
                                    " --settings " + quoted((root / "Settings").string()) + " " +
                                    arguments + " < " + quoted((root / "in.txt").string()) + " > " +
                                    quoted((root / "out.txt").string()) + " 2> " +
                                    quoted((root / "err.txt").string());
        Outcome run;
        // std::system answers the wait status of the shell that ran the command, which the macros
        // below take apart.
        const int raw = std::system(command.c_str());
        // A normal exit gives its code; a death by a signal is folded into 128 plus the signal
        // number, as shells report it, so SIGSEGV, signal 11, gives 139.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        // The captures are read only after the process has ended, so they hold everything it
        // wrote.
        run.out = read(root / "out.txt");
        run.err = read(root / "err.txt");
        return run;
    }
    // Each piece is printed after the one before it. Answers where the last one ends, npos
    // (with a failure) when one is missing.
    static std::size_t expectInOrder(const std::string& out,
                                     const std::vector<std::string>& pieces) {
        // at is where the next search begins, just past the end of the piece found last, so a
        // piece never matches text overlapping the one before it; for "ab ab" and pieces {"ab",
        // "ab"}, the first is found at 0, at becomes 2, the second is found at 3, and 5 is
        // answered.
        std::size_t at = 0;
        for (const auto& piece : pieces) {
            const std::size_t found = out.find(piece, at);
            if (found == std::string::npos) {
                // ADD_FAILURE records a failure without stopping the test, and the whole output is
                // printed to show where the order broke.
                ADD_FAILURE() << "missing, in order: " << piece << "\n" << out;
                // Stopping at the first missing piece keeps later pieces from failing only because
                // of it; callers that use the position check it against npos first.
                return std::string::npos;
            }
            at = found + piece.size();
        }
        // With no pieces at all the answer is 0.
        return at;
    }
    // The demo as scripts/demo.sh runs it: in a folder holding copies of the samples, the
    // documents and the files they link.
    Outcome demo() {
        // The whole folder holding DEMO_SCRIPT is copied recursively into root, so the script's
        // relative names for samples and documents resolve where hostsim runs; fs::copy without an
        // overwrite option fails on a file that already exists, so demo() can run only once per
        // test.
        fs::copy(fs::path(DEMO_SCRIPT).parent_path(), root, fs::copy_options::recursive);
        // The bundle at MGD_BUNDLE_DIR is loaded as the plugin, and the demo script is given as
        // the file of commands.
        return hostsim("--plugin " + quoted(MGD_BUNDLE_DIR) + " " + quoted(DEMO_SCRIPT));
    }
    // gtest builds a new fixture object for each test, so each test gets a fresh folder made from
    // the name "mgd-hostsim".
    fixtures::TempFolder folder{"mgd-hostsim"};
    // Declared after folder, because members are initialized in declaration order and folder must
    // exist before its path is bound here.
    const fs::path& root = folder.path();
};

// The pieces trace the panel from hidden and unchecked, through the About dialog, to shown and
// checked, then hidden and unchecked, then checked again, each state only after the one before it.
TEST_F(HostsimTest, TheDemoShowsThePanelTheAboutDialogAndTheWindowItem) {
    const Outcome run = demo();
    // The standard error is streamed into the failure message, so a failing status shows hostsim's
    // own complaint.
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> inOrder = {
        "dialog \"Marigold\" (resource 17200, floating", // the panel after start-up
        ", hidden,",
        "Window/Marigold: not checked",
        "[modal dialog \"About Marigold\" ran and answered 1]",
        ", shown,",
        "Window/Marigold: checked",
        ", hidden,",
        "Window/Marigold: not checked",
        "Window/Marigold: checked",
    };
    expectInOrder(run.out, inOrder);
    // The whole demo must run without writing anything to standard error.
    EXPECT_EQ(run.err, "");
}

// The demo's sets: two made from the New dialog, Front's eye on and off, Back's eye on, a
// duplicate renamed, Front deleted and Back opened.
TEST_F(HostsimTest, TheDemoMakesSetsAndShowsTheirLayersWithTheirEyes) {
    const Outcome run = demo();
    EXPECT_EQ(run.status, 0) << run.err;
    // Each layer listing shows the layers' index, visibility and title as they stand after the
    // click-beside just before it, and the eye items give the picture shown for each state.
    const std::vector<std::string> inOrder = {
        "[modal dialog \"Create a new set\" ran and answered 1]",
        "* + \"Front\"",
        "[modal dialog \"Create a new set\" ran and answered 1]",
        "* + \"Back\"",
        "> click-beside 11 0",
        "item 20001 pictureStatic [52, 0, 72, 17] picture 17142 \"eye on\"",
        "item 20002 pictureStatic [72, 0, 92, 17] picture 17141 \"eye off\"",
        "0 visible        Background\n  1 hidden         Artwork\n  2 visible        Notes",
        "> click-beside 11 0",
        "0 hidden         Background\n  1 hidden         Artwork\n  2 hidden         Notes",
        "> click-beside 11 1",
        "0 hidden         Background\n  1 visible        Artwork\n  2 hidden         Notes",
        "* + \"Back copy\"",
        "[modal dialog \"Rename set\" ran and answered 1]",
        "* + \"Back, framed\"",
        "> expand 11 0",
        "- \"Back\"\n              \"Artwork\"\n        + \"Back, framed\"",
        "No alerts.",
    };
    // end is kept so the check below looks only at the output after the last piece matched.
    const std::size_t end = expectInOrder(run.out, inOrder);
    // ASSERT stops the test if a piece was missing, because a search from npos always answers npos
    // and would pass the check below whatever the output held.
    ASSERT_NE(end, std::string::npos);
    // Past the final tree and the alert report, Front must not appear in quotes again.
    EXPECT_EQ(run.out.find("\"Front\"", end), std::string::npos) << "Front was not deleted";
}

// The demo's popups: Export beside its button, following the pointer over rows 1 and 3 and
// back off the rows, choosing nothing; on a narrow screen Print left of its button; the Export
// popup's fourth row exporting each set with its linked files, and the Print popup's second
// printing every set.
TEST_F(HostsimTest, TheDemoOpensTheExportAndPrintPopups) {
    const Outcome run = demo();
    EXPECT_EQ(run.status, 0) << run.err;
    // Each popup piece spans several lines, so a popup's shown position and every step of its
    // answer, each with its point and picture, must appear together in that exact sequence.
    expectInOrder(
        run.out,
        {
            "[popup dialog \"Export submenu\" ran and answered 0]\n"
            "  shown at h 152 v 130: item 1 picture 17180 \"export popup\"\n"
            "  after step 1 at h 152 v 130: item 1 picture 17191 \"export popup, selected sets\"\n"
            "  after step 2 at h 152 v 130: item 1 picture 17193 \"export popup, each set\"\n"
            "  after step 3 at h 152 v 130: item 1 picture 17180 \"export popup\"\n",
            "Screen area: top 0, left 0, bottom 800, right 400.",
            "[popup dialog \"Print submenu\" ran and answered 0]\n"
            "  shown at h -41 v 130: item 1 picture 17160 \"print popup\"\n"
            "  after step 1 at h -41 v 130: item 1 picture 17171 \"print popup, all sets\"\n"
            "  after step 2 at h -41 v 130: item 1 picture 17160 \"print popup\"\n",
            "> open Catalog.ai",
            "> answer-popup move 73 100 release 73 100",
            "[popup dialog \"Export submenu\" ran and answered 1]\n"
            "  shown at h 152 v 130: item 1 picture 17180 \"export popup\"\n"
            "  after step 1 at h 152 v 130: item 1 picture 17194 \"export popup, each set with "
            "linked files\"\n",
            "  each/Webfolder/Catalog copyWeb.ai  ",
            "> answer-popup move 35 100 release 35 100",
            "[popup dialog \"Print submenu\" ran and answered 1]\n"
            "  shown at h 204 v 130: item 1 picture 17160 \"print popup\"\n"
            "  after step 1 at h 204 v 130: item 1 picture 17171 \"print popup, all sets\"\n",
            "[modal dialog \"Print settings\" ran and answered 1]",
        });
}

// The demo's stored sets: a saved document opened with its sets, a drag undone and redone, the
// document saved, closed and opened again, and a set dropped on the Delete button.
TEST_F(HostsimTest, TheDemoKeepsSetsInTheDocumentAndDragsThem) {
    const Outcome run = demo();
    EXPECT_EQ(run.status, 0) << run.err;
    // sets is the panel's tree for Poster.ai as opened, and moved is the top of that tree after
    // Layout is dragged to the front. sets is expected after the open and after click 5; moved is
    // expected after the drag, after click 6 and after the saved copy is opened again.
    const std::string sets = "- \"Print\"\n              \"Background\"\n              "
                             "\"Artwork\"\n        + \"Review\"\n          (2 hidden)\n      "
                             "* + \"Layout\"";
    const std::string moved = "* + \"Layout\"\n          (1 hidden)\n        - \"Print\"";
    // The dictionary line gives the count 3, one for each set in the tree just before it.
    const std::vector<std::string> inOrder = {
        "> open Poster.ai",
        sets,
        "Marigold_Key_DocSetCount: integer 3",
        "> drag 11 2 0",
        moved,
        "> click 5",
        sets,
        "> click 6",
        moved,
        "> open Poster-moved.ai",
        moved,
        "> drag 11 2 item 7",
        "+ \"Layout\"\n          (1 hidden)\n        - \"Print\"\n              "
        "\"Background\"\n              \"Artwork\"\n  item 12",
        "No alerts.",
    };
    // The last tree, printed after the drop on item 7, holds only Layout and Print before item 12,
    // so Review is no longer among the sets.
    expectInOrder(run.out, inOrder);
    // The saved copy is checked on disk as well as in the output.
    EXPECT_TRUE(fs::exists(root / "Poster-moved.ai"));
}

// The demo's export: the selected sets and each set with their linked files, every file
// written, and one per-set file opened with its set, its layers and its relinked art.
TEST_F(HostsimTest, TheDemoExportsTheSetsWithTheirLinkedFiles) {
    const Outcome run = demo();
    EXPECT_EQ(run.status, 0) << run.err;
    // Both paths are whole paths under root, because hostsim shows paths whole, and the demo's
    // sample art is copied into root/artwork.
    const std::string samples = (root / "artwork").string();
    const std::string web = (root / "export" / "each" / "Webfolder").string();
    // Each file line of the listing ends with two spaces before its size, so a piece names a whole
    // file rather than the start of a longer name.
    expectInOrder(run.out,
                  {
                      "> open Catalog.ai\nOpened Catalog.ai with 4 layer(s).",
                      "  Map (hidden) (locked):\n    placed " + samples + "/map.pdf",
                      "> files export",
                      "  each/Catalog copymaster.ai  ",
                      "  each/Notesfolder/Catalog copyNotes.ai  ",
                      "  each/Printfolder/Catalog copyPrint.ai  ",
                      "  each/Printfolder/logo.eps  94 bytes",
                      "  each/Webfolder/Catalog copyWeb.ai  ",
                      "  each/Webfolder/logo_2.eps  94 bytes",
                      "  selected/Catalog copy.ai  ",
                      "  selected/photo.png  74 bytes",
                      "Layers of Catalog copyWeb.ai:\n  0 visible        Products\n"
                      "  1 hidden  locked Map\n",
                      "* + \"Web\"",
                      "        placed " + web + "/logo.eps\n      raster " + web + "/photo.png\n",
                      "    placed " + web + "/logo_2.eps\n",
                      "No alerts.",
                  });
    // From the line that opens an export file onward, no tree entry for Print may appear. That the
    // file was opened at all is proven by the pieces above.
    EXPECT_EQ(run.out.find("+ \"Print\"", run.out.find("> open \"export")), std::string::npos)
        << "the per-set file shows only its own set";
    EXPECT_EQ(run.err, "");
}

// The demo's print: the selected set with a preset of the person's, every set twice, then a
// run whose second job is cancelled; after a whole run the document is as it was saved.
TEST_F(HostsimTest, TheDemoPrintsTheSetsWithThePersonsPreset) {
    const Outcome run = demo();
    EXPECT_EQ(run.status, 0) << run.err;
    // The common start of every print job line; each job line ends with the titles of the layers
    // visible for that job.
    const std::string job = "Poster-moved.ai, preset \"Hand-outs\", 1 copy, visible: ";
    // The document's layers as saved. They are expected before any printing, and again after a
    // whole print run.
    const std::string saved = "Layers of Poster-moved.ai:\n  0 hidden         Background\n"
                              "  1 visible        Artwork\n  2 visible        Notes\n"
                              "  3 hidden         Guides\n";
    // The second listing holds jobs 1 to 5, with jobs 2 to 5 coming from printing every set twice;
    // job 6 comes from the run whose second job is cancelled, and the layers listed after it
    // differ from saved.
    expectInOrder(run.out, {
                               "> add-presets \"Proof A4\" Hand-outs\nAdded 2 presets to ",
                               saved,
                               "> panel-menu 12",
                               "[modal dialog \"Print settings\" ran and answered 1]",
                               "> print-jobs\n1. " + job + "Guides\n>",
                               "> print-jobs\n1. " + job + "Guides\n2. " + job + "Guides\n3. " +
                                   job + "Background, Artwork\n4. " + job + "Guides\n5. " + job +
                                   "Background, Artwork\n>",
                               "      * + \"Layout\"\n          (1 hidden)\n        - \"Print\"",
                               saved,
                               "> print-jobs\n",
                               "6. " + job +
                                   "Guides\n> layers\nLayers of Poster-moved.ai:\n"
                                   "  0 visible        Background\n  1 visible        Artwork\n"
                                   "  2 hidden         Notes\n  3 hidden         Guides\n",
                               "> alerts\nNo alerts.",
                           });
    // No seventh job appears anywhere, so the cancelled job never reaches the list.
    EXPECT_EQ(run.out.find("7. "), std::string::npos) << "the cancelled job is not printed";
    EXPECT_EQ(run.err, "");
}

// Paths are taken from the folder hostsim runs in and shown whole; art placed by a person is
// listed with its links, and a missing file is told.
TEST_F(HostsimTest, PathsAreMadeWholeAndArtIsListedWithItsLinks) {
    // The art goes in a subfolder, so the relative name pics/a.png must be made whole against
    // root.
    fs::create_directories(root / "pics");
    std::ofstream(root / "pics" / "a.png") << "png";
    // There is no --plugin argument, so hostsim runs with no bundle. gone.tif is never made, so
    // its raster is told as missing. The trailing 0 places the raster into the art at position 0,
    // the group just added.
    const Outcome run = hostsim("", "new-document A Ink Paper\nplace Ink pics/a.png\n"
                                    "add-group Paper\nplace-raster Paper gone.tif 0\nart\n"
                                    "save A.ai\nfiles .\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // pics/a.png shows as 3 bytes, the length of the text "png" written into it above.
    expectInOrder(
        run.out,
        {"Placed art linked to " + (root / "pics" / "a.png").string(),
         "Art of A:\n  Ink:\n    placed " + (root / "pics" / "a.png").string() +
             "\n  Paper:\n    group\n      raster " + (root / "gone.tif").string() + " (missing)\n",
         "Saved A.ai to " + (root / "A.ai").string(), "  A.ai  ", "  pics/a.png  3 bytes"});
}

// A file a script makes, with the folders above it; a set dialog answered with no layer chosen
// although the document shows some.
TEST_F(HostsimTest, MakesFilesAndAnswersADialogWithNoEntryChosen) {
    // make-file writes the quoted text, making art/deep on the way, and with no text makes an
    // empty file. The New dialog is answered with select 4 none, so no layer is chosen, and files
    // art lists paths relative to art.
    std::ofstream(root / "script.txt")
        << "make-file art/deep/photo.png \"a photo\"\nmake-file empty.txt\nfiles art\n"
           "new-document A Ink Paper\nshow-panel\n"
           "answer-modal type 6 Nothing select 4 none click 1\nclick 1\npanel\n";
    const Outcome run = hostsim("--plugin " + quoted(MGD_BUNDLE_DIR) + " " +
                                quoted((root / "script.txt").string()));
    EXPECT_EQ(run.status, 0) << run.err;
    // The file holds exactly the text between the quotes, without the quotes.
    EXPECT_EQ(read(root / "art" / "deep" / "photo.png"), "a photo");
    EXPECT_TRUE(fs::exists(root / "empty.txt"));
    EXPECT_EQ(fs::file_size(root / "empty.txt"), 0u);
    // 7 bytes is the length of "a photo".
    expectInOrder(run.out, {"Wrote the file " + (root / "art" / "deep" / "photo.png").string(),
                            "  deep/photo.png  7 bytes", "\"Nothing\""});
    // A set holding layers would show them below it, or tell how many it hides.
    EXPECT_NE(run.out.find("\"Nothing\"\n  item 12 "), std::string::npos) << run.out;
}

// A set held while another document becomes current, then let go: each step is told as it
// happens, and once the button is up the panel shows no drag going on.
TEST_F(HostsimTest, APressIsHeldAcrossOtherCommandsUntilItsRelease) {
    // Blue is made while B is current, then Red and Green after switching to A. Entry 0 is
    // pressed, the pointer moved to 1, and B made current while the button is still held, before
    // the release over item 7.
    std::ofstream(root / "script.txt")
        << "new-document A Ink\nnew-document B Sky\nshow-panel\n"
           "answer-modal type 6 Blue select 4 0 click 1\nclick 1\nswitch A\n"
           "answer-modal type 6 Red select 4 0 click 1\nclick 1\n"
           "answer-modal type 6 Green select 4 0 click 1\nclick 1\n"
           "press 11 0\nmove-pointer 11 1\nswitch B\nrelease 11 item 7\npanel\n";
    const Outcome run = hostsim("--plugin " + quoted(MGD_BUNDLE_DIR) + " " +
                                quoted((root / "script.txt").string()));
    EXPECT_EQ(run.status, 0) << run.err;
    // "Blue" after the release shows the panel following B, the current document at that point.
    expectInOrder(run.out, {"Pressed entry 0, the button held.", "Moved the pointer to 1.",
                            "Current document: B", "Released the button over item 7.", "\"Blue\"",
                            "item 30001 frame"});
    // rfind finds the indicator item in the last listing, the one printed by the final panel
    // command.
    const std::size_t indicator = run.out.rfind("item 30001 frame");
    EXPECT_NE(run.out.find(" hidden\n", indicator), std::string::npos) << run.out;
    // " hidden\n" is 8 characters and must end the indicator's own line, so it begins 7 before
    // that line's newline: a newline at position 100 puts it at 93.
    EXPECT_EQ(run.out.find(" hidden\n", indicator), run.out.find('\n', indicator) - 7) << run.out;
}

// The quoted title "Paper Texture" is one argument, and --hidden Ink makes Ink hidden. rename
// finds the layer by its title. No bundle is loaded, and the script's own quit ends the run.
TEST_F(HostsimTest, ReadsCommandsFromStandardInput) {
    const Outcome run = hostsim("", "new-document Sketch Ink \"Paper Texture\" --hidden Ink\n"
                                    "rename \"Paper Texture\" Paper\nlayers\nmenus\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Layers of Sketch:\n"
                           "  0 hidden         Ink\n"
                           "  1 visible        Paper\n"),
              std::string::npos)
        << run.out;
    // The menus listing must show the Window menu with "(Tool Palettes)" as its first entry.
    EXPECT_NE(run.out.find("Window\n  (Tool Palettes)\n"), std::string::npos) << run.out;
}

// A scroll asked for far more rows than any list has stops at the list's ends.
TEST_F(HostsimTest, ScrollingByAnyNumberOfRowsStopsAtTheEnds) {
    // One set holding twelve layers, opened: 13 rows of 20 points in a list 236 points high.
    std::ofstream(root / "script.txt")
        << "new-document A L0 L1 L2 L3 L4 L5 L6 L7 L8 L9 L10 L11\nshow-panel\n"
           "answer-modal type 6 All select 4 0,1,2,3,4,5,6,7,8,9,10,11 click 1\nclick 1\n"
           "expand 11 0\nscroll 11 1\nscroll 11 2147483647\nscroll 11 -2147483648\n";
    // Thirteen rows of 20 points make 260 points in a list 236 high, so the farthest scroll is 260
    // - 236 = 24 points. One row gives 20, and the extreme int values must stop at 24 and at 0.
    const Outcome run = hostsim("--plugin " + quoted(MGD_BUNDLE_DIR) + " " +
                                quoted((root / "script.txt").string()));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> inOrder = {
        "> scroll 11 1\nList 11 shows its rows from 20 points below its top.",
        "> scroll 11 2147483647\nList 11 shows its rows from 24 points below its top.",
        "> scroll 11 -2147483648\nList 11 shows its rows from 0 points below its top.",
    };
    expectInOrder(run.out, inOrder);
}

// A print whose second job the person cancels: the first is listed, the document stays open
// with the second set's layers shown.
TEST_F(HostsimTest, PrintJobsAreListedAndAnActionAnswerCanWaitForAPlay) {
    // Set A holds layers 0 and 2, Ink and Notes, and set B holds layer 1, Paper. The STOP answer
    // is queued for the print plugin to wait for one play, and the Print settings answer chooses
    // entry 1, which the job line shows as Hand-outs.
    std::ofstream(root / "script.txt")
        << "add-presets Proof Hand-outs\nnew-document Poster Ink Paper Notes\nsave Poster.ai\n"
           "show-panel\nanswer-modal type 6 A select 4 0,2 click 1\nclick 1\n"
           "answer-modal type 6 B select 4 1 click 1\nclick 1\n"
           "answer-action ai11_print_plugin STOP after 1\nanswer-modal select 4 1 click 1\n"
           "panel-menu 13\nprint-jobs\nlayers\nalerts\n";
    const Outcome run = hostsim("--plugin " + quoted(MGD_BUNDLE_DIR) + " " +
                                quoted((root / "script.txt").string()));
    EXPECT_EQ(run.status, 0) << run.err;
    // Job 1 shows A's layers; the layers listed afterwards, with only Paper visible, are B's.
    const std::vector<std::string> inOrder = {
        "Added 2 presets to ",
        "Print Presets\n",
        "Queued an answer for ai11_print_plugin once 1 play has done its work.",
        "[modal dialog \"Print settings\" ran and answered 1]",
        "> print-jobs\n1. Poster.ai, preset \"Hand-outs\", 1 copy, visible: Ink, Notes\n> layers",
        "  0 hidden         Ink\n  1 visible        Paper\n  2 hidden         Notes",
        "No alerts.",
    };
    expectInOrder(run.out, inOrder);
}

// One bad-input case. label names the test instance, arguments builds the command line, input
// feeds standard input, status is the expected exit code, and message must appear in standard
// error.
struct BadInput {
    const char* label;
    // Called inside the test body with that test's root, so any file it makes lands in the test's
    // own folder.
    std::function<std::string(const fs::path& root)> arguments; // made in the test's folder
    std::string input;
    // In the cases below, 2 is expected when options, the script or the bundle are rejected, and 1
    // when a command fails.
    int status;
    const char* message;              // on standard error
    // When this is null the standard output is not checked.
    const char* notPrinted = nullptr; // a success line that must not be on standard output
};

// Reuses the fixture, so each case gets its own root and the same hostsim helper.
class HostsimBadInput : public HostsimTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(HostsimBadInput, GetsAClearMessageAndAFailingExit) {
    // arguments runs here, after the fixture has made root, and its result is passed to the shell
    // unquoted.
    const Outcome run = hostsim(GetParam().arguments(root), GetParam().input);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    // message only has to appear somewhere in standard error, not fill all of it.
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    if (GetParam().notPrinted != nullptr) {
        EXPECT_EQ(run.out.find(GetParam().notPrinted), std::string::npos) << run.out;
    }
}

// No extra arguments, so commands come from standard input and no bundle is loaded.
std::string none(const fs::path&) {
    return "";
}

// Loads the bundle, quoted the way quoted() would quote it.
std::string withMarigold(const fs::path&) {
    return "--plugin '" + std::string(MGD_BUNDLE_DIR) + "'";
}

// The last argument names each instance by its label, as in
// Inputs/HostsimBadInput.GetsAClearMessageAndAFailingExit/UnknownOption, so labels must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostsimBadInput,
    ::testing::Values(
        BadInput{"UnknownOption", [](const fs::path&) { return "--colour red"; }, "", 2,
                 "unknown option --colour"},
        BadInput{"BadVersion", [](const fs::path&) { return "--version CS9"; }, "", 2,
                 "--version must be CS3, CS4 or CS5"},
        BadInput{"MissingScript", [](const fs::path& r) { return (r / "none.txt").string(); }, "",
                 2, "cannot read the script"},
        BadInput{"MissingBundle",
                 [](const fs::path& r) { return "--plugin " + (r / "Gone.aip").string(); }, "", 2,
                 "Gone.aip is not a folder"},
        BadInput{"BundleWithoutEntryPoint",
                 [](const fs::path& r) {
                     // Builds a bundle folder whose Contents holds the library copied from
                     // FIXTURE_WITHOUT_ENTRY, which the expected message reports as having no
                     // PluginMain.
                     fs::create_directories(r / "Broken.aip" / "Contents");
                     fs::copy_file(FIXTURE_WITHOUT_ENTRY,
                                   r / "Broken.aip" / "Contents" / "Broken.so");
                     return "--plugin " + (r / "Broken.aip").string();
                 },
                 "", 2, "Broken.aip: its library has no entry point PluginMain"},
        BadInput{"UnknownCommand",
                 [](const fs::path& r) {
                     // The first command is unknown, and the run is expected to end with status 1
                     // although the script ends with quit.
                     std::ofstream(r / "script.txt") << "fly away\nquit\n";
                     return (r / "script.txt").string();
                 },
                 "", 1, "unknown command \"fly\""},
        BadInput{"BadArgument", none, "new-document A Ink\nmove-layer Ink up\n", 1,
                 "the index must be a whole number, not \"up\""},
        BadInput{"WrongArgumentCount", none, "rename Ink\n", 1, "usage: rename LAYER NEW-TITLE"},
        BadInput{"ReleaseWithoutWhere", none, "release 11\n", 1, "usage: release LIST-ITEM TO"},
        BadInput{"ActionAnswerWithoutAfter", none, "answer-action ai11_print_plugin STOP later 1\n",
                 1, "the answer's plays are given as \"after N\"", "Queued an answer"},
        BadInput{"NoSuchLayer", none, "new-document A Ink\ntoggle Paper\n", 1,
                 "the current document has no layer \"Paper\""},
        BadInput{"UnclosedQuote", none, "new-document \"A Ink\n", 1, "a quote is not closed"},
        BadInput{"FolderAsScript", [](const fs::path& r) { return r.string(); }, "", 2,
                 "is a folder, not a file of commands"},
        BadInput{"UnknownMenuItem", none, "menu Window/Nothing\n", 1, "no menu item Window/Nothing",
                 "Chose the menu item"},
        BadInput{"DisabledButton", withMarigold, "new-document A Ink\nshow-panel\nclick 3\n", 1,
                 "the panel's item 3 is disabled; a click does nothing", "Clicked item 3"},
        BadInput{"ModalWithoutAnswer", withMarigold,
                 "new-document A Ink\nshow-panel\nclick 1\npanel\n", 1,
                 "modal dialog \"Create a new set\" (resource 18000) ran with no answer queued",
                 "> panel"},
        BadInput{"ModalStepsNotClosingIt", withMarigold,
                 "new-document A Ink\nshow-panel\nanswer-modal type 6 Mine\nclick 1\n", 1,
                 "the answer's steps ended without closing it"},
        BadInput{"PopupStepWithoutItsPoint", none, "answer-popup move 16 100 release 5\n", 1,
                 "a popup answer's release needs a point: V H", "Queued"},
        BadInput{"UnknownPopupStep", none, "answer-popup jump 16 100\n", 1,
                 "a popup answer step is move or release, not \"jump\"", "Queued"},
        BadInput{"ScreenUpsideDown", none, "screen 100 0 50 400\n", 1,
                 "the bottom must lie below the top", "Screen area"},
        BadInput{"ScreenBeyondCoordinates", none, "screen 0 0 800 40000\n", 1,
                 "the right must lie between -32768 and 32767", "Screen area"},
        BadInput{"PopupWithoutAnswer", withMarigold,
                 "new-document A Ink\nshow-panel\nanswer-modal type 6 S select 4 0 click 1\n"
                 "click 1\nclick 4\n",
                 1, "\"Print submenu\" (resource 18300) ran with no answer queued"},
        BadInput{"PlaceIntoArtThatIsNoGroup", none,
                 "new-document A Ink\nplace Ink a.png\nplace Ink b.png 0\n", 1,
                 "position 0 names no group art in the layer \"Ink\""},
        BadInput{"FilesOfNoFolder", none, "files nowhere\n", 1, "there is no folder "},
        BadInput{"ClickBesideNoEntry",
                 [](const fs::path&) { return "--plugin '" + std::string(MGD_BUNDLE_DIR) + "'"; },
                 "new-document A Ink\nclick-beside 11 0\n", 1,
                 "the list shows no entry 0; scroll it into view first"},
        BadInput{"DragOfNoEntry", withMarigold, "new-document A Ink\nshow-panel\ndrag 11 0 1\n", 1,
                 "the list shows no entry 0; scroll it into view first", "Dragged"},
        BadInput{"DragToNoItem", withMarigold,
                 "new-document A Ink\nshow-panel\nanswer-modal type 6 S click 1\nclick 1\n"
                 "drag 11 0 item 99\n",
                 1, "the panel has no item 99", "Dragged"},
        BadInput{"DragWithAnUnknownKey", withMarigold,
                 "new-document A Ink\nshow-panel\nanswer-modal type 6 S click 1\nclick 1\n"
                 "drag 11 0 40,100 alt\n",
                 1, "unknown modifier \"alt\"; use shift, command, option, space, tab, caps-lock",
                 "Dragged"},
        BadInput{"DictionaryWithoutADocument", none, "dictionary\n", 1, "no document is open"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
