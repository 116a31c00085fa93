// The first tutorial's scene.
#include "ui/tutorial/TutorialHandlerScenario.h"

#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// Keeps one collider off from Awake until EnableBurger is called, which holds the pick-up back
// until its step. Both methods test the handle first, so a scene that sets no burgerCollider
// leaves them without effect.
void TutorialHandlerScenario::Awake() {
    if (auto* c = burgerCollider.Get()) c->SetEnabled(false);
}

void TutorialHandlerScenario::EnableBurger() {
    if (auto* c = burgerCollider.Get()) c->SetEnabled(true);
}

void TutorialHandlerScenario::Register(platform::ContentRegistry& registry) {
    registry.Register<TutorialHandlerScenario>("TutorialHandlerScenario")
        .Field("burgerCollider", &TutorialHandlerScenario::burgerCollider)
        .Op("EnableBurger", &TutorialHandlerScenario::EnableBurger);
}

}  // namespace tabby
