// A trigger volume that marks a tutorial step as reached.
#include "ui/tutorial/TutorialStepCompletion.h"

#include "core/PrefManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

void TutorialStepCompletion::Start() {
    if (!PrefManager::IsTutorial()) gameObject().SetActive(false);
}

void TutorialStepCompletion::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("Player")) gameObject().SetActive(false);
}

}  // namespace tabby
