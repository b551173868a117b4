// A started Marigold with its panel over a document that has its own file, and what the print
// tests look at and do: the host's "Print Presets" file, the Print settings dialog answered or
// looked at as a person would, the print commands, and the jobs the host printed.
#pragma once

#include "SetListFixture.h"

#include "host/Documents.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace marigold_test {

// What a person does in the Print settings dialog. Unset fields keep what the dialog shows.
struct PrintChoice {
    std::optional<int32_t> preset;           // position in the preset list
    std::optional<std::u16string> typedName; // typed into the preset chooser instead
    std::optional<std::string> copies;       // typed into the copies field
    bool cancel = false;
};

// The Print settings dialog as the person sees it when it opens.
struct PrintSettingsView {
    std::string toolTip;                               // of its confirming button
    std::vector<std::pair<std::string, bool>> presets; // entries, chosen or not
    std::string chosen;                                // the chooser's text
    std::string copies;                                // the copies field's text
    int32_t minCopies = 0;
    int32_t maxCopies = 0;
};

// One job the host printed.
struct JobView {
    std::string preset;
    std::vector<std::string> layers; // titles of the visible layers, first on top
    bool operator==(const JobView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const JobView& job);

// A document's layers as they stand: title, visible, locked.
struct LayerState {
    std::string title;
    bool visible = true;
    bool locked = false;
    bool operator==(const LayerState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LayerState& layer);

class PrintFixture : public SetListFixture {
protected:
    // As startWithDocument, the document having the file "Poster.ai" in the test's folder
    // (not written until it is saved).
    host::Document& startWithFiledDocument(const std::vector<std::string>& layers,
                                           const std::vector<std::string>& hidden = {});
    std::filesystem::path documentFile() const;

    // The host's "Print Presets" file: these bytes, or the host's own file of these presets.
    void writePresetsFile(const std::string& bytes);
    void writePresets(const std::vector<std::string>& names);

    // Queues the answer of the next Print settings dialog.
    void answerPrintSettings(const PrintChoice& choice);
    // The next Print settings dialog is looked at as it opens, then answered with `choice`.
    void lookAtPrintSettings(const PrintChoice& choice);
    std::optional<PrintSettingsView> printSettingsSeen() const { return mSeen; }

    // Picks the print command in the panel menu, the dialog answered with `choice`.
    bool print(int32_t command, const PrintChoice& choice = {});

    std::vector<JobView> jobs();
    std::vector<LayerState> layerStates();
    // The preferences the print keeps, absent when never written.
    std::optional<std::string> presetPreference();
    std::optional<int32_t> copiesPreference();

private:
    std::optional<PrintSettingsView> mSeen;
};

} // namespace marigold_test
