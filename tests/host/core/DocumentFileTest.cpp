// Documents written to and opened from files, the write notifier, and the host's actions.
#include "RecordingPlugin.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DocumentFiles.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"

#include <fstream>

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// Block stored in the poster's dictionary; the round-trip tests compare it byte for byte after a
// save and open.
const std::vector<uint8_t> kSetData = {0x00, 0x00, 0x00, 0x02, 0xFF, 0x00, 0x7F, 0x80};

// Fixture that loads the recording plug-in, whose ref is needed to subscribe to notifiers, and
// acquires the suites used to open, save, inspect and play actions.
class DocumentFileTest : public CoreTest {
protected:
    void SetUp() override {
        plugin = loadRecorder();
        list = suite<AIDocumentListSuite>(host(), sdk::kAIDocumentListSuite);
        doc = suite<AIDocumentSuite>(host(), sdk::kAIDocumentSuite);
        dict = suite<AIDictionarySuite>(host(), sdk::kAIDictionarySuite);
        actions = suite<AIActionManagerSuite>(host(), sdk::kAIActionManagerSuite);
        formats = suite<AIFileFormatSuite>(host(), sdk::kAIFileFormatSuite);
    }
    host::Document& poster() {
        // Three layers are built: "Notes" hidden and "Photo" locked. Photo holds a group of two
        // linked children, given positionally as type, linked path, attributes and children, plus
        // one block entry and one integer entry. The returned document is the current one.
        return fixtures::DocumentBuilder("Poster")
            .layers({"Ink", "Photo", "Notes"})
            .hidden("Notes")
            .locked("Photo")
            .colorModel(2)
            .art("Photo",
                 {kGroupArt,
                  "",
                  0,
                  {{kPlacedArt, "/links/a.tif", 6, {}}, {kRasterArt, "/links/b.psd", 0, {}}}})
            .bytesEntry("Marigold_Key_DocSetData", kSetData)
            .integerEntry("Marigold_Key_DocSetCount", 3)
            .openIn(host());
    }
    // Builds an action parameter block from four-character keys and texts, plays the action with
    // the given dialog mode, and deletes the block. It returns what the play answered.
    ASErr play(const char* action, const std::vector<std::pair<const char*, std::string>>& texts,
               int32_t dialogMode = 0) {
        AIActionParamValueRef block = nullptr;
        EXPECT_EQ(actions->AINewActionParamValue(&block), kNoErr);
        for (const auto& [key, text] : texts) {
            // Only the first four characters of the key are copied, and the fifth char stays zero,
            // so code is a terminated four-character string.
            char code[5] = {};
            std::copy(key, key + 4, code);
            // The "name" and "styl" values are converted from UTF-8 and stored as UTF-16 strings.
            // Every other key is stored as a narrow string.
            if (std::string(key) == "name" || std::string(key) == "styl") {
                const std::u16string units = host::encoding::fromUtf8(text);
                actions->AIActionSetStringUS(block, static_cast<uint32_t>(FourCC(code)),
                                             reinterpret_cast<const ASUnicode*>(units.c_str()));
            } else {
                actions->AIActionSetString(block, static_cast<uint32_t>(FourCC(code)),
                                           text.c_str());
            }
        }
        const ASErr result = actions->PlayActionEvent(action, dialogMode, block);
        // The block is deleted whether the play succeeded or failed; only then is the result
        // returned.
        EXPECT_EQ(actions->AIDeleteActionParamValue(block), kNoErr);
        return result;
    }
    SPPluginRef plugin = nullptr;
    const AIDocumentListSuite* list = nullptr;
    const AIDocumentSuite* doc = nullptr;
    const AIDictionarySuite* dict = nullptr;
    const AIActionManagerSuite* actions = nullptr;
    const AIFileFormatSuite* formats = nullptr;
};

