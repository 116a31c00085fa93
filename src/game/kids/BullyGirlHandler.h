// One of the girls around the bully: when he is hit she runs off and is gone a few seconds later; her
// clips switch the trail of hearts she leaves.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/DelayedCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
class Animator;
class NavAgent;
}  // namespace platform

namespace tabby {

class BullyGirlHandler : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::SceneObject> heartTrail;
    platform::Handle<platform::Animator> girlAnimator;  // her own, taken at start
    platform::Handle<platform::SceneObject> runPoint;   // where she runs to
    platform::Handle<platform::NavAgent> agent;         // taken from the girl at start unless she is a dummy
    bool isDummy = false;                               // a girl who only plays her clips, without walking

    void Start() override;

    void MakeBullyGirlRun();
    void ActivateHeartTrail();
    void DeActivateHeartTrail();

  private:
    platform::DelayedCall gone_;  // her leaving the scene after the run
};

}  // namespace tabby
