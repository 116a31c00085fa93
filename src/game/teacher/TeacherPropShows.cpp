// The teacher's burger, cake and iron shows.
#include "teacher/TeacherPropShows.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/ReactionEffects.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

using namespace effects;

namespace {
// Plays the burger, cake and iron shows by switching effect objects, repainting the body or face
// and playing clips on the shared generic source. The methods hold no state of their own; what
// they switch belongs to the handler passed in. Animation events call them step by step, and a
// later step often hides what an earlier one showed. The three Reset methods clear a show from
// whatever point it had reached, calling the steps through the handler. This scale plays the
// burger scream at a fifth of the volume.
constexpr float kScreamVolumeScale = 0.2f;
}  // namespace

void TeacherPropShows::EnableBurger(AnimationHandler& handler) {
    SetEffectActive(handler.Burger, true);
}

void TeacherPropShows::EnableBurgerParticle(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerVFX, true);
}

void TeacherPropShows::EnableFire(AnimationHandler& handler) {
    SetEffectActive(handler.Fire, true);
}

// The blast replaces the eating emoji and paints the body with the bomb material. The paint stays
// until EnableNormalMaterials restores it, since DisableEffect hides only the blast itself.
void TeacherPropShows::EnableBurgerEffect(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerEatEmoji, false);
    SetEffectActive(handler.BombEffect, true);
    Paint(handler.Body, handler.BodyBombMaterial);
}

void TeacherPropShows::EnableBurgerDrumSound(AnimationHandler& handler) {
    OneShot(TeacherLinks::GenericSource(), handler.BurgerDrumSound);
}

void TeacherPropShows::BurgerHitSFX(AnimationHandler& handler) {
    OneShot(TeacherLinks::GenericSource(), handler.BurgerHitSound);
}

void TeacherPropShows::FireParticlesSFX(AnimationHandler& handler) {
    OneShot(TeacherLinks::GenericSource(), handler.BurgerFireSound);
}

void TeacherPropShows::ScreamSoundRounding(AnimationHandler& handler) {
    OneShot(TeacherLinks::GenericSource(), handler.ScreamSoundWhenRounding);
}

// The event's number picks the sound: 0 eating, 1 blast, 2 the quieter scream, and any other
// value, negative ones included, the looped sniffing. The source is tested first because the
// sniffing case writes to it directly.
void TeacherPropShows::BurgerEatSound(AnimationHandler& handler, int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    switch (i) {
        case 0:
            OneShot(source, handler.EatSound);
            break;
        case 1:
            OneShot(source, handler.BlastSound);
            break;
        case 2:
            OneShot(source, handler.BurgerScreamSound, kScreamVolumeScale);
            break;
        default:
            // The sniffing goes on until a clean-up stops the generic source.
            source->clip = handler.BurgerSniffingSound;
            // The loop flag stays on the shared source after this call. ResetBurgerAnimation and
            // the end of a prank run therefore clean up with StopAndUnloop rather than a plain
            // Stop.
            source->loop = true;
            source->Play();
            break;
    }
}

// Hides the burger and its particles only; the blast, the fire and the body paint each have their
// own step.
void TeacherPropShows::DisableBurger(AnimationHandler& handler) {
    SetEffectActive(handler.BurgerVFX, false);
    SetEffectActive(handler.Burger, false);
}

void TeacherPropShows::DisableEffect(AnimationHandler& handler) {
    SetEffectActive(handler.BombEffect, false);
}

void TeacherPropShows::DisableFire(AnimationHandler& handler) {
    SetEffectActive(handler.Fire, false);
}

// Restores more than the body: CakeAnimationEnd leads to DisableCake, which hides the cake and
// repaints the face. This one call therefore serves as the common return to her normal look after
// a burger or a prank run.
void TeacherPropShows::EnableNormalMaterials(AnimationHandler& handler) {
    handler.CakeAnimationEnd();
    Paint(handler.Body, handler.BodyNormalMaterial);
    SetEffectActive(handler.BurgerScaredEmoji, false);
}

void TeacherPropShows::OnFaceHit(AnimationHandler& handler) {
    Paint(handler.CakeFace, handler.CakeFaceMaterial);
}

void TeacherPropShows::LickFace(AnimationHandler& handler) {
    SetEffectActive(handler.DizzyParticles, false);
}

void TeacherPropShows::Wink(AnimationHandler& handler) {
    SetEffectActive(handler.EyeStarParticle, true);
}

// Despite its name this does not touch the cake object; it ends the smug emoji and gives her the
// clean face again.
void TeacherPropShows::EnableCake(AnimationHandler& handler) {
    SetEffectActive(handler.LickSmugEmoji, false);
    Paint(handler.CakeFace, handler.NormalFaceAFterCake);
}

