// What the blast props share (the microwave in the cafeteria, the firecracker in the sand tub): the cat
// brings the prop's item and presses the interaction button; the prop gathers the kids of its zone, builds
// up, blasts, throws the gathered kids as rag dolls, makes the other kids of its zone flinch and run in
// panic, counts one step of its task, and restores every kid after a while. Each prop differs only in its
// rules.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/Hud.h"
#include "core/Tasks.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class AudioSource;
class Collider;
class ContentRegistry;
class Transform;
}  // namespace platform

namespace tabby {

class GameManager;
class RedirectToMe;

class BlastPropReaction : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> explosionFx;  // shown at the blast
    // Shown from the interaction to the blast (the microwave's glow, the lit fuse).
    platform::Handle<platform::SceneObject> buildupFx;
    // The prop's interaction volume; off while the prank runs.
    platform::Handle<platform::Collider> objectCollider;
    platform::AudioClipPtr beepAudio;       // the looping build-up
    platform::AudioClipPtr explosionAudio;  // the blast
    platform::Handle<RedirectToMe> redirectionScript;
    platform::Handle<platform::SceneObject> throwPoint;  // the kid being thrown (working value)
    float throwAngle = 90.0f;                            // degrees of elevation of the throw
    // The item was applied: later presses need no item until the blast.
    bool itemApplied = false;

    // N·s on a thrown kid's hips.
    static constexpr float kThrowImpulse = 2500.0f;
    // The build-up: five rounds of a shake and a squash (2.75 s in all).
    static constexpr int kBuildupLoops = 5;
    static constexpr float kBlastGrowSeconds = 0.15f;
    static constexpr float kBlastSettleSeconds = 0.3f;

    // The Page Down debug key sets the prop off as the button would (only when the run allows debug keys).
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button's action.
    void Interact();
    // At the blast: every gathered kid thrown as a rag doll, the prop ready again.
    void ThrowKids();
    // The task step at the blast.
    void TaskDelay();
    // Every spawned kid back on its round.
    void ResetAllKids();

    // Whether the blast routine is running (the item applied, the blast not yet gone off).
    bool Armed() const { return armed_; }

    static void RegisterShared(platform::ContentRegistry& registry);

  protected:
    struct Rules {
        PickableTypes item;
        Hud::PropToast missingItemToast;
        const char* designEvent;
        void (RedirectToMe::*gather)();
        bool enablesGatherCollider;  // the volume's collider is switched on with it
        float delay;                 // seconds from the interaction to the blast
        float resetAfter;            // seconds from the throw to the kids' restart
        void (GameManager::*zoneReaction)();
        TaskKind task;
        // The build-up and the blast animate the prop's parent (the microwave, the firecracker's stick) or
        // the prop itself; the blast grows it from nothing to `blastScale` times its size.
        bool animatesParent;
        float blastScale;
    };
    virtual const Rules& rules() const = 0;
    virtual platform::AudioSource* Source() const = 0;
    // Before the item check, and when the cat walks in (the microwave's tutorial).
    virtual void BeforeInteraction() {}
    virtual void OnCatEntered() {}

  private:
    platform::Routine BlastRoutine();
    platform::Routine ResetAfter(float seconds);
    platform::Transform& Animated();
    bool armed_ = false;
};

}  // namespace tabby
