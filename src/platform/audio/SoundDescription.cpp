// Reading sound clip descriptions from content, with messages a sound designer can act on.
#include "platform/audio/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

// Longest clip content may ask for, so a slip of the keyboard ("length": 3000) is an error rather
// than gigabytes of samples.
constexpr double kMaxClipSeconds = 600.0;
// Caps the events of one sequence, the syllables of one babble layer and, in Parse, the total over
// a clip's layers.
constexpr int kMaxEvents = 20000;

// Checks JSON values and gathers messages instead of stopping at the first one, so a single run
// can report several mistakes. A value that fails its check leaves the caller's variable as it
// was, which keeps the defaults usable while the rest is read. Parse asks failed() at the end and
// gives no description if anything was reported.
class Reader {
  public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void Error(const std::string& pointer, const std::string& message) {
        errors_.push_back(pointer + ": " + message);
        failed_ = true;
    }
    bool failed() const { return failed_; }

    // False means only that the value is no object and cannot be read further. An unknown field is
    // reported, yet the result is still true, so the known fields beside it get checked too.
    bool Object(const json& j, const std::string& p, std::initializer_list<const char*> known) {
        if (!j.is_object()) {
            Error(p, "expected an object");
            return false;
        }
        for (auto& [key, value] : j.items()) {
            bool found = false;
            for (const char* k : known) found = found || key == k;
            if (!found) Error(p + "/" + key, "unknown field \"" + key + "\"");
        }
        return true;
    }

    // A number within [lo, hi] under `key`, if present.
    void Number(const json& j, const char* key, const std::string& p, double& out, double lo, double hi) {
        auto it = j.find(key);
        // An absent key is no error and keeps the default already in `out`; callers that need the
        // field check for it themselves.
        if (it == j.end()) return;
        std::string at = p + "/" + key;
        if (!it->is_number()) {
            Error(at, "expected a number");
            return;
        }
        double v = it->get<double>();
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // as well.
        if (!(v >= lo && v <= hi)) {
            std::ostringstream s;
            s << "must be between " << lo << " and " << hi;
            Error(at, s.str());
            return;
        }
        out = v;
    }

    // Hz, or a note name.
    std::optional<double> Frequency(const json& j, const std::string& p) {
        if (j.is_number()) {
            double v = j.get<double>();
            if (v > 0.0 && v <= 30000.0) return v;
            Error(p, "a frequency must be above 0 and at most 30000 Hz");
            return std::nullopt;
        }
        if (j.is_string()) {
            if (auto hz = SoundDescription::NoteHz(j.get<std::string>())) return hz;
            Error(p, "unknown note \"" + j.get<std::string>() + "\" (write e.g. A4, F#3, Bb2)");
            return std::nullopt;
        }
        Error(p, "expected a frequency in Hz or a note name");
        return std::nullopt;
    }

    // [from, to] frequencies.
    bool FrequencyPair(const json& j, const std::string& p, double& from, double& to) {
        if (!j.is_array() || j.size() != 2) {
            Error(p, "expected [from, to]");
            return false;
        }
        // Both ends are read before either is tested, so two bad entries give two messages.
        auto a = Frequency(j[0], p + "/0");
        auto b = Frequency(j[1], p + "/1");
        if (!a || !b) return false;
        from = *a;
        to = *b;
        return true;
    }

    // Matches a string exactly, case included, against a table of names and stores the paired
    // value. A value that is not a string and an unknown name end in the same message, which lists
    // the accepted names in table order.
    template <class E>
    bool Name(const json& j, const std::string& p, std::initializer_list<std::pair<const char*, E>> names,
              E& out) {
        if (j.is_string()) {
            for (auto& [name, value] : names)
                if (j.get_ref<const std::string&>() == name) {
                    out = value;
                    return true;
                }
        }
        std::string list;
        for (auto& [name, value] : names) list += std::string(list.empty() ? "" : ", ") + name;
        Error(p, "expected one of " + list);
        return false;
    }

  private:
    std::vector<std::string>& errors_;
    // Kept apart from the error list because that list belongs to the caller and may already hold
    // messages from other clips.
    bool failed_ = false;
};

// Fields left out keep the defaults of SoundEnvelope: {"release": 0.2} still has an attack of
// 0.005 s and a sustain of 1.
void ReadEnvelope(Reader& r, const json& j, const std::string& p, SoundEnvelope& e) {
    if (!r.Object(j, p, {"attack", "decay", "sustain", "release"})) return;
    r.Number(j, "attack", p, e.attack, 0.0, kMaxClipSeconds);
    r.Number(j, "decay", p, e.decay, 0.0, kMaxClipSeconds);
    r.Number(j, "sustain", p, e.sustain, 0.0, 1.0);
    r.Number(j, "release", p, e.release, 0.0, kMaxClipSeconds);
}

