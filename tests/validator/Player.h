// Plays gestures in a session of the stand-in host, made up as it goes from a seed or read from
// a script, and checks after every gesture what must hold. Play stops at the first rule broken.
#pragma once

#include "Gesture.h"
#include "Script.h"
#include "Tally.h"

#include "host/Host.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace validator {

struct PlayResult {
    Script script; // the set-up and the gestures played, the failing one last
    std::optional<Failure> failure;
    std::string output; // what hostsim printed during the failing gesture
    int gestures = 0;   // gestures played
};

class Player {
public:
    // `work` holds one scratch folder per play, removed afterwards unless kept; `procs` is
    // the host's handing of entry procedures to child lists in every play.
    Player(std::filesystem::path bundle, std::filesystem::path work, bool keepScratch,
           host::ChildListProcs procs);

    // A session of `count` gestures made up from `seed`.
    PlayResult generate(uint64_t seed, int count);
    // The script's gestures, in order. A lenient replay leaves out a gesture whose command
    // finds nothing to act on (a layer, a document, a row or an enabled item that an earlier
    // gesture left out of the script would have made), as the shrinking needs; the script of
    // the result then holds the gestures played.
    PlayResult replay(const Script& script, bool lenient = false);
    // Counts every gesture played from now on by kind, when given.
    void countInto(Tally* tally) { mTally = tally; }

    // Where the gestures come from.
    struct Source;

private:
    PlayResult play(Source& source, bool lenient);

    std::filesystem::path mBundle;
    std::filesystem::path mWork;
    bool mKeep;
    host::ChildListProcs mProcs;
    int mPlays = 0;
    Tally* mTally = nullptr;
};

} // namespace validator
