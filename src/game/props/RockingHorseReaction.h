// The play area's rocking horse: glued by the cat, it calls one play-area kid to ride while the others
// gather to laugh; the rider is held fast, flails, and on its tenth flail is flung off. Ten seconds later
// every kid is back on its round.
#pragma once

#include "core/GameLayer.h"
#include "core/PropReactions.h"

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class AudioSource;
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;
class RedirectToMe;

class RockingHorseReaction : public RockingHorseProp {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static inline platform::Handle<RockingHorseReaction> instance;

    ObjectHandle swooshFx;                                // wind about the ride while glued and wiggling
    platform::Handle<platform::Collider> objectCollider;  // the horse's interaction volume
    platform::Handle<platform::AudioSource> rockingHorseAudioSource;
    platform::AudioClipPtr rockingSound, flyingSound;
    platform::Handle<RedirectToMe> redirectionScript;  // the ride's gather volume
    ObjectHandle throwPoint;                           // the flung kid (working value)
    bool itemApplied = false;                          // glue on, not yet used up by a fling
    bool isAlreadyPlayingHorseSound = false;           // the rocking loop was started once

    // The fling: world forward, on the rider's hips (N·s), whatever way the ride faces.
    static constexpr float kFlingImpulse = 1500.0f;
    static constexpr float kResetSeconds = 10.0f;
    // While nobody is stuck on the glued ride, its rider is called again this often (seconds): another
    // prank's restart may have sent it back to its round on the way.
    static constexpr float kRecallSeconds = 5.0f;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button at the horse: glue it.
    void OnRockingHorseReaction();
    // The rider's tenth flail.
    void ThrowKid() override;
    // Every kid back on its round.
    void ResetAllKids();

  private:
    platform::Routine KeepCallingRider();
};

}  // namespace tabby
