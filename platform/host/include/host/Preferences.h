// The host's preferences: integer and Unicode string values by section and key, kept in a
// JSON file in the settings folder so that they outlive the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace host {

class Preferences {
public:
    // Reads `file` when it exists; an unreadable file is reported and left as it is (the
    // preferences then start empty and are written anew at the first change).
    explicit Preferences(std::filesystem::path file);

    std::optional<int32_t> integer(std::string_view section, std::string_view key) const;
    std::optional<std::u16string> text(std::string_view section, std::string_view key) const;
    // Each change is written to the file at once, so a crash loses nothing.
    void setInteger(std::string section, std::string key, int32_t value);
    void setText(std::string section, std::string key, std::u16string value);

    const std::filesystem::path& file() const { return mFile; }
    // Why the file could not be read, empty when it could (or did not exist).
    const std::string& loadError() const { return mLoadError; }

private:
    using Value = std::variant<int32_t, std::u16string>;
    void save() const;

    std::filesystem::path mFile;
    std::map<std::pair<std::string, std::string>, Value> mValues;
    std::string mLoadError;
};

} // namespace host
