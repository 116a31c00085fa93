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
    static AudioClipPtr Render(const SoundDescription& description, const std::string& name);
    // The seed of a clip's noise (FNV-1a of its name).
    static uint64_t SeedFor(const std::string& name);
};

}  // namespace platform
