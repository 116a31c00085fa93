// Miss Krumb as the rest of the game sees her: the chase causes the cat's items set, the pranks that play a
// reaction on her (the thrown items' and the prank props'), and the halt at the end of a level. The teacher
// subsystem implements her.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

class MissKrumb : public platform::Component {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    // The live teacher: the first one created.
    static inline platform::Handle<MissKrumb> instance;

    // The chase causes: a chase, and so a catch, is possible only while one is set.
    bool isHitByObjectByPlayer = false;
    bool hitByAbility = false;
    bool IsBreakingItem = false;
    bool isRandomRunning = false;  // a burger run is in progress
    ObjectHandle NormalModel;      // the model that takes the hits
    ObjectHandle AngryParticle;    // the steam over her head

    // The level is over: nothing she had planned may still send her walking or chasing.
    virtual void StopAI() = 0;
    // A thrown item or a broken prop caught her attention.
    virtual void DistractedMissKrumbByPropSound(bool discoBallHit, bool beeHiveHit) = 0;
    // The reactions of the pranks that hit her.
    virtual void PlayDiscoDance() = 0;
    virtual void PlayMissKrumbKetchupHitReaction() = 0;
    virtual void PlayMissKrumbPlungerReaction() = 0;
    virtual void PlayMissKrumbFartLaunch() = 0;
    virtual void MakeMissKrumbBananaSlipping() = 0;
    // Voice.
    virtual void PlayHitAudio() = 0;
    virtual void PlayAlertAudio() = 0;

    // An ability item (balloon, cake, fire burger, iron) struck her: a chase from a prop's sound ends, her
    // reaction may start afresh, and she remembers which ability froze her.
    virtual void HitByAbilityItem(AbilityType ability) = 0;

    // The prank props' side of her (a prop finds her above the collider that stepped in with
    // GetComponentInParent<MissKrumb>()).
    // Her model: the animator and the hit box.
    virtual platform::SceneObject* PrankModel() = 0;
    // Under an ability (disco ball, bee hive...): scratches do not reach her then.
    virtual bool UnderAbility() const = 0;
    // She already has a cause to chase (a prank's, or a kid's slap): a kid does not dare slap her then.
    virtual bool OnTheWarpath() const = 0;
    // The cat's scratch (or a kid's slap): she stops where she is with a cause to chase.
    virtual void ScratchedHalt() = 0;
    // Slips: on water, and on pencils (as on a banana).
    virtual void SlipInPuddle(platform::SceneObject* slipPos) = 0;
    virtual void SlipOnPencils(platform::SceneObject* slipPos) = 0;
};

}  // namespace tabby
