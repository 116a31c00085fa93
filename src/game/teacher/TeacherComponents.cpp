// The teacher's component types, each registering its own fields and operations, and her content check.
#include "teacher/TeacherComponents.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "teacher/AIPropManager.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/EnemyAnimationController.h"
#include "teacher/FieldOfView.h"
#include "teacher/HideSystem.h"
#include "teacher/HidingSpot.h"
#include "teacher/PrankSound.h"
#include "teacher/TeacherContentCheck.h"
#include "teacher/WaypointManager.h"

namespace tabby {

// Makes the teacher's component types known to the engine's registry, then hooks the check of her
// animator into the content library so that it runs with the library's other checks.
void RegisterTeacherComponents(platform::Engine& engine) {
    platform::ContentRegistry& registry = engine.registry();
    WaypointManager::Register(registry);
    PrankSound::Register(registry);
    AiLocomotion::Register(registry);
    FieldOfView::Register(registry);
    EnemyAnimationController::Register(registry);
    AIPropManager::Register(registry);
    AnimationHandler::Register(registry);
    HidingSpot::Register(registry);
    HideSystem::Register(registry);
    // An engine without an animator system still gets all the component types, just not the check.
    // The lambda keeps the bare pointer, so the animator system has to live as long as the check
    // can run.
    if (auto* animators = engine.system<platform::AnimatorSystem>()) {
        engine.content().AddCheck(
            [animators](platform::ContentLibrary& library, std::vector<std::string>& errors) {
                TeacherContentCheck::Run(*animators, library, errors);
            });
    }
}

}  // namespace tabby
