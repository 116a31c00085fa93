// The game's sound bank: named audio sources and clips that every subsystem plays through, kept alive
// across scene loads so a level's last sounds and the level-end screen's clicks carry on.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace tabby {

class SoundManager : public platform::Component {
  public:
    using Source = platform::Handle<platform::AudioSource>;
    using Clip = platform::AudioClipPtr;

    // The clips PlayAudioClip picks by value.
    enum class Sound { Success = 0, Fail = 1, ChaseFootSteps = 2 };

    // The first manager created; a later one (the splash loaded again) removes itself.
    static inline platform::Handle<SoundManager> instance;

    Source kidDialogueAudioSource;
    // The gameplay music; its volume follows the music slider.
    Source bgAudioSource;
    // The default source of one-shots and prank sounds; its volume follows the sound slider.
    Source genericAudioSource;
    Source teacherHitAudioSrc;
    Source screamAudioSource;
    Source DiscoMusicAudioSource;
    // Switched by activating its object during the scratch attack.
    Source CatScratchSource;
    Clip winSound, failSound, chaseFootSteps;
    Clip simpleFootSteps, basementAmbientSound, groundfloorAmbientSound;
    std::vector<Source> sfxAudioSources;
    // The clip PlayAudioClip chose last; a value outside Sound plays it again.
    Clip audioToPlay;
    Clip hintAudioClip, ratSound;
    Source itemPickUpAudioSource, aiFootstepsSource;
    Source garageDoorAudioSource, playerFootstepsSource, lightSwitchAudioSource, drawerAudioSource,
        cupboardAudioSource, doorAudioSource, computerAudioSource, numpadAudioSource, speaker3dAudioSource,
        propsAnimAudioSource;
    Clip doorAudioClip, lockedDoorAudioClip, doorUnlockingAudioClip, cupboardAudioClipOpen,
        cupboardAudioClipClose, computerClickSound, computerErrorSound, emailNotificationSound,
        computerWelcomeSound, computerSuccessSound, dialSound, wrongSound, keyDropSound, screwOpeningSounds,
        nailPullerSounds, chargerPluginSounds, centralLocksuccessSound, picSlideSound, vaultDoorSound,
        tabTouchSound, tabUnlockSound, tabWrongPasswordSound, tabPowerOn, playerFootstepSound, carHonkSound,
        nailsHammeringSounds;
    // Spoken lines.
    Source playerAudioSource, aiVoiceOverManager;
    Clip startingAudio, garageDoorLockedSound, windowsLockedSound;
    // Volume follows the sound slider.
    Source BreakSoundrAudioSource;
    Clip BreakSound, CatAttack;
    Clip HitAudio;
    // Volume follows the sound slider.
    Source CatIdleAudioSource;
    std::vector<Clip> idleCatSounds;
    // One-shot on every canvas button.
    Clip buttonClick;
    Clip completeTask;
    Clip levelFail, itemPickSound, kidCrySound, missKrumbRunSound;
    Clip kidCalculatorScream, plungerHitSound, ketchupHitSound, beehiveKidSound, kidDiscoSound,
        missKrumbAngrySound;
    Clip missKrumbAngrySound1;
    Clip throwSound;
    Clip slapSound;
    Clip hitSound;
    Clip kidAngrySound, kidRunSound, kidWaterSplashSound;
    Clip metalHitSodaCan, vendingMachineCanThrow;
    Clip oneEternityLater;
    Clip fallSound;
    Clip kidChaosScream;
    std::vector<Clip> kidDialogues;

    void Awake() override;
    void OnDestroy() override;

    // Operations the gameplay code calls.
    void PlayRandomKidDialogue();
    void PlayKidScreamChaosSound();
    void PLayBreakSound();
    void WinAudioPlay();
    void PlayDrawerOpenAudio();
    void PlayCupboardOpenerSound();
    void PlayCupboardCloseSound();
    void PlayDoorSound();
    void PlayLockedDoorSound();

    // One clip on one source each.
    void PlayKeyDropSound();
    void PlayDoorUnlockingSound();
    void PlayWindowsErrorSound();
    void PlayNotifcationSound();
    void PlayMouseClickSource();
    void PlayWelcomeSound();
    void PlaySuccessSound();
    void PlayDialSound();
    void PlayCentralGateUnlockSound();
    void PlayPicSlideSound();
    void PlayVaultUnlockSound();
    void PlayTabTouchSound();
    void PlayTabUnlockSound();
    void PlayTabWrongPasswordSound();
    void PlayTabPowerOnSound();
    void PlayWrongNumpadSubmitSound();
    void PlayScrewOpeningSounds();
    void PlayNailPullerSounds();
    void PlayChargerPluginSound();
    void PlayCarHonkSound();
    void PlayNailsHammeringSound();
    void PlayPlayerWalkSound();
    void PlayHintSound();
    void PlayRatSound();
    void ChangeSound();
    void PlayAudioClip(Sound sound);

    void PlayLightSwitchAudio();
    void PlaySpeakerMusic();
    void StopSpeakerMusic();
    void PlayGarageDoorSound();
    void StopGarageDoorSound();
    void StartGame();
    void StopAudio();
    void SetAudioSourceLoop(bool loop);
    void DisableGenericSource();
    void MuteSfxAudioSource();
    void UnmuteSfxAudioSource();
    void PlayIdleCatSounds();
    // Idle cat sounds every 5 s, the first after 5 s.
    void IdleCatSoundPlayer();
    void HitAudioPlay();
    // Spoken lines, each skipped while its source is still speaking.
    void PlayerStartingSelfTalk();
    void GarageDoorLockedSubtitle();
    void WindowsLockedSubtitles();

    platform::AudioSource* BgAudioSource() const { return bgAudioSource.Get(); }
    platform::AudioSource* GetBackgroundAudioSource() const { return bgAudioSource.Get(); }
    platform::AudioSource* GetSFXAudioSource() const { return kidDialogueAudioSource.Get(); }
    // Seconds of the win sound (Success) or the fail sound (Fail); 0 for anything else or a missing clip.
    float ReturnAudioClipLength(Sound sound) const;

    // Kept for the callers that still name them; haptics and these sounds are not part of the game.
    void EnableHaptics() {}
    void DisableHaptics() {}
    void PlayItemAudioPickUp() {}
    void PlayCatFootSteps() {}
    void StopCatFootSteps() {}
    void PlayAttackSound() {}

    // A one-shot of `clip` on `source`, skipped when either is missing (the bank is optional in tests and
    // tools). Every screen's click goes through here.
    static void PlayOneShot(const Source& source, const Clip& clip, float volumeScale = 1.0f);
    // The click of a canvas button on the bank's generic source, when there is a bank.
    static void PlayButtonClick();

    static void Register(platform::ContentRegistry& registry);

  private:
    // Sets `clip` on `source` and plays it from the start.
    static void SetAndPlay(const Source& source, const Clip& clip);
    static void PlaySource(const Source& source);
    platform::Routine IdleCatSoundRoutine();
};

}  // namespace tabby

namespace platform {
template <>
struct EnumNames<tabby::SoundManager::Sound> {
    static constexpr std::array<std::pair<std::string_view, tabby::SoundManager::Sound>, 3> values{{
        {"Success", tabby::SoundManager::Sound::Success},
        {"Fail", tabby::SoundManager::Sound::Fail},
        {"ChaseFootSteps", tabby::SoundManager::Sound::ChaseFootSteps},
    }};
};
}  // namespace platform
