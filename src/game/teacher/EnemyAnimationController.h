// A small helper on an animated walker: sets its "Anim" state number and playback speed, swaps its
// controller, and turns a part of it back to rest.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {
class ContentRegistry;
class Animator;
}  // namespace platform

namespace tabby {

class EnemyAnimationController : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::SceneObject> Obj;

    // `newState` is an Enemy_States number.
    void ChangeAnimationState(int newState, float animationSpeed);
    void ChangeAnimationController(const std::string& controller);
    // Turns Obj back to its unrotated pose in 1 s.
    void restetRotations();
};

}  // namespace tabby
