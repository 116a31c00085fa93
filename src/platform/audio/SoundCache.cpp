// Reading and writing the sound cache's entries.
#include "platform/audio/SoundCache.h"

#include "platform/audio/ClipSynthesizer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'T', 'A', 'B', 'B', 'Y', 'S', 'N', 'D'};

// The header as it lies on disk (native byte order: an entry is only ever read on the machine that
// wrote it, and one from elsewhere fails the magic or the checksum).
struct Header {
    char magic[8];
    uint32_t format;
    uint32_t synthesizerVersion;
    uint64_t key;
    uint32_t sampleRate;
    uint32_t channels;
    uint64_t frames;
    uint64_t checksum;
};
static_assert(sizeof(Header) == 48, "the entry header has no padding");

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Closes a file descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SoundCache::SoundCache(fs::path dir, Warn warn)
    : dir_(std::move(dir)),
      warn_(std::move(warn)),
      writeBytes_([](int fd, const void* data, size_t size) { return ::write(fd, data, size); }) {}

std::string SoundCache::EntryName(uint64_t key) {
    return Hex(key) + ".pcm";
}

uint64_t SoundCache::Checksum(const void* data, size_t size) {
    // Eight bytes a step, so checking a long music loop costs well under a millisecond.
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; at < size; ++at) h = (h ^ bytes[at]) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

std::optional<std::vector<float>> SoundCache::Read(uint64_t key, const Shape& shape) {
    std::lock_guard lock(mutex_);
    const fs::path entry = EntryPath(key);
    Fd file{::open(entry.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        // No entry, or no folder (a file in its place is the writer's to report). A folder that cannot
        // be read is told once, not for every clip.
        if (errno != ENOENT && errno != ENOTDIR && !unreadableWarned_) {
            unreadableWarned_ = true;
            warn_("sound cache: " + entry.string() + ": cannot be read (" + std::strerror(errno) +
                  "); sounds are made again");
        }
        return std::nullopt;
    }
    auto broken = [&](const std::string& why) {
        warn_("sound cache: " + entry.string() + ": " + why + "; the sound is made again");
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return broken("not a regular file");
    const uint64_t sampleCount = static_cast<uint64_t>(shape.frames) * static_cast<uint64_t>(shape.channels);
    const uint64_t expected = sizeof(Header) + sampleCount * sizeof(float);
    const auto size = static_cast<uint64_t>(info.st_size);
    if (size < sizeof(Header))
        return broken("truncated (" + std::to_string(size) + " of " + std::to_string(expected) + " bytes)");

    Header h{};
    if (::pread(file.fd, &h, sizeof h, 0) != static_cast<ssize_t>(sizeof h)) return broken("cannot be read");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return broken("not a sound cache entry");
    if (h.format != kFormat || h.synthesizerVersion != ClipSynthesizer::kVersion)
        return broken("made by another version of the game (entry format " + std::to_string(h.format) +
                      ", synthesiser " + std::to_string(h.synthesizerVersion) + ")");
    if (h.key != key) return broken("holds the sound " + Hex(h.key) + ", not " + Hex(key));
    if (h.sampleRate != static_cast<uint32_t>(shape.sampleRate) ||
        h.channels != static_cast<uint32_t>(shape.channels) ||
        h.frames != static_cast<uint64_t>(shape.frames))
        return broken("its rate, channels or length differ from the sound's");
    if (size != expected)
        return broken((size < expected ? "truncated (" : "too long (") + std::to_string(size) + " of " +
                      std::to_string(expected) + " bytes)");

    std::vector<float> samples(static_cast<size_t>(sampleCount));
    const size_t bytes = samples.size() * sizeof(float);
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(file.fd, reinterpret_cast<char*>(samples.data()) + done, bytes - done,
                                  static_cast<off_t>(sizeof(Header) + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return broken("cannot be read");
        done += static_cast<size_t>(n);
    }
    if (Checksum(samples.data(), bytes) != h.checksum) return broken("damaged (its checksum does not match)");
    return samples;
}

bool SoundCache::Write(uint64_t key, const Shape& shape, const std::vector<float>& samples) {
    std::lock_guard lock(mutex_);
    if (!writable_) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.synthesizerVersion = ClipSynthesizer::kVersion;
    h.key = key;
    h.sampleRate = static_cast<uint32_t>(shape.sampleRate);
    h.channels = static_cast<uint32_t>(shape.channels);
    h.frames = static_cast<uint64_t>(shape.frames);
    h.checksum = Checksum(samples.data(), samples.size() * sizeof(float));
    const std::string header(reinterpret_cast<const char*>(&h), sizeof h);

    const fs::path entry = EntryPath(key);
    std::string error;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const bool written = ec ? (error = ec.message(), false) : WriteEntry(entry, header, samples, error);
    if (!written) {
        writable_ = false;
        warn_("sound cache: cannot write " + entry.string() + " (" + error +
              "); sounds are made afresh at every launch until it can");
    }
    return written;
}

bool SoundCache::WriteEntry(const fs::path& entry, const std::string& header,
                            const std::vector<float>& samples, std::string& error) {
    // A name no other writer (another launch on the same data folder) picks.
    const fs::path temp =
        entry.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++tempCounter_);
    Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    auto writeAll = [&](const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = writeBytes_(file.fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = n < 0 ? std::strerror(errno) : "nothing written";
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    };
    bool ok = writeAll(header.data(), header.size()) &&
              writeAll(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    // No fsync: an entry torn by a crash fails its size or checksum on the next read and is made again,
    // which is cheaper than syncing every launch that makes a sound.
    if (::close(file.fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    file.fd = -1;
    if (ok && ::rename(temp.c_str(), entry.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace platform
