// Cuts a failing script down to the few gestures that still break the same rule: gestures are
// left out in ever smaller groups (the set-up always stays), and a shorter script is kept
// whenever its replay still fails with the rule of the first failure.
#pragma once

#include "Player.h"
#include "Script.h"

#include <chrono>
#include <functional>

namespace validator {

struct ShrinkResult {
    Script script;
    Failure failure;
    std::string output; // what hostsim printed during the failing gesture
    int replays = 0;
};

// `failing` ends with the gesture that broke `rule`. Stops improving once `budget` is spent.
ShrinkResult shrink(Player& player, const Script& failing, const Failure& failure,
                    std::chrono::seconds budget);

} // namespace validator
