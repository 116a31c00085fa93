// The revive screen's countdown and buttons, and the level-end scene's panels and buttons.
#include "ScreensFixture.h"

#include "platform/ui/UiImage.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Plays the revive countdown and the level-end buttons on simulated time and checks the fill of
// the bar, the scene, the saved failure flag and the reported events. A revive test starts a
// level, shows the screen through UIManager and lets the time run or taps a button; the level-end
// tests open that scene directly as won or failed. The failure flag links the two halves, since it
// selects the panel that the level-end scene shows.
constexpr double kTick = 1.0 / 60;
constexpr const char* kFiller = "Canvas/ReviveScreen/Panel/TimerBar/Filler";

class Revive : public ScreensFixture {
  protected:
    // Gives -1 when the bar or its image is missing, a value outside the bar's range from 0 to 1,
    // so the checks for a given fill fail instead of reading an empty bar.
    float Fill() const {
        auto* o = Object(kFiller);
        auto* image = o ? o->GetComponent<platform::UiImage>() : nullptr;
        return image ? image->fillAmount : -1.0f;
    }
};

TEST_F(Revive, TheCountdownDrainsInFiveSecondsAndFailsTheLevel) {
    PlayLevel();
    UIManager::instance->ToggleReviveScreen(true);
    EXPECT_EQ(Fill(), 1.0f);
    RunSeconds(2.5);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    // Stops one frame short of five seconds, where the bar still holds about 0.003 and the level
    // is not yet failed.
    RunSeconds(2.5 - kTick);
    EXPECT_EQ(SceneName(), "GamePlay");
    EXPECT_FALSE(PrefManager::IsLevelFailed());
    EXPECT_NEAR(Fill(), 0.0f, 0.01f);
    // The level is failed on the first frame after the five seconds.
    RunSeconds(2 * kTick);
    EXPECT_TRUE(PrefManager::IsLevelFailed());
    // The flag is set first and the scene has changed a frame later, so the two are checked apart.
    RunSeconds(kTick);
    EXPECT_EQ(SceneName(), "LevelEnd");
    RunSeconds(0.05);
    EXPECT_TRUE(Active("LevelEndCanvas/LevelFailPanel"));
    EXPECT_FALSE(Active("LevelEndCanvas/LevelCompletePanel"));
}

TEST_F(Revive, ShowingTheScreenAgainRestartsFromAFullBar) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->ToggleReviveScreen(true);
    RunSeconds(4.0);
    ui->ToggleReviveScreen(false);  // revived
    // Together with the 4 seconds before, this passes the five-second mark, so a countdown still
    // running behind the hidden screen would have failed the level.
    RunSeconds(1.5);
    EXPECT_EQ(SceneName(), "GamePlay") << "a hidden screen's countdown is over";
    ui->ToggleReviveScreen(true);
    EXPECT_EQ(Fill(), 1.0f);
    RunSeconds(4.5);
    EXPECT_EQ(SceneName(), "GamePlay") << "the second countdown starts from five seconds";
    // After 4.5 of 5 seconds a tenth of the bar is left; a countdown resumed from the first
    // showing would have run out long before.
    EXPECT_NEAR(Fill(), 0.1f, 0.01f);
}

TEST_F(Revive, TheReviveButtonWithoutAnAdvertOnlyRequestsOne) {
    // Set before the level starts, so the very first load already finds no advert.
    ads.fill = *platform::AdFillPlan::Parse("never");
    PlayLevel();
    UIManager::instance->ToggleReviveScreen(true);
    RunSeconds(1.0);  // the first load has failed; its retry waits 2 s
    auto requests = [&] {
        // Kept in a local because begin and end must come from the same vector, and two calls
        // could give two.
        auto ids = DesignEvents();
        return std::count(ids.begin(), ids.end(), "AppLovin:rAd:Request");
    };
    // Counted while the retry is still waiting, so the one extra request after the tap belongs to
    // the button.
    auto before = requests();
    Tap("Canvas/ReviveScreen/Panel/ReviveButton");
    EXPECT_TRUE(HasEvent("Gameplay:Revive:rAdNotLoaded"));
    EXPECT_FALSE(HasEvent("Gameplay:Revive:rAdLoaded"));
    EXPECT_EQ(requests(), before + 1) << "the button asks for a load";
    EXPECT_TRUE(Active("Canvas/ReviveScreen"));
    float fill = Fill();
    RunSeconds(1.0);
    EXPECT_LT(Fill(), fill) << "the countdown goes on";
    // Brings the time since the screen was shown to 5.1 seconds, so the tap has neither stopped
    // nor restarted the countdown.
    RunSeconds(3.1);
    EXPECT_EQ(SceneName(), "LevelEnd");
}