TEST_F(DocumentFileTest, ASavedDocumentOpensAsANewDocumentWithEverythingKept) {
    host::Document& original = poster();
    const AIDocumentHandle originalHandle = original.handle;
    const fs::path file = tempRoot() / "Poster.ai";
    // Saving through the user side also gives the document that file path.
    host().user().save(original, file);
    EXPECT_EQ(original.filePath, file.string());

    // Inside the switch that Open announces, the opened document is already current.
    listen(plugin, sdk::kAILayerListChangedNotifier);
    std::vector<std::string> pathsSeen;
    // The handler runs on each layer-list notification and records the current document's path. A
    // single entry equal to the file shows that Open announces one switch and that the opened
    // document is already current inside it.
    recorder().onMessage = [&](const char*, const char*, void*) {
        const char* path = nullptr;
        doc->GetDocumentFilePath(&path);
        pathsSeen.emplace_back(path);
        return kNoErr;
    };
    AIDocumentHandle opened = nullptr;
    // Colour model -1 keeps the model stored in the file.
    ASSERT_EQ(list->Open(file.c_str(), -1, 0, 0, &opened), kNoErr);
    EXPECT_EQ(pathsSeen, std::vector<std::string>{file.string()});
    // Open makes a new document with a new handle rather than bringing back the original.
    EXPECT_NE(opened, originalHandle);

    const host::Document& copy = *host().documents().current();
    EXPECT_EQ(copy.handle, opened);
    EXPECT_EQ(copy.colorModel, 2);
    EXPECT_EQ(copy.dictionary, original.dictionary);
    ASSERT_EQ(copy.layers.size(), 3u);
    // layers[2] is "Notes" and layers[1] is "Photo", so hidden and locked survive the file.
    EXPECT_FALSE(copy.layers[2]->visible);
    EXPECT_FALSE(copy.layers[1]->editable);
    // The group is the first art of "Photo"; its children keep their order, paths and attributes
    // through the file.
    const host::Art& group = *copy.layers[1]->art.at(0);
    ASSERT_EQ(group.children.size(), 2u);
    EXPECT_EQ(group.children[0]->linkedPath, "/links/a.tif");
    EXPECT_EQ(group.children[0]->attributes, 6);
    EXPECT_EQ(group.children[1]->type, kRasterArt);
    EXPECT_NE(group.children[0]->handle, nullptr); // art of an opened document has handles
}

TEST_F(DocumentFileTest, OpenTakesTheColourModelAskedForAndRefusesWhatIsNoDocument) {
    const fs::path file = tempRoot() / "Poster.ai";
    host().user().save(poster(), file);
    // The junk file is readable JSON with a different "format" value, so Open reads it and then
    // refuses it as no document.
    std::ofstream(tempRoot() / "junk.ai") << "{\"format\": \"something else\"}";
    struct Row {
        fs::path path;
        int32_t colorModel;
        ASErr expected;
        int16_t model;
    };
    // Tracing the rows on the file saved with model 2: asking for 1 gives 1, and -1 keeps 2.
    // Asking for 3 is refused, so is a missing file, and so is the junk file.
    for (const Row& row : std::vector<Row>{{file, 1, kNoErr, 1},
                                           {file, -1, kNoErr, 2},
                                           {file, 3, kBadParameterErr, 0},
                                           {tempRoot() / "missing.ai", -1, -43, 0},
                                           {tempRoot() / "junk.ai", -1, kBadParameterErr, 0}}) {
        AIDocumentHandle opened = nullptr;
        EXPECT_EQ(list->Open(row.path.c_str(), row.colorModel, 0, 0, &opened), row.expected)
            << row.path;
        // The model is read only for rows that opened, and it is read from the current document,
        // which the opened one has become.
        if (row.expected == kNoErr) {
            int16_t model = -9;
            EXPECT_EQ(doc->GetDocumentColorModel(&model), kNoErr);
            EXPECT_EQ(model, row.model);
        }
    }
}

TEST_F(DocumentFileTest, SaveOfADocumentWithoutAFileAsksTheUser) {
    host::Document& untitled = fixtures::DocumentBuilder().layers({"Ink"}).openIn(host());
    untitled.modified = true;
    // With no answer queued, the host asks once for a file, the prompt stays unanswered, and the
    // document is not written.
    EXPECT_EQ(list->Save(untitled.handle), 129); // nothing queued: no save takes place
    ASSERT_EQ(host().user().unansweredPrompts().size(), 1u);
    // A queued cancel is taken as the answer and also gives 129 without saving.
    host().user().queueSaveAnswer({kCanceledErr, {}});
    EXPECT_EQ(list->Save(untitled.handle), 129);

    const fs::path file = tempRoot() / "Sketch.ai";
    // With a path queued, the save writes the file, adopts the path, takes the file name as the
    // document's name, and clears the modified flag.
    host().user().queueSavePath(file.string());
    EXPECT_EQ(list->Save(untitled.handle), kNoErr);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(untitled.filePath, file.string());
    EXPECT_EQ(untitled.name, "Sketch.ai");
    EXPECT_FALSE(untitled.modified);
}

