// Recorded sounds: WAV files read into clips by SDL's WAV reader, whatever their sample format (8, 16,
// 24 or 32-bit PCM, float, A-law, mu-law, ADPCM), converted by SDL to the mixer's float samples at the
// file's own rate; files of more than two channels are mixed down to stereo.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

class WavFile {
  public:
    // nullptr and a reason in `error` ("<file>: <why>") when the file is missing or not a WAV file SDL
    // can read.
    static AudioClipPtr Load(const std::filesystem::path& file, const std::string& clipName,
                             std::string& error);
    static AudioClipPtr Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                              std::string& error);
};

}  // namespace platform
