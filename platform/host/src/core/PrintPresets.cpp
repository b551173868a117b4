#include "host/PrintPresets.h"

#include "host/Encoding.h"

#include <fstream>
#include <stdexcept>

namespace host {

namespace {

std::string hexOf(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0xF]);
    }
    return hex;
}

std::string latin1Of(const std::string& utf8) {
    std::string bytes;
    for (char16_t unit : encoding::fromUtf8(utf8)) {
        bytes.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
    }
    return bytes;
}

// One collection per preset, as the host writes them.
std::string collectionsOf(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += "/collection {\r";
        text += "\t/attributes {\r";
        text += "\t\t/collectionName [\r";
        // Long names are split over several hex lines, as the host writes them.
        const std::string hex = hexOf(latin1Of(name));
        for (std::size_t at = 0; at < hex.size(); at += 64) {
            text += "\t\t\t" + hex.substr(at, 64) + "\r";
        }
        text += "\t\t]\r";
        text += "\t}\r";
        text += "}\r";
    }
    return text;
}

void writeText(const std::filesystem::path& file, const std::string& text,
               std::ios::openmode mode) {
    std::ofstream out(file, std::ios::binary | mode);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

void writePrintPresets(const std::filesystem::path& file, const std::vector<std::string>& names) {
    // The built-in presets are not in the file; only the user's own are.
    writeText(file, "/version 1\r" + collectionsOf(names), std::ios::trunc);
}

void addPrintPresets(const std::filesystem::path& file, const std::vector<std::string>& names) {
    if (!std::filesystem::exists(file)) {
        writePrintPresets(file, names);
        return;
    }
    writeText(file, collectionsOf(names), std::ios::app);
}

} // namespace host
