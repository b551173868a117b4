// Art of the current document's layers: linked and raster art placed from a file, groups to
// hold them, and the art trees listed with the files they link to.
#include "commands/Command.h"

#include "host/Documents.h"
#include "host/User.h"
#include "sdk/AIDocumentSuites.h"

#include <filesystem>
#include <ostream>

namespace hostsim {

namespace {

// "0/2" -> the group art at position 2 inside the group art at position 0 of the layer.
std::vector<std::size_t> groupPath(const Words& words, std::size_t at) {
    // With no word at `at` the path stays empty, which stands for the layer itself rather than a
    // group in it. Negatives are refused here because the cast to size_t would turn -1 into a huge
    // index. Empty pieces are skipped by splitPath, so "1//3" gives {1, 3}.
    std::vector<std::size_t> path;
    if (at >= words.size()) {
        return path;
    }
    for (const int32_t position : positionPath(words[at])) {
        if (position < 0) {
            throw UsageError("a position must not be negative");
        }
        path.push_back(static_cast<std::size_t>(position));
    }
    return path;
}

// Any art type other than group, placed or raster prints as plain "art".
const char* kindOf(const host::Art& art) {
    switch (art.type) {
    case kGroupArt:
        return "group";
    case kPlacedArt:
        return "placed";
    case kRasterArt:
        return "raster";
    default:
        return "art";
    }
}

// Recursive: each level of children is indented two more spaces. The art command starts its
// layers' art at depth 2, so top-level art gets 4 spaces and its children 6.
void describe(std::ostream& out, const host::Art& art, int depth) {
    out << std::string(static_cast<std::size_t>(2 * depth), ' ') << kindOf(art);
    if (art.attributes != 0) {
        out << " [attributes " << art.attributes << "]";
    }
    if (art.type == kPlacedArt || art.type == kRasterArt) {
        // The error_code overload of exists is used so that an unreadable path does not throw in
        // the middle of a listing. On an error exists returns false, so the link prints as
        // missing.
        std::error_code ignored;
        if (art.linkedPath.empty()) {
            out << " (no link)";
        } else {
            out << " " << art.linkedPath
                << (std::filesystem::exists(art.linkedPath, ignored) ? "" : " (missing)");
        }
    }
    out << "\n";
    for (const auto& child : art.children) {
        describe(out, *child, depth + 1);
    }
}

// One row serves both place and place-raster; `type` picks the summary, the art type handed to
// addArt and the wording of the message. It takes 2 or 3 words: LAYER, FILE and an optional group
// path. The lambda keeps host and out by reference, so both must outlive the command table.
Command placeCommand(host::Host& host, std::ostream& out, const char* name, int16_t type) {
    return {name,
            "LAYER FILE [GROUP-POSITION[/POSITION]...]",
            type == kPlacedArt
                ? "places art linked to FILE at the end of the layer, or of the group art at "
                  "those positions in it"
                : "places raster art linked to FILE, as place does",
            2,
            3,
            [&host, &out, type](const Words& w) {
                host::Layer& layer = host.user().layer(w[1]);
                // The link is stored as an absolute, normalized path so that it does not depend on
                // the current folder at a later time. The message prints this form rather than the
                // word as typed.
                const std::string file = absolutePath(w[2]);
                // Without a third word, groupPath(w, 3) is empty and the art goes at the end of
                // the layer itself.
                host.user().addArt(layer, groupPath(w, 3), type, file);
                out << "Placed " << (type == kPlacedArt ? "art" : "raster art") << " linked to "
                    << file << " in " << w[1] << ".\n";
            }};
}

} // namespace

Commands artCommands(Session s) {
    host::Host& host = s.host;
    std::ostream& out = s.out;
    return {
        placeCommand(host, out, "place", kPlacedArt),
        placeCommand(host, out, "place-raster", kRasterArt),
        {"add-group", "LAYER [GROUP-POSITION[/POSITION]...]",
         "adds empty group art at the end of the layer, or of the group art at those positions", 1,
         2,
         [&host, &out](const Words& w) {
             // The group path starts at word 2 here, one earlier than for place, because add-group
             // takes no FILE.
             host.user().addArt(host.user().layer(w[1]), groupPath(w, 2), kGroupArt);
             out << "Added a group in " << w[1] << ".\n";
         }},
        {"art", "", "lists the art of the current document's layers with the files it links to", 0,
         0,
         [&host, &out](const Words&) {
             // Layers print in their stored order with hidden and locked marks. A layer without
             // art prints ": none" and has no lines under it.
             const host::Document& current = host.user().currentDocument();
             out << "Art of " << current.name << ":\n";
             for (const auto& layer : current.layers) {
                 out << "  " << layer->titleUtf8() << (layer->visible ? "" : " (hidden)")
                     << (layer->editable ? "" : " (locked)")
                     << (layer->art.empty() ? ": none" : ":") << "\n";
                 for (const auto& art : layer->art) {
                     // Depth 2 indents art under its layer's line, which itself has a two-space
                     // indent.
                     describe(out, *art, 2);
                 }
             }
         }},
    };
}

} // namespace hostsim
