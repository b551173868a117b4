// marigold_validator: plays seeded random sessions of a person using Marigold in the stand-in
// host and checks after every gesture what must always hold. A failure is told with its seed
// and gesture number, written as a script that hostsim replays, and cut down to the few
// gestures that still fail.
#include "Options.h"
#include "Player.h"
#include "Script.h"
#include "Session.h"
#include "Shrinker.h"

#include "fixtures/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace validator;

namespace {

// Command-line settings. The defaults play seed 1 for 1000 gestures in one process and allow up to
// 300 seconds of shrinking.
struct Options {
    uint64_t firstSeed = 1;
    uint64_t lastSeed = 1;
    int gestures = 1000;
    int jobs = 1;
    int shrinkSeconds = 300;
    fs::path out = "validator-out";
    fs::path bundle = MGD_BUNDLE_DIR;
    // Passed to every Player and written into each failure script's replay command, so a replay
    // uses the same child-list behaviour.
    host::ChildListProcs procs = host::ChildListProcs::Own;
    // When set, one script is replayed and the seed, job and shrink options are not used.
    std::optional<fs::path> replay;
    bool keep = false;
    bool save = false;  // the script of a seed whose checks all held is written too
    bool stats = false; // how often each kind of gesture was played and changed something
};

std::string usage() {
    return "usage: marigold_validator [--seeds FIRST[-LAST]] [--gestures N] [--jobs N]\n"
           "                          [--out DIR] [--bundle DIR] [--shrink-seconds N] [--keep] "
           "[--save]\n"
           "                          [--stats] [--child-list-procs own|parents]\n"
           "       marigold_validator --replay SCRIPT [--out DIR] [--bundle DIR]\n"
           "                          [--child-list-procs own|parents]\n"
           "Plays a session of N gestures (1000 by default) for every seed (1 by default), "
           "JOBS seeds at\nonce, and checks after every gesture what must hold. A failure is "
           "written to DIR\n(validator-out by default) as a hostsim script, then cut down to "
           "the gestures that still\nfail. --replay plays a script with the same checks. "
           "--child-list-procs is hostsim's:\nwhether a child list takes its parent list's "
           "entry procedures (own: it does not). --keep "
           "leaves the scratch folders;\n--save writes the script of every seed; --stats "
           "counts\nper kind of gesture how often it "
           "was played and how often it changed something.\n";
}

// stoull reads leading digits only, so comparing the used length with the text's size rejects text
// such as "12x". stoull itself throws when there is no number at all or the value is too large.
uint64_t seedOf(const std::string& text) {
    std::size_t used = 0;
    const unsigned long long value = std::stoull(text, &used);
    if (used != text.size()) {
        throw std::invalid_argument("a seed is a whole number, not \"" + text + "\"");
    }
    return value;
}

// Arguments are read left to right, so a repeated option keeps its last value. An unknown argument
// throws, and main then prints the error followed by the usage text.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read a value as an
        // option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::invalid_argument(argument + " needs a value");
            }
            return argv[++i];
        };
        if (argument == "--seeds" || argument == "--seed") {
            const std::string seeds = value();
            // The text is split at its first dash: "5-9" gives seeds 5 to 9, "7" gives 7 to 7, and
            // "5-" fails because an empty seed has no digits.
            const auto dash = seeds.find('-');
            options.firstSeed = seedOf(seeds.substr(0, dash));
            options.lastSeed =
                dash == std::string::npos ? options.firstSeed : seedOf(seeds.substr(dash + 1));
            if (options.lastSeed < options.firstSeed) {
                throw std::invalid_argument("the last seed comes before the first");
            }
        } else if (argument == "--gestures") {
            options.gestures = std::stoi(value());
        } else if (argument == "--jobs") {
            // A job count below one is taken as one.
            options.jobs = std::max(1, std::stoi(value()));
        } else if (argument == "--shrink-seconds") {
            options.shrinkSeconds = std::stoi(value());
        } else if (argument == "--out") {
            options.out = value();
        } else if (argument == "--bundle") {
            // Made absolute because this path is written into the replay command of each failure
            // script.
            options.bundle = fs::absolute(value());
        } else if (argument == "--replay") {
            options.replay = fs::absolute(value());
        } else if (argument == "--child-list-procs") {
            options.procs = hostsim::parseChildListProcs(value());
        } else if (argument == "--keep") {
            options.keep = true;
        } else if (argument == "--save") {
            options.save = true;
        } else if (argument == "--stats") {
            options.stats = true;
        } else {
            throw std::invalid_argument("unknown argument " + argument);
        }
    }
    return options;
}

