// Sources on the audio clock, as the game relies on them headless: how long a clip plays, one-shots over
// a playing clip, stop, pause, the listener's pause and volume, and silence when an object goes inactive.
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/content/Library.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Drives AudioSource through a real Engine whose audio system reports to a NullAudioDevice, so
// each outcome can be read from two sides: what the source says of itself and which voices the
// device was handed. A source answers at once after a call such as Play or Stop, but the device's
// list changes only with a tick, so tests tick before they read new voices. Ticks last 1/60 s,
// which makes every expected length a count of ticks. Clips, sources and ticks come from the
// fixture's helpers, and each test gets its own engine and device.
class Sources : public ::testing::Test {
  protected:
    Sources() {
        engine.log().echo = false;
        auto null = std::make_unique<NullAudioDevice>();
        // The unique_ptr is moved into InstallAudio on the next line, so the plain pointer has to
        // be taken first. It doesn't own the device and is only good while the engine's audio
        // keeps it.
        device = null.get();
        InstallAudio(engine, std::move(null));
    }

    // A clip of `seconds` at a low rate: tests need its length, not its sound.
    AudioClipPtr Clip(const std::string& name, double seconds) {
        // At 1000 mono samples a second a clip has one sample per millisecond: 0.25 s gives 250.
        // Rounding rather than truncating keeps a product such as 0.01 * 1000 from losing a
        // sample.
        auto clip =
            std::make_shared<AudioClip>(name, 1000, 1, std::vector<float>(std::lround(seconds * 1000), 0.1f));
        AudioClips::Of(engine)->Add(clip);
        return clip;
    }
    AudioSource* Source(SceneObject* parent = nullptr) {
        auto* s = engine.CreateObject("speaker", parent)->AddComponent<AudioSource>();
        // Keeps the source quiet until a test calls Play. A test of waking has to switch this on
        // again or build its source without this helper.
        s->playOnAwake = false;
        return s;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick();
    }
    // Names come in the device's own order, and callers compare whole vectors, so they also check
    // that the main clip comes before its one-shots and that older one-shots come first.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (auto& v : device->voices()) names.push_back(v.clip->name());
        return names;
    }

    Engine engine;
    NullAudioDevice* device = nullptr;
};

TEST_F(Sources, ClipPlaysForExactlyItsLengthOfAudioClock) {
    struct Case {
        double seconds;
        float pitch;
        int lastTickPlaying;  // ticks of 1/60 s after Play
    };
    // Length over pitch, times 60, gives the tick that ends the clip: 1.0 s at pitch 2 takes 30
    // ticks, so 29 is the last one playing. A clip of 0.01 s is shorter than a tick: it plays
    // right after Play and is over after the first tick.
    for (Case c : {Case{1.0, 1.0f, 59}, Case{0.5, 1.0f, 29}, Case{1.0, 2.0f, 29}, Case{0.01, 1.0f, 0}}) {
        AudioSource* s = Source();
        s->clip = Clip("c", c.seconds);
        s->pitch = c.pitch;
        s->Play();
        Ticks(c.lastTickPlaying);
        EXPECT_TRUE(s->isPlaying()) << c.seconds << " s at pitch " << c.pitch;
        Ticks(1);
        EXPECT_FALSE(s->isPlaying()) << c.seconds << " s at pitch " << c.pitch;
        // The source already knows that it has ended; the device is allowed one more tick before
        // its list must be empty.
        Ticks(1);
        EXPECT_TRUE(device->voices().empty()) << "the device is told it ended";
    }
}

TEST_F(Sources, LoopGoesRoundAndKeepsTime) {
    AudioSource* s = Source();
    s->clip = Clip("music", 1.0);
    s->loop = true;
    s->Play();
    // 150 ticks are 2.5 s: two whole turns of the 1 s clip and half of a third, hence a time of
    // 0.5.
    Ticks(150);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-3);
    // Clearing loop in mid-turn must not cut the sound. Half a second is left, so it plays for 29
    // more ticks and ends on the 30th.
    s->loop = false;
    Ticks(29);
    EXPECT_TRUE(s->isPlaying()) << "the turn in progress finishes";
    Ticks(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sources, OneShotSoundsOverThePlayingClipWhichGoesOn) {
    AudioSource* s = Source();
    s->volume = 0.8f;
    s->clip = Clip("music", 1.0);
    s->Play();
    Ticks(12);
    s->PlayOneShot(Clip("pop", 0.25), 0.5f);
    Ticks(1);
    ASSERT_EQ(Heard(), (std::vector<std::string>{"music", "pop"}));
    // The id is remembered because the name alone can't tell a voice that went on from one that
    // was started again with the same clip.
    const uint64_t mainVoice = device->voices()[0].id;
    EXPECT_FLOAT_EQ(device->voices()[0].gain, 0.8f);
    EXPECT_FLOAT_EQ(device->voices()[1].gain, 0.4f) << "volume times the one-shot's scale";
    s->PlayOneShot(Clip("pop2", 0.25));
    Ticks(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"music", "pop", "pop2"}))
        << "one-shots overlay each other too";
    // Brings the total to 12 + 1 + 1 + 20 = 34 ticks. Each one-shot lasts 15 ticks: the first
    // began after tick 12 and the second after tick 13, so both are over by tick 28, while the
    // 60-tick clip goes on.
    Ticks(20);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"music"}));
    EXPECT_EQ(device->voices()[0].id, mainVoice) << "the main clip was never restarted";
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 34.0 / 60, 1e-3);
}