TEST_F(DocumentFileTest, DuringASaveOfACopyTheWriteIsWhatTheDocumentSuiteDescribes) {
    host::Document& original = poster();
    // The original gets a path of its own so the test can show the copy's path is reported only
    // during the copy's write.
    original.filePath = (tempRoot() / "Poster.ai").string();
    listen(plugin, sdk::kAIDocumentWritePreprocessNotifier);
    std::string pathSeen;
    std::string formatSeen;
    // The handler runs in the write preprocess notification. While the copy is written, the
    // document suite reports the copy's path and format, and an entry set now must reach the
    // written file.
    recorder().onMessage = [&](const char*, const char*, void*) {
        const char* path = nullptr;
        EXPECT_EQ(doc->GetDocumentFilePath(&path), kNoErr);
        pathSeen = path;
        AIFileFormatHandle format = nullptr;
        const char* name = nullptr;
        EXPECT_EQ(doc->GetDocumentFileFormat(&format), kNoErr);
        EXPECT_EQ(formats->GetFileFormatName(format, &name), kNoErr);
        formatSeen = name;
        AIDictionaryRef ref = nullptr;
        EXPECT_EQ(doc->GetDictionary(&ref), kNoErr);
        EXPECT_EQ(dict->SetIntegerEntry(ref, dict->Key("Marigold_Key_CommandMenu"), 9), kNoErr);
        EXPECT_EQ(dict->Release(ref), kNoErr);
        return kNoErr;
    };
    const std::string copy = (tempRoot() / "Poster copy").string();
    // The name already ends in ".ai", so it is used as given.
    EXPECT_EQ(play("adobe_saveACopyAs",
                   {{"name", copy + ".ai"}, {"frmt", "Adobe Illustrator EPSF"}, {"extn", "ai"}}),
              kNoErr);
    EXPECT_EQ(pathSeen, copy + ".ai");
    EXPECT_EQ(formatSeen, "Adobe Illustrator EPSF");

    // The entry reached the copy, and stays in the open document; which keeps its own path.
    const auto written = host::readDocumentFile(copy + ".ai");
    EXPECT_EQ(std::get<int32_t>(*written->dictionary.find("Marigold_Key_CommandMenu")), 9);
    // The entry set during the write also stays in the open document, and the original keeps its
    // own path.
    EXPECT_TRUE(original.dictionary.has("Marigold_Key_CommandMenu"));
    EXPECT_EQ(host().documents().current(), &original);
    const char* path = nullptr;
    EXPECT_EQ(doc->GetDocumentFilePath(&path), kNoErr);
    EXPECT_EQ(std::string(path), original.filePath);
    AIFileFormatHandle format = nullptr;
    // Outside a write there is no format to report, so the call is refused.
    EXPECT_EQ(doc->GetDocumentFileFormat(&format), kBadParameterErr); // no write now

    // The extension is added when the name lacks it.
    EXPECT_EQ(play("adobe_saveACopyAs",
                   {{"name", copy + " 2"}, {"frmt", "PDF File Format"}, {"extn", "ai"}}),
              kNoErr);
    // "Poster copy 2" lacked the extension, so "extn" appended it and the file is "Poster copy
    // 2.ai".
    EXPECT_TRUE(fs::exists(copy + " 2.ai"));
}

// A save to a file the file system refuses (a folder stands where the file's folder must be)
// answers 'CANT' as the interface says; the plug-in asked rightly, so the host logs no misuse.
TEST_F(DocumentFileTest, ASaveTheFileSystemRefusesFailsWithoutAMisuse) {
    const fs::path blocker = tempRoot() / "blocker";
    // A plain file named "blocker" stands where a folder is needed, so blocker/Poster.ai cannot be
    // created.
    std::ofstream(blocker) << "a file where the folder must be";
    host::Document& document = poster();
    document.filePath = (blocker / "Poster.ai").string();
    // The save answers kCantHappenErr. Because the host's own file system refused, nothing is
    // logged as a misuse.
    EXPECT_EQ(list->Save(document.handle), kCantHappenErr);
    EXPECT_TRUE(host().misuse().entries().empty());
}