// Turns line breaks into spaces, so the text stays on one "#" line of a script header or on one
// printed report line.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// failure.gesture counts from 1 into script.gestures. 0 means the set-up failed, and any other
// number outside the script, e.g. 5 with 4 gestures, is read as the shut-down.
std::string describe(const Failure& failure, const Script& script) {
    std::ostringstream out;
    out << "gesture " << failure.gesture;
    if (failure.gesture >= 1 && failure.gesture <= static_cast<int>(script.gestures.size())) {
        out << " (" << script.gestures[static_cast<std::size_t>(failure.gesture - 1)].describe()
            << ")";
    } else if (failure.gesture == 0) {
        out << " (the set-up)";
    } else {
        out << " (the shut-down)";
    }
    out << " broke \"" << failure.rule << "\": " << failure.detail;
    return out.str();
}

// The script written for a person: how to replay it, the gestures, and commands that print
// what the failure left.
void writeFailure(const fs::path& file, Script script, const std::string& title,
                  const Failure& failure, const Options& options) {
    // The header gives two ways to replay the failure: hostsim alone, with the same applications,
    // settings, child-list mode and plug-in, or the validator with its checks.
    script.header = {
        "# " + oneLine(title),
        "# " + oneLine(describe(failure, script)),
        "# Replay it in an empty folder:",
        "#   hostsim --applications " + std::string(Session::kApplications) + " --settings " +
            Session::kSettings + " --child-list-procs " +
            hostsim::childListProcsText(options.procs) + " --plugin " + options.bundle.string() +
            " " + fs::absolute(file).string(),
        "# or with the validator's checks: marigold_validator --child-list-procs " +
            hostsim::childListProcsText(options.procs) + " --replay " + fs::absolute(file).string(),
    };
    // These trailer commands come after the gestures, so a replay prints the panel, the documents
    // and the alerts that the failure left.
    script.trailer = {"# What the failure left:", "panel", "documents", "alerts"};
    writeScript(file, script);
}

