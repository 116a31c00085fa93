// Sound descriptions made into clips: how long they last, that they sound at the pitch written, that the
// same name always gives the same samples, and the messages a broken description gets.
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/SoundDescription.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using nlohmann::json;

namespace {

// Turns JSON sound descriptions into clips and checks their length, pitch, level and stereo
// placing from the samples. Good descriptions go through Make, which parses the text and renders
// the result under a clip name; broken ones go to Parse directly, where the first error is
// compared. Parse gives no value for a broken description and puts its messages in the list, and
// Make then returns null. The name matters to the result, since it decides the noise.
AudioClipPtr Make(const std::string& text, const std::string& name = "clip") {
    std::vector<std::string> errors;
    auto d = SoundDescription::Parse(json::parse(text), errors);
    EXPECT_TRUE(d.has_value()) << (errors.empty() ? "" : errors.front());
    return d ? ClipSynthesizer::Render(*d, name) : nullptr;
}

struct LengthCase {
    const char* what;
    const char* description;
    double seconds;
};

class ClipLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ClipLength, MatchesTheNotesAndEnvelopes) {
    AudioClipPtr clip = Make(GetParam().description);
    ASSERT_TRUE(clip);
    // Lengths are whole numbers of frames, so the result may be off by up to one frame's time.
    EXPECT_NEAR(clip->length(), GetParam().seconds, 1.0 / clip->sampleRate()) << GetParam().what;
    EXPECT_EQ(clip->lengthMicros(), std::llround(clip->length() * 1e6));
}

// At 120 bpm a beat is 0.5 s, so "C4 E4 G4:2" is four beats, 2.0 s. With gate 0.5 the last note
// stops at 1.5 s and its 0.1 s release ends within the beats; with gate 1 it stops at 2.0 s and
// rings on to 2.3 s. The looping sequence has four beats twice, 4.0 s, with no release added.
// Layers end at start + duration + release, 0.5 + 0.2 + 0.05 = 0.75 s, and babble lasts 6 / 8 =
// 0.75 s.
INSTANTIATE_TEST_SUITE_P(
    Sounds, ClipLength,
    ::testing::Values(
        LengthCase{"a held tone ends after its release",
                   R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.2,
                                   "envelope": {"attack": 0.01, "release": 0.1}}]})",
                   0.3},
        LengthCase{"the latest layer sets the end",
                   R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1},
                                  {"noise": "white", "start": 0.5, "duration": 0.2,
                                   "envelope": {"release": 0.05}}]})",
                   0.75},
        LengthCase{"a sequence lasts its written beats",
                   R"({"layers": [{"wave": "square", "envelope": {"release": 0.1},
                                   "sequence": {"bpm": 120, "notes": "C4 E4 G4:2", "gate": 0.5}}]})",
                   2.0},
        LengthCase{"or longer when the last note's release rings past them",
                   R"({"layers": [{"wave": "square", "envelope": {"release": 0.3},
                                   "sequence": {"bpm": 120, "notes": "C4 E4 G4:2", "gate": 1}}]})",
                   2.3},
        LengthCase{"a looping sequence lasts its written beats, trailing rests included",
                   R"({"loop": true, "layers": [{"wave": "square", "envelope": {"release": 0.3},
                       "sequence": {"bpm": 120, "notes": "C4 E4 r:2", "repeat": 2}}]})",
                   4.0},
        LengthCase{"babble lasts its syllables",
                   R"({"layers": [{"wave": "saw", "babble": {"syllables": 6, "rate": 8}}]})", 0.75},
        LengthCase{"an explicit length wins",
                   R"({"length": 0.05, "layers": [{"wave": "sine", "freq": 440, "duration": 1}]})", 0.05}));

// Zero crossings of one channel over the clip: twice the frequency per second for a plain tone.
int Crossings(const AudioClip& clip) {
    int n = 0;
    // Only a change between negative and not negative counts, so a sample of exactly 0 is taken as
    // positive and a pass through it isn't counted twice.
    for (int64_t i = 1; i < clip.frames(); ++i) n += (clip.Sample(i - 1, 0) < 0) != (clip.Sample(i, 0) < 0);
    return n;
}

