/*
 * Simulates a person using the host: menu choices, document and layer edits, and prepared answers
 * to prompts raised by plug-ins. Most edits go through the host's document list, so its
 * bookkeeping follows them. addArt changes the layer's art tree itself and then asks the list for
 * new handles. The queue methods fill answer queues before the prompts come, and the host's suites
 * take the answers, as GetDirectoryDialog does with folder answers. A prompt that finds no answer
 * is recorded in unansweredPrompts until it is cleared.
 */
#include "host/User.h"

#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/Host.h"
#include "host/Menus.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {
// Used only for error text. {"File","Export"} gives "File/Export", and an empty path gives an
// empty string.
std::string joined(const std::vector<std::string>& path) {
    std::string text;
    for (const auto& part : path) {
        text += (text.empty() ? "" : "/") + part;
    }
    return text;
}
} // namespace

User::User(Host& host) : mHost(host) {}
User::~User() = default;

// A missing item, or one that opens a submenu, throws rather than returning a host code. An item
// with no plugin is accepted, does nothing and answers kNoErr.
ASErr User::chooseMenuItem(const std::vector<std::string>& path) {
    MenuItem* item = mHost.menus().find(path);
    if (item == nullptr) {
        throw std::invalid_argument("no menu item " + joined(path));
    }
    if (!item->submenu.empty()) {
        throw std::invalid_argument("the menu item " + joined(path) +
                                    " opens a submenu; choose an item in it");
    }
    if (item->plugin == nullptr) {
        return kNoErr;
    }
    return mHost.chooseMenuItem(item->plugin, item->handle);
}

bool User::menuItemChecked(const std::vector<std::string>& path) const {
    const MenuItem* item = mHost.menus().find(path);
    if (item == nullptr) {
        throw std::invalid_argument("no menu item " + joined(path));
    }
    return item->checked;
}

// Layers are created in the given order with their titles converted from UTF-8. The document then
// reaches the host through the other overload.
Document& User::newDocument(const std::vector<std::string>& layerTitles, std::string name) {
    auto document = std::make_unique<Document>();
    document->name = std::move(name);
    for (const auto& title : layerTitles) {
        auto layer = std::make_unique<Layer>();
        layer->title = encoding::fromUtf8(title);
        document->layers.push_back(std::move(layer));
    }
    return newDocument(std::move(document));
}

Document& User::newDocument(std::unique_ptr<Document> document) {
    return mHost.documents().add(std::move(document));
}

Document& User::openDocument(const std::filesystem::path& file) {
    return mHost.documents().open(file);
}

// An empty file means the document's own path. The path, the name and the unmodified state are set
// only after write returns, so if write throws they stay as they were. For example, "/a/b/c.ai"
// makes the name "c.ai".
void User::save(Document& document, const std::filesystem::path& file) {
    const std::string path = file.empty() ? document.filePath : file.string();
    if (path.empty()) {
        throw std::invalid_argument("the document \"" + document.name +
                                    "\" has no file yet; give one to save it to");
    }
    mHost.documents().write(document, path, "Adobe Illustrator Any Format Writer");
    document.filePath = path;
    document.name = std::filesystem::path(path).filename().string();
    document.modified = false;
}

void User::switchTo(Document& document) {
    mHost.documents().makeCurrent(document);
}

void User::close(Document& document) {
    mHost.documents().close(document);
}

Document& User::currentDocument() const {
    Document* current = mHost.documents().current();
    if (current == nullptr) {
        throw std::invalid_argument("no document is open");
    }
    return *current;
}

Layer& User::layer(std::string_view title) const {
    Layer* found = currentDocument().findLayer(title);
    if (found == nullptr) {
        throw std::invalid_argument("the current document has no layer \"" + std::string(title) +
                                    "\"");
    }
    return *found;
}

void User::toggleVisibility(Layer& layer) {
    mHost.documents().setVisible(layer, !layer.visible);
}

void User::setVisible(Layer& layer, bool visible) {
    mHost.documents().setVisible(layer, visible);
}

// Locked is the inverse of editable, so setLocked(layer, true) calls setEditable(layer, false).
void User::setLocked(Layer& layer, bool locked) {
    mHost.documents().setEditable(layer, !locked);
}

void User::rename(Layer& layer, std::string_view title) {
    mHost.documents().setTitle(layer, encoding::fromUtf8(title));
}

Layer& User::addLayer(std::string_view title, std::size_t index) {
    return mHost.documents().addLayer(currentDocument(), encoding::fromUtf8(title), index);
}

void User::deleteLayer(Layer& layer) {
    mHost.documents().deleteLayer(layer);
}

void User::moveLayer(Layer& layer, std::size_t newIndex) {
    mHost.documents().moveLayer(layer, newIndex);
}

