// The gameplay scene's screen manager: the chapter panel, the HUD and its action buttons, the objective
// line, the prank props' toasts, pause and settings, the revive screen, the buttons that leave the scene
// and the level-complete sequence.
#pragma once

#include "core/GameLayer.h"

#include "core/Hud.h"
#include "core/LevelManager.h"
#include "core/TaskProtocol.h"
#include "platform/content/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "ui/UIManagerLevelComplete.h"
#include "ui/UIManagerObjective.h"
#include "ui/UIManagerPowerUps.h"
#include "ui/UIManagerToasts.h"
#include "ui/UIManagerTutorial.h"

#include <functional>
#include <string>

namespace platform {
class UiButton;
class UiImage;
class UiSlider;
class UiText;
}  // namespace platform

namespace tabby {

class UIManager : public Hud {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static inline platform::Handle<UIManager> instance;

    // Screens, set in the scene.
    ObjectHandle chapterPanel;             // the home screen with the play button
    platform::Handle<platform::UiText> chapterLevelText;  // "Level N" on the home screen
    ObjectHandle characterSelectionPanel;  // the costume panel
    ObjectHandle settingsPanel;
    ObjectHandle pausePanel;
    ObjectHandle reviveScreen;
    ObjectHandle levelCompleteCutscene;

    // The HUD.
    ObjectHandle canvas;  // the whole HUD canvas
    ObjectHandle hud;
    ObjectHandle gameplayUI;
    ObjectHandle lookRegion;  // the touch area that turns the camera
    ObjectHandle objectiveOverlay;
    // The objective line: its text, the image behind it, and the task-done marks.
    platform::Handle<platform::UiText> objectiveText;
    platform::Handle<platform::UiImage> mainObjective;
    ObjectHandle objectiveCompleted;
    ObjectHandle tick;
    ObjectHandle hintButton;
    ObjectHandle footstepsButton;  // the paw-print guide's advert button, beside the hint
    ObjectHandle pauseButton;
    ObjectHandle hurtOverlay;

    // Action buttons, shown and hidden by the gameplay subsystems.
    ObjectHandle pickBtn;
    ObjectHandle throwBtn;
    ObjectHandle interactionButton;
    ObjectHandle environmentInteractionButton;
    ObjectHandle slapBtn;
    ObjectHandle AbilityButton;
    ObjectHandle flyingInventory;
    platform::Handle<platform::UiImage> flyingInventoryIcon;
    platform::Handle<platform::UiText> flyingInventoryLabel;
    platform::Handle<platform::UiButton> flyingInventoryButton;
    platform::Handle<platform::UiButton> homeButton;
    // The advert buttons that hang over the disco ball and the bee hive in the school.
    ObjectHandle discoBallVgpButton;
    ObjectHandle beehiveVgpButton;
    // The full-screen offers of the disco ball and the bee hive (ui/UIManagerPowerUps.h): their panels, what
    // they show of the item, their no-thanks buttons and the card over the close's interstitial.
    ObjectHandle discoVGPUi, discoVgpObjects, beehiveVgpUi, beehiveVgpObjects;
    platform::Handle<platform::UiButton> noThanksDiscoBall, noThanksBeehive;
    ObjectHandle noThanksAdScreen;
    platform::RoutineHandle vgpCoroutine;
    bool isVGPCounterRunning = false;
    float vgpCooldown = 60.0f;  // seconds of play between two offers
    int vgpOffersShown = 0;

    // Prompts and the prank props' toasts.
    ObjectHandle tutorialObjective;
    platform::Handle<platform::UiText> tutorialObjectiveTxt;
    ObjectHandle interactionHandTutorial;
    ObjectHandle customHintToast, customItemApplyToast, vendingMachineToast, confettiLauncherToast,
        keyApplicationToast, sandPitToast, rockingHorseToast, microwaveToast, waterSlideToast;
    // Tutorial prompts the level loader and the level controller switch.
    ObjectHandle tutorialImage;
    ObjectHandle TaskTutorail;
    // A level's tutorial panel that waits for the chapter panel's Play (it is not shown over the home
    // screen); shown as play starts.
    ObjectHandle levelPanelAfterPlay;
    ObjectHandle SlapTutorial;
    ObjectHandle JoystickHandTutorial;
    ObjectHandle cameraSwipeTutorial;

