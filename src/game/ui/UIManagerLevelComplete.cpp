// The screen manager's level-complete sequence.
#include "ui/UIManagerLevelComplete.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Progression.h"
#include "core/SoundBank.h"
#include "platform/character/CharacterController.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "ui/FloatingJoystick.h"
#include "ui/UIManager.h"

namespace tabby {

using platform::SetActive;

void UIManagerLevelComplete::ShowLevelCompletePanel(UIManager& ui) {
    if (auto* gm = GameManager::instance.Get())
        if (auto* cat = gm->playerControllerTP.Get())
            if (auto* controller = cat->GetComponent<platform::CharacterController>())
                controller->ZeroInput();
    FloatingJoystick::ResetHandle();
    SetActive(ui.discoBallVgpButton, false);
    SetActive(ui.beehiveVgpButton, false);
    SetActive(ui.lookRegion, false);
    SetActive(ui.gameplayUI, false);
    SetActive(ui.hud, false);
    SetActive(ui.objectiveOverlay, false);
    UIManager* screens = &ui;  // the delayed call is the screen manager's and dies with it
    ui.Invoke([screens] { screens->ShowLevelCompleteWithDelay(); }, UIManager::kLevelCompleteDelay);
}

void UIManagerLevelComplete::ShowLevelCompleteWithDelay(UIManager& ui) {
    // The bank outlives this scene, so the win sound plays on over the level-end screen.
    if (auto* bank = SoundBank::instance.Get()) bank->PlayAudioClip(SoundBank::Sound::Success);
    if (auto* gm = GameManager::instance.Get()) gm->DisableObjects();
    Constant::LogDesignEvent("LevelComplete:Show");
    // The phase is the level's own: the counter moves on only afterwards.
    Constant::LogMissionProgression(GAProgressionStatus::Complete);
    Progression::CompleteLevel(LevelManager::PlayingLevelNumber(), ui.engine().random());
    ui.DisableHud();
    ui.engine().LoadScene(UIManager::kLevelEndScene);
}

void UIManagerLevelComplete::FillerScreenContinuePressed(UIManager& ui) {
    Constant::LogDesignEvent("FillerScreen:Continue:Tap");
    ui.ShowLevelCompletePanel();
}

void UIManagerLevelComplete::EnableLevelCompleteCutscene(UIManager& ui) {
    SetActive(ui.levelCompleteCutscene, true);
}

void UIManagerLevelComplete::OnCostumeAdShown(const std::string& costumeName) {
    Constant::LogDesignEvent("GamePlay:FillerScreen:" + costumeName + ":Claim:rAdDisplayed");
}

}  // namespace tabby
