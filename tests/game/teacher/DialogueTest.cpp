// The walkers' shared pieces in small scenes built in code: a waypoint's task sounds, the waypoint manager,
// and the dialogue player with its music ducking.
#include "../GameFixture.h"

#include "core/WayPoint.h"
#include "platform/audio/AudioSource.h"
#include "teacher/PrankSound.h"
#include "teacher/WaypointManager.h"

#include <memory>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Checks three pieces on bare objects with no level loaded: each test creates its components,
// fills in their fields, ticks once so that they are running, and then reads the sources at chosen
// times. The clips are a constant 0.1 signal, mono at 8000 samples a second, since their length is
// what counts: 0.5 s gives 4000 samples. Expected times follow from adding up delays and clip
// lengths, and the checks keep a small distance from each change so that a tick more or less does
// not matter.
platform::AudioClipPtr Clip(const std::string& name, double seconds) {
    constexpr int kRate = 8000;
    return std::make_shared<platform::AudioClip>(
        name, kRate, 1, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.1f));
}

class Walkers : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
    }
    platform::AudioSource* Source(const char* name) {
        auto* source = engine->CreateObject(name)->AddComponent<platform::AudioSource>();
        // With this off, a playing source means that the code under test started it.
        source->playOnAwake = false;
        return source;
    }
};

TEST_F(Walkers, AWaypointSaysOnlyTheTaskSoundThatComesDueFirst) {
    auto* voice = Source("Voice");
    auto* point = engine->CreateObject("WayPoint")->AddComponent<WayPoint>();
    point->audioSource = voice;
    point->audioClips = {Clip("late", 0.5), Clip("early", 0.5)};
    // Delays pair with clips by index, and the shorter one is second on purpose: playing in list
    // order would fail.
    point->delaysForAudioClips = {3.0f, 1.0f};
    engine->Tick();
    point->PlayAudioClips();
    // The checks at 0.9 s and 1.1 s enclose the 1 s delay. The clip lasts until 1.5 s, so the
    // source is quiet again at 2.1 s.
    RunSeconds(0.9);
    EXPECT_FALSE(voice->isPlaying());
    RunSeconds(0.2);
    EXPECT_TRUE(voice->isPlaying()) << "the 1 s clip";
    RunSeconds(1.0);
    EXPECT_FALSE(voice->isPlaying());
    RunSeconds(2.0);
    EXPECT_FALSE(voice->isPlaying()) << "the 3 s clip was silenced by the first";
}

TEST_F(Walkers, AWaypointWithFewerDelaysThanClipsPlaysTheUndelayedClipAtOnce) {
    auto* voice = Source("Voice");
    auto* point = engine->CreateObject("WayPoint")->AddComponent<WayPoint>();
    point->audioSource = voice;
    point->audioClips = {Clip("a", 0.5), Clip("b", 0.5)};
    // Covers the first clip alone. At 0.1 s that one is still waiting for its 2 s, so the sound
    // heard must be the second.
    point->delaysForAudioClips = {2.0f};
    engine->Tick();
    point->PlayAudioClips();
    RunSeconds(0.1);
    EXPECT_TRUE(voice->isPlaying());
    // The call fills up the component's own list, so it has one delay for each clip afterwards.
    EXPECT_EQ(point->delaysForAudioClips.size(), point->audioClips.size());
}

TEST_F(Walkers, TheManagerHandsOutFreePointsUntilNoneIsLeft) {
    auto* manager = engine->CreateObject("WaypointManager")->AddComponent<WaypointManager>();
    auto* a = engine->CreateObject("A")->AddComponent<WayPoint>();
    auto* b = engine->CreateObject("B")->AddComponent<WayPoint>();
    manager->allWaypoints = {a, b};
    engine->Tick();
    // The pick is random, so the two results are compared with each other and not with a or b.
    WayPoint* first = manager->GetRandomAvailableWaypoint();
    WayPoint* second = manager->GetRandomAvailableWaypoint();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(a->isOccupied && b->isOccupied);
    EXPECT_EQ(manager->GetRandomAvailableWaypoint(), nullptr);
    bool logged = false;
    for (auto& line : engine->log().lines())
        logged = logged || line.find("No unoccupied waypoints!") != std::string::npos;
    EXPECT_TRUE(logged);
    // Set by hand, to show that a release clears the kid as well as the occupied mark.
    first->occupyingKid = &first->gameObject();
    manager->ReleaseWaypoint(first);
    EXPECT_FALSE(first->isOccupied);
    EXPECT_FALSE(first->occupyingKid);
    // One free point is left, so even a random pick has a single possible result.
    EXPECT_EQ(manager->GetRandomAvailableWaypoint(), first);
}

