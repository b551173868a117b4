/*
 * Plays gestures one at a time in a new Session for each play. They come from a GestureMaker for
 * generate and from a Script for replay. After each gesture it observes the host into a World,
 * follows the document's undo history with a HistoryShadow, and hands a Played record to
 * checkGesture and checkAtRest. The first failure stops the play. After a clean play the session
 * is shut down, and anything it left behind becomes a failure numbered one past the last gesture.
 * A lenient replay drops gestures whose command failed without a host error.
 */
#include "Player.h"

#include "Checks.h"
#include "GestureMaker.h"
#include "HistoryShadow.h"
#include "Session.h"
#include "World.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/Documents.h"
#include "host/User.h"

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace validator {

namespace {

// Messages with which the plug-in refuses a change of the sets: the change then ends without a
// step in the history.
bool refuses(const std::vector<host::Alert>& alerts) {
    // Each alert's text is matched whole against these. A match means the change added no step to
    // the history.
    static const std::vector<std::string> kRefusals = {
        "Cannot create any more sets", "Canot create any more layers",
        "Cannot create a dupulicate because set name is too long",
        "Failed to allocate a unique set name",
        "Cannot save anymore actions to this files history"};
    for (const host::Alert& alert : alerts) {
        if (std::find(kRefusals.begin(), kRefusals.end(), alert.text) != kRefusals.end()) {
            return true;
        }
    }
    return false;
}

// The sets' item references in panel order, so a drag that reorders sets gives a different vector.
std::vector<ADMItemRef> setOrder(const World& world) {
    std::vector<ADMItemRef> order;
    for (const SetState& set : world.panel.sets) {
        order.push_back(set.item);
    }
    return order;
}

// Each set counts once, plus once for each of its layer rows. For example, sets holding 3 and 0
// layers give 5.
std::size_t entryCount(const World& world) {
    std::size_t count = 0;
    for (const SetState& set : world.panel.sets) {
        count += 1 + set.layers.size();
    }
    return count;
}

// Whether the gesture changed the sets in a way that adds a step to the document's history.
bool addsStep(const Gesture& gesture, const World& before, const World& after,
              const std::vector<host::Alert>& alerts) {
    const DocumentState* was = before.currentDocument();
    const DocumentState* is = after.currentDocument();
    // A step is counted only within one document, so a gesture that switches or closes the current
    // document adds none.
    if (was == nullptr || is == nullptr || was->handle != is->handle) {
        return false;
    }
    const std::string& kind = gesture.kind;
    if (kind == "new-set" || kind == "duplicate") {
        // Sets made before a limit stops the command stay, and make a step.
        return after.panel.sets.size() > before.panel.sets.size();
    }
    if (kind == "edit-set") {
        // The set loses its layers before the chosen ones go in: the layer limit stops it part
        // way, and what it holds then makes a step.
        const bool stoppedPartWay =
            std::any_of(alerts.begin(), alerts.end(), [](const host::Alert& alert) {
                return alert.text == "Canot create any more layers";
            });
        // A gesture whose first argument is not "ok" never adds a step. The layer-limit text is
        // also one of the refusals, so it is checked on its own first.
        return gesture.args.at(0) == "ok" && (stoppedPartWay || !refuses(alerts));
    }
    if (kind == "rename-set") {
        return gesture.args.at(0) == "ok" && !refuses(alerts);
    }
    if (kind == "delete-sets" || kind == "delete") {
        return !refuses(alerts);
    }
    if (kind == "eye") {
        // std::stoul throws when the argument is not a number. A position past the last set, or a
        // set whose eye is disabled, adds no step.
        const std::size_t position = std::stoul(gesture.args.at(0));
        return position < before.panel.sets.size() && before.panel.sets[position].eyeEnabled();
    }
    if (kind == "drag" || kind == "held-drag") {
        // Entries of layers the host deleted meanwhile went without a step of the sets.
        std::size_t vanished = 0;
        for (const SetState& set : before.panel.sets) {
            for (const RowState& layer : set.layers) {
                vanished += is->indexOf(layer.layer) < 0 ? 1 : 0;
            }
        }
        // Example: 6 entries before, 1 of them with a vanished layer, and 4 after give 4 + 1 < 6,
        // so the drag made a step.
        return setOrder(before) != setOrder(after) ||
               entryCount(after) + vanished < entryCount(before);
    }
    return false;
}

} // namespace

struct Player::Source {
    virtual ~Source() = default;
    virtual Gesture setup() = 0;
    // False when there is no further gesture.
    virtual bool next(const World& world, Gesture* gesture) = 0;
};

namespace {

struct MadeUp : Player::Source {
    MadeUp(uint64_t seed, int count) : maker(seed), left(count) {}
    Gesture setup() override { return maker.setup(); }
    bool next(const World& world, Gesture* gesture) override {
        // left goes down even on the call that answers false, so once it reaches zero every later
        // call answers false.
        if (left-- <= 0) {
            return false;
        }
        *gesture = maker.next(world);
        return true;
    }
    GestureMaker maker;
    int left;
};

struct Written : Player::Source {
    explicit Written(const Script& script) : script(script) {}
    Gesture setup() override { return script.setup; }
    bool next(const World&, Gesture* gesture) override {
        // The World is not looked at, because the script fixes the order of the gestures.
        if (at >= script.gestures.size()) {
            return false;
        }
        *gesture = script.gestures[at++];
        return true;
    }
    // Only a reference, so the script must outlive the source; replay keeps both on its stack.
    const Script& script;
    std::size_t at = 0;
};

} // namespace

Player::Player(fs::path bundle, fs::path work, bool keepScratch, host::ChildListProcs procs)
    : mBundle(std::move(bundle)), mWork(std::move(work)), mKeep(keepScratch), mProcs(procs) {}

PlayResult Player::generate(uint64_t seed, int count) {
    MadeUp source(seed, count);
    return play(source, false);
}

PlayResult Player::replay(const Script& script, bool lenient) {
    Written source(script);
    PlayResult result = play(source, lenient);
    result.script.header = script.header;
    return result;
}

PlayResult Player::play(Source& source, bool lenient) {
    // Each play gets a new numbered folder under the work folder. A leftover folder of that name
    // is removed first, and errors are ignored.
    const fs::path scratch = mWork / ("play-" + std::to_string(++mPlays));
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    PlayResult result;
    {
        Session session(scratch, mBundle, mProcs);
        host::Host& host = session.host();
        HistoryShadow shadow;
        World world = observe(host);

        // Set when a lenient replay leaves the gesture out.
        bool leftOut = false;
        // Runs one gesture's lines and checks the outcome, giving back the failure or nullopt. It
        // replaces the captured world with a new observation, and it sets leftOut when a lenient
        // play drops the gesture.
        auto playGesture = [&](const Gesture& gesture) -> std::optional<Failure> {
            leftOut = false;
            // A copy, because world is reassigned once the commands have run.
            const World before = world;
            // Alerts from this count onward are the ones raised by this gesture.
            const std::size_t alertsBefore = host.alerts().all().size();
            std::optional<FileTree> filesBefore;
            // Only export gestures get a file scan before and after.
            if (gesture.kind == "export") {
                filesBefore = scanFiles(scratch);
            }
            // Drops earlier output, so result.output holds only what this gesture printed.
            session.takeOutput();
            for (const std::string& line : gesture.lines) {
                std::string error;
                if (!session.run(line, &error)) {
                    result.output = session.takeOutput();
                    // A command that found nothing to act on did nothing; one after which the
                    // host met an error did something wrong.
                    if (lenient &&
                        error.find("the host met the errors above") == std::string::npos) {
                        // The queued answers are cleared so that they cannot be used by a later
                        // gesture. The world is observed again, because lines before the failing
                        // one may have changed it.
                        host.dialogs().clearAnswers();
                        host.user().clearAnswers();
                        leftOut = true;
                        world = observe(host);
                        return std::nullopt;
                    }
                    return Failure{0, "command", line + ": " + error};
                }
            }
            result.output = session.takeOutput();
            world = observe(host);
            const auto& all = host.alerts().all();
            std::vector<host::Alert> alerts(all.begin() + static_cast<long>(alertsBefore),
                                            all.end());
            // Every answer the gesture queued must have been used by its commands; one left over
            // fails the gesture.
            if (host.dialogs().pendingModalAnswers() != 0 ||
                host.dialogs().pendingPopupAnswers() != 0) {
                return Failure{0, "answers used", "a queued dialog answer was never used"};
            }
            if (host.user().pendingAnswers() != 0) {
                return Failure{0, "answers used",
                               "a queued answer of a prompt or an action was never used"};
            }
            const auto& jobs = host.documents().printJobs();
            // before.printJobs is used as the count of jobs before the gesture, so only the jobs
            // this gesture added are passed on.
            const std::vector<host::PrintJob> newJobs(
                jobs.begin() + static_cast<long>(before.printJobs), jobs.end());
            // follow runs before record, undo and redo, so a newly current document already has
            // its first state.
            shadow.follow(world);
            const DocumentState* current = world.currentDocument();
            const ListSnapshot* stepTarget = nullptr;
            // The history is touched only when the same document is current before and after the
            // gesture.
            if (current != nullptr && before.currentDocument() != nullptr &&
                before.currentDocument()->handle == current->handle) {
                if (addsStep(gesture, before, world, alerts)) {
                    shadow.record(current->handle, snapshotOf(world));
                } else if (gesture.kind == "undo") {
                    stepTarget = shadow.undo(current->handle);
                } else if (gesture.kind == "redo") {
                    stepTarget = shadow.redo(current->handle);
                }
            }
            std::optional<FileTree> filesAfter;
            if (filesBefore) {
                filesAfter = scanFiles(scratch);
            }
            if (mTally != nullptr) {
                KindTally& counts = (*mTally)[gesture.kind];
                ++counts.played;
                const bool wrote = filesAfter && !changedFiles(*filesBefore, *filesAfter).empty();
                // A gesture counts as changing something when an export wrote files or the world's
                // fingerprint differs.
                counts.changed += wrote || fingerprint(before) != fingerprint(world) ? 1 : 0;
            }
            // Points at the file trees local to this call, which live until the checks below
            // return.
            Played played{gesture,
                          before,
                          world,
                          alerts,
                          current ? shadow.undoSteps(current->handle) : 0,
                          current ? shadow.redoSteps(current->handle) : 0,
                          stepTarget,
                          filesBefore ? &*filesBefore : nullptr,
                          filesAfter ? &*filesAfter : nullptr,
                          newJobs};
            if (auto failure = checkGesture(played)) {
                return failure;
            }
            return checkAtRest(played);
        };

        // The setup plays as gesture 0: its failures keep the number 0, and it is never among the
        // script's gestures.
        result.script.setup = source.setup();
        result.failure = playGesture(result.script.setup);
        Gesture gesture;
        // next is given the World observed after the previous gesture, so made-up gestures fit the
        // current state.
        while (!result.failure && source.next(world, &gesture)) {
            result.script.gestures.push_back(gesture);
            ++result.gestures;
            auto failure = playGesture(gesture);
            // A dropped gesture leaves the script and the count, so the result holds only the
            // gestures played.
            if (leftOut) {
                result.script.gestures.pop_back();
                --result.gestures;
            }
            if (failure) {
                // Numbered from 1 in the order played, as writeScript numbers the markers.
                failure->gesture = result.gestures;
                result.failure = failure;
            }
        }
        if (!result.failure) {
            // Shut-down is checked only after a clean play; otherwise the Session's destructor
            // shuts down without a report.
            const std::vector<std::string> left = session.shutDown();
            if (!left.empty()) {
                std::string detail;
                for (const auto& line : left) {
                    detail += (detail.empty() ? "" : "; ") + line;
                }
                result.failure = Failure{result.gestures + 1, "shut-down", detail};
            }
        }
    }
    // The folder is removed only here, after the session has ended, unless scratch folders are
    // kept.
    if (!mKeep) {
        fs::remove_all(scratch, ignored);
    }
    return result;
}

} // namespace validator