// Plays one seed; prints one line, and the files of a failure. True when every check held.
bool runSeed(uint64_t seed, const Options& options, Tally* tally) {
    // The time covers the set-up and the session only; shrinking comes later and is not included.
    const auto start = std::chrono::steady_clock::now();
    fixtures::TempFolder work("mgd-validator");
    Player player(options.bundle, work.path(), options.keep, options.procs);
    // Counting is on only for generate. It is turned off again before the shrinker reuses this
    // player, so the shrinker's replays add nothing to the tally.
    player.countInto(tally);
    PlayResult result = player.generate(seed, options.gestures);
    player.countInto(nullptr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Each report is built as one string and then written and flushed, so its lines go out
    // together even when several seed processes print to the same output.
    std::ostringstream line;
    if (!result.failure) {
        if (options.save) {
            fs::create_directories(options.out);
            const fs::path file = options.out / ("seed-" + std::to_string(seed) + "-held.txt");
            Script script = result.script;
            script.header = {"# Marigold validator, seed " + std::to_string(seed) +
                             ": every check held"};
            writeScript(file, script);
        }
        // Seconds are cut, not rounded, to one decimal place: 3.47 s prints as 3.4.
        line << "seed " << seed << ": " << result.gestures << " gestures, every check held ("
             << static_cast<int>(seconds * 10) / 10.0 << " s)\n";
        std::cout << line.str() << std::flush;
        return true;
    }
    fs::create_directories(options.out);
    const fs::path full = fs::absolute(options.out / ("seed-" + std::to_string(seed) + ".txt"));
    const std::string title = "Marigold validator, seed " + std::to_string(seed);
    // The full script is written before shrinking starts, so it remains on disk even if shrinking
    // throws or spends its whole budget.
    writeFailure(full, result.script, title, *result.failure, options);
    line << "seed " << seed << ": " << describe(*result.failure, result.script) << "\n"
         << "  hostsim printed: " << oneLine(result.output) << "\n"
         << "  script: " << full.string() << " (" << result.script.gestures.size()
         << " gestures)\n";
    std::cout << line.str() << std::flush;
    // The shrunk script is described with shrunk.failure, because its gesture number and detail
    // can differ from the first failure's.
    const ShrinkResult shrunk =
        shrink(player, result.script, *result.failure, std::chrono::seconds(options.shrinkSeconds));
    const fs::path small =
        fs::absolute(options.out / ("seed-" + std::to_string(seed) + "-shrunk.txt"));
    writeFailure(small, shrunk.script, title + ", shrunk", shrunk.failure, options);
    std::ostringstream after;
    after << "  shrunk after " << shrunk.replays << " replays: " << small.string() << " ("
          << shrunk.script.gestures.size()
          << " gestures): " << describe(shrunk.failure, shrunk.script) << "\n";
    std::cout << after.str() << std::flush;
    return false;
}

// Replay mode exits with 0 when every check held and 1 on a failure; an exception passes up to
// main, which exits with 2.
int replayScript(const Options& options) {
    fixtures::TempFolder work("mgd-validator");
    Player player(options.bundle, work.path(), options.keep, options.procs);
    const Script script = readScript(*options.replay);
    const PlayResult result = player.replay(script);
    if (!result.failure) {
        std::cout << options.replay->string() << ": " << result.gestures
                  << " gestures, every check held\n";
        return 0;
    }
    std::cout << options.replay->string() << ": " << describe(*result.failure, result.script)
              << "\n  hostsim printed: " << oneLine(result.output) << "\n";
    return 1;
}

int runSeeds(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    int failed = 0;
    int passed = 0;
    Tally tally;
    // With one job, every seed runs in this process in ascending order, and all of them share one
    // tally.
    if (options.jobs == 1) {
        for (uint64_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
            (runSeed(seed, options, options.stats ? &tally : nullptr) ? passed : failed) += 1;
        }
    } else {
        // One process per seed: one host lives at a time in a process.
        std::map<pid_t, uint64_t> running;
        uint64_t seed = options.firstSeed;
        while (seed <= options.lastSeed || !running.empty()) {
            while (seed <= options.lastSeed && static_cast<int>(running.size()) < options.jobs) {
                // The child plays its seed and ends with _exit, which skips the exit handlers and
                // destructors it inherited from the parent. Its status is 0 when every check held,
                // 1 on a failure, and 2 when an exception was thrown.
                const pid_t child = fork();
                if (child == 0) {
                    int status = 2;
                    try {
                        Tally own;
                        // Each child keeps and prints its own tally, because a child's counts
                        // never reach the parent's tally.
                        status = runSeed(seed, options, options.stats ? &own : nullptr) ? 0 : 1;
                        if (options.stats) {
                            std::ostringstream table;
                            table << "seed " << seed << ", gestures by kind:\n";
                            printTally(table, own);
                            std::cout << table.str();
                        }
                    } catch (const std::exception& error) {
                        std::cout << "seed " << seed << ": " << error.what() << "\n";
                    }
                    std::cout.flush();
                    _exit(status);
                }
                if (child < 0) {
                    throw std::runtime_error("cannot start a process for a seed");
                }
                // Each child's pid maps to the seed it plays, and the loop above starts no more
                // than `jobs` children at once.
                running[child] = seed++;
            }
            int status = 0;
            // Waits for any one child. A child killed by a signal, or one that exits with a status
            // other than 0, counts as failed.
            const pid_t done = wait(&status);
            // A negative result means wait failed, e.g. because no child is left, and the loop
            // stops.
            if (done < 0) {
                break;
            }
            running.erase(done);
            (WIFEXITED(status) && WEXITSTATUS(status) == 0 ? passed : failed) += 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "validator: " << (passed + failed) << " seeds of " << options.gestures
              << " gestures in " << static_cast<int>(seconds) << " s\n"
              << passed << " passed, " << failed << " failed\n";
    // The summed table is printed only with one job; with more jobs, each child has already
    // printed its own.
    if (options.stats && options.jobs == 1) {
        std::cout << "gestures by kind:\n";
        printTally(std::cout, tally);
    }
    // The exit status is 1 when any seed failed, and 0 otherwise.
    return failed == 0 ? 0 : 1;
}

} // namespace

// --help or -h alone prints the usage text and exits with 0. A bad argument prints the error and
// the usage text and exits with 2, and so does any error thrown while running.
int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage();
        return 0;
    }
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "marigold_validator: " << error.what() << "\n" << usage();
        return 2;
    }
    try {
        return options.replay ? replayScript(options) : runSeeds(options);
    } catch (const std::exception& error) {
        std::cerr << "marigold_validator: " << error.what() << "\n";
        return 2;
    }
}
