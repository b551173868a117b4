// Answers queued for what the plug-in will ask the person next: a modal dialog, a popup, the
// folder chooser, the save prompt, a host action.
#include "commands/Command.h"

#include "host/DialogUser.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <ostream>

namespace hostsim {

// Each entry gives the name, the arguments, the summary and the least and most words allowed after
// the name; each handler adds to one of the host's queues and prints a confirmation.
Commands answerCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        {"answer-modal", "STEP... (click N | type N TEXT | select N POS[,POS] | select N none)",
         "queues the steps that answer the next modal dialog", 2, 1000,
         [&host, &out](const Words& w) {
             // The steps start at word 1, after the command's name.
             host.dialogUser().queueModalAnswer(modalSteps(w, 1));
             out << "Queued an answer for the next modal dialog.\n";
         }},
        {"answer-popup", "STEP... (move V H | release V H)",
         "queues the pointer's moves and release for the next popup, which opens while a button "
         "is pressed; points lie in the popup's picture (item 1)",
         3, 1000,
         [&host, &out](const Words& w) {
             // The least of three words after the name is one step, such as move V H.
             host.dialogUser().queuePopupAnswer(popupSteps(w, 1));
             out << "Queued an answer for the next popup.\n";
         }},
        {"answer-folder", "PATH | cancel", "queues the answer for the next folder chooser", 1, 1,
         [&host, &out](const Words& w) {
             // The word cancel answers with kCanceledErr and no path; any other word is taken as
             // the folder.
             if (w[1] == "cancel") {
                 host.user().queueFolderAnswer(host::PromptAnswer{kCanceledErr, {}});
             } else {
                 host.user().queueFolderChoice(absolutePath(w[1]));
             }
             out << "Queued an answer for the next folder chooser.\n";
         }},
        {"answer-save", "FILE | cancel", "queues the answer for the next save prompt", 1, 1,
         [&host, &out](const Words& w) {
             if (w[1] == "cancel") {
                 host.user().queueSaveAnswer(host::PromptAnswer{kCanceledErr, {}});
             } else {
                 host.user().queueSavePath(absolutePath(w[1]));
             }
             out << "Queued an answer for the next save prompt.\n";
         }},
        {"answer-format", "FORMAT",
         "makes the next save of a copy write FORMAT whatever was asked, as when the person "
         "picks another format in the host's save dialog",
         1, 1,
         [&host, &out](const Words& w) {
             // The format is queued as given, without being checked here.
             host.user().queueCopyFormat(w[1]);
             out << "The next save of a copy writes " << w[1] << ".\n";
         }},
        {"answer-action", "ACTION STOP|PARM|NUMBER [after N]",
         "makes a play of a host action answer that code instead of doing its work: the next "
         "one, or the one after N plays that do their work",
         2, 4,
         [&host, &out](const Words& w) {
             // STOP and PARM stand for kCanceledErr and kBadParameterErr; any other word must
             // parse as a number.
             ASErr code = 0;
             if (w[2] == "STOP") {
                 code = kCanceledErr;
             } else if (w[2] == "PARM") {
                 code = kBadParameterErr;
             } else {
                 code = number(w[2], "the code");
             }
             int32_t after = 0;
             // Up to four words may follow the name, so w has three to five entries. With more
             // than three it must be exactly ACTION CODE after N, as in answer-action open STOP
             // after 2, and answer-action open STOP after on its own is refused.
             if (w.size() > 3) {
                 if (w.size() != 5 || w[3] != "after") {
                     throw UsageError("the answer's plays are given as \"after N\"");
                 }
                 after = number(w[4], "the plays");
                 if (after < 0) {
                     throw UsageError("the plays must not be negative");
                 }
             }
             host.user().queueActionAnswer(w[1], code, after);
             // after 0 means the very next play answers with the code; the message says plays for
             // counts above 1.
             if (after == 0) {
                 out << "Queued an answer for the next " << w[1] << ".\n";
             } else {
                 out << "Queued an answer for " << w[1] << " once " << after
                     << (after == 1 ? " play has" : " plays have") << " done its work.\n";
             }
         }},
    };
}

} // namespace hostsim
