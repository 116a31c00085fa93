// The abilities the cat throws at Miss Krumb.
#include "player/AbilityManager.h"

#include "core/GameManager.h"
#include "core/MissKrumb.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

namespace tabby {

// Turns an ability type into the animator trigger for Miss Krumb's reaction and applies it to her.
// ActivateAbility finds her through the GameManager and MissKrumb singletons, turns her towards
// the cat, fires the trigger, marks her as hit and halts her navigation. It does not set her
// moving again, so that is left to other code.
const char* AbilityManager::Trigger(AbilityType type) {
    switch (type) {
        case AbilityType::Balloon:
            return "BalloonAbility";
        case AbilityType::Cake:
            return "CakeAbility";
        case AbilityType::FireBurger:
            return "BurgerAbility";
        case AbilityType::Iron:
            return "IronAbility";
        case AbilityType::None:
            break;
    }
    return "";
}

void AbilityManager::ActivateAbility(platform::Engine& engine, AbilityType type) {
    const std::string trigger = Trigger(type);
    if (trigger.empty()) {
        engine.log().Warning("Unknown ability type.");
        return;
    }
    GameManager* gm = GameManager::instance.Get();
    MissKrumb* teacher = MissKrumb::instance.Get();
    platform::SceneObject* her = gm ? gm->teacher.Get() : nullptr;
    platform::SceneObject* cat = gm ? gm->player.Get() : nullptr;
    // Both are needed: the scene object is what turns, the component holds the model, the hit flag
    // and the agent. The check comes before anything on her changes.
    if (!teacher || !her) {
        engine.log().WarnOnce("ability-no-teacher", "an ability found no teacher to freeze");
        return;
    }
    if (cat) {
        glm::vec3 d = cat->transform().position() - her->transform().position();
        // Dropping the height keeps her upright as she turns: an offset of (3, 2, -4) becomes (3,
        // 0, -4), which normalises to (0.6, 0, -0.8).
        d.y = 0.0f;
        // Where they stand on one spot she keeps her facing.
        if (glm::length(d) > 1e-4f) {
            const glm::quat face = platform::LookRotation(glm::normalize(d));
            platform::Tween::Rotate(her->transform(), face, kFaceCatSeconds).SetLink(*her);
        }
    }
    // Without a model or animator the reaction is skipped, but she is still frozen below.
    if (platform::SceneObject* model = teacher->PrankModel())
        if (auto* animator = model->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
    teacher->hitByAbility = true;
    if (auto* agent = teacher->gameObject().GetComponent<platform::NavAgent>()) {
        // The stop is set only while the agent is on the mesh; the zero speed applies either way.
        if (agent->isOnNavMesh()) agent->isStopped = true;
        agent->speed = 0.0f;
    }
}

}  // namespace tabby
