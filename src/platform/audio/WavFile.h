// Recorded sounds: 16-bit PCM WAV files (mono or stereo) read into clips.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

class WavFile {
  public:
    // nullptr and a reason in `error` when the file is missing, truncated or not 16-bit PCM.
    static AudioClipPtr Load(const std::filesystem::path& file, const std::string& clipName,
                             std::string& error);
    static AudioClipPtr Parse(std::span<const uint8_t> bytes, const std::string& clipName,
                              std::string& error);
};

}  // namespace platform
