// The play-area slide soaped by the cat: the next kid down the chute is flung off it, the play-area kids
// tumble, and everyone is put back on their feet a few seconds later.
#pragma once

#include "core/GameLayer.h"
#include "core/PropReactions.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class AudioSource;
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;
class RedirectToMe;

class SoapSlideReaction : public SoapSlideProp {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static inline platform::Handle<SoapSlideReaction> instance;

    ObjectHandle soapSplash;                              // the suds on the chute
    platform::Handle<platform::Collider> objectCollider;  // the slide's interaction volume
    // The gather volume at the chute's foot, where the play-area kids come to watch.
    platform::Handle<RedirectToMe> redirectionPoint;
    platform::Handle<platform::AudioSource> crackerAudioSource;
    platform::AudioClipPtr slidingSound;
    ObjectHandle throwPoint;                           // the last kid thrown (working value)
    bool itemApplied = false;                          // the soap is on and not yet used up
    platform::Handle<platform::Component> kidOnSlide;  // the kid that started down, by its reactions

    // The rider's fling (N·s on its hips per unit of forward + up) and the play-area kids' tumble.
    static constexpr float kRiderFling = 450.0f;
    static constexpr float kTumbleForward = 35.0f, kTumbleUp = 35.0f;
    // Seconds after the throw: the tumbled kids get up, the rider gets up.
    static constexpr float kKidsUpSeconds = 6.0f;
    static constexpr float kRiderUpSeconds = 3.0f;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button at the slide: soap it.
    void OnKidSlideReaction();
    void RecordKidOnSlide(KidReactions& kid) override;
    void ThrowKid() override;
};

}  // namespace tabby