TEST_F(Sources, OneShotAloneCountsAsPlaying) {
    AudioSource* s = Source();
    // No clip is set on this source, so isPlaying can only be answering for the one-shot, which
    // lasts 30 ticks.
    s->PlayOneShot(Clip("pop", 0.5));
    EXPECT_TRUE(s->isPlaying());
    Ticks(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sources, StopEndsTheClipAndItsOneShots) {
    AudioSource* s = Source();
    s->clip = Clip("music", 1.0);
    s->loop = true;
    s->Play();
    s->PlayOneShot(Clip("pop", 0.5));
    Ticks(6);
    s->Stop();
    // Both the state and the time are reset before any tick runs. The device still holds the old
    // voices until the next one.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    Ticks(1);
    EXPECT_TRUE(device->voices().empty());
    s->Play();
    Ticks(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"music"})) << "plays again from the start";
    // One tick after the new Play the time is 1/60. Had Stop kept the place reached after six
    // ticks, it would be 7/60.
    EXPECT_NEAR(s->time(), 1.0 / 60, 1e-4);
}

TEST_F(Sources, SilencedWhenItsObjectGoesInactiveOrItIsDisabled) {
    struct Case {
        const char* what;
        void (*silence)(Engine&, AudioSource&, SceneObject& parent);
        void (*wake)(AudioSource&, SceneObject& parent);
    };
    // Three ways to silence a source, each with its opposite. The lambdas capture nothing, so they
    // convert to the plain function pointers in Case and work only on the objects passed in.
    const Case cases[] = {
        {"object inactive", [](Engine&, AudioSource& s, SceneObject&) { s.gameObject().SetActive(false); },
         [](AudioSource& s, SceneObject&) { s.gameObject().SetActive(true); }},
        {"parent inactive", [](Engine&, AudioSource&, SceneObject& p) { p.SetActive(false); },
         [](AudioSource&, SceneObject& p) { p.SetActive(true); }},
        {"component disabled", [](Engine&, AudioSource& s, SceneObject&) { s.SetEnabled(false); },
         [](AudioSource& s, SceneObject&) { s.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SceneObject* parent = engine.CreateObject("room");
        AudioSource* s = Source(parent);
        s->clip = Clip("scream", 2.0);
        s->loop = true;
        s->Play();
        s->PlayOneShot(Clip("pop", 1.0));
        Ticks(3);
        c.silence(engine, *s, *parent);
        EXPECT_FALSE(s->isPlaying()) << c.what;
        Ticks(1);
        EXPECT_TRUE(device->voices().empty()) << c.what;
        // Calls made while the source is silenced are dropped, not saved up: the check after
        // waking shows that neither the clip nor the one-shot starts then.
        s->Play();
        s->PlayOneShot(Clip("pop", 1.0));
        EXPECT_FALSE(s->isPlaying()) << c.what << ": an inactive source does not play";
        c.wake(*s, *parent);
        EXPECT_FALSE(s->isPlaying()) << c.what << ": without playOnAwake it stays quiet";
        // Silenced a second time so that the next wake is a real change from inactive to active;
        // playOnAwake acts on that change.
        c.silence(engine, *s, *parent);
        s->playOnAwake = true;
        c.wake(*s, *parent);
        EXPECT_TRUE(s->isPlaying()) << c.what << ": with playOnAwake it plays again";
        EXPECT_EQ(s->time(), 0.0f) << c.what;
        // The source is playing again here and is a child of the destroyed object, so this also
        // checks that destroying a parent silences what is below it. The next case then starts
        // with no voices.
        engine.Destroy(parent);
        Ticks(1);
        EXPECT_TRUE(device->voices().empty()) << c.what << ": destroyed";
    }
}

TEST_F(Sources, PlayOnAwakeStartsAClipSetBeforeTheObjectWakes) {
    // The last argument leaves the object asleep until Awaken, so the clip is in place when the
    // source wakes. playOnAwake isn't touched: the test relies on it being on by default.
    SceneObject* o = engine.CreateObject("bg", nullptr, true);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = Clip("music", 1.0);
    engine.Awaken(*o);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Sources, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* s = Source();
    s->clip = Clip("line", 1.0);
    s->Play();
    s->PlayOneShot(Clip("pop", 0.5));
    Ticks(15);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds is longer than either sound, so both would have ended had the pause not held
    // them. Their voices stay on the device's list, marked as paused.
    Ticks(120);
    EXPECT_NEAR(s->time(), 0.25, 1e-3);
    ASSERT_EQ(device->voices().size(), 2u);
    EXPECT_TRUE(device->voices()[0].paused && device->voices()[1].paused);
    s->UnPause();
    Ticks(15);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"line"})) << "the one-shot had 0.25 s left";
    // 15 ticks before the pause, 15 after it and these 29 make 59, the last tick on which the 1 s
    // clip still plays.
    Ticks(29);
    EXPECT_TRUE(s->isPlaying());
    Ticks(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sources, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource* music = Source();
    music->clip = Clip("music", 1.0);
    AudioSource* click = Source();
    click->ignoreListenerPause = true;
    click->clip = Clip("click", 0.5);
    music->Play();
    // The pause comes before any tick has run, so the music's time must stay at exactly 0 through
    // the 60 ticks below.
    AudioListener::SetPause(engine, true);
    click->Play();
    Ticks(60);
    EXPECT_TRUE(AudioListener::pause(engine));
    EXPECT_EQ(music->time(), 0.0f);
    // This differs from Pause on the source itself, after which isPlaying is false. Under the
    // listener's pause a held source still counts as playing.
    EXPECT_TRUE(music->isPlaying()) << "held, not stopped";
    EXPECT_FALSE(click->isPlaying()) << "the pause screen's own sounds run";
    AudioListener::SetPause(engine, false);
    Ticks(30);
    EXPECT_NEAR(music->time(), 0.5, 1e-3);
}

