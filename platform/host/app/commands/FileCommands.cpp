// Files on disk as the person sees them in the system's file browser: a folder or a file made,
// and every file under a folder listed with its size.
#include "commands/Command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace hostsim {

// These commands use only the output stream, not the host.
Commands fileCommands(Session s) {
    std::ostream& out = s.out;
    return {
        {"make-folder", "FOLDER", "makes a folder, and the folders above it that are missing", 1, 1,
         [&out](const Words& w) {
             const fs::path folder = absolutePath(w[1]);
             // An existing folder is not an error, but a failure throws filesystem_error.
             fs::create_directories(folder);
             out << "Made the folder " << folder.string() << ".\n";
         }},
        {"make-file", "FILE [TEXT]",
         "writes a file holding TEXT (nothing without it), making the folders above it", 1, 2,
         [&out](const Words& w) {
             const fs::path file = absolutePath(w[1]);
             // The parent folders are made first because ofstream does not create folders.
             fs::create_directories(file.parent_path());
             // Binary mode writes TEXT byte for byte, and trunc replaces any earlier content.
             // Without TEXT the file is left empty.
             std::ofstream stream(file, std::ios::binary | std::ios::trunc);
             stream << (w.size() > 2 ? w[2] : std::string());
             // A file that failed to open leaves the stream failed, so this one check covers both
             // opening and writing.
             if (!stream.flush()) {
                 throw std::runtime_error("cannot write the file " + file.string());
             }
             out << "Wrote the file " << file.string() << ".\n";
         }},
        {"files", "FOLDER", "lists every file and folder under FOLDER, files with their size", 1, 1,
         [&out](const Words& w) {
             const fs::path folder = absolutePath(w[1]);
             if (!fs::is_directory(folder)) {
                 throw std::runtime_error("there is no folder " + folder.string());
             }
             std::vector<std::string> lines;
             // The directory iterator visits entries in no set order, so the lines are sorted
             // before printing to keep the output stable.
             for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                 // Names are relative to FOLDER, for example "sub/a.txt". Folders end in "/" and
                 // files show their size.
                 const std::string name = entry.path().lexically_relative(folder).string();
                 if (entry.is_directory()) {
                     lines.push_back(name + "/");
                 } else {
                     lines.push_back(name + "  " + std::to_string(entry.file_size()) + " bytes");
                 }
             }
             std::sort(lines.begin(), lines.end());
             out << "Files under " << folder.string() << ":\n";
             if (lines.empty()) {
                 out << "  (none)\n";
             }
             for (const auto& line : lines) {
                 out << "  " << line << "\n";
             }
         }},
    };
}

} // namespace hostsim
