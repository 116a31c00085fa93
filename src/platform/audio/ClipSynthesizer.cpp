// The synthesiser behind content's sound descriptions.
#include "platform/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Renders a sound description to repeatable samples: the random numbers come from generators
// seeded by a hash of the clip's name. For each layer, Synthesise renders the events into a mono
// buffer, filters it, then adds it to the interleaved mix with volume, tremolo and pan; at the end
// it wraps a loop's tail, cuts to length and clamps. Render runs this at once, while Deferred
// packs it into a clip to run on first use.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

class SplitMix {
  public:
    explicit SplitMix(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on every
        // platform.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fit a double exactly, and scaling by 2 to the -53 keeps the result below 1.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Signed() { return Unit() * 2.0 - 1.0; }

  private:
    uint64_t state_;
};

// Softens the jump of square and saw waves so high notes do not alias into hiss.
double PolyBlep(double t, double dt) {
    // t is the phase and dt the phase step per sample; the correction is non-zero just within one
    // step of the wrap. At t = 0 it is -1, which lifts a saw from -1 to 0, the middle of its jump.
    // A dt of 0 skips both divisions.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Waveform wave, double phase, double dt) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The square rises at phase 0 and falls at 0.5, so the falling edge takes the same
            // correction, shifted half a cycle and subtracted.
            return v + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        }
        case Waveform::Triangle:
            // Climbs from -1 at phase 0 to 1 at 0.5 and back; without a jump it needs no
            // correction.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    }
    return 0.0;
}

// Level of an ADSR envelope `t` seconds into a note held for `hold` seconds.
double EnvelopeAt(const SoundEnvelope& e, double t, double hold) {
    auto ads = [&e](double u) {
        // The strict comparisons step past a zero attack or decay without dividing by it. With
        // attack 0.1, decay 0.1 and sustain 0.5, u = 0.15 gives 1 - 0.5 * 0.05 / 0.1 = 0.75.
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t <= hold) return ads(t);
    if (e.release <= 0.0) return 0.0;
    // The release fades from the level reached when the hold ends, not from sustain: attack 0.1
    // held for 0.05 fades from 0.5.
    return ads(hold) * std::max(0.0, 1.0 - (t - hold) / e.release);
}

