// Launching the game: the splash's first-launch markers, the way into the tutorial or the chapter panel,
// a broken settings file, and the scene's creation order.
#include "../GameFixture.h"

#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/content/Library.h"
#include "ui/UIManager.h"

#include <fstream>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Each test prepares the data folder or the preferences, launches an engine and loads either the
// splash (scene 0) or the gameplay scene (scene 1), then checks what was stored, logged or
// created. Launching again within a test stands for a second start on the same folder, while the
// static values in Constant carry over. Time passes only through ticks and timed runs, so the
// checks can look just before and just after a wait ends.
class Startup : public GameFixture {};

TEST_F(Startup, FirstLaunchStoresItsMarkersHalfASecondInAndOpensTheGameplayScene) {
    Launch();
    engine->LoadScene(0);
    engine->Tick();
    EXPECT_EQ(SceneName(), "SplashScene");
    RunSeconds(0.5);
    // The attribution service's and the advertising network's start-ups report themselves on the splash
    // as well; the first adverts are still loading.
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Splash", "AppLovin:Initializing", "Solar:Init", "Solar:InitSuccess",
                                        "AppLovin:Initialized", "AppLovin:iAd:Request", "AppLovin:rAd:Request"}));
    EXPECT_FALSE(store().HasKey("ShowFirstTimeNoThanksAd")) << "nothing is stored before the 0.5 s wait ends";
    EXPECT_FALSE(store().HasKey("isFirstTimeAd"));
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(store().GetInt("FirstGameLaunch", -1), 1) << "still a first launch until the wait ends";
    // A few frames more take the clock past the half-second wait, which stores the markers and
    // opens the next scene.
    RunSeconds(0.05);
    EXPECT_EQ(store().GetInt("FirstGameLaunch", -1), 0);
    EXPECT_EQ(store().GetInt("ShowFirstTimeNoThanksAd", -1), 1);
    EXPECT_EQ(store().GetInt("isFirstTimeAd", -1), 1);
    EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(Startup, ASecondLaunchStoresNoneOfThemAgain) {
    Launch();
    engine->LoadScene(0);
    RunSeconds(1);
    // The player's later choices must not be overwritten by a second launch.
    store().SetInt("isFirstTimeAd", 0);
    // The next launch replaces the engine along with its store, so the change has to be in the
    // file to be seen again.
    store().Save();
    Launch();
    engine->LoadScene(0);
    RunSeconds(1);
    EXPECT_EQ(SceneName(), "GamePlay");
    // Running the first-launch branch again would have put this back to 1.
    EXPECT_EQ(store().GetInt("isFirstTimeAd", -1), 0);
}

TEST_F(Startup, ACorruptSettingsFileGivesOneWarningIsKeptAsideAndPlayGoesOnWithDefaults) {
    // The text breaks off after a key, so it can't be parsed as JSON.
    std::ofstream(dataDir / "settings.json") << "{\"format\": 1, \"ints\": {\"levelNumber\": ";
    Launch();
    int warnings = 0;
    // Each comparison adds 0 or 1. The count is taken before any scene loads, so it covers the
    // launch alone.
    for (auto& line : engine->log().lines()) warnings += line.find("warning: settings file") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "settings.json.corrupt-1"));
    engine->LoadScene(0);
    RunSeconds(1);
    EXPECT_EQ(SceneName(), "GamePlay");
    EXPECT_EQ(PrefManager::LevelNumber(), 1);
}

TEST_F(Startup, AFreshInstallGoesStraightIntoTheTutorialWithoutPanelOrHintAndPauseButtons) {
    LaunchInto(1);
    RunSeconds(0.2);
    // The lines below dereference the instance, so the test has to stop here if the scene made
    // none.
    ASSERT_TRUE(UIManager::instance);
    EXPECT_TRUE(UIManager::instance->isLevelStarted);
    EXPECT_FALSE(engine->Find("Canvas/ChapterPanel"));
    EXPECT_FALSE(engine->Find("Canvas/HUD/HintButton"));
    EXPECT_FALSE(engine->Find("Canvas/HUD/PauseButton"));
    EXPECT_EQ(LevelManager::Instance->loadedLevel, 0) << "the tutorial level";
}

TEST_F(Startup, AfterTheTutorialALaunchStopsOnceAtTheChapterPanel) {
    Launch();
    // Only the tutorial is marked as done; the game-started flag keeps its reset value, and that
    // is what brings up the panel.
    PrefManager::SetIsTutorialLevel(true);
    engine->LoadScene(1);
    RunSeconds(0.2);
    EXPECT_TRUE(engine->Find("Canvas/ChapterPanel"));
    EXPECT_TRUE(engine->Find("Canvas/HUD/PauseButton"));
    EXPECT_FALSE(UIManager::instance->isLevelStarted);
    // The flag is already set while the panel is showing, before the player presses play. That is
    // why the panel appears once in a process.
    EXPECT_TRUE(Constant::isGameStarted);
    UIManager::instance->PlayGame();
    EXPECT_TRUE(UIManager::instance->isLevelStarted);
    EXPECT_EQ(LevelManager::Instance->loadedLevel, 1);
    // A later load in the same process (next level, restart) goes straight into play.
    engine->LoadScene(1);
    RunSeconds(0.2);
    EXPECT_FALSE(engine->Find("Canvas/ChapterPanel"));
    // The instance is read afresh after the load instead of keeping a pointer from the previous
    // scene.
    EXPECT_TRUE(UIManager::instance->isLevelStarted);
}

TEST_F(Startup, ADuplicateLevelManagerRemovesItselfAndTheFirstStaysInCharge) {
    LaunchInto(1);
    LevelManager* first = LevelManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    platform::SceneObject* extra = engine->CreateObject("ExtraLevelManager");
    extra->AddComponent<LevelManager>();
    // Gives the second manager a frame to notice the first and for its object to be removed.
    engine->Tick();
    EXPECT_EQ(LevelManager::Instance.Get(), first);
    EXPECT_EQ(engine->Find("ExtraLevelManager"), nullptr);
}

}  // namespace