TEST(Synthesis, TonesSoundAtTheirWrittenPitch) {
    struct Case {
        const char* freq;
        double hz;
    };
    // freq is pasted into the JSON as it stands, so note names bring their own quotes while a
    // plain number has none.
    for (Case c : {Case{"440", 440.0}, Case{"\"A3\"", 220.0}, Case{"\"C5\"", 523.25}}) {
        // Each of these shapes changes sign twice a cycle, so one expected count serves all four:
        // 880 for 440 Hz over one second. Attack and release are 0 to keep the clip at that one
        // second.
        for (const char* wave : {"sine", "square", "triangle", "saw"}) {
            AudioClipPtr clip =
                Make(std::string(R"({"layers": [{"wave": ")") + wave + R"(", "freq": )" + c.freq +
                     R"(, "duration": 1, "envelope": {"attack": 0, "release": 0}}]})");
            ASSERT_TRUE(clip);
            EXPECT_NEAR(Crossings(*clip), 2 * c.hz, 4) << wave << " at " << c.freq;
        }
    }
}

TEST(Synthesis, EnvelopeShapesTheLevel) {
    // A square wave sits at its full level all the time, so its peaks trace the envelope directly.
    // The stages are attack to 0.1 s, decay to 0.2 s, sustain to 0.5 s and release to 0.7 s.
    AudioClipPtr clip = Make(R"({"rate": 8000, "layers": [{"wave": "square", "freq": 100, "duration": 0.5,
        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.25, "release": 0.2}}]})");
    ASSERT_TRUE(clip);
    // Looks 10 ms to either side, two whole cycles at 100 Hz. The window must stay inside the
    // clip: at 0.69 s it ends just at the 0.7 s where the clip does.
    auto peakAround = [&](double t) {
        float peak = 0;
        for (int64_t i = std::llround((t - 0.01) * 8000); i < std::llround((t + 0.01) * 8000); ++i)
            peak = std::max(peak, std::abs(clip->Sample(i, 0)));
        return peak;
    };
    EXPECT_NEAR(peakAround(0.05), 0.5, 0.1) << "half way up the attack";
    EXPECT_NEAR(peakAround(0.1), 1.0, 0.1) << "top of the attack";
    EXPECT_NEAR(peakAround(0.35), 0.25, 0.05) << "sustain";
    // The release starts from the sustain level, not from full level: half of 0.25 is 0.125.
    EXPECT_NEAR(peakAround(0.6), 0.125, 0.05) << "half way through the release";
    EXPECT_LT(peakAround(0.69), 0.05) << "faded out";
}

TEST(Synthesis, ChordTonesShareTheLevelAndNeverClip) {
    AudioClipPtr clip =
        Make(R"({"layers": [{"wave": "square", "chord": ["C4", "E4", "G4"], "duration": 0.5}]})");
    ASSERT_TRUE(clip);
    float peak = 0;
    // Three square waves at full level would add up to 3. The upper bound shows that they share
    // the level, the lower one that the chord isn't made too quiet in doing so.
    for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST(Synthesis, NoiseIsFixedByTheClipNameNotByLoadingOrder) {
    // Two layers that use chance in different ways, noise and babble, so both have to depend on
    // the name alone.
    const char* noisy = R"({"layers": [{"noise": "pink", "duration": 0.2},
                                       {"wave": "saw", "babble": {"syllables": 3, "rate": 10}}]})";
    AudioClipPtr a = Make(noisy, "splash");
    // Rendered only for what it might disturb: random state shared between clips would have moved
    // on here, and the second "splash" would differ from the first.
    Make(noisy, "other");
    AudioClipPtr b = Make(noisy, "splash");
    AudioClipPtr c = Make(noisy, "cheer");
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

TEST(Synthesis, LoopingTailsWrapToTheStart) {
    // A note held to the very end: its release sounds again at the start of the next turn of the loop.
    const char* text = R"({"loop": %s, "rate": 8000, "layers": [
        {"wave": "sine", "freq": 200, "start": 0.5, "duration": 0.5, "envelope": {"attack": 0, "release": 0.2}}]})";
    char looped[400], once[400];
    // The %s in the text takes the loop flag and is its only format sign; another percent sign in
    // the description would break this. The buffers must hold the whole text, as snprintf cuts
    // what doesn't fit and the JSON would no longer parse.
    std::snprintf(looped, sizeof looped, text, "true");
    std::snprintf(once, sizeof once, text, "false");
    AudioClipPtr loop = Make(looped), plain = Make(once);
    ASSERT_TRUE(loop && plain);
    // The note ends at 0.5 + 0.5 = 1.0 s. A looping clip stops there and wraps the 0.2 s release
    // round; a plain one keeps it and lasts 1.2 s.
    EXPECT_NEAR(loop->length(), 1.0, 1e-3);
    EXPECT_NEAR(plain->length(), 1.2, 1e-3);
    float head = 0;
    // 800 frames are the first 0.1 s, half of the release. The note itself starts only at 0.5 s,
    // so any sound here must be the wrapped tail.
    for (int64_t i = 0; i < 800; ++i) head = std::max(head, std::abs(loop->Sample(i, 0)));
    EXPECT_GT(head, 0.3f) << "the release tail is heard at the loop's start";
    EXPECT_FLOAT_EQ(plain->Sample(100, 0), 0.0f);
}

TEST(Synthesis, PanPlacesLayersInStereo) {
    AudioClipPtr clip = Make(R"({"channels": 2, "layers": [{"wave": "sine", "freq": 300, "duration": 0.1,
                                                             "pan": -1}]})");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->channels(), 2);
    float left = 0, right = 0;
    for (int64_t i = 0; i < clip->frames(); ++i) {
        left = std::max(left, std::abs(clip->Sample(i, 0)));
        right = std::max(right, std::abs(clip->Sample(i, 1)));
    }
    // Fully to one side, the layer keeps its full level there and leaves exact zeros on the other.
    EXPECT_GT(left, 0.9f);
    EXPECT_EQ(right, 0.0f);
}