// A copy under a name the file system refuses fails as a real save would, with an error and
// nothing written; the plug-in asked rightly, so the host logs no misuse.
TEST_F(DocumentFileTest, ACopyTheFileSystemRefusesFailsWithoutAMisuse) {
    poster().filePath = (tempRoot() / "Poster.ai").string();
    // The 260 'y' characters plus ".ai" make a 263-character file name, longer than the
    // 255-character name limit of common file systems.
    const std::string tooLong = (tempRoot() / (std::string(260, 'y') + ".ai")).string();
    EXPECT_EQ(play("adobe_saveACopyAs", {{"name", tooLong}, {"frmt", "PDF File Format"}}),
              kCantHappenErr);
    // The error_code overload keeps fs::exists from throwing on the overlong path.
    std::error_code refused;
    EXPECT_FALSE(fs::exists(tooLong, refused));
    EXPECT_TRUE(host().misuse().entries().empty());
}

// A save asked while the host is writing is the plug-in's misuse, unlike a name the file
// system refuses.
TEST_F(DocumentFileTest, ACopyAskedDuringAWriteIsAMisuse) {
    poster().filePath = (tempRoot() / "Poster.ai").string();
    const std::string copy = (tempRoot() / "Poster copy.pdf").string();
    listen(plugin, sdk::kAIDocumentWritePreprocessNotifier);
    ASErr nested = kNoErr;
    bool asked = false;
    // The handler starts a nested copy once, while the outer copy is being written. The asked flag
    // keeps the nested write's own notification from starting another one.
    recorder().onMessage = [&](const char*, const char*, void*) {
        if (!asked) {
            asked = true;
            nested = play("adobe_saveACopyAs", {{"name", copy}, {"frmt", "PDF File Format"}});
        }
        return kNoErr;
    };
    // The outer copy still completes; only the nested request answers kCantHappenErr and logs the
    // one "being written already" misuse.
    EXPECT_EQ(play("adobe_saveACopyAs", {{"name", copy}, {"frmt", "PDF File Format"}}), kNoErr);
    EXPECT_EQ(nested, kCantHappenErr);
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_NE(host().misuse().entries()[0].find("being written already"), std::string::npos);
    host().misuse().clear();
}

// A save of a copy names its format; the person may still pick another one in the host's
// dialog, and the write notifier then reports that one.
TEST_F(DocumentFileTest, ASaveOfACopyNamesItsFormatAndThePersonMayPickAnother) {
    poster().filePath = (tempRoot() / "Poster.ai").string();
    const std::string copy = (tempRoot() / "Poster copy.ai").string();
    // Without 'frmt' the play is refused, nothing is written, and one misuse names the missing
    // parameter.
    EXPECT_EQ(play("adobe_saveACopyAs", {{"name", copy}, {"extn", "ai"}}), kBadParameterErr);
    EXPECT_FALSE(fs::exists(copy));
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_NE(host().misuse().entries()[0].find("no 'frmt' parameter"), std::string::npos);
    host().misuse().clear();

    listen(plugin, sdk::kAIDocumentWritePreprocessNotifier);
    std::vector<std::string> formatsSeen;
    recorder().onMessage = [&](const char*, const char*, void*) {
        AIFileFormatHandle format = nullptr;
        const char* name = nullptr;
        EXPECT_EQ(doc->GetDocumentFileFormat(&format), kNoErr);
        EXPECT_EQ(formats->GetFileFormatName(format, &name), kNoErr);
        formatsSeen.emplace_back(name);
        return kNoErr;
    };
    // The queued format is taken by the play that shows the dialog (mode 3). The next play, with
    // mode 0, writes in the format it named, so the notifier sees the queued one first and the
    // named one second.
    host().user().queueCopyFormat("SVG File Format");
    const std::vector<std::pair<const char*, std::string>> asked = {
        {"name", copy}, {"frmt", "Adobe Illustrator Any Format Writer"}, {"extn", "ai"}};
    EXPECT_EQ(play("adobe_saveACopyAs", asked, 3), kNoErr);
    EXPECT_EQ(play("adobe_saveACopyAs", asked, 0), kNoErr);
    EXPECT_EQ(formatsSeen,
              (std::vector<std::string>{"SVG File Format", "Adobe Illustrator Any Format Writer"}));
    EXPECT_TRUE(fs::exists(copy));

    // Every play is recorded with the dialog mode it asked for.
    const auto& plays = host().user().actionsPlayed();
    // The refused play at the start counts too: plays[0] is that refusal, plays[1] the mode 3 play
    // and plays[2] the mode 0 play.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].action, "adobe_saveACopyAs");
    EXPECT_EQ(plays[1].dialogMode, 3);
    EXPECT_EQ(plays[2].dialogMode, 0);
}

