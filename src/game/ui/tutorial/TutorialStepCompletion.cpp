// A trigger volume that marks a tutorial step as reached.
#include "ui/tutorial/TutorialStepCompletion.h"

#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// Switches its own object off, at Start when PrefManager::IsTutorial() is false, or later when a
// collider tagged Player enters. It logs and stores nothing, so the inactive object is the step's
// only mark here.
void TutorialStepCompletion::Start() {
    if (!PrefManager::IsTutorial()) gameObject().SetActive(false);
}

void TutorialStepCompletion::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("Player")) gameObject().SetActive(false);
}

void TutorialStepCompletion::Register(platform::ContentRegistry& registry) {
    registry.Register<TutorialStepCompletion>("TutorialStepCompletion");
}

}  // namespace tabby
