// A sound the game plays, and how a clip field in content finds it by name.
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundCache.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace platform {

// Builds a clip either from samples in hand, ready at once, or from a frame count and a synthesis
// function that runs when PrepareSamples first needs it. Both ways settle the length in
// microseconds in the constructor, before any synthesis. The ready flag is stored with release
// order after the samples are in place, so a thread that reads it as set with acquire order also
// sees them. Content fields get their clips by name from the engine's AudioClips.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\": only mono and stereo clips are played");
    // Drops a trailing partial frame: 5 stereo samples become 4, so 2 frames. The channel check
    // must come first, as zero channels would divide by zero here.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    frames_ = static_cast<int64_t>(samples_.size()) / channels_;
    lengthMicros_ = static_cast<int64_t>(std::llround(static_cast<double>(frames_) * 1e6 / sampleRate_));
    ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int64_t frames, uint64_t cacheKey,
                     Synthesis synthesis)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      cacheKey_(cacheKey),
      synthesis_(std::move(synthesis)) {
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\": only mono and stereo clips are played");
    if (frames_ < 0 || !synthesis_)
        throw std::invalid_argument("audio clip \"" + name_ + "\": needs a length and a way to make it");
    lengthMicros_ = static_cast<int64_t>(std::llround(static_cast<double>(frames_) * 1e6 / sampleRate_));
}

// Concurrent first callers wait in call_once until one has made the samples. If synthesis throws,
// the once flag stays unset and synthesis_ is kept, so a later call tries again.
void AudioClip::PrepareSamples(SoundCache* cache) const {
    if (HasSamples()) return;
    std::call_once(made_, [&] {
        const SoundCache::Shape shape{sampleRate_, channels_, frames_};
        std::optional<std::vector<float>> made;
        if (cache) made = cache->Read(cacheKey_, shape);
        if (!made) {
            made = synthesis_();
            // The clip's length was promised before its samples existed: keep to it.
            made->resize(static_cast<size_t>(frames_ * channels_), 0.0f);
            // Written after the resize, so the stored samples match the frame count in the shape.
            if (cache) cache->Write(cacheKey_, shape, *made);
        }
        samples_ = std::move(*made);
        synthesis_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
}

// Null clears the field; a non-string or an absent audio module reports an error and leaves the
// old value, while a failed lookup leaves it null.
void FieldCodec<AudioClipPtr>::Read(const json& j, AudioClipPtr& v, LoadContext& ctx, const std::string& p) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error(p, "expected the name of a sound clip");
        return;
    }
    const auto& name = j.get_ref<const std::string&>();
    AudioClips* clips = AudioClips::Of(ctx.engine());
    if (!clips) {
        ctx.Error(p, "sound clip \"" + name + "\": the audio module is not installed");
        return;
    }
    std::string error;
    v = clips->Get(name, &error);
    if (!v) ctx.Error(p, error);
}

}  // namespace platform
