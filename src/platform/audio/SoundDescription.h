// A sound clip as content describes it (content/sounds/*.json): layers of tones, noise, note sequences and
// voice-like babble, each with an envelope, an optional filter and modulation, mixed into one clip.
//
// {"rate": 44100, "channels": 1, "volume": 0.8, "loop": false, "length": 0.5,   (all optional)
//  "layers": [
//    {"wave": "sine", "freq": 660, "duration": 0.05},                   a tone held 0.05 s
//    {"wave": "square", "sweep": [900, 200], "duration": 0.2},           a falling tone
//    {"wave": "triangle", "chord": ["C4", "E4", "G4"], "duration": 1},   several tones at once
//    {"noise": "pink", "duration": 0.4, "filter": {"type": "lowpass", "freq": [4000, 300]}},
//    {"wave": "square", "sequence": {"bpm": 120, "notes": "C4 E4 G4:2 r C4+E4+G4:4", "gate": 0.9,
//                                    "repeat": 2}},                      a tune: NOTE[:beats], r rests
//    {"wave": "saw", "babble": {"syllables": 6, "rate": 8, "pitch": [170, 300]}}   voice-like chatter
//  ]}
// Every layer also takes "start" (s), "volume", "pan" (-1 left .. 1 right, stereo clips),
// "envelope": {"attack", "decay", "sustain" (level 0..1), "release"} in seconds, applied to each note,
// "tremolo": {"rate" (Hz), "depth" (0..1)} and "vibrato": {"rate" (Hz), "depth" (semitones)}.
// A note sounds for its duration (or its beats times the gate), then fades over the release.
// Frequencies are Hz or note names ("A4" is 440 Hz, "F#3", "Bb2").
// A clip's length is "length" when given; otherwise a looping clip ends where its layers' notes end
// (release tails wrap round to the start, so the loop is seamless) and any other clip ends with its
// last release tail.
// A bank file holds many clips by name: {"clips": {"pop": {...}, "click": {...}}}.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw };
enum class NoiseColour { White, Pink };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// Seconds, and a level for sustain.
struct SoundEnvelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.01;
};

struct SoundFilter {
    FilterKind kind = FilterKind::None;
    double fromHz = 1000.0, toHz = 1000.0;  // the cutoff moves from one to the other over the layer
    double q = 0.707;
};

struct SoundModulation {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // tremolo: 0..1 of the level; vibrato: semitones
};

// One note: when it starts, how long it is held, which tones sound.
struct SoundEvent {
    double onset = 0.0;       // seconds from the clip's start
    double hold = 0.0;        // seconds before the release begins
    std::vector<double> hz;   // empty for noise
    double sweepRatio = 1.0;  // end frequency over start frequency across the note
};

// Voice-like chatter: the layer's events are its syllables; each gets a pitch in this range, a vowel
// and an inflection drawn from a stream fixed by the clip's name.
struct SoundBabble {
    double lowHz = 170.0, highHz = 300.0;
};

struct SoundLayer {
    enum class Kind { Tone, Noise, Sequence, Babble };
    Kind kind = Kind::Tone;
    Waveform wave = Waveform::Sine;
    NoiseColour noise = NoiseColour::White;
    double start = 0.0;
    double volume = 1.0;
    double pan = 0.0;
    SoundEnvelope envelope;
    SoundFilter filter;
    SoundModulation tremolo, vibrato;
    std::vector<SoundEvent> events;  // notes, noise bursts or syllables
    std::optional<SoundBabble> babble;
    double writtenEnd = 0.0;  // seconds where a sequence's written notes and rests end

    // Seconds from the clip's start where the layer's notes end, without and with their release tails.
    double NominalEnd() const;
    double TailEnd() const;
};

struct SoundDescription {
    int sampleRate = 44100;
    int channels = 1;
    double volume = 1.0;
    bool loop = false;
    std::optional<double> length;
    std::vector<SoundLayer> layers;

    // The clip's length in seconds (see the format above).
    double Length() const;

    // Reads one clip description. Errors are "json-pointer: what is wrong", under `pointer`.
    static std::optional<SoundDescription> Parse(const nlohmann::json& j, std::vector<std::string>& errors,
                                                 const std::string& pointer = "");
    // "A4" -> 440 Hz; nullopt when the text is no note name.
    static std::optional<double> NoteHz(const std::string& name);
};

}  // namespace platform
