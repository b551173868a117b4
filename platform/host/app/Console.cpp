#include "Console.h"

#include "Tokenize.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/Menus.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/ErrorCodes.h"

#include <charconv>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>

namespace hostsim {

namespace {

// A command's words were wrong: the message says how.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

using Words = std::vector<std::string>;

int32_t number(const std::string& word, const char* what) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw UsageError(std::string(what) + " must be a whole number, not \"" + word + "\"");
    }
    return value;
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return parts;
}

int32_t modifierBits(const Words& words, std::size_t from) {
    static const std::map<std::string, int32_t> kNames = {{"shift", kADMShiftKeyModifier},
                                                          {"command", kADMModKeyModifier},
                                                          {"option", kADMMenuKeyModifier},
                                                          {"space", kADMSpaceKeyModifier},
                                                          {"double", kADMDoubleClickModifier}};
    int32_t bits = 0;
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto found = kNames.find(words[i]);
        if (found == kNames.end()) {
            throw UsageError("unknown modifier \"" + words[i] +
                             "\"; use shift, command, option, space or double");
        }
        bits |= found->second;
    }
    return bits;
}

// Steps of a modal answer: "click N", "type N TEXT", "select N POS[,POS...]", in any number.
std::vector<host::ModalStep> modalSteps(const Words& words, std::size_t from) {
    std::vector<host::ModalStep> steps;
    std::size_t i = from;
    auto next = [&](const char* what) -> const std::string& {
        if (i >= words.size()) {
            throw UsageError(std::string("a modal answer step lacks its ") + what);
        }
        return words[i++];
    };
    while (i < words.size()) {
        const std::string kind = next("kind");
        if (kind == "click") {
            steps.push_back(host::ModalStep::click(number(next("item"), "the item")));
        } else if (kind == "type") {
            const int32_t item = number(next("item"), "the item");
            steps.push_back(host::ModalStep::type(item, next("text")));
        } else if (kind == "select") {
            const int32_t item = number(next("item"), "the item");
            std::vector<int32_t> positions;
            const std::string list = next("positions");
            std::size_t start = 0;
            while (start <= list.size()) {
                const std::size_t comma = list.find(',', start);
                const std::size_t end = comma == std::string::npos ? list.size() : comma;
                positions.push_back(number(list.substr(start, end - start), "a position"));
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            steps.push_back(host::ModalStep::select(item, std::move(positions)));
        } else {
            throw UsageError("a modal answer step is click, type or select, not \"" + kind + "\"");
        }
    }
    if (steps.empty()) {
        throw UsageError("a modal answer needs at least one step");
    }
    return steps;
}

} // namespace

Console::Console(host::Host& host, std::ostream& out, std::ostream& err)
    : mHost(host), mOut(out), mErr(err) {
    buildCommands();
}

bool Console::start() {
    const int32_t result = mHost.startup();
    const bool troubled = reportNews();
    if (result != 0) {
        mErr << "hostsim: a plug-in's start-up answered " << result << "\n";
        return false;
    }
    if (troubled) {
        mErr << "hostsim: the start-up went wrong\n";
        return false;
    }
    return true;
}

bool Console::stop() {
    const int32_t result = mHost.shutdown();
    const bool troubled = reportNews();
    if (result != 0) {
        mErr << "hostsim: a plug-in's shut-down answered " << result << "\n";
        return false;
    }
    if (troubled) {
        mErr << "hostsim: the shut-down went wrong\n";
        return false;
    }
    return true;
}

