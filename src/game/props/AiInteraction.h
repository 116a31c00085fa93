// A kid's slap volume: the kid slaps the teacher or another kid who walks into it, and stops for the
// teacher, who goes after it.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/DelayedCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {
class Animator;
class ContentRegistry;
class NavAgent;
}  // namespace platform

namespace tabby {

class AiInteraction : public platform::Component {
  public:
    platform::Handle<platform::Animator> aiAnimator;
    platform::Handle<platform::SceneObject> boxCollider;  // the slapping hand's hit volume
    platform::Handle<platform::NavAgent> NavAgent;        // the kid's
    platform::Handle<platform::SceneObject> kidPosition;  // the kid (the teacher's chase target)
    float timeToReset = 0.3f;                             // seconds the hand's volume stays on
    std::string slap = "Slap";                            // the animator's trigger
    bool once = false;                                    // a slap is on

    // Seconds the kid stands after slapping the teacher before it walks on.
    static constexpr float kStandAfterTeacher = 2.0f;

    void OnTriggerEnter(platform::Collider& other) override;

    static void Register(platform::ContentRegistry& registry);

  private:
    // A new slap or a new stand restarts its wait.
    platform::DelayedCall resetSlap_, walkOn_;
    void ResetSlap();
    void WalkOn();
};

}  // namespace tabby
