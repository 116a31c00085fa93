// The screen manager's tutorial steps: the first tutorial's start, the steps
// after the intro video, the level tutorials closed by their panels, the
// costume tutorial's scratch and the guide dog's lines.
#include "ui/UIManagerTutorial.h"

#include "core/CatControls.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/GuideDog.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "core/Wardrobe.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace tabby {

namespace {
constexpr float kTeacherFreezeDelay = 0.1f;  // seconds
constexpr float kScratchSeconds = 0.3f;      // the costume tutorial's scratch volume stays on this long
// The catalogue's second costume: owning it shows the scratch tutorial instead
// of the free-costume screen.
constexpr int kSecondCostume = 1;

void SetActive(const platform::Handle<platform::SceneObject>& o, bool on) {
    if (auto* obj = o.Get()) obj->SetActive(on);
}

LevelData* CurrentLevel() {
    auto* loader = LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

// The film ended while the costume-change show was still dressing her: the steps after the film wait for the
// change (the show sets the applied costume), or go on at once if no show is left to make it.
platform::Routine AfterCostumeChange(platform::Handle<UIManager> screens) {
    // Checked frame by frame in the routine's own body: a capturing condition handed to the wait would be a
    // temporary of the co_await, which g++ 12 can destroy twice.
    while (UIManager* ui = screens.Get()) {
        if (PrefManager::CurrentSelectedCostumeNumber() == PrefManager::SelectedCostumeNumber() ||
            !FirstActive<CostumeChangeShow>(ui->engine()))
            break;
        co_await platform::NextFrame();
    }
    if (UIManager* ui = screens.Get()) {
        UIManagerTutorial::TutorialsAfterVideo(*ui);
        UIManagerTutorial::ActiveObjectAfterTutorial(*ui);
    }
}

CatControls* CatController() {
    auto* gm = GameManager::instance.Get();
    auto* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponent<CatControls>() : nullptr;
}
}  // namespace

void UIManagerTutorial::EnableTutorialUI(UIManager& ui) {
    SetActive(ui.tutorialImage, false);
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->EnablePlayer();
    if (gm && PrefManager::isSwipeTutorialShown()) gm->ActiveAI();
}

void UIManagerTutorial::ActiveObjectAfterTutorial(UIManager& ui) {
    SetActive(ui.objectiveOverlay, true);
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->EnablePlayer();
    if (gm && PrefManager::isSwipeTutorialShown()) gm->ActiveAI();
    ui.SetCanvasActive(true);
}

void UIManagerTutorial::DisableCutscene(UIManager& ui) {
    SetActive(ui.cutSceneRender, false);
    SetActive(ui.introCutScene, false);
    SetActive(ui.introCinematicObject, false);
    if (PrefManager::CostumeChanged()) {
        PrefManager::SetCostumeChanged(false);
        const int selected = PrefManager::SelectedCostumeNumber();
        if (selected >= 0 && selected != PrefManager::CurrentSelectedCostumeNumber()) {
            ui.StartRoutine(AfterCostumeChange(platform::Handle<UIManager>(&ui)));
            return;
        }
        TutorialsAfterVideo(ui);
        ActiveObjectAfterTutorial(ui);
        return;
    }
    // One screen follows the film. The tutorial image waits behind the letter and the objective panel:
    // the objective panel's button shows it.
    if (!PrefManager::isObjectiveTutorialShown()) {
        SetActive(ui.LetterPanel, true);
        SetActive(ui.tutorialImage, false);
        if (auto* gm = GameManager::instance.Get()) gm->EnablePlayer();
    } else if (!PrefManager::isUITutorialShown()) {
        SetActive(ui.objectiveTutorialPanel, true);
        SetActive(ui.tutorialImage, false);
        SetActive(ui.objectiveOverlay, false);
        if (auto* gm = GameManager::instance.Get()) gm->EnablePlayer();
    } else if (PrefManager::IsTutorialLevel()) {
        // Whether or not the image was ever shown: past the tutorial level its tap does nothing, and an
        // image nobody can close would cover the level.
        EnableTutorialUI(ui);
    } else {
        // The first tutorial's steps, controls and path start only from a tap on its image: a player back
        // in the tutorial level after seeing the image gets it again, not a cat without controls.
        SetActive(ui.tutorialImage, true);
        SetActive(ui.hintButton, false);
        SetActive(ui.footstepsButton, false);
        PrefManager::SetTutorialShown(true);
    }
    TutorialsAfterVideo(ui);
}

void UIManagerTutorial::TutorialsAfterVideo(UIManager& ui) {
    const IntroTutorial tutorial = LevelManager::PlayingRules().introTutorial;
    GuideDog* dog = GuideDog::instance.Get();
    if (tutorial == IntroTutorial::Scratch && !PrefManager::isScratchTutorialShown()) {
        auto owned = PrefManager::OwnedCostumes();
        const bool costumeOwned = std::find(owned.begin(), owned.end(), kSecondCostume) != owned.end();
        SetActive(ui.lookRegion, false);
        if (costumeOwned || PrefManager::IsTutorialCostumePanelUsed()) {
            EndFreeCostumeScreen(ui);
        } else {
            Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Show");
            SetActive(ui.CostumeFillerTutorial, true);
        }
    } else if (tutorial == IntroTutorial::TeacherThrow && !PrefManager::isTeacherThrowTutorial()) {
        Constant::LogDesignEvent("Tutorial2:Start");
        PrefManager::SetisTeacherThrowTutorialShowing(true);
        if (dog)
            dog->ShowInstructionIndefinetly(
                "Now I will teach you how to throw things on Miss Krumb. Go And Pick "
                "Any Thing!");
        SetActive(ui.JoystickHandTutorial, true);
        SetActive(ui.lookRegion, false);
        if (LevelData* current = CurrentLevel()) SetActive(current->collidersForTutorial, true);
        ui.Invoke(
            [] {
                if (!PrefManager::isTeacherThrowTutorial()) SetTeacherSpeedForTutorial();
            },
            kTeacherFreezeDelay);
    }
}

void UIManagerTutorial::EndFreeCostumeScreen(UIManager& ui) {
    SetActive(ui.CostumeFillerTutorial, false);
    if (GuideDog* dog = GuideDog::instance.Get())
        dog->ShowInstructionIndefinetly("Scratch Miss Krumb by using scratch button!");
    SetActive(ui.ScratchButtonHandTutorial, true);
}

void UIManagerTutorial::SetTeacherSpeedForTutorial() {
    if (auto* loader = LevelManager::Instance.Get()) loader->SetTeacherSpeedForTutorial();
}

void UIManagerTutorial::TaskTutorialComplete(UIManager& ui) {
    if (PrefManager::isTaskTutorialShown()) return;
    PrefManager::SetisTaskTutorialShown(true);
    SetActive(ui.TaskTutorail, false);
}

void UIManagerTutorial::SlapTutorialComplete(UIManager& ui) {
    if (PrefManager::isSlapTutorialShown()) return;
    PrefManager::SetisSlapTutorialShown(true);
    SetActive(ui.SlapTutorial, false);
}

void UIManagerTutorial::EnableScratchImage(UIManager& ui) {
    SlapTutorialComplete(ui);
    if (CatControls* cat = CatController()) cat->StartShownScratch();
    PrefManager::SetIsTutorialCostumePanelUsed(true);
    ui.Invoke([] { AttackImage(); }, kScratchSeconds);
}

void UIManagerTutorial::AttackImage() {
    if (CatControls* cat = CatController()) cat->EndShownScratch();
}

void UIManagerTutorial::PowerUpsChatBubble() {
    if (!LevelManager::PlayingRules().powerUpsHint) return;
    // Level 1, not the first tutorial played under its number: there the bubble would sit over the title
    // and the one instruction a new player needs.
    if (!PrefManager::IsTutorialLevel()) return;
    if (auto* dog = GuideDog::instance.Get())
        dog->ShowInstruction("I've left some awesome power-ups in the house! Go Find them!");
}

void UIManagerTutorial::HideBullDogInstructions() {
    if (auto* dog = GuideDog::instance.Get()) dog->HideInstruction();
}

}  // namespace tabby