void TeacherPropShows::EnableEmojiCake(AnimationHandler& handler) {
    SetEffectActive(handler.LickSmugEmoji, true);
}

// Whatever the generic source is playing is stopped before the number is looked at, so the cake
// sounds cut each other off. A number outside the table thus acts as plain silence.
void TeacherPropShows::CakeSound(AnimationHandler& handler, int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (!source) return;
    source->Stop();
    // The order of this table is the meaning of the event's number, so new clips belong at the
    // end. For example, 0 is the cake hit, 3 the wink and 6 the sound after the lick, while 7
    // fails the range test below.
    const AnimationHandler::Clip* clips[] = {
        &handler.CakeHitSound,      &handler.CakeDizzyAudio, &handler.CakeLickAudio, &handler.WinkEyeSound,
        &handler.AfterCakeHitSound, &handler.SuspenseSound,  &handler.AfterLickSound};
    if (i >= 0 && i < static_cast<int>(std::size(clips))) OneShot(source, *clips[i]);
}

void TeacherPropShows::DisableCake(AnimationHandler& handler) {
    SetEffectActive(handler.CakeObject, false);
    Paint(handler.CakeFace, handler.NormalFaceAFterCake);
}

// Goes through the handler, so ending the animation and removing the cake are the same step.
void TeacherPropShows::CakeAnimationEnd(AnimationHandler& handler) {
    handler.DisableCake();
}

void TeacherPropShows::EnableIron(AnimationHandler& handler) {
    SetEffectActive(handler.IronObj, true);
}

void TeacherPropShows::EnableFootIron(AnimationHandler& handler) {
    SetEffectActive(handler.IronFootObj, true);
}

void TeacherPropShows::DisableIron(AnimationHandler& handler) {
    SetEffectActive(handler.IronObj, false);
}

void TeacherPropShows::DisableFootIron(AnimationHandler& handler) {
    SetEffectActive(handler.IronFootObj, false);
}

// 0 is the iron's hit and 1 the sound after it; every other number falls to the scream. Unlike
// CakeSound, this does not stop the source first.
void TeacherPropShows::PlayIronHitSound(AnimationHandler& handler, int i) {
    platform::AudioSource* source = TeacherLinks::GenericSource();
    if (i == 0)
        OneShot(source, handler.IronHitSound);
    else if (i == 1)
        OneShot(source, handler.AfterIronHitSound);
    else
        OneShot(source, handler.ScreamSound);
}

// First of three linked steps. It also hides the reform effect, which FaceReform leaves switched
// on, so a second show does not begin with the end of the last one.
void TeacherPropShows::IronHitFace(AnimationHandler& handler) {
    SetEffectActive(handler.HitFaceVFX, true);
    SetEffectActive(handler.InjuredEmoji, true);
    SetEffectActive(handler.FaceReformVFX, false);
}

// The bang text takes over from the injured emoji here, and FaceReform hides the text in turn.
void TeacherPropShows::IronHitFoot(AnimationHandler& handler) {
    SetEffectActive(handler.InjuredEmoji, false);
    SetEffectActive(handler.BangText, true);
}

void TeacherPropShows::FaceReform(AnimationHandler& handler) {
    SetEffectActive(handler.HitFaceVFX, false);
    SetEffectActive(handler.FaceReformVFX, true);
    SetEffectActive(handler.BangText, false);
}

// The four steps cover the burger, the blast, the fire and the paint, and the source is also taken
// out of its loop in case the sniffing was still running.
void TeacherPropShows::ResetBurgerAnimation(AnimationHandler& handler) {
    handler.DisableBurger();
    handler.DisableEffect();
    handler.DisableFire();
    handler.EnableNormalMaterials();
    StopAndUnloop(TeacherLinks::GenericSource());
}

// The eye star, smug emoji and dizzy particles are hidden here because DisableCake deals only with
// the cake object and the face.
void TeacherPropShows::ResetCakeAnimation(AnimationHandler& handler) {
    handler.DisableCake();
    handler.CakeAnimationEnd();
    SetEffectActive(handler.EyeStarParticle, false);
    SetEffectActive(handler.LickSmugEmoji, false);
    SetEffectActive(handler.DizzyParticles, false);
    if (auto* source = TeacherLinks::GenericSource()) source->Stop();
}

// FaceReform is reused to undo the hit effect and the bang text, so a reset also switches the
// reform effect on.
void TeacherPropShows::ResetIronAnimation(AnimationHandler& handler) {
    if (auto* source = TeacherLinks::GenericSource()) source->Stop();
    handler.DisableIron();
    handler.DisableFootIron();
    handler.FaceReform();
    // FaceReform leaves this emoji alone, as in a full show IronHitFoot has already hidden it. A
    // show cut off between the two hits would otherwise keep it.
    SetEffectActive(handler.InjuredEmoji, false);
}

}  // namespace tabby
