/*
 * Keeps, for each open document, a list of snapshots of the sets with a cursor at the one shown,
 * so that the checks can compare what an undo or redo brings back. follow runs after every
 * observation: it drops the histories of closed documents and gives a newly current document its
 * first state. record then adds a state after each change of the sets, cutting off any steps
 * forward, and undo and redo move the cursor. At most six states are kept.
 */
#include "HistoryShadow.h"

#include <set>

namespace validator {

namespace {

// With six states kept, the cursor can move back at most five times from the newest one.
constexpr std::size_t kStatesKept = 6; // the shown state and five steps

} // namespace

ListSnapshot snapshotOf(const World& world) {
    ListSnapshot snapshot;
    const DocumentState* document = world.currentDocument();
    for (const SetState& set : world.panel.sets) {
        ListSnapshot::Set kept{set.text, set.selected, set.expanded, {}};
        for (const RowState& layer : set.layers) {
            kept.layers.push_back(layer.layer);
            // A layer the current document no longer has gets no visibility entry; with no current
            // document, no layer does.
            const int index = document ? document->indexOf(layer.layer) : -1;
            if (index >= 0) {
                snapshot.visibility[layer.layer] =
                    document->layers[static_cast<std::size_t>(index)].visible;
            }
        }
        snapshot.sets.push_back(std::move(kept));
    }
    return snapshot;
}

void HistoryShadow::follow(const World& world) {
    std::set<AIDocumentHandle> open;
    for (const auto& document : world.documents) {
        open.insert(document.handle);
    }
    // erase returns the entry after the one removed, so the iterator moves on only when it keeps
    // an entry.
    for (auto it = mHistories.begin(); it != mHistories.end();) {
        it = open.count(it->first) != 0 ? std::next(it) : mHistories.erase(it);
    }
    if (const DocumentState* current = world.currentDocument()) {
        // An existing history is left alone, so a document that becomes current again keeps its
        // steps.
        if (mHistories.count(current->handle) == 0) {
            mHistories[current->handle].states.push_back(snapshotOf(world));
        }
    }
}

void HistoryShadow::record(AIDocumentHandle document, ListSnapshot snapshot) {
    History& history = mHistories[document];
    // Cuts the states after the cursor. For example, states A B C D with current 1 shrink to A B
    // before the new state goes in. An empty history is skipped, because resizing to current + 1
    // would add a default snapshot.
    if (!history.states.empty()) {
        history.states.resize(history.current + 1);
    }
    history.states.push_back(std::move(snapshot));
    // Example: with six states, pushing a seventh removes the oldest, which leaves six states and
    // current 5.
    if (history.states.size() > kStatesKept) {
        history.states.erase(history.states.begin());
    }
    history.current = history.states.size() - 1;
}

const ListSnapshot* HistoryShadow::undo(AIDocumentHandle document) {
    const auto found = mHistories.find(document);
    if (found == mHistories.end() || found->second.current == 0) {
        return nullptr;
    }
    // The cursor moves first, so the state returned is the one stepped to. The pointer stays valid
    // only until this history's vector changes.
    return &found->second.states[--found->second.current];
}

const ListSnapshot* HistoryShadow::redo(AIDocumentHandle document) {
    const auto found = mHistories.find(document);
    if (found == mHistories.end() || found->second.current + 1 >= found->second.states.size()) {
        return nullptr;
    }
    return &found->second.states[++found->second.current];
}

int HistoryShadow::undoSteps(AIDocumentHandle document) const {
    const auto found = mHistories.find(document);
    return found == mHistories.end() ? 0 : static_cast<int>(found->second.current);
}

int HistoryShadow::redoSteps(AIDocumentHandle document) const {
    const auto found = mHistories.find(document);
    // Counts the states after the cursor. For example, 4 states with current 1 give 2 steps
    // forward.
    return found == mHistories.end()
               ? 0
               : static_cast<int>(found->second.states.size() - 1 - found->second.current);
}

} // namespace validator
