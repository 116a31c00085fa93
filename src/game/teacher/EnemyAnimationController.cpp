// A walker's animation helper.
#include "teacher/EnemyAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/tween/Tween.h"

namespace tabby {

void EnemyAnimationController::ChangeAnimationState(int newState, float animationSpeed) {
    platform::Animator* a = animator.Get();
    if (!a) return;
    // The speed belongs to the whole Animator and stays until the next call: after a state at
    // speed 2, the following one must be given 1 to play normally.
    a->speed = animationSpeed;
    // The controller needs an integer parameter of exactly this name; its transitions decide what
    // the number plays.
    a->SetInteger("Anim", newState);
}

void EnemyAnimationController::ChangeAnimationController(const std::string& controller) {
    if (auto* a = animator.Get()) a->SetController(controller);
}

void EnemyAnimationController::restetRotations() {
    // A local rotation, so Obj ends up lined up with its parent, not with the world's axes.
    if (auto* o = Obj.Get()) platform::Tween::RotateLocal(o->transform(), glm::vec3(0.0f), 1.0f);
}

void EnemyAnimationController::Register(platform::ContentRegistry& registry) {
    registry.Register<EnemyAnimationController>("EnemyAnimationController")
        .Field("animator", &EnemyAnimationController::animator)
        .Field("Obj", &EnemyAnimationController::Obj)
        .Op("restetRotations", &EnemyAnimationController::restetRotations);
}

}  // namespace tabby
