// The simulated user outside dialogs: chooses menu items, makes, opens, switches and closes
// documents, changes layers in the host's own layer list, and answers the folder chooser, the
// save prompt and actions from answers queued beforehand. Changes made here are announced to
// the plug-ins at once. Faults of the script (an unknown menu item, a layer of no open
// document) throw std::invalid_argument with a message a person can read.
#pragma once

#include "sdk/Types.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Host;
struct Art;
struct Document;
struct Layer;

// One queued answer of the folder chooser or the save prompt: 0 with a path (possibly
// empty), or a code such as 'STOP' for a cancel.
struct PromptAnswer {
    ASErr result = 0;
    std::string path; // UTF-8
};

// An action a plug-in played, with the dialog mode it asked for.
struct ActionPlay {
    std::string action;
    int32_t dialogMode = 0;
};

class User {
public:
    explicit User(Host& host);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // Chooses the item at the path of texts, e.g. {"Window", "Marigold"} or
    // {"About Marigold", "Marigold..."}. Answers the plug-in's answer to "AI Go".
    ASErr chooseMenuItem(const std::vector<std::string>& path);
    template <typename... Parts> ASErr chooseMenuItem(std::string first, Parts... rest) {
        return chooseMenuItem(std::vector<std::string>{std::move(first), std::string(rest)...});
    }
    bool menuItemChecked(const std::vector<std::string>& path) const;

    // Documents. A new document gets the layers given, index 0 first, all visible.
    Document& newDocument(const std::vector<std::string>& layerTitles,
                          std::string name = std::string());
    Document& newDocument(std::unique_ptr<Document> document);
    // Opens a document file (std::runtime_error when it is missing or not a document).
    Document& openDocument(const std::filesystem::path& file);
    // Saves the document to `file`, or to its own file when `file` is empty; the document then
    // has that file and is unmodified.
    void save(Document& document, const std::filesystem::path& file = {});
    void switchTo(Document& document);
    void close(Document& document);
    Document& currentDocument() const; // throws when none is open

    // Layers of the current document, found by their title (UTF-8).
    Layer& layer(std::string_view title) const;
    void toggleVisibility(Layer& layer);
    void setVisible(Layer& layer, bool visible);
    void setLocked(Layer& layer, bool locked);
    void rename(Layer& layer, std::string_view title);
    Layer& addLayer(std::string_view title, std::size_t index = 0);
    void deleteLayer(Layer& layer);
    void moveLayer(Layer& layer, std::size_t newIndex);
    // Art of `type` added at the end of the paint order of the layer, or of the group art that
    // `within` names by its positions from the layer down; placed and raster art link
    // `linkedPath`. Throws std::invalid_argument when a position names no group art.
    Art& addArt(Layer& layer, const std::vector<std::size_t>& within, int16_t type,
                std::string linkedPath = std::string());

    // Answers for prompts of the host, used in order. A prompt that finds none is an error of
    // the run: it is recorded in unansweredPrompts() and answered 'STOP', never by a guess
    // (the source below, when set, is asked first; hostsim asks the person there).
    void queueFolderChoice(std::string path);
    void queueFolderAnswer(PromptAnswer answer);
    void queueSavePath(std::string path); // for a save of a document that has no file yet
    void queueSaveAnswer(PromptAnswer answer);
    // A play of `action` answers `result` instead of doing its work: the next one, or the one
    // after `afterPlays` plays that do their work ("job 1 printed, job 2 cancelled"). Answers
    // are used in the order queued, each letting its own plays through first.
    void queueActionAnswer(std::string action, ASErr result, int afterPlays = 0);
    // The next save of a copy is written in `format` (a name of the AI File Format Suite)
    // whatever format was asked, as when the person picks another one in the host's dialog.
    void queueCopyFormat(std::string format);

    // Asked when a folder chooser or save prompt finds no queued answer; kind is "folder
    // chooser" or "save prompt". Answering nothing leaves the prompt unanswered.
    using PromptAnswerSource =
        std::function<std::optional<PromptAnswer>(std::string_view kind, std::string_view prompt)>;
    void setPromptAnswerSource(PromptAnswerSource source);

    // For the host's suites.
    PromptAnswer takeFolderAnswer(std::string_view prompt);
    PromptAnswer takeSaveAnswer(std::string_view prompt);
    bool takeActionAnswer(std::string_view action, ASErr* result);
    // The host's question whether to save a modified document before it closes it. No answer
    // can be queued for it: nothing of the system closes a document it has changed without
    // saving it, so the question is recorded in unansweredPrompts() and answered false
    // (cancel: the document stays open).
    bool askToCloseUnsaved(std::string_view documentName);
    std::optional<std::string> takeCopyFormat();
    // What the plug-ins asked of the host, in order: the starting folder given to each folder
    // chooser (UTF-8, possibly empty), and each action played.
    void recordFolderChooserStart(std::string folder);
    void recordActionPlay(ActionPlay play);
    const std::vector<std::string>& folderChooserStarts() const { return mChooserStarts; }
    const std::vector<ActionPlay>& actionsPlayed() const { return mActionsPlayed; }
    const std::vector<std::string>& unansweredPrompts() const;
    void clearUnansweredPrompts();

private:
    Host& mHost;
    std::deque<PromptAnswer> mFolderAnswers;
    std::deque<PromptAnswer> mSaveAnswers;
    struct ActionAnswer {
        int playsFirst = 0; // plays that do their work before this answer is given
        ASErr result = 0;
    };
    std::map<std::string, std::deque<ActionAnswer>, std::less<>> mActionAnswers;
    std::deque<std::string> mCopyFormats;
    std::vector<std::string> mChooserStarts;
    std::vector<ActionPlay> mActionsPlayed;
    std::vector<std::string> mUnanswered;
    PromptAnswerSource mPromptSource;

    PromptAnswer take(std::deque<PromptAnswer>& queue, std::string_view kind,
                      std::string_view prompt);
};

} // namespace host
