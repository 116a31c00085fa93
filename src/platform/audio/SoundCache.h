// Synthesised samples kept on disk between launches, in the data folder's sound-cache/ folder: one file
// per clip, named by its cache key (a hash of the clip's name, its description and the synthesiser's
// version), so a changed description or a new synthesiser simply misses.
//
// An entry is a small header (what made it, the clip's rate, channels and frames, a checksum of the
// samples) and the float samples. An entry that is short, long, of another version, of another key or
// damaged is never used: it costs one warning and the clip is synthesised again and rewritten. Entries are
// written to a temporary file and renamed into place, so a reader sees a whole entry or none. A folder that
// cannot be written (read-only, full disk) costs one warning; the cache then stops writing for the rest of
// the run and the game plays on with sounds made in memory.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SoundCache {
  public:
    using Warn = std::function<void(const std::string&)>;
    // POSIX write(2): bytes written, or -1 with errno set. Tests pass one that fills the disk.
    using WriteBytes = std::function<ssize_t(int fd, const void* data, size_t size)>;

    // What an entry must hold to stand for a clip.
    struct Shape {
        int sampleRate = 0;
        int channels = 0;
        int64_t frames = 0;
    };

    // The layout of an entry; a change here makes every older entry a miss.
    static constexpr uint32_t kFormat = 1;

    SoundCache(std::filesystem::path dir, Warn warn);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path EntryPath(uint64_t key) const { return dir_ / EntryName(key); }
    // "<key in hex>.pcm"
    static std::string EntryName(uint64_t key);

    // The samples of `key` when a sound entry for them is on disk; nullopt on a miss (silently) or for a
    // broken entry (with one warning).
    std::optional<std::vector<float>> Read(uint64_t key, const Shape& shape);
    // Stores the samples of `key`; false (warned once a cache) when the folder cannot take them.
    bool Write(uint64_t key, const Shape& shape, const std::vector<float>& samples);

    void SetWriteBytes(WriteBytes write) { writeBytes_ = std::move(write); }
    bool writable() const { return writable_; }

    // The checksum an entry keeps of its samples (64-bit, over their bytes).
    static uint64_t Checksum(const void* data, size_t size);

  private:
    bool WriteEntry(const std::filesystem::path& entry, const std::string& header,
                    const std::vector<float>& samples, std::string& error);

    std::filesystem::path dir_;
    Warn warn_;
    WriteBytes writeBytes_;
    std::mutex mutex_;  // clips may be prepared from more than one thread
    bool writable_ = true;
    bool unreadableWarned_ = false;
    uint64_t tempCounter_ = 0;
};

}  // namespace platform
