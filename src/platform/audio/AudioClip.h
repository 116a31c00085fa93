// A sound the game plays: interleaved float PCM with its rate and channel count, made by the synthesiser
// or read from a WAV file, shared read-only between sources and the mixer.
#pragma once

#include "platform/content/Registry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }  // frames per second
    int channels() const { return channels_; }      // 1 (mono) or 2 (interleaved left, right)
    // Frames: one sample per channel.
    int64_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    // Microseconds, the unit of the audio clock.
    int64_t lengthMicros() const { return lengthMicros_; }
    const std::vector<float>& samples() const { return samples_; }

    // Interleaved sample of `frame` on `channel`; a mono clip answers every channel.
    float Sample(int64_t frame, int channel) const {
        return samples_[static_cast<size_t>(frame * channels_ + (channels_ == 1 ? 0 : channel))];
    }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    int64_t lengthMicros_;
    std::vector<float> samples_;
};

// What a component field holds: the clip itself, shared; empty means no clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip field in content is the clip's name ("buttonClick"), or null for none. The name is looked up
// among the engine's clips (content/sounds) when the file is loaded.
template <>
struct FieldCodec<AudioClipPtr> {
    static void Read(const json& j, AudioClipPtr& v, LoadContext& ctx, const std::string& p);
};

}  // namespace platform