void Console::answerModalsFrom(std::istream& in) {
    mHost.dialogs().setModalAnswerSource(
        [this, &in](ADMDialogRef dialog) -> std::optional<host::ModalAnswer> {
            mOut << mHost.dialogs().describe(dialog);
            mOut << "Answer this dialog (e.g. click 1 | type 3 \"text\" click 1): " << std::flush;
            std::string line;
            if (!std::getline(in, line)) {
                return std::nullopt;
            }
            try {
                const auto words = tokenize(line);
                if (!words) {
                    throw UsageError("a quote is not closed");
                }
                return host::ModalAnswer{{}, modalSteps(*words, 0)};
            } catch (const std::invalid_argument& error) {
                mErr << "hostsim: " << error.what() << "\n";
                return std::nullopt;
            }
        });
    mHost.user().setPromptAnswerSource(
        [this, &in](std::string_view kind,
                    std::string_view prompt) -> std::optional<host::PromptAnswer> {
            mOut << "The host shows the " << kind << " \"" << prompt
                 << "\". Answer with a path, or cancel: " << std::flush;
            std::string line;
            if (!std::getline(in, line) || line.empty()) {
                return std::nullopt;
            }
            if (line == "cancel") {
                return host::PromptAnswer{kCanceledErr, {}};
            }
            return host::PromptAnswer{kNoErr, line};
        });
}

bool Console::reportNews() {
    bool troubled = false;
    const auto& alerts = mHost.alerts().all();
    for (; mAlertsSeen < alerts.size(); ++mAlertsSeen) {
        const auto& alert = alerts[mAlertsSeen];
        mOut << (alert.kind == host::Alert::Kind::Error ? "[error alert] " : "[alert] ")
             << alert.text << "\n";
    }
    if (mHost.hasDialogManager()) {
        const auto& runs = mHost.dialogs().runs();
        for (; mRunsSeen < runs.size(); ++mRunsSeen) {
            const auto& run = runs[mRunsSeen];
            mOut << "[" << host::dialogModeName(run.mode) << " dialog \"" << run.dialogName
                 << "\" ran and answered " << run.result << "]\n";
        }
        const auto& errors = mHost.dialogs().runErrors();
        for (; mRunErrorsSeen < errors.size(); ++mRunErrorsSeen) {
            mErr << "hostsim: " << errors[mRunErrorsSeen] << "\n";
            troubled = true;
        }
    }
    const auto& prompts = mHost.user().unansweredPrompts();
    for (; mPromptsSeen < prompts.size(); ++mPromptsSeen) {
        mErr << "hostsim: " << prompts[mPromptsSeen] << "\n";
        troubled = true;
    }
    const auto& misuse = mHost.misuse().entries();
    for (; mMisuseSeen < misuse.size(); ++mMisuseSeen) {
        mErr << "hostsim: host interface misuse: " << misuse[mMisuseSeen] << "\n";
        troubled = true;
    }
    return troubled;
}

