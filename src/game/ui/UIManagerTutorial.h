// The screen manager's tutorial steps: the first tutorial's start, the steps after the intro video, the level
// tutorials closed by their panels, the costume tutorial's scratch and the guide dog's lines. The screen
// manager keeps their named operations and forwards them here; the delayed steps belong to it.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

class UIManager;

class UIManagerTutorial {
  public:
    static void EnableTutorialUI(UIManager& ui);
    static void ActiveObjectAfterTutorial(UIManager& ui);
    // The intro film is over: its objects hidden, and the screen that follows it.
    static void DisableCutscene(UIManager& ui);
    // The level's intro tutorial (the scratch or the teach-to-throw), once.
    static void TutorialsAfterVideo(UIManager& ui);
    static void SetTeacherSpeedForTutorial();
    static void TaskTutorialComplete(UIManager& ui);
    static void SlapTutorialComplete(UIManager& ui);
    // The costume tutorial's scratch, and its end 0.3 s later.
    static void EnableScratchImage(UIManager& ui);
    static void AttackImage();
    static void PowerUpsChatBubble();
    static void HideBullDogInstructions();
    // The free-costume screen was claimed or closed: the guide dog's scratch line and the scratch hand.
    static void EndFreeCostumeScreen(UIManager& ui);
};

}  // namespace tabby
