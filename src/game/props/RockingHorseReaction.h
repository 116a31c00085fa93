// The play area's rocking horse: glued by the cat, it calls one play-area kid to ride while the others
// gather to laugh; the rider is held fast, flails, and on its tenth flail is flung off. Ten seconds later
// every kid is back on its round.
#pragma once

#include "core/GameLayer.h"
#include "core/PropReactions.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class AudioSource;
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;

class RockingHorseReaction : public RockingHorseProp {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static inline platform::Handle<RockingHorseReaction> instance;

    ObjectHandle swooshFx;                                // wind about the ride while glued and wiggling
    platform::Handle<platform::Collider> objectCollider;  // the horse's interaction volume
    platform::Handle<platform::AudioSource> rockingHorseAudioSource;
    platform::AudioClipPtr rockingSound, flyingSound;
    ObjectHandle redirectionPoint;  // where the rider is called to (the ride's gather point)
    ObjectHandle throwPoint;        // the flung kid (working value)
    bool itemApplied = false;       // glue on, not yet used up by a fling
    platform::Handle<platform::Component> kidOnHorse;  // the rider, by its reactions
    bool isAlreadyPlayingHorseSound = false;           // the rocking loop was started once

    static constexpr float kGatherSpeed = 0.9f;  // m/s
    // The fling: world forward, on the rider's hips (N·s), whatever way the ride faces.
    static constexpr float kFlingImpulse = 1500.0f;
    static constexpr float kResetSeconds = 10.0f;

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
    // One rider drawn from all but the last play-area kid goes to the ride; the others laugh from aside.
    void CallRiderAndLaughers();
};

}  // namespace tabby
