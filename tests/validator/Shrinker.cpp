#include "Shrinker.h"

#include <algorithm>

namespace validator {

namespace {

// The first line of what a failed command said, without the paths of the play's scratch
// folder, which differ from play to play.
std::string commandFault(const std::string& detail) {
    std::string line = detail.substr(0, detail.find('\n'));
    const auto colon = line.find(": ");
    std::string command = line.substr(0, line.find(' '));
    std::string said = colon == std::string::npos ? line : line.substr(colon + 2);
    const auto scratch = said.find("/play-");
    if (scratch != std::string::npos) {
        said.resize(scratch);
    }
    return command + " " + said;
}

// A candidate shows the same fault when it breaks the same rule; a failed command must be the
// same command failing for the same reason.
bool sameFault(const Failure& candidate, const Failure& original) {
    if (candidate.rule != original.rule) {
        return false;
    }
    return original.rule != "command" ||
           commandFault(candidate.detail) == commandFault(original.detail);
}

} // namespace

ShrinkResult shrink(Player& player, const Script& failing, const Failure& failure,
                    std::chrono::seconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    ShrinkResult best{failing, failure, {}, 0};
    // A candidate counts when it breaks the same rule; where it breaks it may move.
    // Gestures left out take away what later ones act on; those are left out too, and what
    // remains must then fail as a plain replay, as hostsim plays it.
    auto stillFails = [&](const std::vector<Gesture>& gestures) {
        Script candidate = failing;
        candidate.gestures = gestures;
        ++best.replays;
        PlayResult result = player.replay(candidate, true);
        if (!result.failure || !sameFault(*result.failure, failure)) {
            return false;
        }
        if (result.script.gestures.size() != gestures.size()) {
            candidate.gestures = result.script.gestures;
            ++best.replays;
            result = player.replay(candidate);
            if (!result.failure || !sameFault(*result.failure, failure)) {
                return false;
            }
        }
        candidate.gestures.resize(static_cast<std::size_t>(result.gestures));
        best.script = candidate;
        best.failure = *result.failure;
        best.output = result.output;
        return true;
    };
    std::vector<Gesture> gestures = failing.gestures;
    // The replay of the whole script gives the output of the failing gesture, and tells whether
    // the failure replays at all.
    if (!stillFails(gestures)) {
        return best;
    }
    gestures = best.script.gestures;
    std::size_t groups = 2;
    while (gestures.size() > 1 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t size = (gestures.size() + groups - 1) / groups;
        bool cut = false;
        // Leave out one group at a time, from the end, where the later gestures depend on the
        // earlier ones least.
        for (std::size_t start = (gestures.size() - 1) / size * size;;) {
            std::vector<Gesture> candidate(gestures.begin(),
                                           gestures.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(),
                             gestures.begin() +
                                 static_cast<long>(std::min(start + size, gestures.size())),
                             gestures.end());
            if (!candidate.empty() && stillFails(candidate)) {
                gestures = best.script.gestures;
                cut = true;
                break;
            }
            if (start == 0 || std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            start -= size;
        }
        if (cut) {
            groups = std::max<std::size_t>(groups - 1, 2);
        } else if (size == 1) {
            break;
        } else {
            groups = std::min(groups * 2, gestures.size());
        }
    }
    return best;
}

} // namespace validator
