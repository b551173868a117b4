// What must hold after every gesture, whatever the implementation, and what a gesture of a kind
// must have done. Each check answers the first rule it finds broken.
#pragma once

#include "FileTree.h"
#include "Gesture.h"
#include "HistoryShadow.h"
#include "World.h"

#include "host/Alerts.h"

#include <optional>
#include <vector>

namespace validator {

// The gesture that was played and what is known around it.
struct Played {
    const Gesture& gesture;
    const World& before;
    const World& after;
    std::vector<host::Alert> alerts; // shown during the gesture
    int undoSteps = 0;               // the history as it stands after the gesture
    int redoSteps = 0;
    const ListSnapshot* stepTarget = nullptr; // what an undo or redo must have brought back
    const FileTree* filesBefore = nullptr;    // for an export
    const FileTree* filesAfter = nullptr;
};

// The rules that hold at rest, after any gesture.
std::optional<Failure> checkAtRest(const Played& played);
// What a gesture of its kind must have done (an eye click, a save and reopen, an export, a step
// back or forth).
std::optional<Failure> checkGesture(const Played& played);

} // namespace validator
