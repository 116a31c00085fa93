// The burger, cake and iron shows of Miss Krumb's special props: the prop in her hand or on her foot, its
// effects, sounds and the paint on her face, and their resets. The animation handler forwards those named
// events here.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class AnimationHandler;

class TeacherPropShows {
  public:
    static void EnableBurger(AnimationHandler& handler);
    static void EnableBurgerParticle(AnimationHandler& handler);
    static void EnableFire(AnimationHandler& handler);
    static void EnableBurgerEffect(AnimationHandler& handler);
    static void EnableBurgerDrumSound(AnimationHandler& handler);
    static void BurgerHitSFX(AnimationHandler& handler);
    static void FireParticlesSFX(AnimationHandler& handler);
    static void ScreamSoundRounding(AnimationHandler& handler);
    static void BurgerEatSound(AnimationHandler& handler, int i);
    static void DisableBurger(AnimationHandler& handler);
    static void DisableEffect(AnimationHandler& handler);
    static void DisableFire(AnimationHandler& handler);
    static void EnableNormalMaterials(AnimationHandler& handler);
    static void OnFaceHit(AnimationHandler& handler);
    static void LickFace(AnimationHandler& handler);
    static void Wink(AnimationHandler& handler);
    static void EnableCake(AnimationHandler& handler);
    static void EnableEmojiCake(AnimationHandler& handler);
    static void CakeSound(AnimationHandler& handler, int i);
    static void DisableCake(AnimationHandler& handler);
    static void CakeAnimationEnd(AnimationHandler& handler);
    static void EnableIron(AnimationHandler& handler);
    static void EnableFootIron(AnimationHandler& handler);
    static void DisableIron(AnimationHandler& handler);
    static void DisableFootIron(AnimationHandler& handler);
    static void PlayIronHitSound(AnimationHandler& handler, int i);
    static void IronHitFace(AnimationHandler& handler);
    static void IronHitFoot(AnimationHandler& handler);
    static void FaceReform(AnimationHandler& handler);
    static void ResetBurgerAnimation(AnimationHandler& handler);
    static void ResetCakeAnimation(AnimationHandler& handler);
    static void ResetIronAnimation(AnimationHandler& handler);
};

}  // namespace tabby
