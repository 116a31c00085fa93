// Registers the screens' component types with the content registry.
#include "ui/UiComponents.h"

#include "platform/content/Registry.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "ui/ButtonClickEvent.h"
#include "ui/FadeGraphic.h"
#include "ui/FloatingJoystick.h"
#include "ui/HurtOverlay.h"
#include "ui/IntroVideo.h"
#include "ui/LevelEndScreens.h"
#include "ui/OffscreenMarker.h"
#include "ui/OffscreenMarkersCameraScript.h"
#include "ui/ReviveTimerScript.h"
#include "ui/ScreenFade.h"
#include "ui/SlapBtnSwitcher.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

namespace tabby {

namespace {
void RegisterUIManager(platform::ContentRegistry& registry) {
    using U = UIManager;
    registry
        .Register<UIManager>("UIManager")
        // Screens.
        .Field("chapterPanel", &U::chapterPanel)
        .Field("characterSelectionPanel", &U::characterSelectionPanel)
        .Field("settingsPanel", &U::settingsPanel)
        .Field("pausePanel", &U::pausePanel)
        .Field("reviveScreen", &U::reviveScreen)
        .Field("levelCompleteCutscene", &U::levelCompleteCutscene)
        // HUD.
        .Field("canvas", &U::canvas)
        .Field("hud", &U::hud)
        .Field("gameplayUI", &U::gameplayUI)
        .Field("lookRegion", &U::lookRegion)
        .Field("objectiveOverlay", &U::objectiveOverlay)
        .Field("objectiveText", &U::objectiveText)
        .Field("mainObjective", &U::mainObjective)
        .Field("objectiveCompleted", &U::objectiveCompleted)
        .Field("tick", &U::tick)
        .Field("hintButton", &U::hintButton)
        .Field("pauseButton", &U::pauseButton)
        .Field("hurtOverlay", &U::hurtOverlay)
        // Action buttons.
        .Field("pickBtn", &U::pickBtn)
        .Field("throwBtn", &U::throwBtn)
        .Field("interactionButton", &U::interactionButton)
        .Field("environmentInteractionButton", &U::environmentInteractionButton)
        .Field("slapBtn", &U::slapBtn)
        .Field("AbilityButton", &U::AbilityButton)
        .Field("flyingInventory", &U::flyingInventory)
        .Field("flyingInventoryIcon", &U::flyingInventoryIcon)
        .Field("flyingInventoryButton", &U::flyingInventoryButton)
        .Field("homeButton", &U::homeButton)
        .Field("discoBallVgpButton", &U::discoBallVgpButton)
        .Field("beehiveVgpButton", &U::beehiveVgpButton)
        // Prompts and toasts.
        .Field("tutorialObjective", &U::tutorialObjective)
        .Field("tutorialObjectiveTxt", &U::tutorialObjectiveTxt)
        .Field("interactionHandTutorial", &U::interactionHandTutorial)
        .Field("customHintToast", &U::customHintToast)
        .Field("customItemApplyToast", &U::customItemApplyToast)
        .Field("vendingMachineToast", &U::vendingMachineToast)
        .Field("confettiLauncherToast", &U::confettiLauncherToast)
        .Field("keyApplicationToast", &U::keyApplicationToast)
        .Field("sandPitToast", &U::sandPitToast)
        .Field("rockingHorseToast", &U::rockingHorseToast)
        .Field("microwaveToast", &U::microwaveToast)
        .Field("waterSlideToast", &U::waterSlideToast)
        .Field("tutorialImage", &U::tutorialImage)
        .Field("TaskTutorail", &U::TaskTutorail)
        .Field("SlapTutorial", &U::SlapTutorial)
        .Field("JoystickHandTutorial", &U::JoystickHandTutorial)
        .Field("cameraSwipeTutorial", &U::cameraSwipeTutorial)
        // Cameras and effects.
        .Field("failCamera", &U::failCamera)
        .Field("oneEternityLater", &U::oneEternityLater)
        // Settings.
        .Field("backgroundMusicSlider", &U::backgroundMusicSlider)
        .Field("SoundSlider", &U::SoundSlider)
        .Field("privacyPolicyUrl", &U::privacyPolicyUrl)
        // Operations the canvas's buttons, sliders and animation events call by name.
        .Op("PlayGame", &U::PlayGame)
        .Op("OpenPausePanel", &U::OpenPausePanel)
        .Op("ClosePausePanel", &U::ClosePausePanel)
        .Op("OpenSettings", &U::OpenSettings)
        .Op("CloseSettings", &U::CloseSettings)
        .Op("OpenStore", &U::OpenStore)
        .Op("CloseStore", &U::CloseStore)
        .Op("ChangeVolumeFromSlider", &U::ChangeVolumeFromSlider)
        .Op("ChangeSound", &U::ChangeSound)
        .Op("OpenPrivacyPolicy", &U::OpenPrivacyPolicy)
        .Op("WithdrawConsent", &U::WithdrawConsent)
        .Op("ReviveKid", &U::ReviveKid)
        .Op("Revive", &U::Revive)
        .Op("NoThanksRevivePanel", &U::NoThanksRevivePanel)
        .Op("Home", &U::Home)
        .Op("PauseHome", &U::PauseHome)
        .Op("LevelComplete", &U::LevelComplete)
        .Op("Restart", &U::Restart)
        .Op("RestartLevelComplete", &U::RestartLevelComplete)
        .Op("NextLevel", &U::NextLevel)
        .Op("RestartWithIad", &U::RestartWithIad)
        .Op("RestartOnLevelFailHelpPanel", &U::RestartOnLevelFailHelpPanel)
        .Op("OkButtonHintPanel", &U::OkButtonHintPanel)
        .Op("RestartLevelFail", &U::RestartLevelFail)
        .Op("ShowLevelCompletePanel", &U::ShowLevelCompletePanel)
        .Op("FillerScreenContinuePressed", &U::FillerScreenContinuePressed)
        .Op("EnableLevelCompleteCutscene", &U::EnableLevelCompleteCutscene)
        .Op("ObjectiveCompletedUI", &U::ObjectiveCompletedUI)
        .Op("EnableHurtOverlay", &U::EnableHurtOverlay)
        .Op("PlayslapSound", &U::PlayslapSound)
        .Op("TurnOnUI", &U::TurnOnUI)
        .Op("TurnOffUI", &U::TurnOffUI)
        .Op("DisableHud", &U::DisableHud)
        .Op("EnableFailCamera", &U::EnableFailCamera)
        .Op("DisableFailCamera", &U::DisableFailCamera)
        .Op("ToggleReviveScreen", &U::ToggleReviveScreen)
        .Op("InteractionTutorial", &U::InteractionTutorial)
        .Op("EnableSlapButton", &U::EnableSlapButton)
        .Op("DisableSlapButton", &U::DisableSlapButton)
        .Op("ShowToastCustomHint", &U::ShowToastCustomHint)
        .Op("ShowToastCustomItemApplication", &U::ShowToastCustomItemApplication)
        .Op("ShowToastVendingMachine", &U::ShowToastVendingMachine)
        .Op("ShowToastConfettiLauncher", &U::ShowToastConfettiLauncher)
        .Op("ShowToastKeyApplication", &U::ShowToastKeyApplication)
        .Op("ShowToastSandpit", &U::ShowToastSandpit)
        .Op("ShowToastGlue", &U::ShowToastGlue)
        .Op("ShowToastMicrowave", &U::ShowToastMicrowave)
        .Op("ShowToastWaterSlide", &U::ShowToastWaterSlide);
}
}  // namespace

void RegisterUiComponents(platform::ContentRegistry& registry) {
    RegisterUIManager(registry);
    RegisterLevelEndScreens(registry);
    Toast::Register(registry);
    FadeGraphic::Register(registry);
    ScreenFade::Register(registry);
    HurtOverlay::Register(registry);
    ButtonClickEvent::Register(registry);
    FloatingJoystick::Register(registry);
    SlapBtnSwitcher::Register(registry);
    ReviveTimerScript::Register(registry);
    IntroVideo::Register(registry);
    OffscreenMarker::Register(registry);
    OffscreenMarkersCameraScript::Register(registry);
}

}  // namespace tabby
