// The persistent key-value store of the player's progress and choices: typed int, float and string
// values, saved atomically to settings.json.
//
// On disk: {"format": 1, "ints": {key: n}, "floats": {key: x}, "strings": {key: s}}. A save writes a
// temporary file, syncs it, renames it over the old one and syncs the folder, so a crash at any moment
// leaves the last complete save; a temporary file left by a killed save is removed at the next start.
//
// The file is the player's, so nothing in it crashes the game or costs more than the one bad value: every
// readable key is kept, a value of the wrong kind is converted where it is plainly meant ("5" for an int)
// or dropped, with one warning naming the key. Only a file that cannot be read as a whole (not JSON, another
// format, too big, not a regular file) is moved aside (settings.json.corrupt-N) and read as empty.
#pragma once

#include <cstdint>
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

    // The largest settings file read, in bytes: the real one is a few kilobytes, and a bigger one is not
    // ours (parsing a huge nest of brackets would take gigabytes).
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
    // The longest piece of a broken file quoted in a warning, in characters.
    static constexpr size_t kMaxQuotedChars = 200;

    bool HasKey(const std::string& key) const;
    // Reading never creates a key.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    // A value that is not finite cannot be saved and read back: it is refused with a warning and the key
    // keeps what it had.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes to disk when anything changed since the last save. False when the disk refused: the warning
    // (and saveError()) names the call that failed and the system's reason.
    bool Save();
    // Why the latest save failed; empty once a save reached the disk (or none failed).
    const std::string& saveError() const { return saveError_; }
    // Called after the warning when a save fails for a reason other than the latest failure's (the same
    // refusal save after save is said once); the programs tell the player.
    void SetSaveFailureListener(Warn listener) { onSaveFailed_ = std::move(listener); }
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    // Reads the file again, dropping unsaved changes (tests, and a second process view).
    void Reload();

  private:
    void Load();
    void RemoveStaleTemporaries() const;
    void SetAside(const std::string& problem);
    bool Fail(std::string message);
    void Warning(const std::string& message) const;
    std::filesystem::path file_;
    Warn warn_;
    Warn onSaveFailed_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> strings_;
    std::string saveError_;
    bool dirty_ = false;
};

}  // namespace platform
