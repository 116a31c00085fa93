// A sound the game plays: interleaved float PCM with its rate and channel count, made by the synthesiser
// or read from a WAV file, shared read-only between sources and the mixer. A synthesised clip knows its
// length from its description alone and makes its samples only when something is about to hear them
// (a headless run never does), from the sound cache when it holds them.
#pragma once

#include "platform/content/Registry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class SoundCache;

class AudioClip {
  public:
    // Makes a clip's samples: exactly frames times channels of them.
    using Synthesis = std::function<std::vector<float>()>;

    // A clip whose samples are at hand.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // A clip whose samples are made on first use; `cacheKey` names them in the sound cache.
    AudioClip(std::string name, int sampleRate, int channels, int64_t frames, uint64_t cacheKey,
              Synthesis synthesis);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }  // frames per second
    int channels() const { return channels_; }      // 1 (mono) or 2 (interleaved left, right)
    // Frames: one sample per channel.
    int64_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    // Microseconds, the unit of the audio clock.
    int64_t lengthMicros() const { return lengthMicros_; }
    uint64_t cacheKey() const { return cacheKey_; }

    // Whether the samples exist yet (always, for a clip made with them).
    bool HasSamples() const { return ready_.load(std::memory_order_acquire); }
    // Makes the samples now if they are not yet: read from `cache` when it holds a sound entry for them,
    // else synthesised and handed to it. Safe from any thread; the first caller does the work.
    void PrepareSamples(SoundCache* cache) const;
    // The samples, made (without a cache) if nothing prepared them.
    const std::vector<float>& samples() const {
        if (!HasSamples()) PrepareSamples(nullptr);
        return samples_;
    }

    // Interleaved sample of `frame` on `channel`; a mono clip answers every channel.
    float Sample(int64_t frame, int channel) const {
        return samples()[static_cast<size_t>(frame * channels_ + (channels_ == 1 ? 0 : channel))];
    }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    int64_t lengthMicros_;
    uint64_t cacheKey_ = 0;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable Synthesis synthesis_;  // dropped once the samples exist
    mutable std::vector<float> samples_;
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
