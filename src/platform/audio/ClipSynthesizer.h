// Turns a sound description into a clip: oscillators, noise, envelopes, filters and modulation, mixed.
// The same description and name always give the same samples: noise and babble draw from a stream
// seeded by the clip's name, never from the game's random stream.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"

#include <cstdint>
#include <string>

namespace platform {

class ClipSynthesizer {
  public:
    // Raised whenever a change here alters the samples any description gives, so the sound cache's
    // entries from before are made again rather than played.
    static constexpr uint32_t kVersion = 1;

    // A clip with its samples made now.
    static AudioClipPtr Render(const SoundDescription& description, const std::string& name);
    // A clip that knows its length now and makes its samples when first prepared.
    static AudioClipPtr Deferred(SoundDescription description, const std::string& name, uint64_t cacheKey);
    // The interleaved samples of a clip: Frames(description) times its channels.
    static std::vector<float> Synthesise(const SoundDescription& description, const std::string& name);
    static int64_t Frames(const SoundDescription& description);

    // What names a clip's samples in the sound cache: its name, its description as written (any
    // change, even of a field's default, is another sound) and this synthesiser's version.
    static uint64_t CacheKey(const std::string& name, const nlohmann::json& description);
    // The seed of a clip's noise (FNV-1a of its name).
    static uint64_t SeedFor(const std::string& name);
};

}  // namespace platform