TEST_F(DocumentFileTest, ADocumentNeverSavedReportsItsNameAsItsPath) {
    fixtures::DocumentBuilder().layers({"Ink"}).openIn(host());
    const char* path = nullptr;
    ASSERT_EQ(doc->GetDocumentFilePath(&path), kNoErr);
    EXPECT_EQ(std::string(path), host().documents().current()->name);
    // rfind from position 0 tests that the name starts with "Untitled-".
    EXPECT_EQ(std::string(path).rfind("Untitled-", 0), 0u);
}

TEST_F(DocumentFileTest, TheFolderChooserRecordsTheFolderItStartsIn) {
    const auto* user = suite<AIUserSuite>(host(), sdk::kAIUserSuite);
    const std::u16string prompt = u"Pick";
    const char* chosen = nullptr;
    // The queued choice answers the first folder dialog, so chosen becomes "/out".
    host().user().queueFolderChoice("/out");
    EXPECT_EQ(user->GetDirectoryDialog(reinterpret_cast<const ASUnicode*>(prompt.c_str()), 1,
                                       "/start/here", &chosen),
              kNoErr);
    EXPECT_EQ(std::string(chosen), "/out");
    // A queued cancel answers the second dialog with kCanceledErr.
    host().user().queueFolderAnswer(host::PromptAnswer{kCanceledErr, {}});
    EXPECT_EQ(user->GetDirectoryDialog(reinterpret_cast<const ASUnicode*>(prompt.c_str()), 1, "",
                                       &chosen),
              kCanceledErr);
    // Each dialog's starting folder is recorded in order, including the empty one.
    EXPECT_EQ(host().user().folderChooserStarts(), (std::vector<std::string>{"/start/here", ""}));
}

TEST_F(DocumentFileTest, PrintRecordsTheVisibleLayersAndQueuedAnswersReplaceTheWork) {
    poster();
    // With nothing queued, the play prints and records one job.
    EXPECT_EQ(play("ai11_print_plugin", {{"styl", "[Default]"}}, 3), kNoErr);
    // A queued answer replaces the work: the play answers that code and records no job, so only
    // the first play's job exists.
    host().user().queueActionAnswer("ai11_print_plugin", kCanceledErr);
    EXPECT_EQ(play("ai11_print_plugin", {{"styl", "Proof"}}, 3), kCanceledErr);
    host().user().queueActionAnswer("ai11_print_plugin", kBadParameterErr);
    EXPECT_EQ(play("ai11_print_plugin", {{"styl", "Proof"}}, 3), kBadParameterErr);
    ASSERT_EQ(host().documents().printJobs().size(), 1u);
    const host::PrintJob& job = host().documents().printJobs()[0];
    EXPECT_EQ(job.document, "Poster");
    EXPECT_EQ(job.preset, "[Default]");
    // "Notes" is hidden, so it is left out of the job's visible layers.
    EXPECT_EQ(job.visibleLayers, (std::vector<std::string>{"Ink", "Photo"}));

    // An action the host does not know is refused.
    EXPECT_EQ(play("adobe_frobnicate", {}), kBadParameterErr);
}

