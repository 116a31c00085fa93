// The persistent key-value store of the player's progress and choices: typed int, float and string
// values, saved atomically to settings.json.
//
// On disk: {"format": 1, "ints": {key: n}, "floats": {key: x}, "strings": {key: s}}. A save writes a
// temporary file, syncs it, renames it over the old one and syncs the folder, so a crash at any moment
// leaves the last complete save. An unreadable file is moved aside (settings.json.corrupt-N) and read as
// empty, with one warning.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class SettingsStore {
public:
    using Warn = std::function<void(const std::string&)>;
    // An empty path keeps everything in memory.
    explicit SettingsStore(std::filesystem::path file = {}, Warn warn = {});

    bool HasKey(const std::string& key) const;
    // Reading never creates a key.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes to disk when anything changed since the last save. False when the disk refused.
    bool Save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    // Reads the file again, dropping unsaved changes (tests, and a second process view).
    void Reload();

private:
    void Load();
    std::filesystem::path file_;
    Warn warn_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> strings_;
    bool dirty_ = false;
};

}  // namespace platform
