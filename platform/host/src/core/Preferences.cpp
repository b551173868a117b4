/*
 * Keeps preferences in a map keyed by section and key, each holding either an int32 or UTF-16
 * text. The JSON file is read once at construction and rewritten whole on every set. A missing
 * file leaves the map empty. A file that cannot be parsed also empties it and leaves a message in
 * mLoadError. A getter returns nothing when the key is absent or holds the other kind.
 */
#include "host/Preferences.h"

#include "host/Encoding.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace host {

// The file: {"<section>": {"<key>": {"integer": n} or {"text": "<UTF-8>"}}}.
Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {
    std::ifstream in(mFile, std::ios::binary);
    if (!in) {
        return;
    }
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& [section, keys] : json.items()) {
            for (const auto& [key, value] : keys.items()) {
                // An entry with neither field is skipped; when both are present, "integer" wins.
                if (value.contains("integer")) {
                    // A non-numeric "integer" throws, and that drops every value read so far, not
                    // only this one.
                    mValues[{section, key}] = value.at("integer").get<int32_t>();
                } else if (value.contains("text")) {
                    mValues[{section, key}] =
                        encoding::fromUtf8(value.at("text").get<std::string>());
                }
            }
        }
    } catch (const std::exception& error) {
        // Values read before the error are discarded too, so a bad file never half-loads.
        mValues.clear();
        mLoadError = "cannot read " + mFile.string() + ": " + error.what();
    }
}

std::optional<int32_t> Preferences::integer(std::string_view section, std::string_view key) const {
    const auto found = mValues.find({std::string(section), std::string(key)});
    if (found == mValues.end() || !std::holds_alternative<int32_t>(found->second)) {
        return std::nullopt;
    }
    return std::get<int32_t>(found->second);
}

std::optional<std::u16string> Preferences::text(std::string_view section,
                                                std::string_view key) const {
    const auto found = mValues.find({std::string(section), std::string(key)});
    if (found == mValues.end() || !std::holds_alternative<std::u16string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::u16string>(found->second);
}

void Preferences::setInteger(std::string section, std::string key, int32_t value) {
    mValues[{std::move(section), std::move(key)}] = value;
    save();
}

void Preferences::setText(std::string section, std::string key, std::u16string value) {
    mValues[{std::move(section), std::move(key)}] = std::move(value);
    save();
}

void Preferences::save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [id, value] : mValues) {
        if (std::holds_alternative<int32_t>(value)) {
            json[id.first][id.second] = {{"integer", std::get<int32_t>(value)}};
        } else {
            json[id.first][id.second] = {
                {"text", encoding::toUtf8(std::get<std::u16string>(value))}};
        }
    }
    // Truncating rewrites the file from the map alone.
    std::ofstream out(mFile, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    out.close();
    // Checked only after close, so a failure to flush is caught as well.
    if (!out) {
        throw std::runtime_error("cannot write " + mFile.string());
    }
}

} // namespace host