// "Job 1 printed, job 2 cancelled": an answer may let plays do their work first.
TEST_F(DocumentFileTest, PrintAnswersQueuedAfterPlaysLetThosePlaysPrint) {
    poster();
    // The third argument lets one play do its work before this answer applies. Play 1 prints, play
    // 2 is cancelled, play 3 takes the next answer, and play 4 prints again.
    host().user().queueActionAnswer("ai11_print_plugin", kCanceledErr, 1);
    host().user().queueActionAnswer("ai11_print_plugin", kBadParameterErr);
    const std::vector<ASErr> answers = {kNoErr, kCanceledErr, kBadParameterErr, kNoErr};
    for (std::size_t n = 0; n < answers.size(); ++n) {
        EXPECT_EQ(play("ai11_print_plugin", {{"styl", "Proof " + std::to_string(n + 1)}}, 3),
                  answers[n])
            << "play " << n + 1;
    }
    std::vector<std::string> printed;
    for (const host::PrintJob& job : host().documents().printJobs()) {
        printed.push_back(job.preset);
    }
    EXPECT_EQ(printed, (std::vector<std::string>{"Proof 1", "Proof 4"}));
}

// Closing a document with changes unasked is what a forgotten "mark unchanged" looks like: the
// host asks, nobody answers, and the document stays open.
TEST_F(DocumentFileTest, CloseDocumentOfAModifiedDocumentAsksAndKeepsItOpen) {
    host::Document& document = poster();
    // Marked modified so that closing must ask the user.
    document.modified = true;

    // With no answer queued, the prompt stays unanswered, the close answers kCanceledErr, and the
    // document stays current.
    EXPECT_EQ(play("adobe_closeDocument", {}, 3), kCanceledErr);

    EXPECT_EQ(host().documents().current(), &document);
    ASSERT_EQ(host().user().unansweredPrompts().size(), 1u);
    EXPECT_NE(host().user().unansweredPrompts()[0].find("\"Poster\""), std::string::npos)
        << host().user().unansweredPrompts()[0];
    // Once the prompt is cleared and the document is unmodified, the same close needs no answer
    // and succeeds.
    host().user().clearUnansweredPrompts();
    document.modified = false;
    EXPECT_EQ(play("adobe_closeDocument", {}, 3), kNoErr);
    EXPECT_EQ(host().documents().count(), 0u);
}

TEST_F(DocumentFileTest, CloseDocumentClosesTheCurrentOneWithASwitch) {
    host::Document& first = fixtures::DocumentBuilder("First").layers({"Ink"}).openIn(host());
    poster();
    listen(plugin, sdk::kAILayerListChangedNotifier);
    // The log's size is taken before the close, so logSince returns only what the close caused.
    // Its first entry must be the layer-list notification of the switch back to "First".
    const std::size_t start = recorder().log.size();
    EXPECT_EQ(play("adobe_closeDocument", {}, 3), kNoErr);
    EXPECT_EQ(host().documents().count(), 1u);
    EXPECT_EQ(host().documents().current(), &first);
    EXPECT_EQ(logSince(start).front(), "AI Notifier/AI Notify/AI Edit Layer List Changed Notifier");
}

// As closing the front window brings back the window behind it, not the next one opened.
TEST_F(DocumentFileTest, ClosingTheCurrentDocumentBringsBackTheOneCurrentBeforeIt) {
    host::Document& a = fixtures::DocumentBuilder("A").layers({"Ink"}).openIn(host());
    host::Document& b = fixtures::DocumentBuilder("B").layers({"Ink"}).openIn(host());
    host::Document& c = fixtures::DocumentBuilder("C").layers({"Ink"}).openIn(host());
    host().user().switchTo(a);
    // After these switches "A" is the document current before "C", although "B" was opened after
    // "A".
    host().user().switchTo(c);
    // Closing "C" brings back "A", the one current before it, not the later-opened "B".
    host().user().close(c);
    EXPECT_EQ(host().documents().current(), &a);
    const AIDocumentHandle d = fixtures::DocumentBuilder("D").layers({"Ink"}).openIn(host()).handle;
    // "D" became current when opened, and closing it through the document list suite again brings
    // back "A".
    EXPECT_EQ(list->Close(d), kNoErr);
    EXPECT_EQ(host().documents().current(), &a);
    host().user().close(b); // not current: nothing changes
    EXPECT_EQ(host().documents().current(), &a);
    host().user().close(a);
    // With "B" already closed, closing "A" leaves no document open and so none current.
    EXPECT_EQ(host().documents().current(), nullptr);
}

} // namespace
