// The first tutorial's scene.
#include "ui/tutorial/TutorialHandlerScenario.h"

#include "core/LevelData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

void TutorialHandlerScenario::Awake() {
    if (auto* c = burgerCollider.Get()) c->SetEnabled(false);
}

void TutorialHandlerScenario::EnableBurger() {
    if (auto* c = burgerCollider.Get()) c->SetEnabled(true);
}

TutorialHandlerScenario* TutorialHandlerScenario::Of(LevelData* level) {
    return level ? level->gameObject().GetComponentInChildren<TutorialHandlerScenario>(true) : nullptr;
}

}  // namespace tabby
