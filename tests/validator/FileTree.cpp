/*
 * Records each entry under a folder with its size and last change time, and compares two such
 * records to list the paths made, changed or removed between them.
 */
#include "FileTree.h"

namespace fs = std::filesystem;

namespace validator {

FileTree scanFiles(const fs::path& root) {
    FileTree tree;
    std::error_code error;
    // Any error from opening or stepping the walk ends it, so an unreadable folder gives a partial
    // or empty tree instead of throwing.
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        FileStamp stamp;
        stamp.folder = it->is_directory(error);
        if (!stamp.folder) {
            stamp.size = it->file_size(error);
            stamp.changed = it->last_write_time(error);
        }
        tree[it->path().lexically_relative(root)] = stamp;
    }
    return tree;
}

std::vector<fs::path> changedFiles(const FileTree& before, const FileTree& after) {
    std::vector<fs::path> changed;
    for (const auto& [path, stamp] : after) {
        const auto found = before.find(path);
        if (found == before.end() || !(found->second == stamp)) {
            changed.push_back(path);
        }
    }
    // Removed paths come after the made and changed ones, each group in map order.
    for (const auto& [path, stamp] : before) {
        if (after.count(path) == 0) {
            changed.push_back(path);
        }
    }
    return changed;
}

} // namespace validator
