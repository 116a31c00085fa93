// The sound bank across scene loads, the costume's gameplay music, and the bank's and voice-over
// player's playing rules.
#include "../GameFixture.h"

#include "audio/BaseVoiceOverManager.h"
#include "audio/GameplayBgMusic.h"
#include "audio/SoundManager.h"
#include "core/PrefManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// These tests play the real game and read the sound back through the singletons the game uses.
// Most of them store the player's preferences, load the splash scene, which brings the bank, wait
// until the game reaches the gameplay scene by itself, and then compare the music source's clip
// with the tracks the gameplay music holds. The bank tests need no more than the splash, and the
// voice-over test builds its own object without a scene. The fixture hides the game class of the
// same name, so the tests write tabby::SoundBank for the real one.
class SoundBank : public GameFixture {
  protected:
    // Launches the game at the splash as a player who has finished the tutorial wearing `costume`.
    void LaunchAtSplash(int costume = 0) {
        // The engine comes first because it owns the settings store. The preferences must be in
        // place before the scene loads, since the music is picked from them on the way into
        // gameplay.
        Launch();
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetSelectedCostumeNumber(costume);
        // With this flag set the gameplay scene goes straight into play; otherwise a player past
        // the tutorial would stop at the chapter panel.
        Constant::isGameStarted = true;
        engine->LoadScene(0);
        engine->Tick();
    }
    bool WaitForScene(const std::string& name) {
        // The splash moves on after about half a second, so three seconds is ample. A timeout
        // gives false, which is why callers wrap this in ASSERT_TRUE.
        return RunUntil([&] { return SceneName() == name; }, 3.0);
    }
    platform::AudioSource* Music() const {
        // Gives null when there is no bank, so a test should know that the bank exists before it
        // dereferences the result.
        auto* bank = SoundManager::instance.Get();
        return bank ? bank->bgAudioSource.Get() : nullptr;
    }
};

TEST_F(SoundBank, TheBankSurvivesSceneLoadsAndPlaysTheWornCostumesMusicInTheGameplayScene) {
    LaunchAtSplash(2);
    tabby::SoundBank* bank = tabby::SoundBank::instance.Get();
    ASSERT_NE(bank, nullptr) << "the splash scene brings the bank";
    ASSERT_TRUE(WaitForScene("GamePlay"));
    // The scene's name changes before its objects have had time to act; a few more ticks let the
    // music start.
    RunSeconds(0.1);
    ASSERT_EQ(SoundManager::instance.Get(), bank) << "the same bank after the load";
    // Living in the persistent scene is what carries the bank through a scene load.
    EXPECT_EQ(bank->gameObject().scene(), &engine->persistentScene());
    auto* music = static_cast<GameplayBgMusic*>(GameplayMusic::instance.Get());
    ASSERT_NE(music, nullptr);
    // Guards the indexing below: costume 2 plays bgMusics[2], and costume 1 later plays
    // bgMusics[1].
    ASSERT_GE(music->bgMusics.size(), 4u);
    EXPECT_EQ(Music()->clip, music->bgMusics[2]);
    EXPECT_EQ(music->selectedMusic, music->bgMusics[2]);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_TRUE(Music()->loop);

    // The level-end scene has no gameplay music; the next level starts the track again.
    engine->LoadScene(2);
    RunSeconds(0.1);
    EXPECT_EQ(SoundManager::instance.Get(), bank);
    EXPECT_FALSE(Music()->isPlaying());
    // Nothing tells the music about the new costume here; the gameplay scene's load has to pick it
    // up from the preference.
    PrefManager::SetSelectedCostumeNumber(1);
    engine->LoadScene(1);
    RunSeconds(0.1);
    // The pointer was fetched in the first level and is used again after two loads, so the
    // gameplay music object has to outlive them as the bank does.
    EXPECT_EQ(Music()->clip, music->bgMusics[1]) << "a new costume is heard at the next level";
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundBank, TheSplashLoadedAgainKeepsTheFirstBankAndAddsNoSecond) {
    LaunchAtSplash();
    tabby::SoundBank* bank = tabby::SoundBank::instance.Get();
    ASSERT_TRUE(WaitForScene("GamePlay"));
    engine->LoadScene(0);  // a failed level's restart goes back to the splash
    RunSeconds(0.1);
    ASSERT_TRUE(WaitForScene("GamePlay"));
    RunSeconds(0.1);
    EXPECT_EQ(SoundManager::instance.Get(), bank);
    // Comparing the instance alone would miss a second bank that exists beside the first, so the
    // objects themselves are counted.
    EXPECT_EQ(engine->FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<GameplayBgMusic>(true).size(), 1u);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundBank, ACostumeNumberWithoutATrackPlaysTheNormalOne) {
    LaunchAtSplash(7);  // a settings file from a later version, or edited by hand
    ASSERT_TRUE(WaitForScene("GamePlay"));
    RunSeconds(0.1);
    auto* music = static_cast<GameplayBgMusic*>(GameplayMusic::instance.Get());
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Music()->clip, music->bgMusics[0]);
    // Numbers below the list fall back to track 0 just as 7 does above it. The direct call applies
    // the preference without another scene load.
    PrefManager::SetSelectedCostumeNumber(-3);
    music->SetMusicAccordingly();
    EXPECT_EQ(Music()->clip, music->bgMusics[0]);
}