    // The first tutorials' panels and hand pointers (their steps are in ui/UIManagerTutorial.h).
    ObjectHandle LetterPanel;
    ObjectHandle objectiveTutorialPanel;
    ObjectHandle shopTutorialPanel;
    ObjectHandle PickButtonHandTutorial;
    ObjectHandle throwButtonHandTutorial;
    ObjectHandle ScratchButtonHandTutorial;
    ObjectHandle CostumeFillerTutorial;
    ObjectHandle cutSceneRender;
    ObjectHandle introCutScene;
    ObjectHandle introCinematicObject;
    // The camera that shows the catch (set by whoever places it; it lives outside the canvas), and the food
    // fight's full-screen "one eternity later" card.
    ObjectHandle failCamera;
    platform::Handle<platform::UiImage> oneEternityLater;

    // The settings panel's volumes (not stored).
    platform::Handle<platform::UiSlider> backgroundMusicSlider;
    platform::Handle<platform::UiSlider> SoundSlider;

    // Where the settings panel's privacy button leads; only http and https addresses are opened.
    std::string privacyPolicyUrl;

    // Run time.
    bool isGamePaused = false;
    bool isLevelStarted = false;
    platform::RoutineHandle toastCoroutine;  // the toast that is animating, if any
    ObjectHandle toastAnimating;             // its object

    // The scenes by number: the splash, the gameplay scene and the level-end scene.
    static constexpr int kSplashScene = 0;
    static constexpr int kGamePlayScene = 1;
    static constexpr int kLevelEndScene = 2;

    // Seconds of scaled time.
    static constexpr float kStartDelay = 0.05f;
    static constexpr float kPausePanelOffDelay = 0.1f;
    static constexpr float kObjectiveFeedbackDelay = 1.1f;
    static constexpr float kLoadDelay = 0.25f;
    static constexpr float kLevelCompleteDelay = 2.5f;
    static constexpr float kToastFadeSeconds = 0.5f;
    static constexpr float kToastHoldSeconds = 1.25f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start and play.
    void DelayedStartFirstTime();
    void DelayedStart();
    void PlayGame();
    void ToggleHintAndPause(bool show);

    // HUD controls.
    void PickBtn(bool show) override;
    void ThrowBtn(bool show) override;
    void InteractionBtn(bool show) override;
    void EnvironmentInteractionBtn(bool show) override;
    // Each removes every click listener of its button and adds one that runs `action` (when set).
    void SetPickButtonListener(std::function<void()> action) override;
    void SetInteractButtonListener(std::function<void()> action) override;
    void SetEnvironmentInteractionButtonListener(std::function<void()> action) override;
    void SetFlyingInventoryButtonListener(std::function<void()> action) override;
    void SetAbilityButtonListener(std::function<void()> action) override;
    void AddThrowButtonListener(std::function<void()> action) override;
    void AddSlapButtonListener(std::function<void()> action) override;
    bool PressPickButton() override;
    void EnableSlapButton() override;
    void DisableSlapButton() override;
    void ToggleSlapInteractability(bool) override {}
    void ShowAbilityButton(bool show) override;
    void ShowPowerUpAdvertButton(PickableTypes kind, bool show) override;
    bool LookRegionShown() const override;
    void ShowLookRegion(bool show) override;
    void ShowGameplayUI(bool show) override;
    void ShowHudPanel(bool show) override;
    void ShowPlayControls(bool on) override;
    void SetCanvasActive(bool on) override;
    void ShowPickHand(bool show) override;
    void ShowThrowHand(bool show) override;
    void ShowCameraSwipeHand(bool show) override;
    void ShowJoystickHand(bool show) override;
    void ShowScratchHand(bool show) override;
    bool JoystickHandShown() const override;
    bool ScratchHandShown() const override;
    void OfferFailCamera(platform::SceneObject& camera) override;
    void ScreenFadeIn() override;
    void ResetJoystick() override;
    void ShowOneEternityLater(bool show) override;
    // Shows or hides the flying inventory with `sprite` as its icon.
    void ToggleFlyingInventory(const std::string& sprite, std::string_view label, bool show) override;
    void EnableHurtOverlay() override;
    void PlayslapSound();
    void TurnOnUI();
    void TurnOffUI();
    bool IsCameraActive() const;
    void DisableHud();
    void EnableFailCamera() override;
    void DisableFailCamera() override;
    void ToggleReviveScreen(bool show) override;
    void TutorialObjective(bool status, const std::string& objective) override;
    void InteractionTutorial(bool show) override;
    // Fades the food fight's card to alpha `endValue` over `time` seconds.
    void FadeInOutOneEternityLater(float endValue, float time) override;

