// The silent device of headless runs and tests: it plays nothing and keeps what it was last told, so
// a test can see which voices would sound.
#pragma once

#include "platform/audio/AudioDevice.h"

namespace platform {

class NullAudioDevice : public AudioDevice {
  public:
    const char* name() const override { return "null"; }
    bool playsSamples() const override { return false; }
    void Submit(const std::vector<AudioVoice>& voices, float masterVolume) override {
        voices_ = voices;
        masterVolume_ = masterVolume;
        ++submits_;
    }

    const std::vector<AudioVoice>& voices() const { return voices_; }
    float masterVolume() const { return masterVolume_; }
    int submits() const { return submits_; }

  private:
    std::vector<AudioVoice> voices_;
    float masterVolume_ = 1.0f;
    int submits_ = 0;
};

}  // namespace platform