// A state-variable filter (trapezoidal form): stable while its cutoff moves.
class Svf {
  public:
    void Set(double hz, double q, double rate) {
        // The tangent grows without bound towards half the sample rate, hence the cap. Set leaves
        // the integrator state alone, so the filter can be retuned mid-sound.
        const double g = std::tan(std::numbers::pi * std::min(hz, 0.49 * rate) / rate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Low, band (unity peak) and high outputs of one sample.
    void Step(double v0, double& low, double& band, double& high) {
        // ic1_ and ic2_ carry over from sample to sample, so samples must come in order. The three
        // outputs add up to v0.
        const double v3 = v0 - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low = v2;
        band = k_ * v1;
        high = v0 - k_ * v1 - v2;
    }

  private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, ic1_ = 0.0, ic2_ = 0.0;
};

// Paul Kellett's pink-noise filter over white noise.
class PinkNoise {
  public:
    double Next(double white) {
        b0_ = 0.99886 * b0_ + white * 0.0555179;
        b1_ = 0.99332 * b1_ + white * 0.0750759;
        b2_ = 0.96900 * b2_ + white * 0.1538520;
        b3_ = 0.86650 * b3_ + white * 0.3104856;
        b4_ = 0.55000 * b4_ + white * 0.5329522;
        b5_ = -0.7616 * b5_ - white * 0.0168980;
        // b6_ still holds the previous sample's share here; updating it earlier would change the
        // filter.
        const double pink = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + white * 0.5362;
        b6_ = white * 0.115926;
        return pink * 0.11;
    }

  private:
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

// Vowel formants (Hz) that make babble sound spoken: a, e, i, o, u.
constexpr double kFormants[5][2] = {{700, 1220}, {530, 1840}, {300, 2200}, {570, 840}, {300, 870}};

void RenderEvent(const SoundLayer& layer, const SoundEvent& event, int vowel, int rate, SplitMix& rng,
                 PinkNoise& pink, std::vector<float>& out) {
    const double length = event.hold + layer.envelope.release;
    const int64_t first = std::llround(event.onset * rate);
    const int64_t count = static_cast<int64_t>(std::ceil(length * rate));
    const int64_t last = std::min<int64_t>(first + count, static_cast<int64_t>(out.size()));
    std::vector<double> phase(event.hz.size(), 0.0);
    // The notes of a chord share the level: three notes count a third each.
    const double toneGain = event.hz.empty() ? 1.0 : 1.0 / static_cast<double>(event.hz.size());
    Svf f1, f2;
    if (vowel >= 0) {
        f1.Set(kFormants[vowel][0], 4.0, rate);
        f2.Set(kFormants[vowel][1], 6.0, rate);
    }
    for (int64_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / rate;
        double v = 0.0;
        if (event.hz.empty()) {
            const double white = rng.Signed();
            v = layer.noise == NoiseColour::Pink ? pink.Next(white) : white;
        } else {
            // The sweep is geometric: a ratio of 2 reaches 1.41 times the pitch halfway through.
            // Vibrato depth is in semitones, so a depth of 1 peaks at 1.059 times the pitch.
            double bend =
                event.sweepRatio == 1.0 ? 1.0 : std::pow(event.sweepRatio, length > 0 ? t / length : 0.0);
            if (layer.vibrato.depth > 0.0)
                bend *= std::pow(2.0, layer.vibrato.depth / 12.0 * std::sin(kTwoPi * layer.vibrato.rate * t));
            for (size_t k = 0; k < event.hz.size(); ++k) {
                // Phase accumulates step by step, so a bend changes the pitch without a jump in
                // the wave. The cap is half a cycle per sample, the highest pitch the rate can
                // carry.
                const double dt = std::min(0.5, event.hz[k] * bend / rate);
                v += Oscillator(layer.wave, phase[k], dt);
                phase[k] += dt;
                phase[k] -= std::floor(phase[k]);
            }
            v *= toneGain;
        }
        if (vowel >= 0) {
            double low, band1, band2, high;
            f1.Step(v, low, band1, high);
            f2.Step(v, low, band2, high);
            v = 1.6 * (band1 + 0.5 * band2);
        }
        // Added rather than stored, so one event's release can overlap the next event.
        out[static_cast<size_t>(n)] += static_cast<float>(v * EnvelopeAt(layer.envelope, t, event.hold));
    }
}

}  // namespace

uint64_t ClipSynthesizer::SeedFor(const std::string& name) {
    // This is 64-bit FNV-1a, written out because std::hash may differ between standard libraries,
    // while this value seeds the noise and names cached samples.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The name is in the key because it seeds the random numbers, so one description under two names
// can sound different. A change to what Synthesise produces needs a new kVersion, or samples
// cached before it are still found.
uint64_t ClipSynthesizer::CacheKey(const std::string& name, const nlohmann::json& description) {
    // The dump is canonical: objects keep their keys sorted, numbers print the same way every time.
    const std::string text =
        "synthesiser " + std::to_string(kVersion) + "\n" + name + "\n" + description.dump();
    return SeedFor(text);
}

int64_t ClipSynthesizer::Frames(const SoundDescription& d) {
    // Deferred and Synthesise both count frames here, so the promised length matches the samples
    // made later: 0.5 s at 44100 gives 22050.
    return std::llround(d.Length() * d.sampleRate);
}

AudioClipPtr ClipSynthesizer::Render(const SoundDescription& d, const std::string& name) {
    return std::make_shared<AudioClip>(name, d.sampleRate, d.channels, Synthesise(d, name));
}

AudioClipPtr ClipSynthesizer::Deferred(SoundDescription d, const std::string& name, uint64_t cacheKey) {
    // These are read before d is moved into the lambda, since the order of evaluating arguments is
    // unspecified.
    const int rate = d.sampleRate, channels = d.channels;
    const int64_t frames = Frames(d);
    return std::make_shared<AudioClip>(name, rate, channels, frames, cacheKey,
                                       [d = std::move(d), name] { return Synthesise(d, name); });
}

std::vector<float> ClipSynthesizer::Synthesise(const SoundDescription& d, const std::string& name) {
    const int rate = d.sampleRate;
    const int channels = d.channels;
    const int64_t frames = Frames(d);
    // Tails past the end are rendered so a loop can wrap them round to its start.
    double tail = d.Length();
    for (const SoundLayer& l : d.layers) tail = std::max(tail, l.TailEnd());
    const int64_t renderFrames = std::max<int64_t>(frames, static_cast<int64_t>(std::ceil(tail * rate)) + 1);

    std::vector<float> mix(static_cast<size_t>(renderFrames * channels), 0.0f);
    std::vector<float> layerBuffer(static_cast<size_t>(renderFrames));
    const uint64_t seed = SeedFor(name);
    for (size_t li = 0; li < d.layers.size(); ++li) {
        const SoundLayer& layer = d.layers[li];
        // Each layer has its own generator, so editing one layer's events leaves the noise of the
        // others unchanged.
        SplitMix rng(seed ^ (0x9E3779B97F4A7C15ull * (li + 1)));
        PinkNoise pink;
        std::fill(layerBuffer.begin(), layerBuffer.end(), 0.0f);
        for (const SoundEvent& event : layer.events) {
            if (layer.babble) {
                const SoundBabble& b = *layer.babble;
                SoundEvent syllable = event;
                // Pitch, bend and vowel are drawn in this order; reordering the draws changes how
                // babble sounds. Pitch spreads geometrically: 100 to 400 Hz with a draw of 0.5
                // gives 200.
                syllable.hz = {b.lowHz * std::pow(b.highHz / b.lowHz, rng.Unit())};
                syllable.sweepRatio =
                    std::pow(2.0, (rng.Unit() - 0.5) * 0.4);  // a rise or a fall of the voice
                const int vowel = static_cast<int>(rng.Unit() * 5.0) % 5;
                RenderEvent(layer, syllable, vowel, rate, rng, pink, layerBuffer);
            } else {
                RenderEvent(layer, event, -1, rate, rng, pink, layerBuffer);
            }
        }

        const int64_t from = std::clamp<int64_t>(std::llround(layer.start * rate), 0, renderFrames);
        const int64_t to = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(layer.TailEnd() * rate)) + 1,
                                               from, renderFrames);
        if (layer.filter.kind != FilterKind::None) {
            Svf svf;
            const SoundFilter& f = layer.filter;
            const double span = std::max<int64_t>(1, to - from);
            // The coefficients are refreshed every 16 samples to spare a tangent and a power on
            // each one. A glide from 400 to 1600 Hz passes 800 halfway.
            for (int64_t n = from; n < to; ++n) {
                // The cutoff glides geometrically, as the ear hears pitch.
                if ((n - from) % 16 == 0)
                    svf.Set(f.fromHz * std::pow(f.toHz / f.fromHz, (n - from) / span), f.q, rate);
                double low, band, high;
                svf.Step(layerBuffer[static_cast<size_t>(n)], low, band, high);
                layerBuffer[static_cast<size_t>(n)] =
                    static_cast<float>(f.kind == FilterKind::Lowpass    ? low
                                       : f.kind == FilterKind::Highpass ? high
                                                                        : band);
            }
        }
        // Pan lowers the far side and leaves the near one at full level: 0.5 gives left 0.5 and
        // right 1, and 0 leaves both at 1.
        const double left = channels == 2 ? std::min(1.0, 1.0 - layer.pan) : 1.0;
        const double right = std::min(1.0, 1.0 + layer.pan);
        for (int64_t n = from; n < to; ++n) {
            double gain = layer.volume;
            if (layer.tremolo.depth > 0.0) {
                const double t = static_cast<double>(n - from) / rate;
                // The cosine starts at 1, so tremolo begins at full level and dips to 1 - depth
                // half a cycle later.
                gain *= 1.0 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo.rate * t));
            }
            const double v = layerBuffer[static_cast<size_t>(n)] * gain;
            if (channels == 1) {
                mix[static_cast<size_t>(n)] += static_cast<float>(v);
            } else {
                mix[static_cast<size_t>(2 * n)] += static_cast<float>(v * left);
                mix[static_cast<size_t>(2 * n + 1)] += static_cast<float>(v * right);
            }
        }
    }

    if (d.loop && frames > 0) {
        // The modulo lets a tail longer than the loop wrap more than once: with 1000 frames, frame
        // 2300 lands on 300. Reads stay at or past frames and writes before it, so nothing is
        // added twice.
        for (int64_t n = frames; n < renderFrames; ++n)
            for (int c = 0; c < channels; ++c)
                mix[static_cast<size_t>((n % frames) * channels + c)] +=
                    mix[static_cast<size_t>(n * channels + c)];
    }
    mix.resize(static_cast<size_t>(frames * channels));
    // Clamping comes last, because layers and a wrapped tail can add up past 1 before the volume
    // is applied.
    for (float& s : mix) s = std::clamp(static_cast<float>(s * d.volume), -1.0f, 1.0f);
    return mix;
}

}  // namespace platform
