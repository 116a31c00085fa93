// Registers the screens' component types with the content registry.
#include "ui/UiComponents.h"

#include "platform/content/Registry.h"
#include "ui/LevelEndScreens.h"
#include "ui/UIManager.h"

namespace tabby {

// Ties the screen components and their members to the text names by which the registry knows them.
// Each Register call starts a chain for one type, in which Field names a handle to a scene object
// and Op names a method without arguments. The strings are separate from the C++ names, so
// renaming a member leaves its string as it was, and content using the old string depends on that.
// Run-time state such as isGamePaused and internal steps such as DelayedStart are not registered.
void RegisterUiComponents(platform::ContentRegistry& registry) {
    registry.Register<UIManager>("UIManager")
        .Field("chapterPanel", &UIManager::chapterPanel)
        .Field("pausePanel", &UIManager::pausePanel)
        .Field("hintButton", &UIManager::hintButton)
        .Field("pauseButton", &UIManager::pauseButton)
        .Field("homeButton", &UIManager::homeButton)
        .Field("hud", &UIManager::hud)
        .Field("gameplayUI", &UIManager::gameplayUI)
        .Field("lookRegion", &UIManager::lookRegion)
        .Field("objectiveOverlay", &UIManager::objectiveOverlay)
        .Op("PlayGame", &UIManager::PlayGame)
        .Op("OpenPausePanel", &UIManager::OpenPausePanel)
        .Op("ClosePausePanel", &UIManager::ClosePausePanel)
        .Op("Home", &UIManager::Home)
        .Op("PauseHome", &UIManager::PauseHome)
        .Op("LevelComplete", &UIManager::LevelComplete)
        .Op("Restart", &UIManager::Restart)
        .Op("RestartLevelComplete", &UIManager::RestartLevelComplete)
        .Op("NextLevel", &UIManager::NextLevel)
        .Op("RestartWithIad", &UIManager::RestartWithIad)
        .Op("RestartOnLevelFailHelpPanel", &UIManager::RestartOnLevelFailHelpPanel)
        .Op("OkButtonHintPanel", &UIManager::OkButtonHintPanel)
        .Op("RestartLevelFail", &UIManager::RestartLevelFail)
        .Op("NoThanksRevivePanel", &UIManager::NoThanksRevivePanel)
        .Op("ShowLevelCompletePanel", &UIManager::ShowLevelCompletePanel);
    // No Op is needed here, since the choice between the two panels is made in Start.
    registry.Register<CheckFailOrComplete>("CheckFailOrComplete")
        .Field("levelCompletePanel", &CheckFailOrComplete::levelCompletePanel)
        .Field("levelFailPanel", &CheckFailOrComplete::levelFailPanel);
    // buttonsInteractable is not registered as a field; the two methods clear it themselves.
    registry.Register<LevelComplete>("LevelComplete")
        .Field("homeButton", &LevelComplete::homeButton)
        .Field("nextButton", &LevelComplete::nextButton)
        .Op("Home", &LevelComplete::Home)
        .Op("NextLevel", &LevelComplete::NextLevel);
    registry.Register<LevelFail>("LevelFail").Op("Home", &LevelFail::Home).Op("NextLevel", &LevelFail::NextLevel);
}

}  // namespace tabby
