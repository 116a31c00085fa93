// The game's sound bank.
#include "audio/SoundManager.h"

#include "platform/scene/Engine.h"

namespace tabby {

// Keeps one bank for the whole run: the first to wake takes the handle and survives scene loads,
// and a later one removes its own object.
void SoundManager::Awake() {
    if (instance && instance.Get() != this) {
        // The splash scene opens again after a failed level's restart: the bank from the first launch
        // stays in charge, and a second one would only sound every clip twice.
        engine().Destroy(&gameObject());
        // Leaving here keeps the duplicate from taking the handle or being marked to outlive the
        // scene.
        return;
    }
    instance = this;
    // Marks the whole object, so components sitting beside the bank on it, such as the gameplay
    // music, live on too.
    engine().DontDestroyOnLoad(&gameObject());
}

void SoundManager::OnDestroy() {
    // A discarded duplicate is destroyed as well, and without this test it would clear the handle
    // of the bank still in charge.
    if (instance.Get() == this) instance.Reset();
}

// The common path of most sounds below. The clip replaces whatever the source held and stays there
// afterwards, so sounds that share a source displace one another and a later PlaySource on it
// repeats the last clip. Volume and loop are left as they were. A source that is not set makes the
// call do nothing.
void SoundManager::SetAndPlay(const Source& source, const Clip& clip) {
    auto* s = source.Get();
    if (!s) return;
    s->clip = clip;
    s->Play();
}

// Chooses no clip: what sounds is the one the source already holds.
void SoundManager::PlaySource(const Source& source) {
    if (auto* s = source.Get()) s->Play();
}

void SoundManager::PlayRandomKidDialogue() {
    // With no dialogues there is no valid index to draw.
    if (kidDialogues.empty()) return;
    // The pick is used as an index unchecked, so the upper end must be exclusive: with 4 dialogues
    // it has to fall in 0 to 3.
    int pick = engine().random().RangeInt(0, static_cast<int>(kidDialogues.size()));
    SetAndPlay(kidDialogueAudioSource, kidDialogues[static_cast<size_t>(pick)]);
}

// The scream repeats until its own source is stopped. StopAudio does not reach it, since that acts
// on the dialogue source.
void SoundManager::PlayKidScreamChaosSound() {
    auto* s = screamAudioSource.Get();
    if (!s) return;
    s->loop = true;
    s->clip = kidChaosScream;
    s->Play();
}

void SoundManager::PLayBreakSound() {
    PlaySource(BreakSoundrAudioSource);
}
// Sounds whatever the dialogue source holds at that moment: winSound after
// PlayAudioClip(Sound::Success), but a spoken line after PlayRandomKidDialogue.
void SoundManager::WinAudioPlay() {
    PlaySource(kidDialogueAudioSource);
}
void SoundManager::PlayDrawerOpenAudio() {
    PlaySource(drawerAudioSource);
}
// Opening and closing share one source, so a quick close takes over from the opening sound.
void SoundManager::PlayCupboardOpenerSound() {
    SetAndPlay(cupboardAudioSource, cupboardAudioClipOpen);
}
void SoundManager::PlayCupboardCloseSound() {
    SetAndPlay(cupboardAudioSource, cupboardAudioClipClose);
}
// The door, locked door, key drop and unlocking sounds share the door source; the latest call
// wins.
void SoundManager::PlayDoorSound() {
    SetAndPlay(doorAudioSource, doorAudioClip);
}
void SoundManager::PlayLockedDoorSound() {
    SetAndPlay(doorAudioSource, lockedDoorAudioClip);
}

void SoundManager::PlayKeyDropSound() {
    SetAndPlay(doorAudioSource, keyDropSound);
}
void SoundManager::PlayDoorUnlockingSound() {
    SetAndPlay(doorAudioSource, doorUnlockingAudioClip);
}
// The computer's error, notification, click, welcome and success sounds share one source, so a
// click right after an error replaces the error sound.
void SoundManager::PlayWindowsErrorSound() {
    SetAndPlay(computerAudioSource, computerErrorSound);
}
void SoundManager::PlayNotifcationSound() {
    SetAndPlay(computerAudioSource, emailNotificationSound);
}
void SoundManager::PlayMouseClickSource() {
    SetAndPlay(computerAudioSource, computerClickSound);
}
void SoundManager::PlayWelcomeSound() {
    SetAndPlay(computerAudioSource, computerWelcomeSound);
}
void SoundManager::PlaySuccessSound() {
    SetAndPlay(computerAudioSource, computerSuccessSound);
}
// The numpad source also carries the gate, picture, vault and tab sounds, so a dial tone followed
// at once by an unlock sound gives way to it.
void SoundManager::PlayDialSound() {
    SetAndPlay(numpadAudioSource, dialSound);
}
void SoundManager::PlayCentralGateUnlockSound() {
    SetAndPlay(numpadAudioSource, centralLocksuccessSound);
}
void SoundManager::PlayPicSlideSound() {
    SetAndPlay(numpadAudioSource, picSlideSound);
}
void SoundManager::PlayVaultUnlockSound() {
    SetAndPlay(numpadAudioSource, vaultDoorSound);
}
void SoundManager::PlayTabTouchSound() {
    SetAndPlay(numpadAudioSource, tabTouchSound);
}
void SoundManager::PlayTabUnlockSound() {
    SetAndPlay(numpadAudioSource, tabUnlockSound);
}
void SoundManager::PlayTabWrongPasswordSound() {
    SetAndPlay(numpadAudioSource, tabWrongPasswordSound);
}
void SoundManager::PlayTabPowerOnSound() {
    SetAndPlay(numpadAudioSource, tabPowerOn);
}
void SoundManager::PlayWrongNumpadSubmitSound() {
    SetAndPlay(numpadAudioSource, wrongSound);
}
// The tool, charger, car honk and hammering sounds take turns on the props source in the same way.
void SoundManager::PlayScrewOpeningSounds() {
    SetAndPlay(propsAnimAudioSource, screwOpeningSounds);
}
void SoundManager::PlayNailPullerSounds() {
    SetAndPlay(propsAnimAudioSource, nailPullerSounds);
}
void SoundManager::PlayChargerPluginSound() {
    SetAndPlay(propsAnimAudioSource, chargerPluginSounds);
}
void SoundManager::PlayCarHonkSound() {
    SetAndPlay(propsAnimAudioSource, carHonkSound);
}
void SoundManager::PlayNailsHammeringSound() {
    SetAndPlay(propsAnimAudioSource, nailsHammeringSounds);
}
void SoundManager::PlayPlayerWalkSound() {
    SetAndPlay(playerFootstepsSource, playerFootstepSound);
}
// Hint and rat sounds share the generic source. After DisableGenericSource they still start but
// are silent, because SetAndPlay does not touch the volume.
void SoundManager::PlayHintSound() {
    SetAndPlay(genericAudioSource, hintAudioClip);
}
void SoundManager::PlayRatSound() {
    SetAndPlay(genericAudioSource, ratSound);
}
// The ambient track goes on the dialogue source, so it displaces a spoken line and the next line
// displaces it. Whether it repeats depends on the last SetAudioSourceLoop.
void SoundManager::ChangeSound() {
    SetAndPlay(kidDialogueAudioSource, groundfloorAmbientSound);
}

// The choice is kept in audioToPlay, a field content can also fill. A value matching no case
// leaves that field alone, so the previous choice plays again.
void SoundManager::PlayAudioClip(Sound sound) {
    switch (sound) {
        case Sound::Success:
            audioToPlay = winSound;
            break;
        case Sound::Fail:
            audioToPlay = failSound;
            break;
        case Sound::ChaseFootSteps:
            audioToPlay = chaseFootSteps;
            break;
    }
    // Success, fail and chase steps all use the dialogue source, which is why StopAudio and
    // SetAudioSourceLoop act on them too.
    SetAndPlay(kidDialogueAudioSource, audioToPlay);
}

void SoundManager::PlayLightSwitchAudio() {
    PlaySource(lightSwitchAudioSource);
}
void SoundManager::PlaySpeakerMusic() {
    PlaySource(speaker3dAudioSource);
}
void SoundManager::StopSpeakerMusic() {
    if (auto* s = speaker3dAudioSource.Get()) s->Stop();
}
void SoundManager::PlayGarageDoorSound() {
    // The source is resolved here because its own clip is passed on; without a source there is no
    // clip to read.
    if (auto* s = garageDoorAudioSource.Get()) PlayOneShot(garageDoorAudioSource, s->clip);
}
void SoundManager::StopGarageDoorSound() {
    if (auto* s = garageDoorAudioSource.Get()) s->Stop();
}
void SoundManager::StartGame() {
    PlaySource(bgAudioSource);
}
// Silences whatever is on the dialogue source, be it a kid's line, a win or fail sound, chase
// steps or the ambient track.
void SoundManager::StopAudio() {
    if (auto* s = kidDialogueAudioSource.Get()) s->Stop();
}
// The setting belongs to the source, not the clip: once true, each later sound on the dialogue
// source repeats until this is called with false.
void SoundManager::SetAudioSourceLoop(bool loop) {
    if (auto* s = kidDialogueAudioSource.Get()) s->loop = loop;
}
// Mutes without stopping. Within this class the volume comes back only through
// UnmuteSfxAudioSource, and only if the source is also listed in sfxAudioSources.
void SoundManager::DisableGenericSource() {
    if (auto* s = genericAudioSource.Get()) s->volume = 0.0f;
}
// Only the volume drops, so sounds under way run on unheard. Entries whose source is gone are
// skipped.
void SoundManager::MuteSfxAudioSource() {
    for (auto& h : sfxAudioSources)
        if (auto* s = h.Get()) s->volume = 0.0f;
}
// Sets full volume and does not recall the earlier level: a source at 0.4 before muting comes back
// at 1.0.
void SoundManager::UnmuteSfxAudioSource() {
    for (auto& h : sfxAudioSources)
        if (auto* s = h.Get()) s->volume = 1.0f;
}

void SoundManager::PlayIdleCatSounds() {
    if (idleCatSounds.empty()) return;
    // Same rule as for the dialogues: the upper end must be exclusive, so 3 sounds give a pick of
    // 0 to 2.
    int pick = engine().random().RangeInt(0, static_cast<int>(idleCatSounds.size()));
    PlayOneShot(CatIdleAudioSource, idleCatSounds[static_cast<size_t>(pick)]);
}

// Each call starts a further endless loop, so call it once; two running loops would give two cat
// sounds in every five seconds.
void SoundManager::IdleCatSoundPlayer() {
    StartRoutine(IdleCatSoundRoutine());
}

platform::Routine SoundManager::IdleCatSoundRoutine() {
    for (;;) {
        // Waiting comes first, so the first sound falls about 5 s after the start, the next at
        // about 10 s. With an empty list the loop keeps turning silently and picks up sounds added
        // later.
        co_await platform::WaitSeconds(5.0);
        PlayIdleCatSounds();
    }
}

// Uses the cat's source, the same one the idle sounds go through.
void SoundManager::HitAudioPlay() {
    PlayOneShot(CatIdleAudioSource, HitAudio);
}

namespace {
// Unlike SetAndPlay, this never cuts off a line: a request made while the source is playing is
// dropped, not queued, and the clip stays unchanged.
void SpeakUnlessSpeaking(const SoundManager::Source& source, const SoundManager::Clip& line) {
    auto* s = source.Get();
    if (!s || s->isPlaying()) return;
    s->clip = line;
    s->Play();
}
}  // namespace

// Shares the player's source with the garage door line, so whichever of the two starts first is
// heard out and the other is dropped.
void SoundManager::PlayerStartingSelfTalk() {
    SpeakUnlessSpeaking(playerAudioSource, startingAudio);
}
void SoundManager::GarageDoorLockedSubtitle() {
    SpeakUnlessSpeaking(playerAudioSource, garageDoorLockedSound);
}
// Goes through a different source from the player's lines, so it can start while the player is
// still talking.
void SoundManager::WindowsLockedSubtitles() {
    SpeakUnlessSpeaking(aiVoiceOverManager, windowsLockedSound);
}

// Gives the length of the win or fail clip, letting a caller time something to it. Other sounds
// return 0, chase steps included, even though PlayAudioClip can play them.
float SoundManager::ReturnAudioClipLength(Sound sound) const {
    // A pointer to the field avoids copying the clip handle, and null marks a sound that has no
    // length here.
    const Clip* clip = sound == Sound::Success ? &winSound : sound == Sound::Fail ? &failSound : nullptr;
    // Two separate checks: the first rejects a sound with no field chosen, the second a field with
    // no clip set. A fail clip of length 2.5 returns 2.5, an unset one 0.
    return clip && *clip ? static_cast<float>((*clip)->length()) : 0.0f;
}

// Ties each text name to a member: fields are the sources and clips content can fill in, ops the
// methods it can call by name. A new source or clip needs its own entry here to be reachable that
// way. Methods that take an argument, such as PlayAudioClip, are not among the ops.
void SoundManager::Register(platform::ContentRegistry& registry) {
    using S = SoundManager;
    registry.Register<SoundManager>("SoundManager")
        .Field("kidDialogueAudioSource", &S::kidDialogueAudioSource)
        .Field("bgAudioSource", &S::bgAudioSource)
        .Field("genericAudioSource", &S::genericAudioSource)
        .Field("teacherHitAudioSrc", &S::teacherHitAudioSrc)
        .Field("screamAudioSource", &S::screamAudioSource)
        .Field("DiscoMusicAudioSource", &S::DiscoMusicAudioSource)
        .Field("CatScratchSource", &S::CatScratchSource)
        .Field("winSound", &S::winSound)
        .Field("failSound", &S::failSound)
        .Field("chaseFootSteps", &S::chaseFootSteps)
        .Field("simpleFootSteps", &S::simpleFootSteps)
        .Field("basementAmbientSound", &S::basementAmbientSound)
        .Field("groundfloorAmbientSound", &S::groundfloorAmbientSound)
        .Field("sfxAudioSources", &S::sfxAudioSources)
        .Field("audioToPlay", &S::audioToPlay)
        .Field("hintAudioClip", &S::hintAudioClip)
        .Field("ratSound", &S::ratSound)
        .Field("itemPickUpAudioSource", &S::itemPickUpAudioSource)
        .Field("aiFootstepsSource", &S::aiFootstepsSource)
        .Field("garageDoorAudioSource", &S::garageDoorAudioSource)
        .Field("playerFootstepsSource", &S::playerFootstepsSource)
        .Field("lightSwitchAudioSource", &S::lightSwitchAudioSource)
        .Field("drawerAudioSource", &S::drawerAudioSource)
        .Field("cupboardAudioSource", &S::cupboardAudioSource)
        .Field("doorAudioSource", &S::doorAudioSource)
        .Field("computerAudioSource", &S::computerAudioSource)
        .Field("numpadAudioSource", &S::numpadAudioSource)
        .Field("speaker3dAudioSource", &S::speaker3dAudioSource)
        .Field("propsAnimAudioSource", &S::propsAnimAudioSource)
        .Field("doorAudioClip", &S::doorAudioClip)
        .Field("lockedDoorAudioClip", &S::lockedDoorAudioClip)
        .Field("doorUnlockingAudioClip", &S::doorUnlockingAudioClip)
        .Field("cupboardAudioClipOpen", &S::cupboardAudioClipOpen)
        .Field("cupboardAudioClipClose", &S::cupboardAudioClipClose)
        .Field("computerClickSound", &S::computerClickSound)
        .Field("computerErrorSound", &S::computerErrorSound)
        .Field("emailNotificationSound", &S::emailNotificationSound)
        .Field("computerWelcomeSound", &S::computerWelcomeSound)
        .Field("computerSuccessSound", &S::computerSuccessSound)
        .Field("dialSound", &S::dialSound)
        .Field("wrongSound", &S::wrongSound)
        .Field("keyDropSound", &S::keyDropSound)
        .Field("screwOpeningSounds", &S::screwOpeningSounds)
        .Field("nailPullerSounds", &S::nailPullerSounds)
        .Field("chargerPluginSounds", &S::chargerPluginSounds)
        .Field("centralLocksuccessSound", &S::centralLocksuccessSound)
        .Field("picSlideSound", &S::picSlideSound)
        .Field("vaultDoorSound", &S::vaultDoorSound)
        .Field("tabTouchSound", &S::tabTouchSound)
        .Field("tabUnlockSound", &S::tabUnlockSound)
        .Field("tabWrongPasswordSound", &S::tabWrongPasswordSound)
        .Field("tabPowerOn", &S::tabPowerOn)
        .Field("playerFootstepSound", &S::playerFootstepSound)
        .Field("carHonkSound", &S::carHonkSound)
        .Field("nailsHammeringSounds", &S::nailsHammeringSounds)
        .Field("playerAudioSource", &S::playerAudioSource)
        .Field("aiVoiceOverManager", &S::aiVoiceOverManager)
        .Field("startingAudio", &S::startingAudio)
        .Field("garageDoorLockedSound", &S::garageDoorLockedSound)
        .Field("windowsLockedSound", &S::windowsLockedSound)
        .Field("BreakSoundrAudioSource", &S::BreakSoundrAudioSource)
        .Field("BreakSound", &S::BreakSound)
        .Field("CatAttack", &S::CatAttack)
        .Field("HitAudio", &S::HitAudio)
        .Field("CatIdleAudioSource", &S::CatIdleAudioSource)
        .Field("idleCatSounds", &S::idleCatSounds)
        .Field("buttonClick", &S::buttonClick)
        .Field("completeTask", &S::completeTask)
        .Field("levelFail", &S::levelFail)
        .Field("itemPickSound", &S::itemPickSound)
        .Field("kidCrySound", &S::kidCrySound)
        .Field("missKrumbRunSound", &S::missKrumbRunSound)
        .Field("kidCalculatorScream", &S::kidCalculatorScream)
        .Field("plungerHitSound", &S::plungerHitSound)
        .Field("ketchupHitSound", &S::ketchupHitSound)
        .Field("beehiveKidSound", &S::beehiveKidSound)
        .Field("kidDiscoSound", &S::kidDiscoSound)
        .Field("missKrumbAngrySound", &S::missKrumbAngrySound)
        .Field("missKrumbAngrySound1", &S::missKrumbAngrySound1)
        .Field("throwSound", &S::throwSound)
        .Field("slapSound", &S::slapSound)
        .Field("hitSound", &S::hitSound)
        .Field("kidAngrySound", &S::kidAngrySound)
        .Field("kidRunSound", &S::kidRunSound)
        .Field("kidWaterSplashSound", &S::kidWaterSplashSound)
        .Field("metalHitSodaCan", &S::metalHitSodaCan)
        .Field("vendingMachineCanThrow", &S::vendingMachineCanThrow)
        .Field("oneEternityLater", &S::oneEternityLater)
        .Field("fallSound", &S::fallSound)
        .Field("kidChaosScream", &S::kidChaosScream)
        .Field("kidDialogues", &S::kidDialogues)
        .Op("PlayRandomKidDialogue", &S::PlayRandomKidDialogue)
        .Op("PlayKidScreamChaosSound", &S::PlayKidScreamChaosSound)
        .Op("PLayBreakSound", &S::PLayBreakSound)
        .Op("WinAudioPlay", &S::WinAudioPlay)
        .Op("PlayDrawerOpenAudio", &S::PlayDrawerOpenAudio)
        .Op("PlayCupboardOpenerSound", &S::PlayCupboardOpenerSound)
        .Op("PlayCupboardCloseSound", &S::PlayCupboardCloseSound)
        .Op("PlayDoorSound", &S::PlayDoorSound)
        .Op("PlayLockedDoorSound", &S::PlayLockedDoorSound)
        .Op("PlayKeyDropSound", &S::PlayKeyDropSound)
        .Op("PlayDoorUnlockingSound", &S::PlayDoorUnlockingSound)
        .Op("PlayHintSound", &S::PlayHintSound)
        .Op("PlayRatSound", &S::PlayRatSound)
        .Op("ChangeSound", &S::ChangeSound)
        .Op("StartGame", &S::StartGame)
        .Op("StopAudio", &S::StopAudio)
        .Op("PlayIdleCatSounds", &S::PlayIdleCatSounds)
        .Op("IdleCatSoundPlayer", &S::IdleCatSoundPlayer)
        .Op("HitAudioPlay", &S::HitAudioPlay)
        .Op("PlayerStartingSelfTalk", &S::PlayerStartingSelfTalk);
}

}  // namespace tabby