void Console::buildCommands() {
    auto panel = [this]() {
        const auto floating = mHost.dialogs().floatingDialogs();
        if (floating.empty()) {
            throw std::runtime_error("no plug-in has a panel");
        }
        return floating.front();
    };
    auto findDocument = [this](const std::string& name) -> host::Document& {
        host::Document* found = mHost.documents().findByName(name);
        if (found == nullptr) {
            throw std::runtime_error("no open document \"" + name + "\"");
        }
        return *found;
    };
    auto plainResult = [this](const char* what, int32_t result) {
        if (result != 0) {
            mOut << what << " answered " << result << "\n";
        }
    };

    mCommands = {
        {"help", "", "lists the commands", 0, 0, [this](const Words&) { mOut << help(); }},
        {"new-document", "NAME [LAYER]... [--hidden LAYER]...",
         "makes a document with these layers, the first on top; it becomes current", 1, 1000,
         [=, this](const Words& w) {
             std::vector<std::string> layers;
             std::vector<std::string> hidden;
             for (std::size_t i = 2; i < w.size(); ++i) {
                 if (w[i] == "--hidden") {
                     if (++i >= w.size()) {
                         throw UsageError("--hidden needs a layer");
                     }
                     hidden.push_back(w[i]);
                 } else {
                     layers.push_back(w[i]);
                 }
             }
             if (mHost.documents().findByName(w[1]) != nullptr) {
                 throw UsageError("a document \"" + w[1] + "\" is open already");
             }
             for (const auto& title : hidden) {
                 if (std::find(layers.begin(), layers.end(), title) == layers.end()) {
                     throw UsageError("--hidden " + title + ": no such layer in the new document");
                 }
             }
             auto made = std::make_unique<host::Document>();
             made->name = w[1];
             for (const auto& title : layers) {
                 auto layer = std::make_unique<host::Layer>();
                 layer->title = host::encoding::fromUtf8(title);
                 layer->visible = std::find(hidden.begin(), hidden.end(), title) == hidden.end();
                 made->layers.push_back(std::move(layer));
             }
             mHost.user().newDocument(std::move(made));
             mOut << "Made document " << w[1] << " with " << layers.size() << " layer(s).\n";
         }},
        {"documents", "", "lists the open documents; * marks the current one", 0, 0,
         [=, this](const Words&) {
             if (mHost.documents().count() == 0) {
                 mOut << "No document is open.\n";
             }
             for (std::size_t i = 0; i < mHost.documents().count(); ++i) {
                 const host::Document* open = mHost.documents().at(i);
                 mOut << (open == mHost.documents().current() ? "* " : "  ") << open->name
                      << (open->modified ? " (modified)" : "")
                      << (open->filePath.empty() ? "" : "  " + open->filePath) << "\n";
             }
         }},
        {"layers", "", "lists the current document's layers, the first on top", 0, 0,
         [=, this](const Words&) {
             const host::Document& current = mHost.user().currentDocument();
             mOut << "Layers of " << current.name << ":\n";
             if (current.layers.empty()) {
                 mOut << "  (none)\n";
             }
             for (std::size_t i = 0; i < current.layers.size(); ++i) {
                 const host::Layer& layer = *current.layers[i];
                 mOut << "  " << i << " " << (layer.visible ? "visible" : "hidden ") << " "
                      << (layer.editable ? "       " : "locked ") << layer.titleUtf8() << "\n";
             }
         }},
        {"switch", "NAME", "makes the open document NAME current", 1, 1,
         [=, this](const Words& w) {
             mHost.user().switchTo(findDocument(w[1]));
             mOut << "Current document: " << w[1] << "\n";
         }},
        {"close", "[NAME]", "closes the document NAME (or the current one) without saving", 0, 1,
         [=, this](const Words& w) {
             host::Document& closing =
                 w.size() > 1 ? findDocument(w[1]) : mHost.user().currentDocument();
             const std::string name = closing.name;
             mHost.user().close(closing);
             mOut << "Closed " << name << ".\n";
         }},
        {"open", "FILE", "opens a document file; it becomes current", 1, 1,
         [=, this](const Words& w) {
             const host::Document& opened = mHost.user().openDocument(w[1]);
             mOut << "Opened " << opened.name << " with " << opened.layers.size() << " layer(s).\n";
         }},
        {"save", "[FILE]", "saves the current document to FILE or to its own file", 0, 1,
         [=, this](const Words& w) {
             host::Document& current = mHost.user().currentDocument();
             mHost.user().save(current, w.size() > 1 ? w[1] : std::string());
             mOut << "Saved " << current.name << " to " << current.filePath << "\n";
         }},
        {"toggle", "LAYER", "switches a layer between visible and hidden", 1, 1,
         [=, this](const Words& w) {
             host::Layer& layer = mHost.user().layer(w[1]);
             mHost.user().toggleVisibility(layer);
             mOut << "Layer " << w[1] << " is " << (layer.visible ? "visible" : "hidden") << ".\n";
         }},
        {"lock", "LAYER", "locks a layer", 1, 1,
         [=, this](const Words& w) {
             mHost.user().setLocked(mHost.user().layer(w[1]), true);
             mOut << "Layer " << w[1] << " is locked.\n";
         }},
        {"unlock", "LAYER", "unlocks a layer", 1, 1,
         [=, this](const Words& w) {
             mHost.user().setLocked(mHost.user().layer(w[1]), false);
             mOut << "Layer " << w[1] << " is unlocked.\n";
         }},
        {"rename", "LAYER NEW-TITLE", "gives a layer a new title", 2, 2,
         [=, this](const Words& w) {
             mHost.user().rename(mHost.user().layer(w[1]), w[2]);
             mOut << "Layer " << w[1] << " is now " << w[2] << ".\n";
         }},
        {"add-layer", "TITLE [INDEX]", "adds a layer at INDEX (0, the top, by default)", 1, 2,
         [=, this](const Words& w) {
             const int32_t index = w.size() > 2 ? number(w[2], "the index") : 0;
             if (index < 0) {
                 throw UsageError("the index must not be negative");
             }
             mHost.user().addLayer(w[1], static_cast<std::size_t>(index));
             mOut << "Added layer " << w[1] << ".\n";
         }},
        {"delete-layer", "LAYER", "deletes a layer", 1, 1,
         [=, this](const Words& w) {
             mHost.user().deleteLayer(mHost.user().layer(w[1]));
             mOut << "Deleted layer " << w[1] << ".\n";
         }},
        {"move-layer", "LAYER INDEX", "moves a layer to INDEX (0 is the top)", 2, 2,
         [=, this](const Words& w) {
             const int32_t index = number(w[2], "the index");
             if (index < 0) {
                 throw UsageError("the index must not be negative");
             }
             mHost.user().moveLayer(mHost.user().layer(w[1]), static_cast<std::size_t>(index));
             mOut << "Moved layer " << w[1] << " to " << index << ".\n";
         }},
        {"menu", "PATH",
         "chooses a menu item, e.g. Window/Marigold or \"About Marigold/Marigold...\"", 1, 1,
         [=, this](const Words& w) {
             const int32_t result = mHost.user().chooseMenuItem(splitPath(w[1]));
             mOut << "Chose the menu item " << w[1] << "\n";
             plainResult("The plug-in", result);
         }},
        {"menus", "", "prints the menus with their check marks", 0, 0,
         [=, this](const Words&) { mOut << mHost.menus().describe(); }},
        {"checked", "PATH", "tells whether a menu item has its check mark", 1, 1,
         [=, this](const Words& w) {
             mOut << w[1] << ": "
                  << (mHost.user().menuItemChecked(splitPath(w[1])) ? "checked" : "not checked")
                  << "\n";
         }},
        {"panel", "", "prints the plug-in's panel", 0, 0,
         [=, this](const Words&) { mOut << mHost.dialogs().describe(panel()); }},
        {"dialog", "NAME", "prints the open dialog NAME", 1, 1,
         [=, this](const Words& w) {
             const ADMDialogRef dialog = mHost.dialogs().findDialog(w[1]);
             if (dialog == nullptr) {
                 throw std::runtime_error("no open dialog \"" + w[1] + "\"");
             }
             mOut << mHost.dialogs().describe(dialog);
         }},
        {"show-panel", "", "shows the panel", 0, 0,
         [=, this](const Words&) {
             mHost.dialogUser().show(panel(), true);
             mOut << "Panel shown.\n";
         }},
        {"hide-panel", "", "hides the panel", 0, 0,
         [=, this](const Words&) {
             mHost.dialogUser().show(panel(), false);
             mOut << "Panel hidden.\n";
         }},
        {"click", "ITEM [shift|command|option|space|double]...",
         "clicks the panel item with that ID, with modifier keys held", 1, 6,
         [=, this](const Words& w) {
             const int32_t item = number(w[1], "the item");
             const int32_t modifiers = modifierBits(w, 2);
             const auto info = mHost.dialogs().itemInfo(mHost.dialogs().findItem(panel(), item));
             if (info && info->visible && !info->enabled) {
                 throw std::runtime_error("the panel's item " + w[1] +
                                          " is disabled; a click does nothing");
             }
             if (!mHost.dialogUser().clickItem(panel(), item, 0, modifiers)) {
                 throw std::runtime_error("the panel has no visible item " + w[1] + " to click");
             }
             mOut << "Clicked item " << item << ".\n";
         }},
        {"click-entry", "LIST-ITEM POSITION[/CHILD] [shift|command]...",
         "clicks an entry of a panel list, e.g. 11 2 or 11 2/0", 2, 6,
         [=, this](const Words& w) {
             std::vector<int32_t> path;
             for (const auto& part : splitPath(w[2])) {
                 path.push_back(number(part, "a position"));
             }
             if (!mHost.dialogUser().clickEntry(panel(), number(w[1], "the list item"), path,
                                                modifierBits(w, 3))) {
                 throw std::runtime_error("the list has no entry " + w[2]);
             }
             mOut << "Clicked entry " << w[2] << ".\n";
         }},
        {"click-beside", "LIST-ITEM POSITION[/CHILD] [shift|command]...",
         "clicks left of a panel list's entry, level with its row, where a plug-in keeps a "
         "picture for it (Marigold's eye of a set, or the icon of a set's layer)",
         2, 6,
         [=, this](const Words& w) {
             const ADMItemRef list =
                 mHost.dialogs().findItem(panel(), number(w[1], "the list item"));
             std::vector<int32_t> path;
             for (const auto& part : splitPath(w[2])) {
                 path.push_back(number(part, "a position"));
             }
             const ADMListEntryRef entry = list ? mHost.dialogs().entryAt(list, path) : nullptr;
             ADMRect row{};
             ADMRect area{};
             bool shown = false;
             if (entry != nullptr) {
                 if (const auto rect = mHost.dialogs().entryRectInDialog(entry)) {
                     row = *rect;
                     area = mHost.dialogs().itemInfo(list)->bounds;
                     shown = row.top >= area.top && row.bottom <= area.bottom;
                 }
             }
             if (!shown) {
                 throw std::runtime_error("the list shows no entry " + w[2] +
                                          "; scroll it into view first");
             }
             const ADMPoint point{static_cast<int16_t>((row.top + row.bottom) / 2),
                                  static_cast<int16_t>(area.left / 2)};
             mHost.dialogUser().press(panel(), point, modifierBits(w, 3));
             mHost.dialogUser().release(panel(), point, modifierBits(w, 3));
             mOut << "Clicked beside entry " << w[2] << ".\n";
         }},
        {"expand", "LIST-ITEM POSITION[/CHILD]",
         "opens or closes an entry of a panel list by its triangle", 2, 2,
         [=, this](const Words& w) {
             std::vector<int32_t> path;
             for (const auto& part : splitPath(w[2])) {
                 path.push_back(number(part, "a position"));
             }
             if (!mHost.dialogUser().toggleExpansion(panel(), number(w[1], "the list item"),
                                                     path)) {
                 throw std::runtime_error("the list shows no entry " + w[2] + " to open or close");
             }
             mOut << "Opened or closed entry " << w[2] << ".\n";
         }},
        {"scroll", "LIST-ITEM ROWS", "scrolls a panel list by whole rows (negative: up)", 2, 2,
         [=, this](const Words& w) {
             const int32_t item = number(w[1], "the list item");
             if (!mHost.dialogUser().scrollList(panel(), item, number(w[2], "the rows"))) {
                 throw std::runtime_error("the panel has no list " + w[1]);
             }
             mOut << "List " << item << " shows its rows from "
                  << mHost.dialogs().scrollOffset(mHost.dialogs().findItem(panel(), item))
                  << " points below its top.\n";
         }},
        {"panel-menu", "ENTRY", "picks the panel-menu entry with that ID", 1, 1,
         [=, this](const Words& w) {
             if (!mHost.dialogUser().choosePanelMenuEntry(panel(), number(w[1], "the entry"))) {
                 throw std::runtime_error("the panel menu has no enabled entry " + w[1]);
             }
             mOut << "Picked panel-menu entry " << w[1] << ".\n";
         }},
        {"resize", "WIDTH HEIGHT", "resizes the panel", 2, 2,
         [=, this](const Words& w) {
             if (!mHost.dialogUser().resize(panel(), number(w[1], "the width"),
                                            number(w[2], "the height"))) {
                 throw std::runtime_error("the panel cannot be resized");
             }
             const auto info = mHost.dialogs().dialogInfo(panel());
             mOut << "Panel resized to " << info->width << " x " << info->height << ".\n";
         }},
        {"answer-modal", "STEP... (click N | type N TEXT | select N POS[,POS])",
         "queues the steps that answer the next modal dialog", 2, 1000,
         [=, this](const Words& w) {
             mHost.dialogUser().queueModalAnswer(modalSteps(w, 1));
             mOut << "Queued an answer for the next modal dialog.\n";
         }},
        {"answer-folder", "PATH | cancel", "queues the answer for the next folder chooser", 1, 1,
         [=, this](const Words& w) {
             if (w[1] == "cancel") {
                 mHost.user().queueFolderAnswer(host::PromptAnswer{kCanceledErr, {}});
             } else {
                 mHost.user().queueFolderChoice(w[1]);
             }
             mOut << "Queued an answer for the next folder chooser.\n";
         }},
        {"answer-save", "FILE | cancel", "queues the answer for the next save prompt", 1, 1,
         [=, this](const Words& w) {
             if (w[1] == "cancel") {
                 mHost.user().queueSaveAnswer(host::PromptAnswer{kCanceledErr, {}});
             } else {
                 mHost.user().queueSavePath(w[1]);
             }
             mOut << "Queued an answer for the next save prompt.\n";
         }},
        {"answer-action", "ACTION STOP|PARM|NUMBER",
         "makes the next play of a host action answer that code instead of doing its work", 2, 2,
         [=, this](const Words& w) {
             ASErr code = 0;
             if (w[2] == "STOP") {
                 code = kCanceledErr;
             } else if (w[2] == "PARM") {
                 code = kBadParameterErr;
             } else {
                 code = number(w[2], "the code");
             }
             mHost.user().queueActionAnswer(w[1], code);
             mOut << "Queued an answer for the next " << w[1] << ".\n";
         }},
        {"print-jobs", "", "prints the print jobs the host carried out", 0, 0,
         [=, this](const Words&) {
             const auto& jobs = mHost.documents().printJobs();
             if (jobs.empty()) {
                 mOut << "No print jobs.\n";
             }
             for (const auto& job : jobs) {
                 mOut << job.document << " with preset \"" << job.preset << "\":";
                 for (const auto& layer : job.visibleLayers) {
                     mOut << " " << layer;
                 }
                 mOut << "\n";
             }
         }},
        {"alerts", "", "prints every alert the plug-in showed", 0, 0,
         [=, this](const Words&) {
             if (mHost.alerts().all().empty()) {
                 mOut << "No alerts.\n";
             }
             for (const auto& alert : mHost.alerts().all()) {
                 mOut << (alert.kind == host::Alert::Kind::Error ? "error: " : "message: ")
                      << alert.text << "\n";
             }
         }},
        {"quit", "", "shuts the application down and ends hostsim", 0, 0,
         [this](const Words&) { mQuit = true; }},
    };
}

