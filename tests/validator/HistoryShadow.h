// The validator's own account of each open document's undo history: the states a person can
// step back and forth to, kept apart from the plug-in's. A document's first state is the list it
// showed when it first became current; every change of the sets adds one; at most five steps
// back are kept; a change after steps back drops the steps forward.
#pragma once

#include "World.h"

#include <map>
#include <string>
#include <vector>

namespace validator {

// What a step back or forth brings back: the sets in order and the visibility their layers had.
struct ListSnapshot {
    struct Set {
        std::u16string name;
        bool selected = false;
        bool expanded = false;
        std::vector<AILayerHandle> layers;
    };
    std::vector<Set> sets;
    std::map<AILayerHandle, bool> visibility; // every layer a set holds
};

ListSnapshot snapshotOf(const World& world);

class HistoryShadow {
public:
    // Forgets the documents no longer open and gives the current one, when it has no history
    // yet, the list it shows as its first state.
    void follow(const World& world);
    void record(AIDocumentHandle document, ListSnapshot snapshot);
    // The state a step back (or forth) brings back, null when there is nothing to step to; the
    // step is taken.
    const ListSnapshot* undo(AIDocumentHandle document);
    const ListSnapshot* redo(AIDocumentHandle document);
    int undoSteps(AIDocumentHandle document) const;
    int redoSteps(AIDocumentHandle document) const;

private:
    struct History {
        std::vector<ListSnapshot> states; // oldest first
        std::size_t current = 0;
    };
    std::map<AIDocumentHandle, History> mHistories;
};

} // namespace validator
