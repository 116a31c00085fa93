// The mixer the speakers run: levels of a known tone, several voices, pause, ends of clips and loops,
// and voices that keep their place when the game hands the list over again.
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

// Runs the mixer on plain float buffers with no sound device, and judges the output mostly by its
// level over stretches of time. Sync hands over the whole list of voices with the master volume,
// and Mix then fills the next block, moving each sounding voice on. Voices are told apart by id: a
// new id starts at the position given, a known one keeps its place, and one gone from the list
// stops. MixFor and Rms turn a run of blocks into a number to compare.
constexpr int kRate = 48000;

// A mono sine of `amplitude` lasting `seconds` at the clip's own rate.
AudioClipPtr Sine(double hz, double amplitude, double seconds, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude *
                                  std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return std::make_shared<AudioClip>("sine", rate, 1, std::move(s));
}

// Loop, pitch, pause and position keep AudioVoice's defaults; tests that need others change them
// on the returned voice before Sync.
AudioVoice VoiceOf(uint64_t id, AudioClipPtr clip, float gain = 1.0f) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.gain = gain;
    return v;
}

// Mixes `seconds` of stereo output; returns the left channel.
std::vector<float> MixFor(Mixer& mixer, double seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    // Two floats a frame, so the mixer passed in must have been made with two channels. The last
    // block is shorter when the frames aren't a multiple of 1024.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    // Blocks the size SDL asks for.
    for (int at = 0; at < frames; at += 1024)
        mixer.Mix(out.data() + static_cast<ptrdiff_t>(at) * 2, std::min(1024, frames - at));
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "a mono clip sounds the same on both sides";
        left[i] = out[2 * i];
    }
    return left;
}

// The range is cut to the samples there are, and an empty one gives 0. Sums are kept in double so
// that thousands of small squares don't lose precision.
double Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

TEST(Mixer, KnownToneComesOutAtItsLevel) {
    struct Case {
        float gain, master;
        double rms;
    };
    // The RMS of a sine is its peak over the square root of two: 0.5 gives about 0.354. Gain and
    // master each scale it in proportion.
    const double sineRms = 0.5 / std::sqrt(2.0);
    for (Case c : {Case{1.0f, 1.0f, sineRms}, Case{0.5f, 1.0f, sineRms / 2}, Case{1.0f, 0.25f, sineRms / 4},
                   Case{0.0f, 1.0f, 0.0}}) {
        Mixer mixer(kRate, 2);
        mixer.Sync({VoiceOf(1, Sine(440, 0.5, 1.0), c.gain)}, c.master);
        auto out = MixFor(mixer, 0.5);
        EXPECT_NEAR(Rms(out), c.rms, 0.02 * sineRms) << "gain " << c.gain << " master " << c.master;
    }
}

TEST(Mixer, ClipAtAnotherRateKeepsItsPitch) {
    Mixer mixer(kRate, 2);
    mixer.Sync({VoiceOf(1, Sine(1000, 0.5, 1.0, 22050))}, 1.0f);
    auto out = MixFor(mixer, 0.5);
    int crossings = 0;
    // A sine changes sign twice a cycle, so 1000 Hz over 0.5 s gives 1000 changes. Played sample
    // for sample at 48 kHz, the clip's 1000 cycles would pass in 0.46 s and give about 2000.
    for (size_t i = 1; i < out.size(); ++i) crossings += (out[i - 1] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 1000, 6) << "1 kHz over half a second";
}

TEST(Mixer, VoicesAddUpAndClampAtFullScale) {
    Mixer mixer(kRate, 2);
    auto clip = Sine(440, 0.5, 1.0);
    // Both voices play the same clip in step, so their peaks add to 1.0, just within full scale.
    // The three below would reach 1.5 and need the clamp.
    mixer.Sync({VoiceOf(1, clip), VoiceOf(2, clip)}, 1.0f);
    auto two = MixFor(mixer, 0.25);
    EXPECT_NEAR(Rms(two), 2 * 0.5 / std::sqrt(2.0), 0.02);
    Mixer loud(kRate, 2);
    loud.Sync({VoiceOf(1, clip), VoiceOf(2, clip), VoiceOf(3, clip)}, 1.0f);
    for (float s : MixFor(loud, 0.25)) ASSERT_LE(std::abs(s), 1.0f);
}

TEST(Mixer, ClipEndsUnlessItLoops) {
    for (bool loop : {false, true}) {
        Mixer mixer(kRate, 2);
        AudioVoice v = VoiceOf(1, Sine(440, 0.5, 0.25));
        v.loop = loop;
        mixer.Sync({v}, 1.0f);
        auto out = MixFor(mixer, 0.5);
        // The clip ends at frame 12000, a quarter of the rate. Checks stop 100 frames before it
        // and start again 10 frames after it, so the exact frame where the resampled clip ends
        // doesn't matter.
        EXPECT_GT(Rms(out, 0, kRate / 4 - 100), 0.3);
        if (loop) {
            EXPECT_GT(Rms(out, kRate / 4 + 10), 0.3) << "the loop goes round";
        } else {
            EXPECT_EQ(Rms(out, kRate / 4 + 10), 0.0) << "silent after its end";
        }
        // The finished voice no longer counts even though no new list was handed over.
        EXPECT_EQ(mixer.soundingVoices(), loop ? 1 : 0);
    }
}

