/*
 * Runs hostsim's commands against one host and prints what the host logged along the way. The
 * constructor fills the command table from the group functions. run picks the first entry whose
 * name matches the first word, checks how many words follow, runs it and then calls reportNews.
 * reportNews keeps one counter per host log, so each call prints only entries added since the last
 * one. start and stop pass the host's start-up and shut-down results through the same report, and
 * answerModalsFrom ties the host's dialog and prompt questions to lines read from a stream.
 */
#include "Console.h"

#include "Tokenize.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace hostsim {

namespace {

// A popup shows pictures only: where it stood and what each of its pictures was, as it was
// shown and after each move and the release.
void printPopupSeen(std::ostream& out, const host::DialogManager& dialogs,
                    const host::RunRecord& run) {
    // Snapshot 0 is the popup as it was shown and snapshot n is its state after the nth move or
    // release, so three snapshots print as shown, after step 1 and after step 2.
    for (std::size_t n = 0; n < run.seen.size(); ++n) {
        const host::DialogSnapshot& seen = run.seen[n];
        out << "  " << (n == 0 ? "shown" : "after step " + std::to_string(n)) << " at h "
            << seen.dialog.position.h << " v " << seen.dialog.position.v << ":";
        for (const host::ItemProperties& item : seen.items) {
            if (item.picture == 0) {
                continue;
            }
            out << " item " << item.id << " picture " << item.picture;
            // A picture without a label prints as its number alone.
            const std::string label = dialogs.pictureLabel(seen.dialog.plugin, item.picture);
            if (!label.empty()) {
                out << " \"" << label << "\"";
            }
        }
        out << "\n";
    }
}

} // namespace

Console::Console(host::Host& host, std::ostream& out, std::ostream& err)
    : mHost(host), mOut(out), mErr(err) {
    buildCommands();
}

bool Console::start() {
    return reportPhase("start-up", mHost.startup());
}

bool Console::stop() {
    return reportPhase("shut-down", mHost.shutdown());
}

bool Console::reportPhase(const char* phase, int32_t result) {
    // The news is printed first, even when the result already fails the phase, so what the
    // plug-ins showed appears before the verdict and is not printed again later. A non-zero result
    // is reported in preference to the troubled message, and only one of the two lines is written.
    const bool troubled = reportNews();
    if (result != 0) {
        mErr << "hostsim: a plug-in's " << phase << " answered " << result << "\n";
        return false;
    }
    if (troubled) {
        mErr << "hostsim: the " << phase << " went wrong\n";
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
                // The whole line is steps, so modalSteps starts at word 0, while the answer-modal
                // command starts at word 1, after its own name.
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
            // End of input or an empty line gives no answer. "cancel" gives kCanceledErr with an
            // empty path, and any other line is taken as the path just as it was typed.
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
    // Each counter is the number of entries of its list already printed: with three alerts and
    // mAlertsSeen at 1, alerts 1 and 2 are printed and the counter becomes 3.
    for (; mAlertsSeen < alerts.size(); ++mAlertsSeen) {
        const auto& alert = alerts[mAlertsSeen];
        mOut << (alert.kind == host::Alert::Kind::Error ? "[error alert] " : "[alert] ")
             << alert.text << "\n";
    }
    const auto& runs = mHost.dialogs().runs();
    for (; mRunsSeen < runs.size(); ++mRunsSeen) {
        const auto& run = runs[mRunsSeen];
        mOut << "[" << host::dialogModeName(run.mode) << " dialog \"" << run.dialogName
             << "\" ran and answered " << run.result << "]\n";
        if (run.mode == host::DialogMode::Popup) {
            printPopupSeen(mOut, mHost.dialogs(), run);
        }
    }
    // Alerts and dialog runs go to the output stream and never mark trouble; run errors,
    // unanswered prompts and misuse go to the error stream and do.
    const auto& errors = mHost.dialogs().runErrors();
    for (; mRunErrorsSeen < errors.size(); ++mRunErrorsSeen) {
        mErr << "hostsim: " << errors[mRunErrorsSeen] << "\n";
        troubled = true;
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
    const Session session{mHost, mOut};
    mCommands = {
        {"help", "", "lists the commands", 0, 0, [this](const Words&) { mOut << help(); }}};
    for (Commands (*group)(Session) :
         {documentCommands, layerCommands, artCommands, fileCommands, menuCommands, panelCommands,
          answerCommands, reportCommands, settingsCommands}) {
        Commands commands = group(session);
        mCommands.insert(mCommands.end(), commands.begin(), commands.end());
    }
    mCommands.push_back({"quit", "", "shuts the application down and ends hostsim", 0, 0,
                         [this](const Words&) { mQuit = true; }});
}

bool Console::run(const std::vector<std::string>& words) {
    if (words.empty()) {
        return true;
    }
    for (const Command& command : mCommands) {
        if (words[0] != command.name) {
            continue;
        }
        // given counts the words after the name: "answer-folder /tmp" gives 1, inside that
        // command's range of 1 to 1.
        const std::size_t given = words.size() - 1;
        try {
            if (given < command.minWords || given > command.maxWords) {
                throw UsageError(std::string("usage: ") + command.name + " " + command.arguments);
            }
            command.run(words);
        } catch (const std::exception& error) {
            // News is printed before the error message so the plug-in's output comes first; its
            // result is ignored because the command fails anyway.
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
        // The name and arguments are padded to column 40 before the summary. A longer head keeps
        // its own line, and its summary goes on the next line, indented 40 spaces.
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
