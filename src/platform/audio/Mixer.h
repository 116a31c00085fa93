// Mixes the playing voices into interleaved float frames at the device's rate: resampling by pitch and
// rate, mono clips to both sides, gain changes ramped over a block so volume fades do not click.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <vector>

namespace platform {

class Mixer {
  public:
    // `channels` of the output: 1 or 2.
    Mixer(int sampleRate, int channels);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Takes the voices that should sound: new ones start at their position, missing ones stop.
    void Sync(const std::vector<AudioVoice>& voices, float masterVolume);
    // Writes `frames` frames of `channels()` samples each, clamped to -1..1, and moves every voice on.
    void Mix(float* out, int frames);
    // Voices still sounding (not paused, not past the end of a clip that does not loop).
    int soundingVoices() const;

  private:
    struct Playing {
        AudioVoice voice;
        double cursor = 0.0;  // frames into the clip
        float gainNow = 0.0f;
        bool finished = false;
    };
    int sampleRate_;
    int channels_;
    std::vector<Playing> playing_, next_;  // by voice id
    float master_ = 1.0f, masterNow_ = 1.0f;
    bool synced_ = false;
};

}  // namespace platform
