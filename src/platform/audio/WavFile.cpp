// Reading 16-bit PCM WAV files into clips.
#include "platform/audio/WavFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {

// Turns the bytes of a RIFF/WAVE file into an AudioClip of float samples. Load reads the whole
// file into memory and hands it to Parse, which walks the chunks in file order, takes the sound's
// layout from "fmt " and returns at the first "data" chunk, so the format has to come first. Parse
// does not know the file, so Load puts the path in front of its errors. The helpers join
// little-endian bytes one at a time, which works at odd offsets and on any host byte order;
// callers check the range beforehand.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint16_t kFormatPcm = 1;
// Marks a header whose actual format tag stands at byte 24 of the chunk body, hence the 26 bytes
// needed to read it.
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

AudioClipPtr WavFile::Load(const std::filesystem::path& file, const std::string& clipName,
                           std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AudioClipPtr clip = Parse(bytes, clipName, error);
    if (!clip) error = file.string() + ": " + error;
    return clip;
}

AudioClipPtr WavFile::Parse(std::span<const uint8_t> bytes, const std::string& clipName, std::string& error) {
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        error = "not a WAV file";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const size_t size = U32(&bytes[at + 4]);
        const size_t body = at + 8;
        // A writer that streamed the file may leave the last chunk's size too large: read what is there.
        const size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            uint16_t format = U16(&bytes[body]);
            if (format == kFormatExtensible && available >= 26) format = U16(&bytes[body + 24]);
            channels = U16(&bytes[body + 2]);
            // A rate beyond the int range turns negative here and is refused by the check below.
            rate = static_cast<int>(U32(&bytes[body + 4]));
            bits = U16(&bytes[body + 14]);
            if (format != kFormatPcm || bits != 16) {
                error = "only 16-bit PCM is read (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits)";
                return nullptr;
            }
            if (channels != 1 && channels != 2) {
                error = "only mono and stereo files are read (" + std::to_string(channels) + " channels)";
                return nullptr;
            }
            if (rate <= 0) {
                error = "bad sample rate";
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before the format chunk";
                return nullptr;
            }
            // Two bytes make a sample; an odd last byte is dropped, so 7 bytes give 3 samples.
            const size_t count = available / 2;
            std::vector<float> samples(count);
            // Scales to -1.0 up to just under 1.0: the bytes 00 C0 make 0xC000, which is -16384 as
            // a signed value and becomes -0.5.
            for (size_t i = 0; i < count; ++i)
                samples[i] = static_cast<float>(static_cast<int16_t>(U16(&bytes[body + 2 * i]))) / 32768.0f;
            return std::make_shared<AudioClip>(clipName, rate, channels, std::move(samples));
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return nullptr;
}

}  // namespace platform