TEST_F(SoundBank, TheChaseDucksTheMusicAndTheSpecialTracksReplaceIt) {
    LaunchAtSplash(3);
    ASSERT_TRUE(WaitForScene("GamePlay"));
    RunSeconds(0.1);
    auto* music = static_cast<GameplayBgMusic*>(GameplayMusic::instance.Get());
    music->ToggleGameplayMusic(false);
    // Ducking sets the volume to zero rather than changing the track; turning it back on restores
    // 0.75, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(Music()->volume, 0.0f);
    music->ToggleGameplayMusic(true);
    EXPECT_EQ(Music()->volume, 0.75f);
    struct Case {
        void (GameplayBgMusic::*change)();
        platform::AudioClipPtr expected;
    };
    // Costume 3 is worn, yet the last row expects bgMusics[0]: going back to normal means the
    // normal track, not the costume's. The rows run in order on the same source.
    const Case cases[] = {
        {&GameplayBgMusic::ChangeMusicOnFoodFight, music->foodFightAudioClip},
        {&GameplayBgMusic::OneEternityLater, music->bgMusics[1]},
        {&GameplayBgMusic::ChangeMusicOnSuspense, music->suspenseAudioClip},
        {&GameplayBgMusic::ChangeMusicToNormal, music->bgMusics[0]},
    };
    for (const Case& c : cases) {
        // Without this check a missing clip would compare equal to an empty source and pass.
        ASSERT_TRUE(c.expected);
        (music->*c.change)();
        EXPECT_EQ(Music()->clip, c.expected);
        EXPECT_TRUE(Music()->isPlaying());
    }
}

TEST_F(SoundBank, PlayAudioClipPicksByValueAndReplaysTheLastChoiceForAnUnknownOne) {
    LaunchAtSplash();
    auto* bank = static_cast<SoundManager*>(tabby::SoundBank::instance.Get());
    ASSERT_NE(bank, nullptr);
    platform::AudioSource* voice = bank->kidDialogueAudioSource.Get();
    // Gives the bank a last choice to fall back on, so the unknown value 9 below has something to
    // replay.
    bank->PlayAudioClip(SoundManager::Sound::Fail);
    EXPECT_EQ(voice->clip, bank->failSound);
    bank->PlayAudioClip(static_cast<SoundManager::Sound>(9));
    EXPECT_EQ(voice->clip, bank->failSound);
    EXPECT_TRUE(voice->isPlaying());
    bank->PlayAudioClip(SoundManager::Sound::Success);
    EXPECT_EQ(voice->clip, bank->winSound);
    EXPECT_FLOAT_EQ(bank->ReturnAudioClipLength(SoundManager::Sound::Success),
                    static_cast<float>(bank->winSound->length()));
    // A sound without a length of its own here answers zero instead of failing.
    EXPECT_EQ(bank->ReturnAudioClipLength(SoundManager::Sound::ChaseFootSteps), 0.0f);
}

TEST_F(SoundBank, ClicksAndKidDialoguesPlayFromTheBanksClips) {
    LaunchAtSplash();
    tabby::SoundBank* bank = tabby::SoundBank::instance.Get();
    ASSERT_NE(bank, nullptr);
    // Silence beforehand shows that it is the click that starts the source.
    EXPECT_FALSE(bank->genericAudioSource->isPlaying());
    SoundManager::PlayButtonClick();
    EXPECT_TRUE(bank->genericAudioSource->isPlaying());
    ASSERT_FALSE(bank->kidDialogues.empty());
    // The pick is random, so the test can't name the clip; it asks ten times and checks that each
    // one comes from the list.
    for (int i = 0; i < 10; ++i) {
        bank->PlayRandomKidDialogue();
        auto& clips = bank->kidDialogues;
        EXPECT_NE(std::find(clips.begin(), clips.end(), bank->kidDialogueAudioSource->clip), clips.end());
    }
}