void ReadFilter(Reader& r, const json& j, const std::string& p, SoundFilter& f) {
    if (!r.Object(j, p, {"type", "freq", "q"})) return;
    auto type = j.find("type");
    if (type == j.end()) {
        r.Error(p, "a filter needs a \"type\"");
        return;
    }
    r.Name<FilterKind>(*type, p + "/type",
                       {{"lowpass", FilterKind::Lowpass},
                        {"highpass", FilterKind::Highpass},
                        {"bandpass", FilterKind::Bandpass}},
                       f.kind);
    auto freq = j.find("freq");
    if (freq == j.end()) {
        r.Error(p, "a filter needs a \"freq\" (Hz, or [from, to])");
    } else if (freq->is_array()) {
        r.FrequencyPair(*freq, p + "/freq", f.fromHz, f.toHz);
    } else if (auto hz = r.Frequency(*freq, p + "/freq")) {
        // A single frequency sets both ends, so the cutoff stays put over the layer.
        f.fromHz = f.toHz = *hz;
    }
    r.Number(j, "q", p, f.q, 0.1, 40.0);
}

// The caller sets the depth limit because the unit differs: ReadLayer passes 1 for tremolo, a
// share of the level, and 12 for vibrato, in semitones.
void ReadModulation(Reader& r, const json& j, const std::string& p, SoundModulation& m, double maxDepth) {
    if (!r.Object(j, p, {"rate", "depth"})) return;
    r.Number(j, "rate", p, m.rate, 0.0, 100.0);
    r.Number(j, "depth", p, m.depth, 0.0, maxDepth);
}

// "C4 E4:0.5 r:2 C4+E4+G4:4" -> notes of `beats` each, rests ("r" or "-") leave gaps.
void ReadSequence(Reader& r, const json& j, const std::string& p, SoundLayer& layer) {
    if (!r.Object(j, p, {"bpm", "notes", "gate", "repeat"})) return;
    double bpm = 120.0, gate = 0.9, repeat = 1.0;
    r.Number(j, "bpm", p, bpm, 1.0, 1000.0);
    r.Number(j, "gate", p, gate, 0.01, 1.0);
    r.Number(j, "repeat", p, repeat, 1.0, 1000.0);
    std::string text;
    auto notes = j.find("notes");
    if (notes == j.end()) {
        r.Error(p, "a sequence needs \"notes\"");
        return;
    }
    if (notes->is_string()) {
        text = notes->get<std::string>();
    } else if (notes->is_array()) {
        for (size_t i = 0; i < notes->size(); ++i) {
            if (!(*notes)[i].is_string()) {
                r.Error(p + "/notes/" + std::to_string(i), "expected a note such as \"C4:2\"");
                return;
            }
            text += " " + (*notes)[i].get<std::string>();
        }
    } else {
        r.Error(p + "/notes", "expected a text of notes (\"C4 E4:2 r\") or a list of them");
        return;
    }

    // Seconds per beat: 0.5 at 120 bpm. The bpm is at least 1 here, so the division is sound.
    const double beat = 60.0 / bpm;
    struct Note {
        double beatAt, beats;
        std::vector<double> hz;
    };
    std::vector<Note> bar;
    double beatAt = 0.0;
    // A text and a list end up as the same whitespace-separated tokens, so a list entry such as
    // "C4 E4" counts as two notes.
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        std::string pitch = token;
        double beats = 1.0;
        if (auto colon = token.find(':'); colon != std::string::npos) {
            pitch = token.substr(0, colon);
            std::string count = token.substr(colon + 1);
            char* end = nullptr;
            beats = std::strtod(count.c_str(), &end);
            // The end pointer must reach the end of the text, so "C4:2x" is refused, as are "C4:"
            // and "C4:0". With beats above zero, time moves forward on each token.
            if (count.empty() || *end != '\0' || !(beats > 0.0 && beats <= 1000.0)) {
                r.Error(p + "/notes", "\"" + token + "\": beats must be a positive number");
                return;
            }
        }
        // A rest adds no note; it only moves beatAt on by its beats below.
        if (pitch != "r" && pitch != "-") {
            Note note{beatAt, beats, {}};
            size_t from = 0;
            // The bound includes the end of the text so that a trailing plus, as in "C4+", yields
            // an empty last piece and is reported rather than dropped.
            while (from <= pitch.size()) {
                size_t plus = pitch.find('+', from);
                std::string one =
                    pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                auto hz = SoundDescription::NoteHz(one);
                if (!hz) {
                    // A piece that is no note name may still be a plain number in Hz, so "440:2"
                    // holds 440 Hz for two beats. The limits match those of Reader::Frequency.
                    char* end = nullptr;
                    double v = std::strtod(one.c_str(), &end);
                    if (!one.empty() && *end == '\0' && v > 0.0 && v <= 30000.0) hz = v;
                }
                if (!hz) {
                    r.Error(p + "/notes", "\"" + token + "\": unknown note \"" + one + "\"");
                    return;
                }
                note.hz.push_back(*hz);
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
            bar.push_back(std::move(note));
        }
        beatAt += beats;
    }
    // Each accepted token adds beats, so zero means there were no tokens at all. A sequence of
    // rests alone passes and keeps its length.
    if (beatAt <= 0.0) {
        r.Error(p + "/notes", "a sequence needs at least one note or rest");
        return;
    }
    // A fractional repeat is cut to whole passes: 2.5 plays twice.
    const int times = static_cast<int>(repeat);
    // Tested before the events are built, and in double, so a large product can neither overflow
    // an int nor fill memory first.
    if (static_cast<double>(bar.size()) * times > kMaxEvents) {
        r.Error(p, "too many notes (at most " + std::to_string(kMaxEvents) + ")");
        return;
    }
    // Each pass is shifted by the full length of the bar, rests included. At 120 bpm with gate 0.9
    // and start 0, "C4:2 r E4" lasts 4 beats; in the second pass E4 falls on beat 4 + 3, so it
    // starts at 3.5 s and is held 0.45 s. Two passes put writtenEnd at 4 s.
    for (int t = 0; t < times; ++t)
        for (const Note& n : bar)
            layer.events.push_back(
                {layer.start + (t * beatAt + n.beatAt) * beat, n.beats * beat * gate, n.hz, 1.0});
    // Rests at the end still count: the layer lasts as long as its written beats.
    layer.writtenEnd = layer.start + times * beatAt * beat;
}

