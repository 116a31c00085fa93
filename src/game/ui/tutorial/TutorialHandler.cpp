// The first tutorial's screen taps.
#include "ui/tutorial/TutorialHandler.h"

#include "core/CatControls.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "platform/content/Registry.h"
#include "platform/scene/Activation.h"
#include "ui/IntroVideo.h"
#include "ui/UIManager.h"

namespace tabby {

namespace {
// Lends the tutorial's screens to the screen manager and answers the taps on them. Awake passes
// each object through Offer, which fills a slot only when it is empty, so an object the screen
// manager already names is kept. The tap handlers then work on UIManager's slots and not on the
// fields here. LetterButtonClicked leads to the objective panel, ObjecttiveButtonClicked to the
// tutorial image and OnTutorialUiClick to the gameplay controls, with PrefManager's flags deciding
// whether a tap still counts.
void Offer(platform::Handle<platform::SceneObject>& screenManagers,
           const platform::Handle<platform::SceneObject>& ours) {
    if (!screenManagers) screenManagers = ours;
}

// The cat's controller, on the cat's object.
CatControls* Cat() {
    // Looked up anew for each tap, and null when the game manager, the cat or its CatControls is
    // missing, so callers must check the result.
    auto* gm = GameManager::instance.Get();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponent<CatControls>() : nullptr;
}
}  // namespace

void TutorialHandler::Awake() {
    UIManager* ui = UIManager::instance.Get();
    // UIManager::instance has to be set before this runs; otherwise none of the slots are offered.
    if (!ui) return;
    Offer(ui->tutorialImage, tutorialImage);
    Offer(ui->JoystickHandTutorial, JoystickHandTutorial);
    Offer(ui->cameraSwipeTutorial, cameraSwipeTutorial);
    Offer(ui->PickButtonHandTutorial, PickButtonHandTutorial);
    Offer(ui->throwButtonHandTutorial, throwButtonHandTutorial);
    Offer(ui->ScratchButtonHandTutorial, ScratchButtonHandTutorial);
    Offer(ui->TaskTutorail, TaskTutorail);
    Offer(ui->SlapTutorial, SlapTutorial);
    Offer(ui->LetterPanel, LetterPanel);
    Offer(ui->objectiveTutorialPanel, objectiveTutorialPanel);
    Offer(ui->CostumeFillerTutorial, CostumeFillerTutorial);
    // The intro film's player sits on this canvas, below this handler.
    if (auto* intro = gameObject().GetComponentInChildren<IntroVideo>(true)) {
        // The film's slots follow the same rule of filling only what is empty. The first takes the
        // player's own object, the other two come from its fields.
        Offer(ui->introCutScene, &intro->gameObject());
        Offer(ui->cutSceneRender, intro->cutSceneRender);
        Offer(ui->introCinematicObject, intro->introCinematicObject);
    }
}

void TutorialHandler::TaskTutorialComplete() {
    if (UIManager* ui = UIManager::instance.Get()) ui->TaskTutorialComplete();
}

void TutorialHandler::SlapTutorialComplete() {
    if (UIManager* ui = UIManager::instance.Get()) ui->SlapTutorialComplete();
}

// Calls the cat directly, so the tap does not depend on the normal pick button being shown. With
// no cat, the only effect is the warning.
void TutorialHandler::PickFromHand() {
    if (CatControls* cat = Cat()) {
        cat->PickWithButton();
    } else {
        WarnMissing(engine(), "cat to pick with");
    }
}

void TutorialHandler::ThrowFromHand() {
    if (CatControls* cat = Cat()) {
        cat->ThrowWithPaw();
    } else {
        WarnMissing(engine(), "cat to throw with");
    }
}

void TutorialHandler::OnTutorialUiClick() {
    UIManager* ui = UIManager::instance.Get();
    // The same IsTutorialLevel check that disables CameraRotationChecker ends the tap here, before
    // any screen or flag has changed.
    if (PrefManager::IsTutorialLevel() || !ui || !ui->tutorialImage) return;
    ui->EnableTutorialUI();
    if (PrefManager::isSwipeTutorialShown())
        if (auto* gm = GameManager::instance.Get()) gm->ActiveAI();
    SetActive(ui->JoystickHandTutorial, true);
    SetActive(ui->gameplayUI, true);
    // These colliders belong to the placed level, not to the UI, so they are reached through the
    // level manager and skipped when no level is current.
    if (auto* loader = LevelManager::Instance.Get())
        if (auto* level = loader->currentLevel.Get()) SetActive(level->collidersForTutorial, true);
    PrefManager::SetTutorialShown(true);
}

void TutorialHandler::LetterButtonClicked(bool) {
    // The flag is tested and then set before the panels change, so a second tap returns here and
    // does not open the objective panel again. The bool argument plays no part.
    if (PrefManager::isObjectiveTutorialShown()) return;
    PrefManager::SetisObjectiveTutorialShown(true);
    if (UIManager* ui = UIManager::instance.Get()) {
        SetActive(ui->LetterPanel, false);
        SetActive(ui->objectiveOverlay, false);
        SetActive(ui->objectiveTutorialPanel, true);
    }
}

void TutorialHandler::ObjecttiveButtonClicked(bool status) {
    if (PrefManager::IsTutorialLevel()) return;
    Constant::LogDesignEvent("Tutorial1:OkButton:Tap");
    PrefManager::SetisUITutorialShown(true);
    if (UIManager* ui = UIManager::instance.Get()) {
        SetActive(ui->objectiveTutorialPanel, false);
        // Only the HUD follows the button's argument; the other objects are switched to fixed
        // states.
        SetActive(ui->hud, status);
        SetActive(ui->tutorialImage, true);
        SetActive(ui->hintButton, false);
        SetActive(ui->footstepsButton, false);
    }
}

// Content has to use these strings exactly as written, odd spellings included.
void TutorialHandler::Register(platform::ContentRegistry& registry) {
    registry.Register<TutorialHandler>("TutorialHandler")
        .Field("tutorialImage", &TutorialHandler::tutorialImage)
        .Field("JoystickHandTutorial", &TutorialHandler::JoystickHandTutorial)
        .Field("cameraSwipeTutorial", &TutorialHandler::cameraSwipeTutorial)
        .Field("PickButtonHandTutorial", &TutorialHandler::PickButtonHandTutorial)
        .Field("throwButtonHandTutorial", &TutorialHandler::throwButtonHandTutorial)
        .Field("ScratchButtonHandTutorial", &TutorialHandler::ScratchButtonHandTutorial)
        .Field("TaskTutorail", &TutorialHandler::TaskTutorail)
        .Field("SlapTutorial", &TutorialHandler::SlapTutorial)
        .Field("LetterPanel", &TutorialHandler::LetterPanel)
        .Field("objectiveTutorialPanel", &TutorialHandler::objectiveTutorialPanel)
        .Field("CostumeFillerTutorial", &TutorialHandler::CostumeFillerTutorial)
        .Op("OnTutorialUiClick", &TutorialHandler::OnTutorialUiClick)
        .Op("TaskTutorialComplete", &TutorialHandler::TaskTutorialComplete)
        .Op("SlapTutorialComplete", &TutorialHandler::SlapTutorialComplete)
        .Op("PickFromHand", &TutorialHandler::PickFromHand)
        .Op("ThrowFromHand", &TutorialHandler::ThrowFromHand)
        .Op("LetterButtonClicked", &TutorialHandler::LetterButtonClicked)
        .Op("ObjecttiveButtonClicked", &TutorialHandler::ObjecttiveButtonClicked);
}

}  // namespace tabby
