// The persistent key-value store: typed values in memory, written atomically to settings.json.
#include "platform/store/SettingsStore.h"

#include "platform/content/JsonShape.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace platform {

namespace {
constexpr int kFormat = 1;
// A settings file is two levels deep; anything much deeper is not one (and is refused before it is built).
constexpr int kMaxDepth = 16;
// Warnings about single values of one file, at most; the rest are counted in one more line.
constexpr int kMaxValueWarnings = 20;
// Symbolic links followed to the real file, at most (the system's own limit).
constexpr int kMaxLinks = 40;

using json = nlohmann::json;

std::string Quote(std::string_view text) {
    if (text.size() <= SettingsStore::kMaxQuotedChars) return std::string(text);
    return std::string(text.substr(0, SettingsStore::kMaxQuotedChars)) + "... (" +
           std::to_string(text.size()) + " characters)";
}

std::string SystemError(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Writes all bytes and syncs them; on a refusal of the disk, the failing call and its reason.
std::optional<std::string> WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return SystemError("cannot create", path, errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return SystemError("cannot write", path, error);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return SystemError("cannot sync", path, error);
    }
    if (::close(fd) != 0) return SystemError("cannot close", path, errno);
    return std::nullopt;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save replaces: `file` itself, or the end of its chain of symbolic links, so a settings file
// the player linked elsewhere (a synced folder) stays a link and the save lands where it points.
std::filesystem::path SaveTarget(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(target, ec)) return target;
        std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}


// Reads a value of a section; nullopt (with `why`) when it is dropped, `converted` when it was of another
// kind but plainly meant.
std::optional<int> ReadInt(const json& v, bool& converted, std::string& why) {
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= static_cast<uint64_t>(hi)) return static_cast<int>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        if (v.get<int64_t>() >= lo && v.get<int64_t>() <= hi) return static_cast<int>(v.get<int64_t>());
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
            converted = true;
            return static_cast<int>(d);
        }
        if (std::isfinite(d) && d == std::floor(d)) {
            why = "is outside the range of a whole number";
            return std::nullopt;
        }
        why = "is not a whole number";
        return std::nullopt;
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        int n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) {
            converted = true;
            return n;
        }
        why = "is a text that is not a whole number";
        return std::nullopt;
    } else {
        why = "is not a whole number";
        return std::nullopt;
    }
    why = "is outside the range of a whole number";
    return std::nullopt;
}

std::optional<float> ReadFloat(const json& v, bool& converted, std::string& why) {
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        char* end = nullptr;
        errno = 0;
        d = std::strtod(s.c_str(), &end);
        if (s.empty() || end != s.c_str() + s.size() || errno == ERANGE) {
            why = "is a text that is not a number";
            return std::nullopt;
        }
        converted = true;
    } else {
        why = "is not a number";
        return std::nullopt;
    }
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        why = "is outside the range of a float";
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<std::string> ReadString(const json& v, bool& converted, std::string& why) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer() || v.is_number_unsigned()) {
        converted = true;
        return v.dump();
    }
    why = "is not a text";
    return std::nullopt;
}

