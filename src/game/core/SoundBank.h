// The game's sound bank as every subsystem sees it: named audio sources and clips, the one-shot helpers, and
// the few composite sounds others start. The audio subsystem's sound manager fills and drives it, kept alive
// across scene loads so a level's last sounds and the level-end screen's clicks carry on.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace tabby {

class SoundBank : public platform::Component {
  public:
    using Source = platform::Handle<platform::AudioSource>;
    using Clip = platform::AudioClipPtr;

    // The clips PlayAudioClip picks by value.
    enum class Sound { Success = 0, Fail = 1, ChaseFootSteps = 2 };

    // The first bank created; a later one (the splash loaded again) removes itself.
    static inline platform::Handle<SoundBank> instance;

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

    // A random line of the kids' chatter on the kid dialogue source.
    virtual void PlayRandomKidDialogue() = 0;
    virtual void PlayKidScreamChaosSound() = 0;
    virtual void PLayBreakSound() = 0;
    // The win or fail sound, or the chase steps.
    virtual void PlayAudioClip(Sound sound) = 0;

    // A one-shot of `clip` on `source`, skipped when either is missing (the bank is optional in tests and
    // tools). Every screen's click goes through here.
    static void PlayOneShot(const Source& source, const Clip& clip, float volumeScale = 1.0f);
    // The click of a canvas button on the bank's generic source, when there is a bank.
    static void PlayButtonClick();
};

}  // namespace tabby

namespace platform {
class ContentRegistry;
template <>
struct EnumNames<tabby::SoundBank::Sound> {
    static constexpr std::array<std::pair<std::string_view, tabby::SoundBank::Sound>, 3> values{{
        {"Success", tabby::SoundBank::Sound::Success},
        {"Fail", tabby::SoundBank::Sound::Fail},
        {"ChaseFootSteps", tabby::SoundBank::Sound::ChaseFootSteps},
    }};
};
}  // namespace platform