TEST_F(Sources, ListenerVolumeAndMuteReachTheDevice) {
    AudioSource* s = Source();
    s->clip = Clip("music", 1.0);
    // Above the allowed range on purpose: the voice's gain must come out as 1. The listener's
    // volume travels separately as the device's master volume and isn't multiplied into the gain.
    s->volume = 3.0f;
    s->Play();
    AudioListener::SetVolume(0.25f);  // the current engine: the one the game runs in
    Ticks(1);
    EXPECT_FLOAT_EQ(device->masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(device->voices().at(0).gain, 1.0f) << "volumes stay within 0..1";
    AudioListener::SetVolume(engine, -1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // Mute sends a gain of 0 but leaves the voice on the list, so the clip's time runs on.
    s->mute = true;
    Ticks(1);
    EXPECT_EQ(device->voices().at(0).gain, 0.0f);
    EXPECT_TRUE(s->isPlaying()) << "muted sources keep their time";
}

TEST_F(Sources, SoundRunsOnRealTimeThroughTimeScaleZero) {
    AudioSource* s = Source();
    s->clip = Clip("sting", 0.5);
    s->Play();
    // Game time stands still from here, yet the 0.5 s clip must end after its 30 ticks.
    engine.clock().SetTimeScale(0.0f);
    Ticks(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sources, AnotherClipStopsTheOneThatWasPlaying) {
    AudioSource* s = Source();
    s->clip = Clip("a", 1.0);
    s->Play();
    Ticks(2);
    // Setting another clip silences the old one at once but doesn't start the new one; that takes
    // the Play below.
    s->clip = Clip("b", 1.0);
    EXPECT_FALSE(s->isPlaying());
    Ticks(1);
    EXPECT_TRUE(device->voices().empty());
    s->Play();
    Ticks(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"b"}));
}

TEST_F(Sources, SetTimeStartsOrMovesTheClip) {
    AudioSource* s = Source();
    s->clip = Clip("line", 1.0);
    // Set before Play, the time is where the clip begins. Half of it is left, 30 ticks, so it
    // still plays after 29.
    s->SetTime(0.5f);
    s->Play();
    Ticks(29);
    EXPECT_TRUE(s->isPlaying());
    s->SetTime(0.9f);
    // No tick has run since the jump, so the device still shows the voice from before it.
    const uint64_t before = device->voices().at(0).id;
    Ticks(1);
    EXPECT_NE(device->voices().at(0).id, before) << "a jump is a new voice for the device";
    EXPECT_NEAR(device->voices().at(0).position, 0.9 + 1.0 / 60, 1e-4);
}

TEST_F(Sources, CopyTakesTheSettingsButIsNotPlaying) {
    AudioSource* s = Source();
    s->clip = Clip("music", 1.0);
    s->loop = true;
    s->volume = 0.3f;
    s->Play();
    // Copied while the original plays, so a copy that took over the playing state as well as the
    // settings would show up as a second "music" voice.
    SceneObject* copy = engine.content().Copy(s->gameObject());
    ASSERT_TRUE(copy);
    auto* c = copy->GetComponent<AudioSource>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->clip, s->clip);
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FALSE(c->isPlaying());
    Ticks(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"music"}));
}

}  // namespace
