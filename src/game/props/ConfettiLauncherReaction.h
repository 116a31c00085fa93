// The play area's confetti castle: loaded with confetti by the cat, it waits for a kid to wander in, takes
// that kid inside and a second later blows it and the play-area kids off their feet.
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

class RedirectToMe;

class ConfettiLauncherReaction : public ConfettiLauncherProp {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static inline platform::Handle<ConfettiLauncherReaction> instance;

    ObjectHandle confettiPop;                             // the burst of confetti
    platform::Handle<platform::Collider> objectCollider;  // the castle's volume
    platform::Handle<RedirectToMe> redirectionScript;     // the gather volume by the castle
    platform::Handle<platform::AudioSource> confettiAudioSource;
    platform::AudioClipPtr blastSound, confettiLoadSound;
    ObjectHandle throwPoint;   // working value
    bool itemApplied = false;  // loaded and not yet fired
    // The next kid entering the castle's volume is taken inside.
    bool shouldMoveToConfettiCastle = false;
    platform::Handle<platform::Component> kidInCastle;  // the kid taken inside, by its reactions

    static constexpr float kTumbleForward = 35.0f, kTumbleUp = 35.0f;
    static constexpr float kResetSeconds = 6.0f;
    static constexpr float kTaskSeconds = 3.0f;  // from the blast to the task's count

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button at the castle: load it.
    void OnKidConfettiLaunchReaction();
    // A second after a kid was taken inside.
    void ThrowKid() override;
};

}  // namespace tabby
