// The small effects and sounds of Miss Krumb's reactions that her animation events switch: steam, smoke,
// splashes and puddle cover, emojis, hair, slips, farts and her gibberish. The animation handler forwards
// those named events here.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class AnimationHandler;

class TeacherEffects {
  public:
    static void PlayAngrySound(AnimationHandler& handler);
    static void EarsSmoke(AnimationHandler& handler);
    static void PlayAngryShot(AnimationHandler& handler);
    static void GroundHitAngryparticles(AnimationHandler& handler);
    static void SpawnAngryEmoji(AnimationHandler& handler);
    static void SpawnLaughEmoji(AnimationHandler& handler);
    static void ToggleHairs(AnimationHandler& handler);
    static void ToggleHairsReverse(AnimationHandler& handler);
    static void PlaySlippingSounds(AnimationHandler& handler, int i);
    static void ActiveWaterSplash(AnimationHandler& handler);
    static void DeactiveWaterSplash(AnimationHandler& handler);
    static void SetWaterCoverStatus(AnimationHandler& handler, int isToON);
    static void DisableWaterCovering(AnimationHandler& handler);
    static void SetFartSound(AnimationHandler& handler, bool stat);
    static void SetFallSound(AnimationHandler& handler, bool stat);
    static void PlayKidFartFall(AnimationHandler& handler);
    static void StartFartEffect(AnimationHandler& handler);
    static void EndFartEffect(AnimationHandler& handler);
    static void EnableFallSmokeEffect(AnimationHandler& handler);
    static void DisableFallSmokeEffect(AnimationHandler& handler);
    static void SetGibberishSound(AnimationHandler& handler, bool stat);
    static void EnableDanceEmoji(AnimationHandler& handler);
    static void DisableDanceEmoji(AnimationHandler& handler);
    static void EnableScaredEmoji(AnimationHandler& handler);
    static void DisableScaredEmoji(AnimationHandler& handler);
};

}  // namespace tabby