// Sets up a two-line dialogue with separate sources for voice and music. A line's delay runs from
// the start of the line before it: line one sounds from 1.0 to 1.5 s, line two from 2.0 to 4.0 s.
class Dialogue : public Walkers {
  protected:
    // Called before the first tick, so the player has its sources and lines when it starts. The
    // voice and music pointers are null until then.
    PrankSound* Player(bool loop) {
        voice = Source("Voice");
        music = Source("Music");
        music->volume = 1.0f;
        auto* player = engine->CreateObject("Dialogue")->AddComponent<PrankSound>();
        player->audioSource = voice;
        player->bgAudioSource = music;
        player->loopDialoguesSounds = loop;
        // Each entry holds the clip, its delay in seconds and whether the music is ducked under
        // it.
        player->clipsData = {{Clip("one", 0.5), 1.0f, false}, {Clip("two", 2.0), 1.0f, true}};
        return player;
    }
    platform::AudioSource* voice = nullptr;
    platform::AudioSource* music = nullptr;
};

TEST_F(Dialogue, WithoutLoopingStopsAfterItsLastLine) {
    Player(false);
    engine->Tick();
    RunSeconds(1.1);
    EXPECT_TRUE(voice->isPlaying()) << "line one, 1 s in";
    RunSeconds(1.0);
    EXPECT_TRUE(voice->isPlaying()) << "line two, 1 s after line one";
    // Now at 6.5 s, the same moment at which the looping test expects a voice.
    RunSeconds(4.4);
    EXPECT_FALSE(voice->isPlaying()) << "no line comes round again";
}

TEST_F(Dialogue, WithLoopingStartsOverAfterItsLastLine) {
    Player(true);
    engine->Tick();
    // Each round takes 2 s, the sum of the two delays, so line two starts at 2, 4 and 6 s and is
    // half a second in at 6.5 s.
    RunSeconds(6.5);
    EXPECT_TRUE(voice->isPlaying()) << "the third round's second line";
}

TEST_F(Dialogue, DucksTheMusicUnderALineThatAsksAndBringsItBackAfterTheLine) {
    // Without looping, because a second round would duck the music again while its return is being
    // measured.
    Player(false);
    engine->Tick();
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(music->volume, 1.0f) << "line one does not ask";
    // At 3.5 s line two is still sounding, 1.5 s into its 2 s.
    RunSeconds(2.0);
    EXPECT_LT(music->volume, 0.1f + 1e-4f) << "ducked in 0.1 steps under line two";
    // At 5.2 s the line has been over for 1.2 s, time enough for the steps up. The music does not
    // return to its starting 1.0.
    RunSeconds(1.7);
    // Back up in 0.1 steps once the 2 s line is over, to one step above 0.5.
    EXPECT_NEAR(music->volume, 0.6f, 0.01f);
}

TEST_F(Dialogue, StopAllSoundsSilencesTheVoiceAndTheMusic) {
    PrankSound* player = Player(false);
    engine->Tick();
    // A 30 s track cannot run out by itself during the test.
    music->clip = Clip("track", 30.0);
    music->Play();
    // Line one lasts until 1.5 s and no tick follows the stop, so the silence at 1.1 s can come
    // from the call alone.
    RunSeconds(1.1);
    ASSERT_TRUE(voice->isPlaying());
    player->StopAllSounds();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