TEST(Mixer, HandingOverTheSameVoicesKeepsTheirPlace) {
    Mixer mixer(kRate, 2);
    AudioVoice v = VoiceOf(7, Sine(440, 0.5, 0.5));
    mixer.Sync({v}, 1.0f);
    MixFor(mixer, 0.4);
    // Every tick the game sends the list again; the voice must not start over.
    v.position = 0.0;
    // The position of 0 is ignored because id 7 is known. With 0.4 s played, 0.1 s is left: sound
    // in the first 0.05 s, silence after 0.1 s. A restart would sound through the whole 0.2 s.
    mixer.Sync({v}, 1.0f);
    auto rest = MixFor(mixer, 0.2);
    EXPECT_GT(Rms(rest, 0, kRate / 20), 0.3);
    EXPECT_EQ(Rms(rest, kRate / 10 + 10), 0.0) << "ended 0.5 s after it started";
    // A voice the mixer has not seen begins where the game says it is.
    Mixer late(kRate, 2);
    v.id = 8;
    v.position = 0.4;
    late.Sync({v}, 1.0f);
    // From 0.4 s in, the 0.5 s clip has 0.1 s left. Had the position been ignored, it would still
    // be sounding at the end of this stretch.
    auto tail = MixFor(late, 0.2);
    EXPECT_EQ(Rms(tail, kRate / 10 + 10), 0.0);
}

TEST(Mixer, PausedVoiceHoldsItsPlaceAndMissingVoiceStops) {
    Mixer mixer(kRate, 2);
    AudioVoice v = VoiceOf(1, Sine(440, 0.5, 0.3));
    mixer.Sync({v}, 1.0f);
    MixFor(mixer, 0.1);
    v.paused = true;
    mixer.Sync({v}, 1.0f);
    // Exactly 0 from the first sample: the pause doesn't fade out. Half a second is longer than
    // the 0.2 s left, so a voice that moved on in silence would have nothing to resume.
    EXPECT_EQ(Rms(MixFor(mixer, 0.5)), 0.0);
    v.paused = false;
    mixer.Sync({v}, 1.0f);
    auto resumed = MixFor(mixer, 0.3);
    EXPECT_GT(Rms(resumed, 0, kRate / 5 - 100), 0.3) << "0.2 s were left when it paused";
    EXPECT_EQ(Rms(resumed, kRate / 5 + 10), 0.0);
    // Added and taken away again before any Mix, so this voice must not be heard at all.
    mixer.Sync({VoiceOf(2, Sine(440, 0.5, 1.0))}, 1.0f);
    mixer.Sync({}, 1.0f);
    EXPECT_EQ(Rms(MixFor(mixer, 0.1)), 0.0);
}

TEST(Mixer, PitchChangesSpeed) {
    Mixer mixer(kRate, 2);
    AudioVoice v = VoiceOf(1, Sine(440, 0.5, 0.5));
    v.pitch = 2.0f;
    mixer.Sync({v}, 1.0f);
    auto out = MixFor(mixer, 0.5);
    EXPECT_GT(Rms(out, 0, kRate / 4 - 100), 0.3);
    EXPECT_EQ(Rms(out, kRate / 4 + 10), 0.0) << "twice as fast, half as long";
}

TEST(Mixer, GainChangeRampsAcrossABlock) {
    // One channel, so the buffer holds one float a frame and Mix is called directly; MixFor is for
    // stereo.
    Mixer mixer(kRate, 1);
    std::vector<float> dc(44100, 1.0f);
    // With each sample at 1.0 the output is the gain itself, which lets the ramp be read straight
    // from the buffer.
    AudioVoice v = VoiceOf(1, std::make_shared<AudioClip>("dc", 44100, 1, dc));
    mixer.Sync({v}, 1.0f);
    std::vector<float> out(1024);
    // The first block plays at full gain, so the ramp in the second has a known start. It falls
    // from 1 to 0 over 1024 frames and so passes 0.5 at index 511.
    mixer.Mix(out.data(), 1024);
    v.gain = 0.0f;
    mixer.Sync({v}, 1.0f);
    mixer.Mix(out.data(), 1024);
    EXPECT_GT(out[0], 0.99f);
    EXPECT_NEAR(out[511], 0.5f, 0.01f);
    EXPECT_NEAR(out[1023], 0.0f, 1e-3f);
    for (int i = 1; i < 1024; ++i) ASSERT_LE(out[i], out[i - 1]) << "no jump";
}

}  // namespace
