// The small effects, sounds and held props that a kid's animation clips and task states switch: smoke, stars,
// splashes, tears, the plunger in its face, its voice's slips and screams, the book, tray or toy in its
// hands. The kid's hit reaction forwards those named events here.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class KidHitReaction;

class KidEffects {
  public:
    static void ToggleInHandBook(KidHitReaction& reaction, bool state);
    static void ToggleInHandTray(KidHitReaction& reaction, bool state);
    static void ToggleInHandSoda(KidHitReaction& reaction, bool state);
    static void ToggleInHandChalk(KidHitReaction& reaction, bool state);
    static void ToggleInHandCrayone(KidHitReaction& reaction, bool state);
    static void ToggleInHandToy(KidHitReaction& reaction, bool state);
    static void ActivatePlayAreaItem(KidHitReaction& reaction, bool state);
    static void ToggleInHandBag(KidHitReaction& reaction, bool state);
    static void ToggleThinkBubble(KidHitReaction& reaction, bool state);
    static void PlaySlipSound(KidHitReaction& reaction);
    static void PlayDizzySound(KidHitReaction& reaction);
    static void PlayKetchupSound(KidHitReaction& reaction);
    static void PlayScreamSound(KidHitReaction& reaction);
    static void PlayFallSound(KidHitReaction& reaction);
    static void PlayKidFartFall(KidHitReaction& reaction);
    static void SetFartSound(KidHitReaction& reaction, bool state);
    static void SetFallSound(KidHitReaction& reaction, bool state);
    static void SetGibberishSound(KidHitReaction& reaction, bool state);
    static void StartFartEffect(KidHitReaction& reaction);
    static void EndFartEffect(KidHitReaction& reaction);
    static void EnableFallSmokeEffect(KidHitReaction& reaction);
    static void DisableFallSmokeEffect(KidHitReaction& reaction);
    static void EnablePlungerProp(KidHitReaction& reaction);
    static void DisablePlungerProp(KidHitReaction& reaction);
    static void TurnCountingEffectOn(KidHitReaction& reaction);
    static void TurnCountingEffectOff(KidHitReaction& reaction);
    static void ActiveWaterSplash(KidHitReaction& reaction);
    static void DeactiveWaterSplash(KidHitReaction& reaction);
    static void EnableCryParticles(KidHitReaction& reaction);
    static void DisableCryParticles(KidHitReaction& reaction);
    static void EnableEarSmokeFx(KidHitReaction& reaction);
    static void DisableEarSmokeFx(KidHitReaction& reaction);
    static void EnableSlapTrigger(KidHitReaction& reaction);
    static void SpawnAngryEmoji(KidHitReaction& reaction);
    static void SpawnLaughEmoji(KidHitReaction& reaction);
    static void TurnOffFoodItem(KidHitReaction& reaction);
};

}  // namespace tabby
