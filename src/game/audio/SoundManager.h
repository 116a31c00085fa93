// The sound manager: fills the game's sound bank from content and plays its composite sounds (chatter,
// screams, the idle cat, spoken lines, the props' sounds).
#pragma once

#include "core/GameLayer.h"
#include "core/SoundBank.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class SoundManager : public SoundBank {
  public:
    void Awake() override;
    void OnDestroy() override;

    // Operations the gameplay code calls.
    void PlayRandomKidDialogue() override;
    void PlayKidScreamChaosSound() override;
    void PLayBreakSound() override;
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
    void PlayAudioClip(Sound sound) override;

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

    static void Register(platform::ContentRegistry& registry);

  private:
    // Sets `clip` on `source` and plays it from the start.
    static void SetAndPlay(const Source& source, const Clip& clip);
    static void PlaySource(const Source& source);
    platform::Routine IdleCatSoundRoutine();
};

}  // namespace tabby
