// The software mixer the SDL device runs in its callback.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A channel count other than 1 becomes 2, so the mixing loops only ever handle mono or stereo
// output.
Mixer::Mixer(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels == 1 ? 1 : 2) {}

void Mixer::Sync(const std::vector<AudioVoice>& voices, float masterVolume) {
    master_ = std::max(0.0f, masterVolume);
    // The first level is taken as it is: a game that starts muted must not blare for a block.
    if (!synced_) masterNow_ = master_;
    synced_ = true;
    next_.clear();
    next_.reserve(voices.size());
    for (const AudioVoice& v : voices) {
        // A clip without frames must not get in: Mix reads a frame before it tests for the end,
        // and the wrap divides by the length.
        if (!v.clip || v.clip->frames() == 0) continue;
        Playing p;
        p.voice = v;
        next_.push_back(std::move(p));
    }
    std::sort(next_.begin(), next_.end(),
              [](const Playing& a, const Playing& b) { return a.voice.id < b.voice.id; });
    // Voices already playing keep their cursor and level; new ones start where the game says they are.
    auto old = playing_.begin();
    // Both lists are in id order, so one forward pass pairs them. With 1, 3, 5 playing and 3, 4
    // submitted, 1 is skipped, 3 carries on, 4 starts anew and 5 is dropped by the swap.
    for (Playing& p : next_) {
        while (old != playing_.end() && old->voice.id < p.voice.id) ++old;
        if (old != playing_.end() && old->voice.id == p.voice.id) {
            p.cursor = old->cursor;
            p.gainNow = old->gainNow;
            p.finished = old->finished;
        } else {
            // Seconds become clip frames: 0.5 s into a 44100 Hz clip is frame 22050.
            p.cursor = std::max(0.0, p.voice.position) * p.voice.clip->sampleRate();
            p.gainNow = p.voice.gain;
            const double frames = static_cast<double>(p.voice.clip->frames());
            if (p.cursor >= frames) {
                if (p.voice.loop)
                    p.cursor = std::fmod(p.cursor, frames);
                else
                    p.finished = true;
            }
        }
    }
    playing_.swap(next_);
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * channels_, 0.0f);
    if (frames <= 0) return;
    const float invFrames = 1.0f / static_cast<float>(frames);
    for (Playing& p : playing_) {
        // A paused voice keeps its cursor and level, so it resumes where it stopped and ramps to
        // any new gain then.
        if (p.finished || p.voice.paused) continue;
        const AudioClip& clip = *p.voice.clip;
        // Made here only for a voice the audio system did not prepare (a mixer driven by hand).
        const float* data = clip.samples().data();
        const int clipChannels = clip.channels();
        auto sample = [data, clipChannels](int64_t frame, int channel) {
            return data[frame * clipChannels + (clipChannels == 1 ? 0 : channel)];
        };
        // Cursor steps are in clip frames: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves
        // 0.91875 a frame. Pitch 0 or below holds the cursor still.
        const double length = static_cast<double>(clip.frames());
        const double step =
            static_cast<double>(clip.sampleRate()) / sampleRate_ * std::max(0.0f, p.voice.pitch);
        const float gainStep = (p.voice.gain - p.gainNow) * invFrames;
        float gain = p.gainNow;
        for (int n = 0; n < frames; ++n) {
            const int64_t i = static_cast<int64_t>(p.cursor);
            const float frac = static_cast<float>(p.cursor - static_cast<double>(i));
            int64_t j = i + 1;
            // The last frame blends towards the first in a loop, otherwise towards silence, marked
            // by -1.
            if (j >= clip.frames()) j = p.voice.loop ? 0 : -1;
            // Stepping before use lands the block's last frame on the target: 0 to 1 over four
            // frames gives 0.25, 0.5, 0.75, 1.
            gain += gainStep;
            for (int c = 0; c < channels_; ++c) {
                float a, b;
                if (channels_ == 1 && clip.channels() == 2) {
                    a = 0.5f * (sample(i, 0) + sample(i, 1));
                    b = j < 0 ? 0.0f : 0.5f * (sample(j, 0) + sample(j, 1));
                } else {
                    a = sample(i, c);
                    b = j < 0 ? 0.0f : sample(j, c);
                }
                out[static_cast<ptrdiff_t>(n) * channels_ + c] += (a + (b - a) * frac) * gain;
            }
            p.cursor += step;
            if (p.cursor >= length) {
                if (!p.voice.loop) {
                    p.finished = true;
                    break;
                }
                // The remainder also covers a step longer than the clip: 349.5 in 100 frames wraps
                // to 49.5.
                p.cursor = std::fmod(p.cursor, length);
            }
        }
        // Set outright, so rounding in the ramp does not carry into the next block.
        p.gainNow = p.voice.gain;
    }
    const float masterStep = (master_ - masterNow_) * invFrames;
    float master = masterNow_;
    for (int n = 0; n < frames; ++n) {
        master += masterStep;
        for (int c = 0; c < channels_; ++c) {
            float& s = out[static_cast<ptrdiff_t>(n) * channels_ + c];
            // Clamping comes after the master level, so voices summing to 1.6 at master 0.5 pass
            // as 0.8, unclipped.
            s = std::clamp(s * master, -1.0f, 1.0f);
        }
    }
    masterNow_ = master_;
}

int Mixer::soundingVoices() const {
    int count = 0;
    for (const Playing& p : playing_) count += !p.finished && !p.voice.paused;
    return count;
}

}  // namespace platform
