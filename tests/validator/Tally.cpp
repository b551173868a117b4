/*
 * Turns a World into one text for comparing before and after a gesture, and prints the per-kind
 * gesture counts. fingerprint writes each document's layers, then the current index, whether the
 * panel is shown and its size, each set row followed by its layer rows, the button and menu
 * states, and two closing counts. Two equal texts mean that none of the written state changed.
 */
#include "Tally.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace validator {

namespace {

// One row becomes its text, * when selected, + when expanded, its top edge, and its item's picture
// and enabled state. A row whose record names no live item prints picture 0 and enabled 0.
void printRow(std::ostringstream& out, const RowState& row) {
    out << host::toUtf8(row.text) << (row.selected ? "*" : "") << (row.expanded ? "+" : "") << " "
        << row.bounds.top << " " << (row.itemInfo ? row.itemInfo->picture : 0) << " "
        << (row.itemInfo && row.itemInfo->enabled) << ";";
}

} // namespace

std::string fingerprint(const World& world) {
    std::ostringstream out;
    for (const DocumentState& document : world.documents) {
        out << document.handle << " " << document.name << " " << document.filePath << ":";
        for (const LayerState& layer : document.layers) {
            out << host::toUtf8(layer.title) << layer.visible << layer.editable << ",";
        }
        out << "\n";
    }
    const PanelState& panel = world.panel;
    out << world.current << " " << panel.shown << " " << panel.width << "x" << panel.height << "\n";
    for (const SetState& set : panel.sets) {
        printRow(out, set);
        for (const RowState& layer : set.layers) {
            printRow(out, layer);
        }
        out << "\n";
    }
    // std::map iterates in key order, so buttons and menu entries always print in the same order
    // and equal states give equal text.
    for (const auto& [item, enabled] : panel.buttonEnabled) {
        out << item << enabled;
    }
    for (const auto& [entry, enabled] : panel.menuEnabled) {
        out << entry << enabled;
    }
    out << " " << world.alerts << " " << world.printJobs;
    return out.str();
}

// The columns are 16, 7 and 9 characters wide and line up under the header; a kind longer than 16
// characters pushes its own row's columns to the right.
void printTally(std::ostream& out, const Tally& tally) {
    out << "  kind             played  changed something\n";
    for (const auto& [kind, counts] : tally) {
        out << "  " << std::left << std::setw(16) << kind << std::right << std::setw(7)
            << counts.played << std::setw(9) << counts.changed << "\n";
    }
}

} // namespace validator
