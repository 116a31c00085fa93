// What a kid's animation events switch on it.
#include "kids/KidEffects.h"

#include "core/SoundBank.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Turns named events into changes on one kid: a prop or effect object is switched through
// SetActive, or a clip is played through KidLinks. The class keeps no state of its own; the
// handles and most of the clips live on the reaction passed in, and a few clips come from the
// shared SoundBank. The kid's clips share one source, kidAudioSource, which is why several methods
// call StopVoice before playing. Nothing here times an effect out, so one that was switched on
// stays on until its counterpart is called.
void KidEffects::ToggleInHandBook(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandOpenBook, state);
}

void KidEffects::ToggleInHandTray(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandTray, state);
}

void KidEffects::ToggleInHandSoda(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandSoda, state);
}

void KidEffects::ToggleInHandChalk(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandChalk, state);
}

void KidEffects::ToggleInHandCrayone(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandCrayon, state);
}

void KidEffects::ToggleInHandToy(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandCar, state);
}

void KidEffects::ActivatePlayAreaItem(KidHitReaction& reaction, bool state) {
    SetActive(reaction.playAreaItem, state);
}

void KidEffects::ToggleInHandBag(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandBag, state);
}

void KidEffects::ToggleThinkBubble(KidHitReaction& reaction, bool state) {
    SetActive(reaction.inHandThinkBubble, state);
}

// StopVoice has to come before the new clip: called afterwards, it would cut off the slip that had
// just started.
void KidEffects::PlaySlipSound(KidHitReaction& reaction) {
    reaction.StopVoice();
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.slipSound);
}

void KidEffects::PlayDizzySound(KidHitReaction& reaction) {
    reaction.StopVoice();
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.dizzySound);
}

void KidEffects::PlayKetchupSound(KidHitReaction& reaction) {
    reaction.StopVoice();
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.ketchupSound);
}

void KidEffects::PlayScreamSound(KidHitReaction& reaction) {
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.dizzySound);
}

// The splash comes from the shared bank and goes out through the generic player, so the kid's own
// voice is not interrupted. Without a bank it is silent.
void KidEffects::PlayFallSound(KidHitReaction& /*reaction*/) {
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->kidWaterSplashSound);
}

void KidEffects::PlayKidFartFall(KidHitReaction& /*reaction*/) {
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->hitSound);
}

// False only silences the voice. True also clears the source's loop flag so the clip plays once;
// the flag is not put back here afterwards.
void KidEffects::SetFartSound(KidHitReaction& reaction, bool state) {
    reaction.StopVoice();
    if (!state) return;
    if (auto* voice = reaction.kidAudioSource.Get()) voice->loop = false;
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.fartSound);
}

// Works like SetFartSound, except that the source's loop flag is left as it was.
void KidEffects::SetFallSound(KidHitReaction& reaction, bool state) {
    reaction.StopVoice();
    if (state) KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.fartFallSound);
}

// The voice is stopped even when nothing new follows. The empty test also guards the pick below,
// which would otherwise index into a list with no entries.
void KidEffects::SetGibberishSound(KidHitReaction& reaction, bool state) {
    reaction.StopVoice();
    if (!state || reaction.gibberishSounds.empty()) return;
    if (auto* voice = reaction.kidAudioSource.Get()) voice->loop = false;
    // The pick is used as an index without a further check, so the upper bound must be exclusive:
    // with three sounds, RangeInt(0, 3) may give 0, 1 or 2.
    const int pick =
        reaction.engine().random().RangeInt(0, static_cast<int>(reaction.gibberishSounds.size()));
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.gibberishSounds[static_cast<size_t>(pick)]);
}

void KidEffects::StartFartEffect(KidHitReaction& reaction) {
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.fartSound);
    SetActive(reaction.fartFx, true);
}

// Hides the effect only; the sound begun by StartFartEffect is left to finish by itself.
void KidEffects::EndFartEffect(KidHitReaction& reaction) {
    SetActive(reaction.fartFx, false);
}

void KidEffects::EnableFallSmokeEffect(KidHitReaction& reaction) {
    SetActive(reaction.fallSmokeFx, true);
}

void KidEffects::DisableFallSmokeEffect(KidHitReaction& reaction) {
    SetActive(reaction.fallSmokeFx, false);
}

void KidEffects::EnablePlungerProp(KidHitReaction& reaction) {
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.plungerSound);
    SetActive(reaction.plungerInFace, true);
}

// The stop is not tied to plungerSound: whatever the kid's voice is playing at that moment ends
// with the prop.
void KidEffects::DisablePlungerProp(KidHitReaction& reaction) {
    SetActive(reaction.plungerInFace, false);
    reaction.StopVoice();
}

void KidEffects::TurnCountingEffectOn(KidHitReaction& reaction) {
    SetActive(reaction.countingStarsFx, true);
    KidLinks::PlayOn(reaction.kidAudioSource.Get(), reaction.countingStarsSound);
}

void KidEffects::TurnCountingEffectOff(KidHitReaction& reaction) {
    SetActive(reaction.countingStarsFx, false);
    reaction.StopVoice();
}

void KidEffects::ActiveWaterSplash(KidHitReaction& reaction) {
    SetActive(reaction.waterSplashfx, true);
}

void KidEffects::DeactiveWaterSplash(KidHitReaction& reaction) {
    SetActive(reaction.waterSplashfx, false);
}

void KidEffects::EnableCryParticles(KidHitReaction& reaction) {
    SetActive(reaction.cryParticles, true);
}

void KidEffects::DisableCryParticles(KidHitReaction& reaction) {
    SetActive(reaction.cryParticles, false);
}

// The object is switched on first and the burst started after that. A missing object or one
// without a burst is passed over.
void KidEffects::EnableEarSmokeFx(KidHitReaction& reaction) {
    SetActive(reaction.earSmokeFx, true);
    if (auto* smoke = reaction.earSmokeFx.Get())
        if (auto* burst = smoke->GetComponentInChildren<platform::ParticleBurst>()) burst->Play();
}

void KidEffects::DisableEarSmokeFx(KidHitReaction& reaction) {
    // The reverse order of EnableEarSmokeFx: the burst is stopped before its object goes off.
    if (auto* smoke = reaction.earSmokeFx.Get())
        if (auto* burst = smoke->GetComponentInChildren<platform::ParticleBurst>(true)) burst->Stop();
    SetActive(reaction.earSmokeFx, false);
}

// This class has no counterpart that switches the slap volume off again, so that has to happen
// elsewhere.
void KidEffects::EnableSlapTrigger(KidHitReaction& reaction) {
    SetActive(reaction.kidSlapTrigger, true);
}

// The flag chooses the emoji: true for the angry one here, false for the laughing one in
// SpawnLaughEmoji.
void KidEffects::SpawnAngryEmoji(KidHitReaction& reaction) {
    KidLinks::SpawnEmoji(reaction.gameObject(), true);
}

void KidEffects::SpawnLaughEmoji(KidHitReaction& reaction) {
    KidLinks::SpawnEmoji(reaction.gameObject(), false);
}

// Only hides the food; showing it is not done in this class.
void KidEffects::TurnOffFoodItem(KidHitReaction& reaction) {
    SetActive(reaction.inHandFoodItems, false);
}

}  // namespace tabby
