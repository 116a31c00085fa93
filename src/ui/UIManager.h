// The gameplay scene's screen manager: the chapter panel, play, pause, the buttons that leave the scene
// and the level-complete sequence.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

class UIManager : public platform::Component {
public:
    static inline platform::Handle<UIManager> instance;

    // Screens and HUD, set in the scene.
    platform::Handle<platform::SceneObject> chapterPanel;
    platform::Handle<platform::SceneObject> pausePanel;
    platform::Handle<platform::SceneObject> hintButton;
    platform::Handle<platform::SceneObject> pauseButton;
    platform::Handle<platform::SceneObject> homeButton;
    platform::Handle<platform::SceneObject> hud;
    platform::Handle<platform::SceneObject> gameplayUI;
    platform::Handle<platform::SceneObject> lookRegion;
    platform::Handle<platform::SceneObject> objectiveOverlay;

    // Run time.
    bool isGamePaused = false;
    bool isLevelStarted = false;

    void Awake() override;
    void Start() override;

    void DelayedStartFirstTime();
    void DelayedStart();
    void PlayGame();
    void ToggleHintAndPause(bool show);
    void DisableHud();

    void OpenPausePanel();
    void PauseGame();
    void ClosePausePanel();
    void TurnPausePanelOff();

    // Leaving the scene.
    void Home();
    void PauseHome();
    void LevelComplete();
    void Restart();
    void RestartLevelComplete();
    void NextLevel();
    void RestartWithIad();
    void RestartOnLevelFailHelpPanel();
    void OkButtonHintPanel();
    void RestartLevelFail();
    void NoThanksRevivePanel();

    // The level-complete sequence: HUD away, then 2.5 s later progress stored and the level-end scene.
    void ShowLevelCompletePanel();
    void ShowLevelCompleteWithDelay();

private:
    static void Show(const platform::Handle<platform::SceneObject>& o, bool on);
};

}  // namespace tabby
