// The files under a folder with their sizes and times of last change, to tell which were made,
// changed or removed by a gesture.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace validator {

struct FileStamp {
    bool folder = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    bool operator==(const FileStamp&) const = default;
};

using FileTree = std::map<std::filesystem::path, FileStamp>; // paths relative to the root

FileTree scanFiles(const std::filesystem::path& root);
// Paths made, changed or removed between the two scans, in order.
std::vector<std::filesystem::path> changedFiles(const FileTree& before, const FileTree& after);

} // namespace validator