bool Console::run(const std::vector<std::string>& words) {
    if (words.empty()) {
        return true;
    }
    for (const Command& command : mCommands) {
        if (words[0] != command.name) {
            continue;
        }
        const std::size_t given = words.size() - 1;
        try {
            if (given < command.minWords || given > command.maxWords) {
                throw UsageError(std::string("usage: ") + command.name + " " + command.arguments);
            }
            command.run(words);
        } catch (const std::exception& error) {
            reportNews();
            mErr << "hostsim: " << words[0] << ": " << error.what() << "\n";
            return false;
        }
        // A run the host could not play, a misuse it logged or a resource it could not use
        // fails the command, whatever the command itself saw.
        if (reportNews()) {
            mErr << "hostsim: " << words[0] << ": the host met the errors above\n";
            return false;
        }
        return true;
    }
    mErr << "hostsim: unknown command \"" << words[0] << "\"; \"help\" lists the commands\n";
    return false;
}

std::string Console::help() const {
    std::string text = "Commands:\n";
    for (const Command& command : mCommands) {
        std::string line = std::string("  ") + command.name + " " + command.arguments;
        if (line.size() < 40) {
            line.resize(40, ' ');
        } else {
            line += "\n" + std::string(40, ' ');
        }
        text += line + command.summary + "\n";
    }
    return text;
}

} // namespace hostsim
