// A dialog as plain text, for hostsim and for people reading a run.
#include "host/DialogManager.h"

#include "adm/Desktop.h"

#include <sstream>

namespace host {

namespace {

// Prints in the order top, left, bottom, right. For example, {10, 20, 30, 40} prints as "[10, 20,
// 30, 40]".
std::string rectText(const ADMRect& r) {
    return "[" + std::to_string(r.top) + ", " + std::to_string(r.left) + ", " +
           std::to_string(r.bottom) + ", " + std::to_string(r.right) + "]";
}

std::string quoted(const std::u16string& text) {
    return "\"" + toUtf8(text) + "\"";
}

// "* " selected, "  " not; then "- " expanded or "+ " collapsed for an entry with a child
// list, "  " for one without.
void describeEntries(std::ostringstream& out, const std::vector<TreeEntryInfo>& entries,
                     int depth) {
    for (const TreeEntryInfo& entry : entries) {
        // Each row has a six-space margin plus four spaces for each level of depth. A depth-1
        // entry that is selected, expanded and has a child list begins with ten spaces, then "* -
        // ".
        out << "      " << std::string(static_cast<std::size_t>(depth) * 4, ' ')
            << (entry.selected ? "* " : "  ")
            << (entry.hasChildList ? (entry.expanded ? "- " : "+ ") : "  ") << quoted(entry.text);
        if (!entry.inView)
            out << " (out of view)";
        out << "\n";
        // Only expanded entries show their children. A collapsed entry that has children gets one
        // count line a level deeper; at depth 0 with 3 children that is ten spaces and "(3
        // hidden)".
        if (entry.expanded)
            describeEntries(out, entry.children, depth + 1);
        else if (!entry.children.empty())
            out << "      " << std::string(static_cast<std::size_t>(depth + 1) * 4, ' ') << "("
                << entry.children.size() << " hidden)\n";
    }
}

} // namespace

// Returns "no such dialog" when the dialog is not known. Otherwise it prints a header line, then
// one line per item, with the entries of each list item indented below it.
std::string DialogManager::describe(ADMDialogRef dialog) const {
    const auto info = dialogInfo(dialog);
    if (!info)
        return "no such dialog\n";
    std::ostringstream out;
    out << "dialog \"" << info->name << "\" (resource " << info->resourceID << ", "
        << dialogModeName(info->mode) << ", " << info->width << " x " << info->height << ", "
        << (info->visible ? "shown" : "hidden") << ", at h " << info->position.h << " v "
        << info->position.v << ")\n";
    for (ADMItemRef ref : items(dialog)) {
        const auto item = itemInfo(ref);
        // A panel menu prints no item line, only its entries, with separators as "----".
        if (item->kind == ItemKind::PanelMenu) {
            out << "  panel menu:\n";
            for (const EntryInfo& entry : listEntries(ref)) {
                if (entry.separator)
                    out << "    ----\n";
                else
                    out << "    " << entry.id << " " << quoted(entry.text)
                        << (entry.enabled ? "" : " (disabled)") << "\n";
            }
            continue;
        }
        out << "  item " << item->id << " " << itemKindName(item->kind) << " "
            << rectText(item->bounds);
        // A picture ID of 0 means no picture, so neither the ID nor its label is printed.
        if (item->picture != 0) {
            out << " picture " << item->picture;
            if (!item->pictureLabel.empty())
                out << " \"" << item->pictureLabel << "\"";
        }
        if (!item->text.empty())
            out << " text " << quoted(item->text);
        // Only integer fields print a value; for other kinds, any text appears only through the
        // text field.
        if (item->kind == ItemKind::IntEdit)
            out << " value " << item->intValue;
        if (!item->toolTip.empty())
            out << " tip " << quoted(item->toolTip);
        out << (item->enabled ? "" : " disabled") << (item->visible ? "" : " hidden") << "\n";
        // Plain and popup lists mark each selected entry with "* ". Hierarchy lists are printed
        // recursively from depth 0.
        if (item->kind == ItemKind::ListBox || item->kind == ItemKind::PopupList) {
            for (const EntryInfo& entry : listEntries(ref))
                out << "      " << (entry.selected ? "* " : "  ") << quoted(entry.text)
                    << (entry.enabled ? "" : " (disabled)") << "\n";
        } else if (item->kind == ItemKind::HierarchyList) {
            describeEntries(out, hierarchyEntries(ref), 0);
        }
    }
    return out.str();
}

} // namespace host