    // The level the loader placed and the objective line (ui/UIManagerObjective.h).
    void OnLevelStarted(const LevelStarted& level) { UIManagerObjective::OnLevelStarted(*this, level); }
    void ShowObjective(const std::string& objective) { UIManagerObjective::ShowObjective(*this, objective); }
    void UpdateTaskText(int remaingTask, int totalNoTasks) {
        UIManagerObjective::UpdateTaskText(*this, remaingTask, totalNoTasks);
    }
    void ObjectiveCompletedUI() { UIManagerObjective::ObjectiveCompletedUI(*this); }
    void ObjectiveCompletedUIWithDelay() { UIManagerObjective::ObjectiveCompletedUIWithDelay(*this); }
    void SetImageAlpha(float alpha) { UIManagerObjective::SetImageAlpha(*this, alpha); }
    void SetTextAlpha(float alpha) { UIManagerObjective::SetTextAlpha(*this, alpha); }
    void loadNext() { UIManagerObjective::loadNext(*this); }

    // The one-line toast for `hideDelay` seconds (the level loader's "New Area Unlocked").
    void ShowToast(const std::string& message, float hideDelay) override {
        UIManagerToasts::ShowToast(message, hideDelay);
    }
    // The prank props' toasts (ui/UIManagerToasts.h): each stops the one animating and takes its place (a
    // stopped toast left on screen would stay there for good), and runs its own 2.25 s.
    void ShowToastCustomHint() { UIManagerToasts::Start(*this, customHintToast); }
    void ShowToastCustomItemApplication() { UIManagerToasts::Start(*this, customItemApplyToast); }
    void ShowToastVendingMachine() { UIManagerToasts::Start(*this, vendingMachineToast); }
    void ShowToastConfettiLauncher() { UIManagerToasts::Start(*this, confettiLauncherToast); }
    void ShowToastKeyApplication() { UIManagerToasts::Start(*this, keyApplicationToast); }
    void ShowToastSandpit() { UIManagerToasts::Start(*this, sandPitToast); }
    void ShowToastGlue() { UIManagerToasts::Start(*this, rockingHorseToast); }
    void ShowToastMicrowave() { UIManagerToasts::Start(*this, microwaveToast); }
    void ShowToastWaterSlide() { UIManagerToasts::Start(*this, waterSlideToast); }
    void ShowPropToast(PropToast toast) override;

    // Pause and settings.
    void OpenPausePanel();
    void PauseGame();
    void ClosePausePanel();
    void TurnPausePanelOff();
    void OpenSettings();
    void CloseSettings();
    void OpenStore();
    void CloseStore();
    void ChangeVolumeFromSlider();
    void ChangeSound();
    void OpenPrivacyPolicy();
    void WithdrawConsent();
    // The home screen's More Games button: the cross-promotion panel over everything.
    void ShowCrossPromotion();

    // The revive screen: the advert button, its reward, and the decline.
    void ReviveKid();
    // The hint button of the HUD: the hint system (on the cat's side of the scene) takes it from here.
    void TakeHint();
    void Revive();
    void NoThanksRevivePanel();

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