TEST(Synthesis, NoteNames) {
    struct Case {
        const char* name;
        std::optional<double> hz;
    };
    // Notes are counted in semitones from A4 at 440 Hz: C4 is nine lower, 440 * 2^(-9/12) =
    // 261.626, and c-1 is five octaves below that, 261.626 / 32 = 8.176. Small letters and a
    // negative octave are accepted; a letter past G, a missing octave, a two-digit octave and
    // trailing text are not.
    for (Case c : {Case{"A4", 440.0}, Case{"A3", 220.0}, Case{"C4", 261.626}, Case{"F#3", 184.997},
                   Case{"Bb2", 116.541}, Case{"c-1", 8.176}, Case{"H4", std::nullopt},
                   Case{"A", std::nullopt}, Case{"A10", std::nullopt}, Case{"A4x", std::nullopt}}) {
        auto hz = SoundDescription::NoteHz(c.name);
        // Asserted before the value is read, so the dereference below never meets an empty
        // optional on either side.
        ASSERT_EQ(hz.has_value(), c.hz.has_value()) << c.name;
        if (hz) {
            EXPECT_NEAR(*hz, *c.hz, 1e-3) << c.name;
        }
    }
}

struct BrokenCase {
    const char* description;
    const char* error;  // the first error, "pointer: message" (its start)
};

class BrokenDescription : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDescription, IsRefusedWithWhereAndWhat) {
    std::vector<std::string> errors;
    // The last argument is put in front of each error's pointer, so a message leads to the place
    // in the whole document and not just within the sound.
    auto d = SoundDescription::Parse(json::parse(GetParam().description), errors, "/clips/pop");
    EXPECT_FALSE(d.has_value());
    ASSERT_FALSE(errors.empty());
    // Only the start is compared, so a case can leave out the tail of a long message. It must be
    // the first error, so the order in which Parse checks things matters here too.
    EXPECT_EQ(errors.front().substr(0, std::string(GetParam().error).size()), GetParam().error)
        << errors.front();
}

// Each description is valid JSON, and what is wrong lies in its fields. The misspelt "duraton"
// also leaves the layer without a duration, yet the unknown field has to be reported first. Errors
// in notes quote the faulty token, since the pointer can only reach the whole string. The last
// case has allowed values in each field, but a duration and release of 0 add up to no sound at
// all.
INSTANTIATE_TEST_SUITE_P(
    Sounds, BrokenDescription,
    ::testing::Values(
        BrokenCase{R"({"layers": []})", "/clips/pop/layers: a sound needs a list of layers"},
        BrokenCase{R"({"layers": [{"wave": "sine", "freq": 440, "duraton": 1}]})",
                   "/clips/pop/layers/0/duraton: unknown field"},
        BrokenCase{R"({"layers": [{"wave": "sine", "freq": 440}]})",
                   "/clips/pop/layers/0: a tone or noise layer needs"},
        BrokenCase{R"({"layers": [{"wave": "sine", "freq": "H4", "duration": 1}]})",
                   "/clips/pop/layers/0/freq: unknown note \"H4\""},
        BrokenCase{R"({"layers": [{"wave": "organ", "freq": 440, "duration": 1}]})",
                   "/clips/pop/layers/0/wave: expected one of sine, square, triangle, saw"},
        BrokenCase{R"({"layers": [{"noise": "white", "freq": 440, "duration": 1}]})",
                   "/clips/pop/layers/0: a layer is exactly one of"},
        BrokenCase{R"({"layers": [{"wave": "sine", "sequence": {"notes": "C4 X9:2"}}]})",
                   "/clips/pop/layers/0/sequence/notes: \"X9:2\": unknown note \"X9\""},
        BrokenCase{R"({"layers": [{"wave": "sine", "sequence": {"notes": "C4:0"}}]})",
                   "/clips/pop/layers/0/sequence/notes: \"C4:0\": beats must be a positive number"},
        BrokenCase{R"({"layers": [{"noise": "pink", "duration": 1, "filter": {"freq": 300}}]})",
                   "/clips/pop/layers/0/filter: a filter needs a \"type\""},
        BrokenCase{R"({"layers": [{"wave": "sine", "freq": 440, "duration": 1,
                                   "envelope": {"sustain": 2}}]})",
                   "/clips/pop/layers/0/envelope/sustain: must be between 0 and 1"},
        BrokenCase{R"({"length": 3000, "layers": [{"wave": "sine", "freq": 440, "duration": 1}]})",
                   "/clips/pop/length: must be between 0 and 600"},
        BrokenCase{
            R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0, "envelope": {"release": 0}}]})",
            "/clips/pop: the clip has no length"}));

}  // namespace
