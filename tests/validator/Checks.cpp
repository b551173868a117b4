/*
 * Validator rules for one played gesture: checkAtRest judges the world afterwards as it must stand
 * between gestures, and checkGesture adds the single rule for the gesture's kind, comparing the
 * world before and after. Each private check returns the first Failure it meets, made by broken
 * with a rule name and a readable detail, or nullopt when the rule holds. checkAtRest runs its
 * checks in a fixed order and stops at the first failure, so item, drag, name and document checks
 * are only reached once the earlier ones pass. Layers are matched by handle and located through
 * indexOf, a negative index meaning the document lacks the layer.
 */
#include "Checks.h"

#include "fixtures/StoredSetsReader.h"

#include "host/adm/Inspection.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace validator {

namespace {

// The longest set name and shown layer title, in UTF-16 units.
constexpr std::size_t kNameUnits = 255;
// The height every shown item must span, level with its row.
constexpr int32_t kRowHeight = 20;
// The right edge of the eye column; items must span from 0 to here.
constexpr int16_t kEyeColumnRight = 17;

// Quotes the units as UTF-8 for a failure's detail.
std::string text(const std::u16string& units) {
    return "\"" + host::toUtf8(units) + "\"";
}

// Always yields a Failure, so callers can return its result directly as their own.
std::optional<Failure> broken(const char* rule, const std::string& detail) {
    return Failure{0, rule, detail};
}

// The title as a layer entry shows it: at most 255 units, one fewer when the cut would split a
// character in two.
std::u16string shownTitle(const std::u16string& title) {
    // A title within the limit is shown whole.
    if (title.size() <= kNameUnits) {
        return title;
    }
    std::size_t units = kNameUnits;
    const char16_t last = title[units - 1];
    // A high surrogate as the 255th unit would lose its partner in the cut, so the title stops at
    // 254 units; a 300-unit title whose unit 254 is 0xD83D shows 254 units, one whose unit 254 is
    // a letter shows 255.
    if (last >= 0xD800 && last <= 0xDBFF) {
        --units;
    }
    return title.substr(0, units);
}

// The layer handles of the set's entries, in the set's order.
std::vector<AILayerHandle> layersOf(const SetState& set) {
    std::vector<AILayerHandle> layers;
    for (const RowState& row : set.layers) {
        layers.push_back(row.layer);
    }
    return layers;
}

std::string describeLayers(const DocumentState& document, const std::vector<AILayerHandle>& held) {
    std::string list = "[";
    for (std::size_t n = 0; n < held.size(); ++n) {
        const int index = document.indexOf(held[n]);
        // A handle the document no longer has is listed as "(gone)" instead of being used to index
        // the layers.
        list += (n ? ", " : "") +
                (index < 0 ? std::string("(gone)")
                           : host::toUtf8(document.layers[static_cast<std::size_t>(index)].title));
    }
    return list + "]";
}

// Lists the document's visible layers in document order, for failure details.
std::string visibleLayers(const DocumentState& document) {
    std::vector<AILayerHandle> visible;
    for (const LayerState& layer : document.layers) {
        if (layer.visible) {
            visible.push_back(layer.handle);
        }
    }
    return describeLayers(document, visible);
}

// Eye items and layer icons: one per entry, each named by its entry's record, counted by the
// plug-in, shown exactly while its row lies wholly inside the list (an icon also only while its
// set is open), and then level with its row in the eye column.
std::optional<Failure> checkItems(const PanelState& panel) {
    // layerEntries counts entries in closed sets too, since each still owns an item; named gathers
    // every item seen so far, to catch two entries sharing one.
    std::size_t layerEntries = 0;
    std::set<ADMItemRef> named;
    // isSet chooses eye pictures over icon pictures; open says whether the row's set is expanded,
    // and set rows always pass true.
    auto checkRow = [&](const RowState& row, bool isSet, bool open,
                        const std::string& who) -> std::optional<Failure> {
        // An entry without its record, item or item info fails here, before any of them is read.
        if (!row.hasRecord || row.item == nullptr || !row.itemInfo) {
            return broken("items with their rows", who + " has no live item beside it");
        }
        // The insert fails when an earlier entry already named this item.
        if (!named.insert(row.item).second) {
            return broken("items with their rows", who + " shares its item with another entry");
        }
        const int32_t picture = row.itemInfo->picture;
        const bool eyePicture = picture == kEyeOn || picture == kEyeOff;
        const bool iconPicture = picture == kIcon || picture == kIconCS3;
        if (isSet ? !eyePicture : !iconPicture) {
            return broken("items with their rows",
                          who + "'s item shows picture " + std::to_string(picture));
        }
        // A set's record must name no layer and a layer entry's record must name one.
        if (isSet != (row.layer == nullptr)) {
            return broken("items with their rows",
                          who + (isSet ? " is a set whose record names a layer"
                                       : " is a layer entry whose record names no layer"));
        }
        // An item must be shown exactly while its set is open and its row lies in view; a hidden
        // item's bounds are not checked.
        const bool shown = open && row.inView;
        if (row.itemInfo->visible != shown) {
            return broken("items with their rows",
                          who + "'s item is " + (row.itemInfo->visible ? "shown" : "hidden") +
                              " while its row is " + (row.inView ? "inside" : "outside") +
                              " the list's visible area" + (open ? "" : " (its set is closed)"));
        }
        if (shown) {
            const ADMRect& at = row.itemInfo->bounds;
            // Item bounds are in panel coordinates: with the list's top at 40 and the row's top at
            // 60, the item must span 100 to 120 vertically and 0 to 17 across.
            const int32_t top = panel.listBounds.top + row.bounds.top;
            if (at.top != top || at.bottom != top + kRowHeight || at.left != 0 ||
                at.right != kEyeColumnRight) {
                std::ostringstream where;
                where << who << "'s item stands at {" << at.top << ", " << at.left << ", "
                      << at.bottom << ", " << at.right << "}, its row's top at " << top;
                return broken("items with their rows", where.str());
            }
        }
        return std::nullopt;
    };
    // Sets are walked in list order, each followed by its layer entries, and the first failure is
    // returned.
    for (std::size_t s = 0; s < panel.sets.size(); ++s) {
        const SetState& set = panel.sets[s];
        const std::string who = "set " + std::to_string(s) + " " + text(set.text);
        if (auto failure = checkRow(set, true, true, who)) {
            return failure;
        }
        for (std::size_t l = 0; l < set.layers.size(); ++l) {
            ++layerEntries;
            if (auto failure = checkRow(set.layers[l], false, set.expanded,
                                        who + "'s layer " + std::to_string(l))) {
                return failure;
            }
        }
    }
    const std::size_t sets = panel.sets.size();
    // The plug-in's two counters and the panel's two item counts must all match the entries
    // counted above.
    if (panel.eyeCounter != static_cast<int32_t>(sets) ||
        panel.layerCounter != static_cast<int32_t>(layerEntries) ||
        panel.eyePictureItems != static_cast<int>(sets) ||
        panel.iconPictureItems != static_cast<int>(layerEntries)) {
        std::ostringstream counts;
        counts << sets << " set entries and " << layerEntries << " layer entries; the panel has "
               << panel.eyePictureItems << " eye items and " << panel.iconPictureItems
               << " layer icons; the plug-in counts " << panel.eyeCounter << " and "
               << panel.layerCounter;
        return broken("item counters", counts.str());
    }
    return std::nullopt;
}

// Names are compared unit by unit, so two names differing only in case are both allowed.
std::optional<Failure> checkNames(const PanelState& panel) {
    std::set<std::u16string> names;
    for (const SetState& set : panel.sets) {
        if (set.text.size() > kNameUnits) {
            return broken("set name length",
                          text(set.text) + " has " + std::to_string(set.text.size()) + " units");
        }
        if (!names.insert(set.text).second) {
            return broken("set names unique", "two sets are named " + text(set.text));
        }
    }
    return std::nullopt;
}

// A set's layer entries: layers of the document, each once, in the document's order, showing
// the layer's title and remembering its visibility.
std::optional<Failure> checkLayerEntries(const PanelState& panel, const DocumentState& document) {
    for (const SetState& set : panel.sets) {
        // Starting at -1 lets the first entry hold any document layer.
        int lastIndex = -1;
        for (const RowState& row : set.layers) {
            const int index = document.indexOf(row.layer);
            const std::string who = "set " + text(set.text) + "'s layer entry " + text(row.text);
            // A gone layer is reported before its index is used.
            if (index < 0) {
                return broken("layer entries", who + " holds a layer the document no longer has");
            }
            const LayerState& layer = document.layers[static_cast<std::size_t>(index)];
            // Since indexes must rise, a repeated layer is either adjacent and caught here, or
            // reported by the order check below.
            if (index == lastIndex) {
                return broken("layer entries", who + " holds a layer twice");
            }
            if (index < lastIndex) {
                return broken("layer order", "set " + text(set.text) + " holds " +
                                                 describeLayers(document, layersOf(set)) +
                                                 ", not in the document's order");
            }
            lastIndex = index;
            // The entry must show the title as cut by shownTitle, not the full title.
            if (row.text != shownTitle(layer.title)) {
                return broken("layer entries",
                              who + " shows the layer titled " + text(layer.title));
            }
            // Any nonzero cached value counts as visible.
            if ((row.cachedVisible != 0) != layer.visible) {
                return broken("layer entries", who + " remembers the layer " +
                                                   (row.cachedVisible ? "visible" : "hidden") +
                                                   " while it is " +
                                                   (layer.visible ? "visible" : "hidden"));
            }
        }
    }
    return std::nullopt;
}

// A set's eye is on exactly when the document's visible layers are exactly the set's layers:
// as many visible layers as the set has entries, each held by the set. A set without layers is
// off and cannot be clicked.
std::optional<Failure> checkEyes(const PanelState& panel, const DocumentState& document) {
    // The number of visible layers in the whole document.
    std::size_t visible = 0;
    for (const LayerState& layer : document.layers) {
        visible += layer.visible ? 1 : 0;
    }
    for (const SetState& set : panel.sets) {
        const std::vector<AILayerHandle> held = layersOf(set);
        // matched counts visible document layers that the set holds; each document layer counts
        // once, whatever the set holds twice.
        std::size_t matched = 0;
        for (const LayerState& layer : document.layers) {
            if (layer.visible && std::find(held.begin(), held.end(), layer.handle) != held.end()) {
                ++matched;
            }
        }
        // A set holding two layers shows its eye on only when those two are visible and no other
        // layer is; a third visible layer turns it off, and an empty set is never on.
        const bool on = !held.empty() && visible == held.size() && visible == matched;
        if (set.eyeOn() != on) {
            return broken("eye rule",
                          "set " + text(set.text) + " holding " + describeLayers(document, held) +
                              " shows its eye " + (set.eyeOn() ? "on" : "off") +
                              " while the visible layers are " + visibleLayers(document));
        }
        // The eye can be clicked exactly when the set holds layers.
        if (set.eyeEnabled() != !held.empty()) {
            return broken("eye rule", "set " + text(set.text) + " with " +
                                          std::to_string(held.size()) + " layers has its eye " +
                                          (set.eyeEnabled() ? "enabled" : "disabled"));
        }
    }
    return std::nullopt;
}

std::optional<Failure> checkEnabling(const World& world, int undoSteps, int redoSteps) {
    const PanelState& panel = world.panel;
    // d: a document is open; s: selected sets; a: selected sets plus selected layer entries; sl:
    // layer entries of selected sets; l: all layer entries.
    const bool d = !world.documents.empty();
    int s = 0, a = 0, sl = 0, l = 0;
    for (const SetState& set : panel.sets) {
        s += set.selected ? 1 : 0;
        a += set.selected ? 1 : 0;
        l += static_cast<int>(set.layers.size());
        sl += set.selected ? static_cast<int>(set.layers.size()) : 0;
        for (const RowState& layer : set.layers) {
            a += layer.selected ? 1 : 0;
        }
    }
    // The expected enabling of each numbered button; buttons 5 and 6 follow the undo and redo
    // steps.
    const std::map<int32_t, bool> buttons = {
        {1, d},          {2, d && l > 0},         {3, d && s == 1},
        {4, d && l > 0}, {5, d && undoSteps > 0}, {6, d && redoSteps > 0},
        {7, d && a > 0}};
    // The expected enabling of each numbered panel-menu entry; entries not listed here are not
    // checked.
    const std::map<int32_t, bool> menu = {
        {1, d},           {2, d && s == 1},   {3, d && s >= 1},  {4, d && s >= 1},
        {5, d && s == 1}, {7, d && sl >= 1},  {8, d && sl >= 1}, {9, d && l > 0},
        {10, d && l > 0}, {12, d && sl >= 1}, {13, d && l > 0}};
    // The counts behind the expectations, added to every failure so its cause can be read off.
    std::ostringstream counts;
    counts << " (" << (d ? "a document is open" : "no document is open") << ", " << s
           << " sets selected, " << a << " entries selected, " << sl << " layers in selected sets, "
           << l << " layers in sets, " << undoSteps << " steps back, " << redoSteps
           << " steps forth)";
    for (const auto& [item, enabled] : buttons) {
        const auto shown = panel.buttonEnabled.find(item);
        // A button missing from the panel's map fails just as one in the wrong state does.
        if (shown == panel.buttonEnabled.end() || shown->second != enabled) {
            // Buttons 5 and 6 report under the undo-and-redo rule.
            return broken(item == 5 || item == 6 ? "undo and redo enabled" : "enabling",
                          "button " + std::to_string(item) + " is " +
                              (enabled ? "disabled" : "enabled") + counts.str());
        }
    }
    for (const auto& [entry, enabled] : menu) {
        const auto shown = panel.menuEnabled.find(entry);
        if (shown == panel.menuEnabled.end() || shown->second != enabled) {
            return broken("enabling", "panel-menu entry " + std::to_string(entry) + " is " +
                                          (enabled ? "disabled" : "enabled") + counts.str());
        }
    }
    return std::nullopt;
}

// The current document's dictionary, read by the validator's own decoder, holds the list.
std::optional<Failure> checkStored(const PanelState& panel, const DocumentState& document) {
    std::string damage;
    // The reader returns nothing when the dictionary is damaged and says why in damage.
    const auto stored = fixtures::ReadStoredSets(document.dictionary, &damage);
    if (!stored) {
        return broken("stored sets", "the dictionary of " + document.name + ": " + damage);
    }
    // Opening must have cleared any stored export command from the dictionary.
    if (stored->command) {
        return broken("stored sets", "the dictionary of " + document.name +
                                         " still holds the export command " +
                                         std::to_string(*stored->command));
    }
    // An empty list must leave the dictionary reading as version 0.
    if (panel.sets.empty()) {
        if (stored->version != 0) {
            return broken("stored sets", "the list is empty, the dictionary stores " +
                                             std::to_string(stored->sets.size()) + " sets");
        }
        return std::nullopt;
    }
    // A non-empty list must be stored as version 2 with one record per set.
    if (stored->version != 2 || stored->sets.size() != panel.sets.size()) {
        return broken("stored sets", "the list shows " + std::to_string(panel.sets.size()) +
                                         " sets, the dictionary stores " +
                                         std::to_string(stored->sets.size()) + " (version " +
                                         std::to_string(stored->version) + ")");
    }
    // Fields are compared in a fixed order, and only the first difference of a set is reported.
    for (std::size_t n = 0; n < panel.sets.size(); ++n) {
        const SetState& set = panel.sets[n];
        const fixtures::StoredSet& kept = stored->sets[n];
        std::string differs;
        if (kept.name != set.text) {
            differs = "its name is stored as " + text(kept.name);
        } else if (kept.selected != set.selected) {
            differs = std::string("it is stored as ") + (kept.selected ? "" : "not ") + "selected";
        } else if (kept.expanded != set.expanded) {
            differs = std::string("it is stored as ") + (kept.expanded ? "open" : "closed");
        } else if (kept.eyeOn != set.eyeOn()) {
            differs = std::string("its eye is stored as ") + (kept.eyeOn ? "on" : "off");
        } else if (kept.layers.size() != set.layers.size()) {
            differs = "it is stored with " + std::to_string(kept.layers.size()) + " layers, not " +
                      std::to_string(set.layers.size());
        } else {
            for (std::size_t l = 0; l < set.layers.size(); ++l) {
                // Stored layers are document indexes; a negative or out-of-range index never
                // matches, and the message adds a title only when the index is in range.
                const int32_t index = kept.layers[l];
                const bool same =
                    index >= 0 && index < static_cast<int32_t>(document.layers.size()) &&
                    document.layers[static_cast<std::size_t>(index)].handle == set.layers[l].layer;
                if (!same) {
                    differs =
                        "its layer entry " + text(set.layers[l].text) +
                        " is stored as the document's layer " + std::to_string(index) +
                        (index >= 0 && index < static_cast<int32_t>(document.layers.size())
                             ? " " + text(document.layers[static_cast<std::size_t>(index)].title)
                             : std::string());
                    break;
                }
            }
        }
        if (!differs.empty()) {
            return broken("stored sets", "set " + std::to_string(n) + " " + text(set.text) +
                                             " of " + document.name + ": " + differs);
        }
    }
    return std::nullopt;
}

// What a person compares after a save and reopen: every set as the panel shows it, and the
// document's layers.
std::string listPicture(const World& world) {
    // One line of text per world, so two worlds can be compared as strings.
    std::ostringstream out;
    for (const SetState& set : world.panel.sets) {
        out << host::toUtf8(set.text) << (set.selected ? " selected" : "")
            << (set.expanded ? " open" : "") << (set.eyeOn() ? " eye-on" : "")
            << (set.eyeEnabled() ? "" : " eye-disabled") << " [";
        for (std::size_t n = 0; n < set.layers.size(); ++n) {
            out << (n ? ", " : "") << host::toUtf8(set.layers[n].text);
        }
        out << "]; ";
    }
    if (const DocumentState* document = world.currentDocument()) {
        out << "layers:";
        for (const LayerState& layer : document->layers) {
            out << " " << host::toUtf8(layer.title) << (layer.visible ? "" : "(hidden)")
                << (layer.editable ? "" : "(locked)");
        }
    }
    return out.str();
}

// The list and layers must read the same before the save and after the reopen.
std::optional<Failure> checkReopen(const Played& played) {
    const std::string before = listPicture(played.before);
    const std::string after = listPicture(played.after);
    if (before != after) {
        return broken("save and reopen",
                      "before the save: " + before + "\nafter the reopen: " + after);
    }
    return std::nullopt;
}

// Only the folder chosen for an export may change on disk.
std::optional<Failure> checkExportFiles(const Played& played) {
    // Without both file listings there is nothing to compare.
    if (played.filesBefore == nullptr || played.filesAfter == nullptr) {
        return std::nullopt;
    }
    // The chosen folder is the gesture's second argument; with none chosen, any changed file
    // fails.
    const std::string chosen = played.gesture.args.size() > 1 ? played.gesture.args[1] : "";
    const fs::path folder = fs::path(chosen).lexically_normal();
    for (const fs::path& path : changedFiles(*played.filesBefore, *played.filesAfter)) {
        // Compares path components, not characters: with the folder /out/a, /out/a/x.ai is inside
        // and /out/ab/x.ai is not.
        const auto [end, rest] =
            std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
        const bool inside = !chosen.empty() && end == folder.end();
        if (!inside) {
            return broken("export writes only in its folder",
                          path.string() + " changed outside the folder " +
                              (chosen.empty() ? std::string("(none chosen)") : chosen));
        }
    }
    return std::nullopt;
}

// An eye that showed off shows exactly the set's layers; one that showed on hides the set's
// layers except those that another set showing its eye on holds, unless that set holds the
// same layers in the same order. Layers outside the set are left alone.
std::optional<Failure> checkEyeClick(const Played& played) {
    // The first argument is the set's position; at and stoul throw on a missing or non-numeric
    // argument.
    const std::size_t position = std::stoul(played.gesture.args.at(0));
    const DocumentState* before = played.before.currentDocument();
    const DocumentState* after = played.after.currentDocument();
    // The click must land in the same document, on a set that existed before it.
    if (before == nullptr || after == nullptr || before->handle != after->handle ||
        position >= played.before.panel.sets.size()) {
        return broken("eye click", "the click found no set at " + std::to_string(position));
    }
    const auto& sets = played.before.panel.sets;
    const SetState& clicked = sets[position];
    const std::vector<AILayerHandle> held = layersOf(clicked);
    // The expected visibility of each layer after the click, decided in order: a disabled eye
    // changes nothing, an eye that was off shows exactly the set's layers, and an eye that was on
    // leaves layers outside the set and hidden layers as they were.
    auto expected = [&](const LayerState& layer) {
        const bool inSet = std::find(held.begin(), held.end(), layer.handle) != held.end();
        if (!clicked.eyeEnabled()) {
            return layer.visible;
        }
        if (!clicked.eyeOn()) {
            return inSet;
        }
        if (!inSet || !layer.visible) {
            return layer.visible;
        }
        // A visible layer of the set stays visible only when another set with its eye on also
        // holds it.
        for (std::size_t t = 0; t < sets.size(); ++t) {
            const std::vector<AILayerHandle> other = layersOf(sets[t]);
            if (t != position && sets[t].eyeOn() &&
                std::find(other.begin(), other.end(), layer.handle) != other.end() &&
                other != held) {
                return true;
            }
        }
        return false;
    };
    // Every layer there before must still exist; layers added since are not checked.
    for (const LayerState& layer : before->layers) {
        const int index = after->indexOf(layer.handle);
        if (index < 0) {
            return broken("eye click", "the layer " + text(layer.title) + " went away");
        }
        const bool visible = after->layers[static_cast<std::size_t>(index)].visible;
        if (visible != expected(layer)) {
            return broken("eye click", "clicking the eye of set " + text(clicked.text) +
                                           " holding " + describeLayers(*before, held) + " (eye " +
                                           (clicked.eyeOn() ? "on" : "off") + ") left the layer " +
                                           text(layer.title) + " " +
                                           (visible ? "visible" : "hidden") +
                                           "; the visible layers were " + visibleLayers(*before) +
                                           " and are " + visibleLayers(*after));
        }
    }
    return std::nullopt;
}

// A step back or forth brings back the sets as they were then, without the layers the document
// no longer has, and those layers' visibility.
std::optional<Failure> checkStep(const Played& played) {
    const ListSnapshot* target = played.stepTarget;
    const DocumentState* document = played.after.currentDocument();
    // Without a step target or an open document there is nothing to compare.
    if (target == nullptr || document == nullptr) {
        return std::nullopt;
    }
    const auto& sets = played.after.panel.sets;
    // Any kind other than "undo" reports as redo.
    const std::string rule = played.gesture.kind == "undo" ? "undo" : "redo";
    if (sets.size() != target->sets.size()) {
        return broken(rule.c_str(), "the list shows " + std::to_string(sets.size()) +
                                        " sets, the step should bring back " +
                                        std::to_string(target->sets.size()));
    }
    for (std::size_t n = 0; n < sets.size(); ++n) {
        const ListSnapshot::Set& then = target->sets[n];
        // Layers the document no longer has are dropped from what the step brings back.
        std::vector<AILayerHandle> surviving;
        for (AILayerHandle layer : then.layers) {
            if (document->indexOf(layer) >= 0) {
                surviving.push_back(layer);
            }
        }
        std::vector<AILayerHandle> now = layersOf(sets[n]);
        // Both sides are sorted by handle, so the order of a set's entries is not compared.
        std::sort(surviving.begin(), surviving.end());
        std::sort(now.begin(), now.end());
        if (sets[n].text != then.name || sets[n].selected != then.selected ||
            sets[n].expanded != then.expanded || now != surviving) {
            return broken(rule.c_str(),
                          "set " + std::to_string(n) + " is " + text(sets[n].text) + " holding " +
                              describeLayers(*document, layersOf(sets[n])) +
                              ", the step should bring back " + text(then.name) + " holding " +
                              describeLayers(*document, then.layers) +
                              (then.selected ? " selected" : "") + (then.expanded ? " open" : ""));
        }
    }
    // Only layers still in the document must have their visibility restored.
    for (const auto& [layer, visible] : target->visibility) {
        const int index = document->indexOf(layer);
        if (index >= 0 && document->layers[static_cast<std::size_t>(index)].visible != visible) {
            return broken(rule.c_str(),
                          "the layer " +
                              text(document->layers[static_cast<std::size_t>(index)].title) +
                              " should be " + (visible ? "visible" : "hidden") + " again");
        }
    }
    return std::nullopt;
}

// The jobs of a print: per pass, one for each chosen set that holds layers, in list order,
// showing exactly its layers. A run that ends early printed the jobs before the one that ended
// it; a complete one closes the document and opens it again as it was saved before the jobs.
std::optional<Failure> checkPrint(const Played& played) {
    // The arguments are the print command, the typed copies and how the run ended.
    const std::string& command = played.gesture.args.at(0);
    const std::string& copiesText = played.gesture.args.at(1);
    const std::string& ending = played.gesture.args.at(2);
    const DocumentState* before = played.before.currentDocument();
    std::vector<std::string> pass;
    std::vector<std::vector<std::string>> expected;
    for (const SetState& set : played.before.panel.sets) {
        // Command 13 prints every set and 12 only the selected ones; any other command expects no
        // jobs.
        if (command != "13" && !(command == "12" && set.selected)) {
            continue;
        }
        std::vector<std::string> titles;
        // A job shows its set's layers in document order.
        for (const LayerState& layer : before->layers) {
            const auto held = layersOf(set);
            if (std::find(held.begin(), held.end(), layer.handle) != held.end()) {
                titles.push_back(host::toUtf8(layer.title));
            }
        }
        // A set holding no layers yields no job.
        if (!titles.empty()) {
            expected.push_back(titles);
        }
    }
    const std::size_t jobs = played.printJobs.size();
    std::size_t wanted = 0;
    bool passesOpen = false; // copies not typed: any whole number of passes from one
    // With copies typed a full run makes sets times copies jobs, so 3 sets with 2 copies give 6;
    // "stopped:N" and "failed:N" expect exactly N jobs, and any other ending expects none.
    if (ending == "complete" || ending == "close-failed") {
        if (copiesText.empty()) {
            passesOpen = true;
        } else {
            wanted = expected.size() * std::stoul(copiesText);
        }
    } else if (ending.rfind("stopped:", 0) == 0 || ending.rfind("failed:", 0) == 0) {
        wanted = std::stoul(ending.substr(ending.find(':') + 1));
    }
    // With copies not typed the jobs must make at least one whole pass, which fails when no set
    // yields a job.
    const bool countRight =
        passesOpen ? (jobs >= expected.size() && !expected.empty() && jobs % expected.size() == 0)
                   : jobs == wanted;
    if (!countRight) {
        return broken("print jobs",
                      "the print (" + ending + ") of " + std::to_string(expected.size()) +
                          " sets per pass carried out " + std::to_string(jobs) + " jobs");
    }
    // Job n is matched to the set at n modulo the pass, so with two sets job 3 shows the first
    // set's layers again.
    for (std::size_t n = 0; n < jobs; ++n) {
        const auto& shown = played.printJobs[n].visibleLayers;
        const auto& want = expected[n % expected.size()];
        if (shown != want) {
            std::string got, should;
            for (const auto& t : shown) {
                got += (got.empty() ? "" : ", ") + t;
            }
            for (const auto& t : want) {
                should += (should.empty() ? "" : ", ") + t;
            }
            return broken("print jobs", "job " + std::to_string(n + 1) + " showed [" + got +
                                            "], its set holds [" + should + "]");
        }
    }
    const DocumentState* after = played.after.currentDocument();
    // A complete print must reopen the document under a new handle, showing the same list and
    // layers as before.
    if (ending == "complete") {
        if (after == nullptr || after->handle == before->handle) {
            return broken("print", "a complete print left the document open rather than "
                                   "opening it again from its file");
        }
        const std::string was = listPicture(played.before);
        const std::string is = listPicture(played.after);
        if (was != is) {
            return broken("print", "before the print: " + was + "\nafter it: " + is);
        }
    } else if (after == nullptr || after->handle != before->handle) {
        return broken("print", "a print that ended with " + ending + " closed the document");
    }
    // A failed ending, and only a failed one, must bring an alert beginning with the
    // printing-error text.
    const bool failed = ending.rfind("failed:", 0) == 0 || ending == "close-failed";
    const bool told = std::any_of(played.alerts.begin(), played.alerts.end(), [](const auto& a) {
        return a.text.rfind("There was a printing error.", 0) == 0;
    });
    if (failed != told) {
        return broken("print", std::string("a print that ended with ") + ending +
                                   (told ? " told of a printing error" : " told nothing"));
    }
    return std::nullopt;
}

// Error alerts tell of an inconsistency inside the plug-in, or of a refusal that what is shown
// should have prevented; the file operations of an export also refuse names the file system
// cannot take with them.
bool expectedError(const Played& played, const std::string& alert) {
    // Only during an export are error alerts starting with these refusals expected; every other
    // error alert counts against the plug-in.
    static const std::vector<std::string> kFileNameRefusals = {
        "Error: folder name too long: ", "Error: Could not create destString for ",
        "Error: at CFStringGetLength()"};
    if (played.gesture.kind != "export") {
        return false;
    }
    for (const auto& refusal : kFileNameRefusals) {
        if (alert.rfind(refusal, 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// Any error alert that was not expected fails first.
std::optional<Failure> checkAtRest(const Played& played) {
    for (const host::Alert& alert : played.alerts) {
        if (alert.kind == host::Alert::Kind::Error && !expectedError(played, alert.text)) {
            return broken("no inner error", "the plug-in showed \"" + alert.text + "\"");
        }
    }
    const World& world = played.after;
    const PanelState& panel = world.panel;
    // Between gestures no plug-in call is running, so none may still hold a dictionary.
    if (world.dictionaryReferences != 0) {
        return broken("dictionaries given back",
                      std::to_string(world.dictionaryReferences) +
                          " dictionary reference(s) handed out and never released");
    }
    // The panel must exist before its items are read.
    if (!panel.exists) {
        return broken("panel", "the panel is gone");
    }
    if (auto failure = checkItems(panel)) {
        return failure;
    }
    // No button is held between gestures: nothing may show a drag going on.
    if (panel.dragIndicatorShown || panel.cursorID != 0 || panel.currentCursor != 0) {
        return broken("no drag at rest",
                      std::string("with the button up the panel shows ") +
                          (panel.dragIndicatorShown ? "the drag's indicator" : "") +
                          (panel.dragIndicatorShown ? " " : "") + "pointer " +
                          std::to_string(panel.cursorID) + " (on the screen " +
                          std::to_string(panel.currentCursor) + ")");
    }
    if (auto failure = checkNames(panel)) {
        return failure;
    }
    const DocumentState* document = world.currentDocument();
    // With no document open the list must be empty, and the layer, eye and stored checks are
    // skipped.
    if (document == nullptr) {
        if (!panel.sets.empty()) {
            return broken("list follows the document", "no document is open and the list shows " +
                                                           std::to_string(panel.sets.size()) +
                                                           " sets");
        }
    } else {
        if (auto failure = checkLayerEntries(panel, *document)) {
            return failure;
        }
        if (auto failure = checkEyes(panel, *document)) {
            return failure;
        }
        if (auto failure = checkStored(panel, *document)) {
            return failure;
        }
    }
    // Enabling is checked last, with or without a document.
    return checkEnabling(world, played.undoSteps, played.redoSteps);
}

// Picks the rule for the gesture's kind; kinds not listed here have no rule of their own.
std::optional<Failure> checkGesture(const Played& played) {
    const std::string& kind = played.gesture.kind;
    if (kind == "eye") {
        return checkEyeClick(played);
    }
    if (kind == "reopen") {
        return checkReopen(played);
    }
    if (kind == "export") {
        return checkExportFiles(played);
    }
    if (kind == "print") {
        return checkPrint(played);
    }
    if (kind == "undo" || kind == "redo") {
        return checkStep(played);
    }
    return std::nullopt;
}

} // namespace validator
