// The persistent key-value store: typed values in memory, written atomically to settings.json.
#include "platform/store/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {
// Keeps settings in three typed maps in memory and mirrors them to one JSON file. Loading fills
// the maps once, on construction or on Reload; after that every read is answered from memory and
// every change only raises dirty_. Save turns the maps back into JSON, writes them to a temporary
// file beside the real one, renames it into place and then lowers dirty_. Changes that are never
// followed by a successful Save are lost when the process ends.
constexpr int kFormat = 1;

// Writes all bytes and syncs them; false on any refusal of the disk.
bool WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop moves on by what was taken: of 100
        // bytes with 60 accepted, p advances 60 and 40 are left.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when fsync failed; an error from
    // either makes the whole write count as failed.
    return ::close(fd) == 0 && ok;
}

// Makes the rename itself durable, since syncing a file does not sync the folder entry that names
// it. Errors are ignored because the new file is already in place by then. A bare file name has an
// empty parent path, which stands for the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Warn warn) : file_(std::move(file)), warn_(std::move(warn)) {
    Load();
}

// The maps must be emptied first: Load returns early when there is no file and would otherwise
// leave the old values standing.
void SettingsStore::Reload() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
    dirty_ = false;
    Load();
}

// A missing file is a normal first run and gives no warning. Any problem with the content throws
// inside the try block and ends in the set-aside path below. dirty_ is not touched, so after a
// failed load Save writes nothing until something is changed.
void SettingsStore::Load() {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    try {
        auto j = nlohmann::json::parse(buffer.str());
        if (!j.is_object()) throw std::runtime_error("not an object");
        // A file without a format number reads as 0 and is refused like one with a foreign number.
        if (j.value("format", 0) != kFormat) throw std::runtime_error("unknown format");
        // Entries are collected in locals and moved to the members only after all three sections
        // pass, so a bad entry in the last section cannot leave a half-loaded store.
        std::map<std::string, int> ints;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> strings;
        // Each section may be absent, which leaves its map empty.
        if (auto it = j.find("ints"); it != j.end())
            for (auto& [k, v] : it->items()) {
                if (!v.is_number_integer()) throw std::runtime_error("int \"" + k + "\" is not an integer");
                ints[k] = v.get<int>();
            }
        if (auto it = j.find("floats"); it != j.end())
            for (auto& [k, v] : it->items()) {
                // Whole numbers are accepted here too, so 2 loads as 2.0.
                if (!v.is_number()) throw std::runtime_error("float \"" + k + "\" is not a number");
                floats[k] = v.get<float>();
            }
        if (auto it = j.find("strings"); it != j.end())
            for (auto& [k, v] : it->items()) {
                if (!v.is_string()) throw std::runtime_error("string \"" + k + "\" is not a string");
                strings[k] = v.get<std::string>();
            }
        ints_ = std::move(ints);
        floats_ = std::move(floats);
        strings_ = std::move(strings);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Keep the unreadable file for inspection and go on with an empty store.
    std::filesystem::path aside;
    // Takes the first free number, so earlier set-aside files are not overwritten: with .corrupt-1
    // present, the next becomes .corrupt-2.
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file_, aside, ec);
    if (warn_)
        warn_("settings file " + file_.string() + " is unreadable (" + problem + "); kept as " + aside.string() +
              ", starting with defaults");
}

bool SettingsStore::HasKey(const std::string& key) const {
    return ints_.count(key) || floats_.count(key) || strings_.count(key);
}

// Looks only among the ints: a key stored as a float or string yields the fallback, with no
// conversion. The other two getters work the same way.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}
float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

// A key holds one type at a time: writing it as another type replaces it.
void SettingsStore::SetInt(const std::string& key, int value) {
    floats_.erase(key);
    strings_.erase(key);
    ints_[key] = value;
    dirty_ = true;
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    ints_.erase(key);
    strings_.erase(key);
    floats_[key] = value;
    dirty_ = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    ints_.erase(key);
    floats_.erase(key);
    strings_[key] = value;
    dirty_ = true;
}
void SettingsStore::DeleteKey(const std::string& key) {
    // The erase counts are added before the comparison, so all three maps are searched; the old
    // dirty_ is kept so that deleting an unknown key does not forget an earlier unsaved change.
    dirty_ = ints_.erase(key) + floats_.erase(key) + strings_.erase(key) > 0 || dirty_;
}
void SettingsStore::DeleteAll() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
    // Set even when the store was already empty, so the next Save does write a file with empty
    // sections.
    dirty_ = true;
}

// Returns true when there is nothing to do, including for a store without a file. On failure
// dirty_ stays set, so a later call tries again.
bool SettingsStore::Save() {
    if (file_.empty() || !dirty_) return true;
    nlohmann::json j = {{"format", kFormat}, {"ints", ints_}, {"floats", floats_}, {"strings", strings_}};
    std::string bytes = j.dump(1);
    bytes += '\n';
    std::filesystem::path tmp = file_;
    // The process id keeps two processes from writing the same temporary file. It lies in the same
    // folder as the target because rename replaces a file atomically only within one file system.
    tmp += ".tmp-" + std::to_string(::getpid());
    if (!WriteFileSynced(tmp, bytes)) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        if (warn_) warn_("could not write settings to " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    if (std::rename(tmp.c_str(), file_.c_str()) != 0) {
        if (warn_) warn_("could not replace " + file_.string() + ": " + std::strerror(errno));
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncFolder(file_.parent_path());
    // Lowered only after the rename succeeded, when memory and file agree.
    dirty_ = false;
    return true;
}

}  // namespace platform
