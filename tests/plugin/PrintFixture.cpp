/*
 * Supports the print tests on a started Marigold: it opens a document tied to a file and shows the
 * panel, writes the host's print-presets file, scripts the Print settings dialog, and reads back
 * the printed jobs, layer states and the two print preferences. AnswerFor turns a PrintChoice into
 * host::ModalAnswer steps. The dialog user's queue carries those steps into the next dialog, or an
 * answer source on the dialog manager does. The answer source also records the opened dialog in
 * mSeen, which printSettingsSeen hands back.
 */
#include "PrintFixture.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/Encoding.h"
#include "host/Host.h"
#include "host/Preferences.h"
#include "host/PrintPresets.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <fstream>

namespace marigold_test {

namespace {

// Dialog title and item numbers used by both AnswerFor and lookAtPrintSettings, so a change here
// moves the scripted answers and the lookups together.
constexpr const char* kDialogName = "Print settings";
constexpr int32_t kConfirm = 1;
constexpr int32_t kCancel = 2;
constexpr int32_t kPresetChooser = 4;
constexpr int32_t kCopiesField = 7;

// Builds the steps in a fixed order: preset selection, typed name, copies, then exactly one
// closing click. For example, preset 1 with copies "2" gives select(4, {1}), type(7, "2"),
// click(1). When both preset and typedName are set, both steps are made and the typed text comes
// after the selection.
host::ModalAnswer AnswerFor(const PrintChoice& choice) {
    host::ModalAnswer answer{kDialogName, {}};
    if (choice.preset) {
        answer.steps.push_back(host::ModalStep::select(kPresetChooser, {*choice.preset}));
    }
    if (choice.typedName) {
        answer.steps.push_back(host::ModalStep::type(kPresetChooser, *choice.typedName));
    }
    if (choice.copies) {
        answer.steps.push_back(host::ModalStep::type(kCopiesField, *choice.copies));
    }
    answer.steps.push_back(host::ModalStep::click(choice.cancel ? kCancel : kConfirm));
    return answer;
}

} // namespace

// Writes a job as, for example, {"Proof": Ink Notes}, so gtest failure messages show compared jobs
// readably.
std::ostream& operator<<(std::ostream& out, const JobView& job) {
    out << "{\"" << job.preset << "\":";
    for (const auto& layer : job.layers) {
        out << " " << layer;
    }
    return out << "}";
}

// Writes a layer as, for example, {Notes visible locked}; an unlocked layer adds nothing after its
// visibility.
std::ostream& operator<<(std::ostream& out, const LayerState& layer) {
    return out << "{" << layer.title << (layer.visible ? " visible" : " hidden")
               << (layer.locked ? " locked" : "") << "}";
}

// The file path is given before openIn, so the document is filed from the start. Marigold starts
// only once the document is open, and the panel is shown last.
host::Document& PrintFixture::startWithFiledDocument(const std::vector<std::string>& layers,
                                                     const std::vector<std::string>& hidden) {
    fixtures::DocumentBuilder builder("Poster.ai");
    builder.layers(layers).filePath(documentFile().string());
    for (const auto& title : hidden) {
        builder.hidden(title);
    }
    host::Document& document = builder.openIn(host());
    startMarigold();
    host().dialogUser().show(panel(), true);
    return document;
}

std::filesystem::path PrintFixture::documentFile() const {
    return tempRoot() / "Poster.ai";
}

// Binary mode with truncation writes the bytes exactly, so \r line ends and 0 bytes pass through
// unchanged. The assertion fails the test when the stream has failed.
void PrintFixture::writePresetsFile(const std::string& bytes) {
    std::ofstream out(host().settingsFolder() / host::kPrintPresetsFileName,
                      std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good());
}

// Leaves the file's format to host::writePrintPresets, unlike writePresetsFile, which writes raw
// bytes.
void PrintFixture::writePresets(const std::vector<std::string>& names) {
    host::writePrintPresets(host().settingsFolder() / host::kPrintPresetsFileName, names);
}

void PrintFixture::answerPrintSettings(const PrintChoice& choice) {
    host().dialogUser().queueModalAnswer(AnswerFor(choice));
}

void PrintFixture::lookAtPrintSettings(const PrintChoice& choice) {
    // Cleared first so that printSettingsSeen is empty when this dialog never opens.
    mSeen.reset();
    host().dialogs().setModalAnswerSource([this, choice, used = false](ADMDialogRef dialog) mutable
                                          -> std::optional<host::ModalAnswer> {
        // The mutable used flag makes the source answer only the first dialog it is asked about;
        // every later call returns nullopt.
        if (used) {
            return std::nullopt;
        }
        used = true;
        host::DialogManager& dialogs = host().dialogs();
        PrintSettingsView view;
        // Everything is read before the answer is returned, so the view holds the dialog as it
        // opened, not after the steps.
        view.toolTip = host::toUtf8(dialogs.itemInfo(dialogs.findItem(dialog, kConfirm))->toolTip);
        const ADMItemRef chooser = dialogs.findItem(dialog, kPresetChooser);
        for (const host::EntryInfo& entry : dialogs.listEntries(chooser)) {
            view.presets.emplace_back(host::toUtf8(entry.text), entry.selected);
        }
        view.chosen = host::toUtf8(dialogs.itemInfo(chooser)->text);
        const auto copies = dialogs.itemInfo(dialogs.findItem(dialog, kCopiesField));
        view.copies = host::toUtf8(copies->text);
        view.minCopies = copies->minIntValue;
        view.maxCopies = copies->maxIntValue;
        mSeen = view;
        // Same answer that answerPrintSettings would queue for this choice.
        return AnswerFor(choice);
    });
}

bool PrintFixture::print(int32_t command, const PrintChoice& choice) {
    // Queued before the command runs, because the dialog opens during chooseCommand.
    answerPrintSettings(choice);
    return chooseCommand(command);
}

std::vector<JobView> PrintFixture::jobs() {
    std::vector<JobView> views;
    // Keeps the host's order of jobs and each job's visible layer titles.
    for (const host::PrintJob& job : host().documents().printJobs()) {
        views.push_back(JobView{job.preset, job.visibleLayers});
    }
    return views;
}

std::vector<LayerState> PrintFixture::layerStates() {
    std::vector<LayerState> states;
    for (const auto& layer : host().user().currentDocument().layers) {
        // Locked is stored as the inverse of the layer's editable flag.
        states.push_back(LayerState{layer->titleUtf8(), layer->visible, !layer->editable});
    }
    return states;
}

std::optional<std::string> PrintFixture::presetPreference() {
    const auto text = host().preferences().text("Marigold", "PrintPresetName");
    // Empty when the preference was never written; otherwise the stored text is converted to
    // UTF-8.
    return text ? std::optional<std::string>(host::toUtf8(*text)) : std::nullopt;
}

std::optional<int32_t> PrintFixture::copiesPreference() {
    return host().preferences().integer("Marigold", "PrintNumber");
}

} // namespace marigold_test