// Each entry in `within` is a position that must name a group: {2, 0} reaches child 0 of the group
// at position 2 of the layer's art. The new art is appended to the end of the list that is
// reached. Handles are then given out again for the whole layer, and the document is marked
// modified.
Art& User::addArt(Layer& layer, const std::vector<std::size_t>& within, int16_t type,
                  std::string linkedPath) {
    Document* document = mHost.documents().documentOf(layer);
    if (document == nullptr) {
        throw std::invalid_argument("the layer \"" + layer.titleUtf8() +
                                    "\" is in no open document");
    }
    std::vector<std::unique_ptr<Art>>* list = &layer.art;
    for (const std::size_t position : within) {
        if (position >= list->size() || (*list)[position]->type != kGroupArt) {
            throw std::invalid_argument("position " + std::to_string(position) +
                                        " names no group art in the layer \"" + layer.titleUtf8() +
                                        "\"");
        }
        list = &(*list)[position]->children;
    }
    auto art = std::make_unique<Art>();
    art->type = type;
    art->linkedPath = std::move(linkedPath);
    // The reference is taken before the move. The object keeps its address inside the unique_ptr,
    // so the returned reference stays valid.
    Art& added = *art;
    list->push_back(std::move(art));
    mHost.documents().giveHandles(layer);
    document->modified = true;
    return added;
}

void User::queueFolderChoice(std::string path) {
    mFolderAnswers.push_back(PromptAnswer{0, std::move(path)});
}

void User::queueFolderAnswer(PromptAnswer answer) {
    mFolderAnswers.push_back(std::move(answer));
}

void User::queueSavePath(std::string path) {
    mSaveAnswers.push_back(PromptAnswer{0, std::move(path)});
}

void User::queueSaveAnswer(PromptAnswer answer) {
    mSaveAnswers.push_back(std::move(answer));
}

// Answers are kept per action in order. A negative afterPlays becomes 0.
void User::queueActionAnswer(std::string action, ASErr result, int afterPlays) {
    mActionAnswers[std::move(action)].push_back(ActionAnswer{std::max(afterPlays, 0), result});
}

void User::setPromptAnswerSource(PromptAnswerSource source) {
    mPromptSource = std::move(source);
}

// The queue is tried first, then the answer source. When neither gives an answer, the prompt is
// recorded and treated as canceled with an empty path.
PromptAnswer User::take(std::deque<PromptAnswer>& queue, std::string_view kind,
                        std::string_view prompt) {
    if (!queue.empty()) {
        PromptAnswer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
    if (mPromptSource) {
        if (auto answer = mPromptSource(kind, prompt)) {
            return *answer;
        }
    }
    mUnanswered.push_back(std::string(kind) + " \"" + std::string(prompt) +
                          "\" came with no answer queued");
    return PromptAnswer{kCanceledErr, {}};
}

PromptAnswer User::takeFolderAnswer(std::string_view prompt) {
    return take(mFolderAnswers, "folder chooser", prompt);
}

PromptAnswer User::takeSaveAnswer(std::string_view prompt) {
    return take(mSaveAnswers, "save prompt", prompt);
}

// Only the front answer counts down. With afterPlays 2, the first two calls decrement it and
// return false. The third call writes *result, removes the answer and returns true.
bool User::takeActionAnswer(std::string_view action, ASErr* result) {
    const auto found = mActionAnswers.find(action);
    if (found == mActionAnswers.end() || found->second.empty()) {
        return false;
    }
    ActionAnswer& next = found->second.front();
    if (next.playsFirst > 0) {
        --next.playsFirst;
        return false;
    }
    *result = next.result;
    found->second.pop_front();
    return true;
}

// The question is never answered. It is logged and false is returned, so the document stays open.
bool User::askToCloseUnsaved(std::string_view documentName) {
    mUnanswered.push_back("the question whether to save the changes of \"" +
                          std::string(documentName) +
                          "\" before closing it came with no answer (the document stays open)");
    return false;
}

void User::queueCopyFormat(std::string format) {
    mCopyFormats.push_back(std::move(format));
}

std::optional<std::string> User::takeCopyFormat() {
    if (mCopyFormats.empty()) {
        return std::nullopt;
    }
    std::string format = std::move(mCopyFormats.front());
    mCopyFormats.pop_front();
    return format;
}

void User::recordFolderChooserStart(std::string folder) {
    mChooserStarts.push_back(std::move(folder));
}

void User::recordActionPlay(ActionPlay play) {
    mActionsPlayed.push_back(std::move(play));
}

const std::vector<std::string>& User::unansweredPrompts() const {
    return mUnanswered;
}

void User::clearUnansweredPrompts() {
    mUnanswered.clear();
}

} // namespace host