TEST_F(Revive, DecliningFailsTheLevelAndTheFailPanelsNextLetsALaterWinShowTheCompletePanel) {
    ads.fill = *platform::AdFillPlan::Parse("never");
    PlayLevel(4);
    UIManager::instance->ToggleReviveScreen(true);
    RunSeconds(0.5);
    Tap("Canvas/ReviveScreen/Panel/NoThanksButton");
    RunSeconds(0.1);
    ASSERT_EQ(SceneName(), "LevelEnd");
    EXPECT_TRUE(PrefManager::IsLevelFailed());
    EXPECT_TRUE(Active("LevelEndCanvas/LevelFailPanel"));

    Tap("LevelEndCanvas/LevelFailPanel/NextButton");
    EXPECT_TRUE(HasEvent("LevelFail:Next:Tap"));
    EXPECT_TRUE(HasEvent("LevelComplete:Next:iAdNotLoaded"));
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 1.0));
    // Next clears the flag. Left set, it would bring up the fail panel again after the win that
    // follows.
    EXPECT_FALSE(PrefManager::IsLevelFailed());
    EXPECT_EQ(PrefManager::LevelNumber(), 4) << "the same level again";
    RunSeconds(0.2);
    UIManager::instance->ShowLevelCompletePanel();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "LevelEnd"; }, 3.0));
    RunSeconds(0.05);
    EXPECT_TRUE(Active("LevelEndCanvas/LevelCompletePanel"));
    EXPECT_FALSE(Active("LevelEndCanvas/LevelFailPanel"));
}

class LevelEndScreen : public ScreensFixture {
  protected:
    platform::UiButton* Button(const std::string& path) const {
        auto* o = Object(path);
        return o ? o->GetComponent<platform::UiButton>() : nullptr;
    }
};

TEST_F(LevelEndScreen, TheCompletePanelsNextDisablesBothButtonsAndLoadsTheNextLevel) {
    OpenLevelEnd(false);
    ASSERT_TRUE(Active("LevelEndCanvas/LevelCompletePanel"));
    // Taken before the first tap, so the later comparison shows that the three taps together
    // caused a single load.
    int loads = engine->sceneLoadCount();
    Tap("LevelEndCanvas/LevelCompletePanel/NextButton");
    EXPECT_FALSE(Button("LevelEndCanvas/LevelCompletePanel/NextButton")->interactable);
    EXPECT_FALSE(Button("LevelEndCanvas/LevelCompletePanel/HomeButton")->interactable);
    // The costume bar on the panel reports itself as it opens.
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"GamePlay:FillerScreen:Show", "LevelComplete:Next:Tap",
                                                        "LevelComplete:Next:iAdNotLoaded"}));
    // A second tap on either button is refused: one load only.
    Tap("LevelEndCanvas/LevelCompletePanel/NextButton");
    Tap("LevelEndCanvas/LevelCompletePanel/HomeButton");
    EXPECT_EQ(CountEvent("LevelComplete:Next:Tap"), 1);
    EXPECT_FALSE(HasEvent("LevelComplete:Home:Tap"));
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 1.0));
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
}

TEST_F(LevelEndScreen, TheFailPanelsButtonsReportUnderTheCompletePanelsNamesAndStayLive) {
    OpenLevelEnd(true);
    ASSERT_TRUE(Active("LevelEndCanvas/LevelFailPanel"));
    // Set to true first, so that the false value below shows that Home cleared it; the chapter
    // panel then opens instead of the level starting.
    Constant::isGameStarted = true;
    Tap("LevelEndCanvas/LevelFailPanel/HomeButton");
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"LevelFail:Home:Tap", "LevelComplete:Home:iAdNotLoaded"}));
    EXPECT_FALSE(Constant::isGameStarted);
    EXPECT_TRUE(Button("LevelEndCanvas/LevelFailPanel/HomeButton")->interactable);
    EXPECT_TRUE(Button("LevelEndCanvas/LevelFailPanel/NextButton")->interactable);
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 1.0));
    RunSeconds(0.2);
    EXPECT_TRUE(Active("Canvas/ChapterPanel")) << "Home opens the chapter panel";
}

}  // namespace
