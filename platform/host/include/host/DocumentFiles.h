// Documents on disk, in the host's own JSON format (extension "ai"): the colour model, the
// layers with their art trees and links, and the dictionary, byte blocks kept byte for byte.
// Links are written as the art holds them; a relative one read back is taken from the
// document's own folder.
#pragma once

#include "host/Documents.h"

#include <filesystem>
#include <memory>

namespace host {

// Throws std::runtime_error when the file cannot be written.
void writeDocumentFile(const Document& document, const std::filesystem::path& file);
// The document as the file holds it, without handles, its name the file's name and its file
// path the file. Throws std::runtime_error naming the file when it is missing or not a
// document of this host.
std::unique_ptr<Document> readDocumentFile(const std::filesystem::path& file);

} // namespace host