TEST_F(SoundBank, EveryClipOfTheBankIsThereAndEverySourceSet) {
    LaunchAtSplash();
    tabby::SoundBank* bank = tabby::SoundBank::instance.Get();
    ASSERT_NE(bank, nullptr);
    // The table holds pointers to the bank's own fields, so the loop below tests the fields
    // themselves. A clip added to the bank is covered only once it is listed here.
    const SoundManager::Clip* played[] = {
        &bank->winSound,
        &bank->failSound,
        &bank->buttonClick,
        &bank->completeTask,
        &bank->slapSound,
        &bank->hitSound,
        &bank->throwSound,
        &bank->fallSound,
        &bank->kidChaosScream,
        &bank->kidDiscoSound,
        &bank->plungerHitSound,
        &bank->ketchupHitSound,
        &bank->beehiveKidSound,
        &bank->missKrumbAngrySound,
        &bank->missKrumbAngrySound1,
        &bank->kidAngrySound,
        &bank->kidRunSound,
        &bank->kidWaterSplashSound,
        &bank->metalHitSodaCan,
        &bank->vendingMachineCanThrow,
        &bank->oneEternityLater,
        &bank->kidCalculatorScream,
        &bank->hintAudioClip,
        &bank->HitAudio,
        &bank->cupboardAudioClipOpen,
        &bank->cupboardAudioClipClose,
        &bank->doorAudioClip,
        &bank->lockedDoorAudioClip,
    };
    for (const auto* clip : played) EXPECT_TRUE(*clip);
    const SoundManager::Source* sources[] = {
        &bank->kidDialogueAudioSource, &bank->bgAudioSource,          &bank->genericAudioSource,
        &bank->teacherHitAudioSrc,     &bank->screamAudioSource,      &bank->DiscoMusicAudioSource,
        &bank->CatScratchSource,       &bank->BreakSoundrAudioSource, &bank->CatIdleAudioSource,
        &bank->doorAudioSource,        &bank->cupboardAudioSource,    &bank->drawerAudioSource,
    };
    for (const auto* source : sources) EXPECT_TRUE(*source);
    // With fewer than two lines a random pick could not vary.
    EXPECT_GE(bank->kidDialogues.size(), 2u);
    EXPECT_GE(bank->idleCatSounds.size(), 2u);
    EXPECT_TRUE(bank->kidChaosScream->length() > 0.5);
}

TEST_F(SoundBank, AVoiceOverAskedForDuringALineIsDroppedNotQueued) {
    Launch();
    auto* o = engine->CreateObject("VoiceOver");
    auto* source = o->AddComponent<platform::AudioSource>();
    // The source must stay silent until the voice-over player starts it, or the timing checks
    // below would mean nothing.
    source->playOnAwake = false;
    auto* voice = o->AddComponent<BaseVoiceOverManager>();
    auto first = platform::AudioClips::Get(*engine, "missKrumbBabble1");
    auto second = platform::AudioClips::Get(*engine, "missKrumbBabble2");
    ASSERT_TRUE(first && second);
    voice->PlayAudioClip(first);
    // Stops one frame short of the second, at 59/60 s; the next two frames bring it to 61/60 s, so
    // the start is pinned to within a frame or so.
    RunSeconds(1.0 - 1.0 / 60);
    EXPECT_FALSE(source->isPlaying()) << "a line starts a second after it is asked for";
    RunSeconds(2.0 / 60);
    ASSERT_TRUE(source->isPlaying());
    voice->PlayAudioClip(second);
    // Longer than the one-second delay, so an accepted request would have replaced the clip by
    // now.
    RunSeconds(1.1);
    EXPECT_EQ(source->clip, first);
    // The first line began more than a second ago, so running its full length again is sure to end
    // it. Only then is a new request taken.
    RunSeconds(first->length());
    voice->PlayAudioClip(second);
    RunSeconds(1.05);
    EXPECT_EQ(source->clip, second);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