    // The level-complete sequence (ui/UIManagerLevelComplete.h).
    void ShowLevelCompletePanel() { UIManagerLevelComplete::ShowLevelCompletePanel(*this); }
    void ShowLevelCompleteWithDelay() { UIManagerLevelComplete::ShowLevelCompleteWithDelay(*this); }
    void FillerScreenContinuePressed() { UIManagerLevelComplete::FillerScreenContinuePressed(*this); }
    void EnableLevelCompleteCutscene() { UIManagerLevelComplete::EnableLevelCompleteCutscene(*this); }
    void OnCostumeAdShown(const std::string& costumeName) {
        UIManagerLevelComplete::OnCostumeAdShown(costumeName);
    }

    // The power-up offers (ui/UIManagerPowerUps.h).
    void StartVGPCounter() { UIManagerPowerUps::StartVGPCounter(*this); }
    void EnableVGP() { UIManagerPowerUps::EnableVGP(*this); }
    void GetDiscoBallAfterRad() { UIManagerPowerUps::GetAfterRad(*this, PickableTypes::DiscoBall, false); }
    void GetBeehiveAfterRad() { UIManagerPowerUps::GetAfterRad(*this, PickableTypes::Beehive, false); }
    void GetDiscoBallAfterRadInGame() { UIManagerPowerUps::GetAfterRad(*this, PickableTypes::DiscoBall, true); }
    void GetBeehiveAfterRadInGame() { UIManagerPowerUps::GetAfterRad(*this, PickableTypes::Beehive, true); }
    void RewardUserDiscoBall() { UIManagerPowerUps::RewardUser(*this, PickableTypes::DiscoBall, false); }
    void RewardUserBeehive() { UIManagerPowerUps::RewardUser(*this, PickableTypes::Beehive, false); }
    void RewardUserDiscoBallIngame() { UIManagerPowerUps::RewardUser(*this, PickableTypes::DiscoBall, true); }
    void RewardUserBeehiveInGame() { UIManagerPowerUps::RewardUser(*this, PickableTypes::Beehive, true); }
    void CloseVGPDiscoBall() { UIManagerPowerUps::Close(*this, PickableTypes::DiscoBall); }
    void CloseVGPBeehive() { UIManagerPowerUps::Close(*this, PickableTypes::Beehive); }
    void OnAdShownDiscoBall() {}
    void OnAdShownBeehive() {}

    // The tutorials' steps (ui/UIManagerTutorial.h).
    void EnableTutorialUI() { UIManagerTutorial::EnableTutorialUI(*this); }
    void ActiveObjectAfterTutorial() { UIManagerTutorial::ActiveObjectAfterTutorial(*this); }
    void TutorialsAfterVideo() { UIManagerTutorial::TutorialsAfterVideo(*this); }
    void DisableCutscene() { UIManagerTutorial::DisableCutscene(*this); }
    void TaskTutorialComplete() { UIManagerTutorial::TaskTutorialComplete(*this); }
    void SlapTutorialComplete() { UIManagerTutorial::SlapTutorialComplete(*this); }
    void EnableScratchImage() { UIManagerTutorial::EnableScratchImage(*this); }
    void AttackImage() { UIManagerTutorial::AttackImage(); }
    void PowerUpsChatBubble() { UIManagerTutorial::PowerUpsChatBubble(); }
    void HideBullDogInstructions() { UIManagerTutorial::HideBullDogInstructions(); }
    void EndFreeCostumeScreen() override { UIManagerTutorial::EndFreeCostumeScreen(*this); }
    void SetTeacherSpeedForTutorial() { UIManagerTutorial::SetTeacherSpeedForTutorial(); }

  private:
    static void Show(const ObjectHandle& o, bool on);
    void ShowCanvas(bool on);
    // The loader's and the task protocol's events, heard while this manager exists.
    Signal<LevelStarted>::Subscription levelStarted_;
    Signal<TaskProgress>::Subscription taskProgress_;
    Signal<TaskChanged>::Subscription taskChanged_;
    Signal<LevelCompleted>::Subscription levelComplete_;
    static void SetButtonListener(const ObjectHandle& button, std::function<void()> action);
};

}  // namespace tabby