// Gives nothing only when the value is no object or its kind of source is unclear. After other
// errors it still returns a layer, so Parse can go on and check the layers that follow; the failed
// flag keeps such a layer from reaching the caller.
std::optional<SoundLayer> ReadLayer(Reader& r, const json& j, const std::string& p) {
    if (!r.Object(j, p,
                  {"wave", "freq", "sweep", "chord", "noise", "sequence", "babble", "duration", "start",
                   "volume", "pan", "envelope", "filter", "tremolo", "vibrato"}))
        return std::nullopt;
    SoundLayer layer;
    const bool hasNoise = j.contains("noise"), hasSequence = j.contains("sequence"),
               hasBabble = j.contains("babble");
    const bool hasPitch = j.contains("freq") || j.contains("sweep") || j.contains("chord");
    // "freq", "sweep" and "chord" count as one source here; a layer with two of them gets its own
    // message further down.
    if (int(hasNoise) + int(hasSequence) + int(hasBabble) + int(hasPitch) != 1) {
        r.Error(p,
                "a layer is exactly one of: a tone (\"freq\", \"sweep\" or \"chord\"), \"noise\", "
                "\"sequence\" or \"babble\"");
        return std::nullopt;
    }
    if (hasNoise && j.contains("wave")) r.Error(p + "/wave", "a noise layer has no wave");
    if (auto w = j.find("wave"); w != j.end())
        r.Name<Waveform>(*w, p + "/wave",
                         {{"sine", Waveform::Sine},
                          {"square", Waveform::Square},
                          {"triangle", Waveform::Triangle},
                          {"saw", Waveform::Saw}},
                         layer.wave);
    // Start and envelope must be read before the events are built: every onset includes the start,
    // and babble subtracts the release from its hold.
    r.Number(j, "start", p, layer.start, 0.0, kMaxClipSeconds);
    r.Number(j, "volume", p, layer.volume, 0.0, 10.0);
    r.Number(j, "pan", p, layer.pan, -1.0, 1.0);
    if (auto e = j.find("envelope"); e != j.end()) ReadEnvelope(r, *e, p + "/envelope", layer.envelope);
    if (auto f = j.find("filter"); f != j.end()) ReadFilter(r, *f, p + "/filter", layer.filter);
    if (auto m = j.find("tremolo"); m != j.end()) ReadModulation(r, *m, p + "/tremolo", layer.tremolo, 1.0);
    if (auto m = j.find("vibrato"); m != j.end()) ReadModulation(r, *m, p + "/vibrato", layer.vibrato, 12.0);

    // -1 marks a missing duration. Number accepts nothing below 0, so content cannot produce that
    // mark itself.
    double duration = -1.0;
    r.Number(j, "duration", p, duration, 0.0, kMaxClipSeconds);
    const bool needsDuration = hasNoise || hasPitch;
    if (needsDuration && duration < 0.0) r.Error(p, "a tone or noise layer needs a \"duration\" in seconds");
    if (!needsDuration && j.contains("duration"))
        r.Error(p + "/duration", "sequences and babble take their length from their notes");

    if (hasNoise) {
        layer.kind = SoundLayer::Kind::Noise;
        r.Name<NoiseColour>(j["noise"], p + "/noise",
                            {{"white", NoiseColour::White}, {"pink", NoiseColour::Pink}}, layer.noise);
        layer.events.push_back({layer.start, std::max(duration, 0.0), {}, 1.0});
    } else if (hasPitch) {
        layer.kind = SoundLayer::Kind::Tone;
        SoundEvent e{layer.start, std::max(duration, 0.0), {}, 1.0};
        if (int(j.contains("freq")) + int(j.contains("sweep")) + int(j.contains("chord")) != 1) {
            r.Error(p, "a tone has one of \"freq\", \"sweep\" or \"chord\"");
        } else if (auto f = j.find("freq"); f != j.end()) {
            if (auto hz = r.Frequency(*f, p + "/freq")) e.hz.push_back(*hz);
        } else if (auto s = j.find("sweep"); s != j.end()) {
            double from = 0.0, to = 0.0;
            if (r.FrequencyPair(*s, p + "/sweep", from, to)) {
                e.hz.push_back(from);
                // [900, 200] gives a ratio of about 0.222. Frequency accepts only values above 0,
                // so the divisor is never zero.
                e.sweepRatio = to / from;
            }
        } else {
            const json& chord = j["chord"];
            if (!chord.is_array() || chord.empty()) {
                r.Error(p + "/chord", "expected a list of frequencies or notes");
            } else {
                for (size_t i = 0; i < chord.size(); ++i)
                    if (auto hz = r.Frequency(chord[i], p + "/chord/" + std::to_string(i)))
                        e.hz.push_back(*hz);
            }
        }
        layer.events.push_back(std::move(e));
    } else if (hasSequence) {
        layer.kind = SoundLayer::Kind::Sequence;
        ReadSequence(r, j["sequence"], p + "/sequence", layer);
    } else {
        layer.kind = SoundLayer::Kind::Babble;
        const json& b = j["babble"];
        std::string bp = p + "/babble";
        SoundBabble babble;
        double syllables = 6.0, rate = 8.0;
        if (r.Object(b, bp, {"syllables", "rate", "pitch"})) {
            r.Number(b, "syllables", bp, syllables, 1.0, kMaxEvents);
            r.Number(b, "rate", bp, rate, 0.5, 50.0);
            if (auto pitch = b.find("pitch"); pitch != b.end())
                r.FrequencyPair(*pitch, bp + "/pitch", babble.lowHz, babble.highHz);
            // A range written high to low is accepted and turned round, so lowHz is never above
            // highHz.
            if (babble.lowHz > babble.highHz) std::swap(babble.lowHz, babble.highHz);
        }
        // Syllables sound for three quarters of their slot, release included, so words stay apart.
        const double slot = 1.0 / rate;
        // At rate 8 a slot is 0.125 s; three quarters is 0.09375 s, less the default release of
        // 0.01 s leaves a hold of 0.08375 s. A release longer than that share leaves a hold of 0,
        // not a negative one.
        const double hold = std::max(0.0, 0.75 * slot - layer.envelope.release);
        for (int k = 0; k < static_cast<int>(syllables); ++k)
            layer.events.push_back({layer.start + k * slot, hold, {}, 1.0});
        // Counts whole slots, including the gap after the last syllable: 6 syllables at rate 8 end
        // 0.75 s after the start.
        layer.writtenEnd = layer.start + static_cast<int>(syllables) * slot;
        layer.babble = babble;
    }
    return layer;
}

}  // namespace

