// The screen manager's tutorial steps: the first tutorial's start, the steps
// after the intro video, the level tutorials closed by their panels, the
// costume tutorial's scratch and the guide dog's lines.
#include "core/CatControls.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/GuideDog.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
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

CatControls* CatController() {
    auto* gm = GameManager::instance.Get();
    auto* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponent<CatControls>() : nullptr;
}
}  // namespace

void UIManager::EnableTutorialUI() {
    SetActive(tutorialImage, false);
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->EnablePlayer();
    if (gm && PrefManager::isSwipeTutorialShown()) gm->ActiveAI();
}

void UIManager::ActiveObjectAfterTutorial() {
    SetActive(objectiveOverlay, true);
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->EnablePlayer();
    if (gm && PrefManager::isSwipeTutorialShown()) gm->ActiveAI();
    SetActive(canvas, true);
}

void UIManager::DisableCutscene() {
    SetActive(cutSceneRender, false);
    SetActive(introCutScene, false);
    SetActive(introCinematicObject, false);
    if (PrefManager::CostumeChanged()) {
        PrefManager::SetCostumeChanged(false);
        const int selected = PrefManager::SelectedCostumeNumber();
        // A costume change still under way carries on by itself.
        if (selected >= 0 && selected != PrefManager::CurrentSelectedCostumeNumber()) return;
        TutorialsAfterVideo();
        ActiveObjectAfterTutorial();
        return;
    }
    // One screen follows the film. The tutorial image waits behind the letter and the objective panel:
    // the objective panel's button shows it.
    if (!PrefManager::isObjectiveTutorialShown()) {
        SetActive(LetterPanel, true);
        SetActive(tutorialImage, false);
        if (auto* gm = GameManager::instance.Get()) gm->EnablePlayer();
    } else if (!PrefManager::isUITutorialShown()) {
        SetActive(objectiveTutorialPanel, true);
        SetActive(tutorialImage, false);
        SetActive(objectiveOverlay, false);
        if (auto* gm = GameManager::instance.Get()) gm->EnablePlayer();
    } else if (PrefManager::IsTutorialLevel()) {
        // Whether or not the image was ever shown: past the tutorial level its tap does nothing, and an
        // image nobody can close would cover the level.
        EnableTutorialUI();
    } else {
        // The first tutorial's steps, controls and path start only from a tap on its image: a player back
        // in the tutorial level after seeing the image gets it again, not a cat without controls.
        SetActive(tutorialImage, true);
        SetActive(hintButton, false);
        PrefManager::SetTutorialShown(true);
    }
    TutorialsAfterVideo();
}

void UIManager::TutorialsAfterVideo() {
    const IntroTutorial tutorial = LevelManager::PlayingRules().introTutorial;
    GuideDog* dog = GuideDog::instance.Get();
    if (tutorial == IntroTutorial::Scratch && !PrefManager::isScratchTutorialShown()) {
        auto owned = PrefManager::OwnedCostumes();
        const bool costumeOwned = std::find(owned.begin(), owned.end(), kSecondCostume) != owned.end();
        SetActive(lookRegion, false);
        if (costumeOwned || PrefManager::IsTutorialCostumePanelUsed()) {
            if (dog) dog->ShowInstructionIndefinetly("Scratch Miss Krumb by using scratch button!");
            SetActive(ScratchButtonHandTutorial, true);
        } else {
            Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Show");
            SetActive(CostumeFillerTutorial, true);
        }
    } else if (tutorial == IntroTutorial::TeacherThrow && !PrefManager::isTeacherThrowTutorial()) {
        Constant::LogDesignEvent("Tutorial2:Start");
        PrefManager::SetisTeacherThrowTutorialShowing(true);
        if (dog)
            dog->ShowInstructionIndefinetly(
                "Now I will teach you how to throw things on Miss Krumb. Go And Pick "
                "Any Thing!");
        SetActive(JoystickHandTutorial, true);
        SetActive(lookRegion, false);
        if (LevelData* current = CurrentLevel()) SetActive(current->collidersForTutorial, true);
        Invoke(
            [this] {
                if (!PrefManager::isTeacherThrowTutorial()) SetTeacherSpeedForTutorial();
            },
            kTeacherFreezeDelay);
    }
}

void UIManager::SetTeacherSpeedForTutorial() {
    if (auto* loader = LevelManager::Instance.Get()) loader->SetTeacherSpeedForTutorial();
}

void UIManager::TaskTutorialComplete() {
    if (PrefManager::isTaskTutorialShown()) return;
    PrefManager::SetisTaskTutorialShown(true);
    SetActive(TaskTutorail, false);
}

void UIManager::SlapTutorialComplete() {
    if (PrefManager::isSlapTutorialShown()) return;
    PrefManager::SetisSlapTutorialShown(true);
    SetActive(SlapTutorial, false);
}

void UIManager::EnableScratchImage() {
    SlapTutorialComplete();
    if (CatControls* cat = CatController()) cat->StartShownScratch();
    PrefManager::SetIsTutorialCostumePanelUsed(true);
    Invoke([this] { AttackImage(); }, kScratchSeconds);
}

void UIManager::AttackImage() {
    if (CatControls* cat = CatController()) cat->EndShownScratch();
}

void UIManager::PowerUpsChatBubble() {
    if (!LevelManager::PlayingRules().powerUpsHint) return;
    if (auto* dog = GuideDog::instance.Get())
        dog->ShowInstruction("I've left some awesome power-ups in the house! Go Find them!");
}

void UIManager::HideBullDogInstructions() {
    if (auto* dog = GuideDog::instance.Get()) dog->HideInstruction();
}

}  // namespace tabby
