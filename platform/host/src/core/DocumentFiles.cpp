/*
 * Saves a document as indented JSON and reads it back, using nlohmann::json. The file holds a
 * format tag, the colour model, the layers with their nested art trees, and the dictionary, where
 * an integer entry becomes an object with "integer" and a byte block becomes a hex string under
 * "bytes". writeDocumentFile builds the whole JSON before writing any of it. readDocumentFile
 * checks the tag, rebuilds layers and art recursively with defaults for omitted fields, and turns
 * any parse or conversion error into one runtime_error that names the file.
 */
#include "host/DocumentFiles.h"

#include "host/Encoding.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace host {

namespace {

constexpr const char* kFormatTag = "Marigold host document";
constexpr int kFormatVersion = 1;

// High nibble first, in lowercase: the byte 0xA7 becomes "a7".
std::string hexOf(const Dictionary::Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0xF]);
    }
    return hex;
}

// Accepts either case, so lowercase written by hexOf and hand-edited uppercase both read back.
int nibble(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    throw std::runtime_error("a byte block holds a character that is not hex");
}

// Two digits make one byte, e.g. "0aFF" gives {0x0a, 0xff}. An odd length is rejected before any
// digit is decoded.
Dictionary::Bytes bytesOf(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        throw std::runtime_error("a byte block has an odd number of hex digits");
    }
    Dictionary::Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    }
    return bytes;
}

// The link and children keys are written only when non-empty; artOf supplies the defaults when
// they are absent.
nlohmann::json artJson(const Art& art) {
    nlohmann::json json = {{"type", art.type}, {"attributes", art.attributes}};
    if (!art.linkedPath.empty()) {
        json["link"] = art.linkedPath;
    }
    if (!art.children.empty()) {
        json["children"] = nlohmann::json::array();
        for (const auto& child : art.children) {
            json["children"].push_back(artJson(*child));
        }
    }
    return json;
}

// A link written relative to the document is found beside it, wherever the two were moved.
std::unique_ptr<Art> artOf(const nlohmann::json& json, const std::filesystem::path& folder) {
    // type is required (at throws without it); attributes defaults to 0 and the link to empty.
    auto art = std::make_unique<Art>();
    art->type = json.at("type").get<int16_t>();
    art->attributes = json.value("attributes", 0);
    art->linkedPath = json.value("link", std::string());
    // Only relative links are joined to the folder and normalised: "img/../a.png" beside a
    // document in /d becomes "/d/a.png". Absolute links are kept as written.
    if (!art->linkedPath.empty() && std::filesystem::path(art->linkedPath).is_relative()) {
        art->linkedPath = (folder / art->linkedPath).lexically_normal().string();
    }
    if (json.contains("children")) {
        for (const auto& child : json.at("children")) {
            art->children.push_back(artOf(child, folder));
        }
    }
    return art;
}

} // namespace

void writeDocumentFile(const Document& document, const std::filesystem::path& file) {
    nlohmann::json json = {
        {"format", kFormatTag}, {"version", kFormatVersion}, {"colorModel", document.colorModel}};
    json["layers"] = nlohmann::json::array();
    for (const auto& layer : document.layers) {
        nlohmann::json art = nlohmann::json::array();
        for (const auto& item : layer->art) {
            art.push_back(artJson(*item));
        }
        // Layer titles are held as UTF-16 and stored as UTF-8.
        json["layers"].push_back({{"title", encoding::toUtf8(layer->title)},
                                  {"visible", layer->visible},
                                  {"editable", layer->editable},
                                  {"art", art}});
    }
    json["dictionary"] = nlohmann::json::object();
    for (const auto& [key, value] : document.dictionary.entries()) {
        // An entry that is not an integer is taken to be a byte block, the only other kind
        // std::get is asked for.
        if (std::holds_alternative<int32_t>(value)) {
            json["dictionary"][key] = {{"integer", std::get<int32_t>(value)}};
        } else {
            json["dictionary"][key] = {{"bytes", hexOf(std::get<Dictionary::Bytes>(value))}};
        }
    }
    // trunc replaces any existing file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    // Closing before the check makes a failure of the final flush show up in the stream state as
    // well.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write the document " + file.string());
    }
}

std::unique_ptr<Document> readDocumentFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // This throw comes before the try, so a missing file is reported without the "cannot be read"
    // wrapping.
    if (!in) {
        throw std::runtime_error("there is no document " + file.string());
    }
    try {
        const auto json = nlohmann::json::parse(in);
        // A missing or different format tag is rejected; inside the try it comes out as "the
        // document ... cannot be read: not a document of this host".
        if (json.value("format", std::string()) != kFormatTag) {
            throw std::runtime_error("not a document of this host");
        }
        auto document = std::make_unique<Document>();
        document->name = file.filename().string();
        document->filePath = file.string();
        // Omitted fields take defaults: colour model 0, layers visible and editable, no art, no
        // dictionary.
        document->colorModel = json.value("colorModel", int16_t{0});
        for (const auto& layerJson : json.at("layers")) {
            auto layer = std::make_unique<Layer>();
            layer->title = encoding::fromUtf8(layerJson.at("title").get<std::string>());
            layer->visible = layerJson.value("visible", true);
            layer->editable = layerJson.value("editable", true);
            for (const auto& art : layerJson.value("art", nlohmann::json::array())) {
                // absolute() lets a document opened by a relative path still resolve its relative
                // links against its own folder.
                layer->art.push_back(artOf(art, std::filesystem::absolute(file).parent_path()));
            }
            document->layers.push_back(std::move(layer));
        }
        const auto dictionary = json.value("dictionary", nlohmann::json::object());
        for (const auto& [key, value] : dictionary.items()) {
            // An entry without "integer" must have "bytes"; at() throws otherwise, and the error
            // is wrapped below.
            if (value.contains("integer")) {
                document->dictionary.set(key, value.at("integer").get<int32_t>());
            } else {
                document->dictionary.set(key, bytesOf(value.at("bytes").get<std::string>()));
            }
        }
        return document;
    } catch (const std::exception& error) {
        throw std::runtime_error("the document " + file.string() +
                                 " cannot be read: " + error.what());
    }
}

} // namespace host
