// The hit volume of a scratch attack: the cat's paw (and a kid's slapping hand). It bursts party balloons,
// scratches Miss Krumb and slaps kids, and counts the balloon and scratch tasks.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class AudioSource;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelManager;
class MissKrumb;

class BurstBallon : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> ballon;  // the last balloon burst
    platform::Handle<LevelManager> levelManager;     // taken at start
    platform::Handle<platform::SceneObject> kid;     // the last kid slapped
    // The volume belongs to a kid, not to the cat: its hits count no scratch and the teacher goes after
    // that kid (the level controller's slapByAI).
    bool isAI = false;
    // The scratch's sound, played when a scratch on the teacher counts.
    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipPtr slapSound;

    // Seconds after a hit on the teacher or a kid before the scratch counts: the paw has landed.
    static constexpr float kScratchCountDelay = 0.2f;
    // Seconds a burst balloon stays (its pop and particles) before it is hidden.
    static constexpr float kBalloonHideDelay = 0.5f;
    // Seconds the teacher takes to turn to the one who scratched her.
    static constexpr float kTeacherTurnSeconds = 1.0f;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The teacher-scratch count, with the scratch's sound.
    void AttackScenerioDelay();
    // The kid-scratch count (a scratch on the teacher counts for it too).
    void KidScratchCount();

    static void Register(platform::ContentRegistry& registry);

  private:
    void BurstBalloon(platform::SceneObject& balloon);
    void ScratchTeacher(MissKrumb& teacher);
    void SlapKid(platform::SceneObject& struck);
    // Runs `call` after `seconds` on a timer of its own: the paw's volume is switched off long before.
    void After(float seconds, void (BurstBallon::*call)());

    bool teacherHit_ = false;                                  // this swing has already scratched her
    std::vector<platform::Handle<platform::SceneObject>> kidsHit_;  // kids (roots) this swing has slapped
};

}  // namespace tabby
