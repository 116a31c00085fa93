// A trigger volume on the first tutorial's path.
#include "ui/tutorial/TutorialBehaviour.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "ui/UIManager.h"

namespace tabby {

// Stops the player's character in the trigger volume and opens the camera step. It logs the step
// change under the Tutorial2 or Tutorial1 names, locks the character's input, then shows the look
// region and sets Constant::CameraRotate, both of which CameraRotationChecker waits for. Switching
// its own object off last keeps the volume from starting the step twice.
void TutorialBehaviour::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (PrefManager::isTeacherThrowTutorialShowing()) {
        Constant::LogDesignEvent("Tutorial2:Step1:End");
        Constant::LogDesignEvent("Tutorial2:Step2:Start");
    } else {
        Constant::LogDesignEvent("Tutorial1:Step1:End");
        Constant::LogDesignEvent("Tutorial1:Step2:Start");
    }
    platform::CharacterController* controller =
        other.gameObject().GetComponent<platform::CharacterController>();
    // The tagged object may carry no controller itself; the game manager's player object is then
    // tried.
    if (!controller)
        if (auto* gm = GameManager::instance.Get(); gm && gm->playerControllerTP)
            controller = gm->playerControllerTP->GetComponent<platform::CharacterController>();
    if (controller) controller->SetInputLocked(true);
    if (auto* ui = UIManager::instance.Get()) {
        if (auto* region = ui->lookRegion.Get()) region->SetActive(true);
        Constant::CameraRotate = true;
        if (auto* hand = ui->cameraSwipeTutorial.Get()) hand->SetActive(true);
    } else {
        // The flag is set even with no screen manager.
        Constant::CameraRotate = true;
    }
    gameObject().SetActive(false);
}

void TutorialBehaviour::Register(platform::ContentRegistry& registry) {
    registry.Register<TutorialBehaviour>("TutorialBehaviour");
}

}  // namespace tabby