// The "format" of a file: 1 (the only one there is) when it says so, or says nothing readable; another
// number is a file of another version of the game.
std::optional<std::string> OtherFormat(const json& j, std::vector<std::string>& warnings) {
    auto it = j.find("format");
    if (it == j.end()) {
        warnings.push_back("\"format\" is missing; read as format 1");
        return std::nullopt;
    }
    double n = 0;
    if (it->is_number()) {
        n = it->get<double>();
    } else if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        n = std::strtod(s.c_str(), &end);
        if (end != s.c_str() + s.size()) n = std::nan("");
        if (n == kFormat) warnings.push_back("\"format\" is the text \"1\"; read as format 1");
    } else {
        n = std::nan("");
    }
    if (n == kFormat) return std::nullopt;
    if (std::isnan(n)) {
        warnings.push_back("\"format\" " + Quote(it->dump()) + " is not a number; read as format 1");
        return std::nullopt;
    }
    return "format " + Quote(it->dump()) + ", not " + std::to_string(kFormat) +
           " (a file of another version of the game)";
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Warn warn)
    : file_(std::move(file)), warn_(std::move(warn)) {
    if (!file_.empty()) RemoveStaleTemporaries();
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

void SettingsStore::Warning(const std::string& message) const {
    if (warn_) warn_(message);
}

// A save killed between creating its temporary file and renaming it leaves "settings.json.tmp-<pid>". Its
// process is gone, so nobody will finish it: it is removed. A live process's temporary file is its save in
// progress and stays.
void SettingsStore::RemoveStaleTemporaries() const {
    std::vector<std::filesystem::path> files = {file_};
    if (auto target = SaveTarget(file_); target != file_) files.push_back(target);
    for (const auto& file : files) {
        const std::string prefix = file.filename().string() + ".tmp-";
        std::error_code ec;
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size());
            long pid = 0;
            auto [end, parseError] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
            if (parseError != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
            const bool gone =
                pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
            if (!gone) continue;
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

void SettingsStore::Load() {
    if (file_.empty()) return;
    // Only a regular file is read: a pipe would wait for a writer for ever, and a folder is not a store.
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A fresh install, a link to nothing yet, or a folder not made yet: nothing stored.
        if (errno == ENOENT || errno == ENOTDIR) return;
        return SetAside(SystemError("cannot open", file_, errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return SetAside("not a regular file");
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return SetAside(std::to_string(st.st_size) + " bytes, more than a settings file can be (" +
                        std::to_string(kMaxFileBytes) + ")");
    }
    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return SetAside(SystemError("cannot read", file_, error));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > kMaxFileBytes) {  // it grew while being read
            ::close(fd);
            return SetAside("more than " + std::to_string(kMaxFileBytes) + " bytes");
        }
    }
    ::close(fd);

    // Is it JSON at all, and not nested beyond any settings file? Nothing is built before this is known.
    const JsonShape shape = LookAtJson(bytes, kMaxDepth);
    if (shape.tooDeep) return SetAside("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!shape.parseError.empty()) return SetAside(Quote(shape.parseError));
    const json j = json::parse(bytes);
    if (!j.is_object()) return SetAside("not a JSON object");

    std::vector<std::string> warnings;
    if (auto other = OtherFormat(j, warnings)) return SetAside(*other);

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    auto taken = [&](const std::string& key) {
        return ints.count(key) || floats.count(key) || strings.count(key);
    };
    // One section of typed values: each key read on its own, so one bad value costs only itself.
    auto section = [&](const char* name, auto read, auto& into) {
        auto it = j.find(name);
        if (it == j.end()) return;
        if (!it->is_object()) {
            warnings.push_back(std::string("\"") + name + "\" is not an object; its values are dropped");
            return;
        }
        for (auto& [key, value] : it->items()) {
            const std::string where = std::string("\"") + name + "/" + Quote(key) + "\"";
            if (taken(key)) {
                warnings.push_back(where + " is also stored under another type; dropped");
                continue;
            }
            bool converted = false;
            std::string why;
            auto v = read(value, converted, why);
            if (!v) {
                warnings.push_back(where + " " + Quote(value.dump()) + " " + why + "; dropped");
                continue;
            }
            if (converted)
                warnings.push_back(where + " " + Quote(value.dump()) + " is of another type; read as " +
                                   Quote(json(*v).dump()));
            into[key] = *v;
        }
    };
    section("ints", ReadInt, ints);
    section("floats", ReadFloat, floats);
    section("strings", ReadString, strings);
    for (auto& [key, value] : j.items())
        if (key != "format" && key != "ints" && key != "floats" && key != "strings")
            warnings.push_back("unknown key \"" + Quote(key) + "\"; dropped");

    ints_ = std::move(ints);
    floats_ = std::move(floats);
    strings_ = std::move(strings);
    const int shown = std::min(static_cast<int>(warnings.size()), kMaxValueWarnings);
    for (int i = 0; i < shown; ++i) Warning("settings file " + file_.string() + ": " + warnings[i]);
    if (static_cast<int>(warnings.size()) > shown)
        Warning("settings file " + file_.string() + ": " + std::to_string(warnings.size() - shown) +
                " more values dropped or converted");
}

// Keeps an unreadable file for inspection and goes on with an empty store.
void SettingsStore::SetAside(const std::string& problem) {
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Warning("settings file " + file_.string() + " is unreadable (" + problem +
                ") and cannot be moved aside (" + ec.message() + "); starting with defaults");
        return;
    }
    Warning("settings file " + file_.string() + " is unreadable (" + problem + "); kept as " +
            aside.string() + ", starting with defaults");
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
    if (!std::isfinite(value)) {
        Warning("settings: the float \"" + Quote(key) + "\" cannot be " + std::to_string(value) +
                " (not saved); it keeps its value");
        return;
    }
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
    dirty_ = ints_.erase(key) + floats_.erase(key) + strings_.erase(key) > 0 || dirty_;
}
void SettingsStore::DeleteAll() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
    dirty_ = true;
}

bool SettingsStore::Fail(std::string message) {
    // Saves come often (every scene load): the same refusal again is not said again.
    if (message == saveError_) return false;
    saveError_ = std::move(message);
    Warning("could not save settings: " + saveError_);
    if (onSaveFailed_) onSaveFailed_(saveError_);
    return false;
}

bool SettingsStore::Save() {
    if (file_.empty() || !dirty_) return true;
    nlohmann::json j = {{"format", kFormat}, {"ints", ints_}, {"floats", floats_}, {"strings", strings_}};
    std::string bytes = j.dump(1, ' ', false, json::error_handler_t::replace);
    bytes += '\n';
    const std::filesystem::path target = SaveTarget(file_);
    std::filesystem::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid());
    if (auto error = WriteFileSynced(tmp, bytes)) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return Fail(*error);
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return Fail(SystemError("cannot replace", target, error));
    }
    SyncFolder(target.parent_path());
    dirty_ = false;
    saveError_.clear();
    return true;
}

}  // namespace platform