double SoundLayer::NominalEnd() const {
    // writtenEnd stays 0 for tones and noise, so their start is the floor; for sequences and
    // babble it keeps the closing rests or gap.
    double end = std::max(start, writtenEnd);
    for (const SoundEvent& e : events) end = std::max(end, e.onset + e.hold);
    return end;
}

double SoundLayer::TailEnd() const {
    double end = std::max(start, writtenEnd);
    // The release extends the notes, not writtenEnd, so a short tail can fit into the gap the gate
    // leaves. One beat of 0.5 s at gate 0.9 with a 0.01 s release fades out at 0.46 s, and the
    // layer still ends at 0.5 s.
    for (const SoundEvent& e : events) end = std::max(end, e.onset + e.hold + envelope.release);
    return end;
}

double SoundDescription::Length() const {
    // A written length wins even when the layers run longer or shorter.
    if (length) return *length;
    double end = 0.0;
    // A 1 s tone with a 0.2 s release makes a clip of 1 s when looping and 1.2 s otherwise.
    for (const SoundLayer& l : layers) end = std::max(end, loop ? l.NominalEnd() : l.TailEnd());
    return end;
}

std::optional<double> SoundDescription::NoteHz(const std::string& name) {
    // Two characters are the least a note can have, a letter and an octave digit, and this also
    // makes the read of name[1] below valid.
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    // The semitone may leave 0..11 here, and the sum below carries it into the next octave: "Cb4"
    // gives -1 and becomes the pitch of B3, "B#4" gives 12 and becomes C5.
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    std::string octaveText = name.substr(i);
    // strtol would read an empty text as 0, so "A#" would otherwise pass as octave 0.
    if (octaveText.empty()) return std::nullopt;
    char* end = nullptr;
    long octave = std::strtol(octaveText.c_str(), &end, 10);
    if (*end != '\0' || octave < -1 || octave > 9) return std::nullopt;
    // Numbers the semitones so that C4 is 60 and A4 is 12 * 5 + 9 = 69, the reference at 440 Hz.
    // Twelve steps up double the frequency: A5 is 81 and gives 880 Hz.
    const int midi = 12 * (static_cast<int>(octave) + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Reads the clip's own fields, then each layer, and only then checks the limits that need the
// whole clip. Messages are added to `errors` without clearing it, and a description comes back
// only if this call added none.
std::optional<SoundDescription> SoundDescription::Parse(const nlohmann::json& j,
                                                        std::vector<std::string>& errors,
                                                        const std::string& pointer) {
    Reader r(errors);
    if (!r.Object(j, pointer, {"rate", "channels", "volume", "loop", "length", "layers"}))
        return std::nullopt;
    SoundDescription d;
    double rate = d.sampleRate, channels = d.channels, length = -1.0;
    r.Number(j, "rate", pointer, rate, 8000.0, 192000.0);
    r.Number(j, "channels", pointer, channels, 1.0, 2.0);
    d.sampleRate = static_cast<int>(rate);
    d.channels = static_cast<int>(channels);
    // Both were read as doubles, so a value with a fraction differs from its int: 44100.5 against
    // 44100. Number has already bounded them, so the casts fit.
    if (rate != d.sampleRate || channels != d.channels)
        r.Error(pointer, "\"rate\" and \"channels\" are whole numbers");
    r.Number(j, "volume", pointer, d.volume, 0.0, 10.0);
    r.Number(j, "length", pointer, length, 0.0, kMaxClipSeconds);
    // -1 means no length was accepted. A written 0 is stored and then refused below as a clip
    // without length.
    if (length >= 0.0) d.length = length;
    if (auto loop = j.find("loop"); loop != j.end()) {
        if (loop->is_boolean())
            d.loop = loop->get<bool>();
        else
            r.Error(pointer + "/loop", "expected true or false");
    }
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array() || layers->empty()) {
        r.Error(pointer + "/layers", "a sound needs a list of layers");
        return std::nullopt;
    }
    size_t events = 0;
    for (size_t i = 0; i < layers->size(); ++i) {
        if (auto layer = ReadLayer(r, (*layers)[i], pointer + "/layers/" + std::to_string(i))) {
            events += layer->events.size();
            d.layers.push_back(std::move(*layer));
        }
    }
    // Each layer may be within its own limit while the sum is not: two sequences of 15000 notes
    // pass alone and fail here.
    if (events > static_cast<size_t>(kMaxEvents)) r.Error(pointer + "/layers", "too many notes in one clip");
    // Length is checked only when nothing failed, since half-read layers would add a misleading
    // second message. The limit can still be passed with valid fields: a start of 400 s and a
    // duration of 300 s end beyond 600 s.
    if (!r.failed() && d.Length() > kMaxClipSeconds)
        r.Error(pointer,
                "the clip would be longer than " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " s");
    if (!r.failed() && d.Length() <= 0.0) r.Error(pointer, "the clip has no length");
    if (r.failed()) return std::nullopt;
    return d;
}

}  // namespace platform
