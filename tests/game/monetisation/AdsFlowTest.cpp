// The adverts as a player meets them on the real levels, headless: the hint button's rewarded advert and
// the hint it pays for, the revive, and the interstitial at a level's end; and with no fill, nothing
// granted and nothing stuck.
#include "game/ui/ScreensFixture.h"

#include "core/HintTarget.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "platform/graphics/Outline.h"
#include "ui/tutorial/HintManager.h"

#include <glm/glm.hpp>

namespace tabby {
namespace {

using testing::ScreensFixture;

// Plays levels on the local advert network, taps the real buttons and judges the result by the
// analytics events, the active scene and the objects a player would see. Rewarded adverts are
// awaited until ready before the tap, because a tap made earlier takes the not-loaded path. The
// fill plan is shared fixture state, so NoFill comes before the PlayLevel that should run without
// adverts, and it stays in force until the plan is set again.
constexpr const char* kHintButton = "Canvas/HUD/HintButton";

class AdsFlow : public ScreensFixture {
  protected:
    void NoFill() { ads.fill = *platform::AdFillPlan::Parse("never"); }
    // The items that offer this kind, as the hint sees them.
    std::vector<HintTarget*> ItemsOffering(PickableTypes type) const {
        // The list may be empty, so a caller that relies on an item has to check for one first.
        std::vector<HintTarget*> out;
        for (auto* item : engine->FindObjectsOfType<HintTarget>(true))
            if (item->Offers(type)) out.push_back(item);
        return out;
    }
    platform::SceneObject* Arrow() const {
        // A null instance, or one that is not a HintManager, makes the cast null, and the result
        // is then null instead of a bad read.
        auto* hints = dynamic_cast<HintManager*>(Hints::instance.Get());
        return hints ? hints->arrow.Get() : nullptr;
    }
};

TEST_F(AdsFlow, TheHintButtonsRewardedAdvertPointsTheHintAtTheCurrentTasksItem) {
    PlayLevel(4);  // its first task's hint names the item it needs: the ketchup
    const Tasks* task = LevelManager::Instance->currentLevel->CurrentTask();
    // hintPickableType is used below, so the test stops here if the level has no current task or
    // that task has no hint of its own.
    ASSERT_TRUE(task && task->shouldUseCustomizedHint);
    auto items = ItemsOffering(task->hintPickableType);
    ASSERT_FALSE(items.empty());
    ASSERT_TRUE(RunUntil([] { return Adverts::instance && Adverts::instance->IsRewardedAdReady(); }, 2.0));
    ASSERT_NE(Arrow(), nullptr);
    ASSERT_FALSE(Arrow()->activeSelf());
    Tap(kHintButton);
    EXPECT_TRUE(HasEvent("Gameplay:HintButton:rAd:Tap"));
    EXPECT_TRUE(HasEvent("Gameplay:HintButton:rAd:Loaded"));
    EXPECT_TRUE(HasEvent("Gameplay:HintButton:rAd:Displayed"));
    EXPECT_FALSE(HasEvent("AppLovin:rAd:Reward")) << "the advert answers on the next tick";
    engine->Tick();
    EXPECT_EQ(CountEvent("AppLovin:rAd:Reward"), 1);
    EXPECT_FALSE(Arrow()->activeSelf()) << "the hint follows the reward 0.7 s later";
    // Just past the 0.7 s delay, so the hint must have appeared by now.
    RunSeconds(0.75);
    ASSERT_TRUE(Arrow()->activeSelf());
    // Stays null until the first lit outline is found. A second one fails the check in the loop,
    // as lit is then already set.
    platform::Outline* lit = nullptr;
    for (auto* item : engine->FindObjectsOfType<HintTarget>(true))
        if (auto* o = item->HintOutline(); o && o->enabled()) {
            EXPECT_EQ(lit, nullptr) << "one item at a time";
            lit = o;
        }
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->gameObject().GetComponentInParent<HintTarget>()->Offers(task->hintPickableType))
        << "the highlighted item is one the task needs";
    // The arrow is placed by adding a fixed height to the outlined object's position. The check
    // allows a small distance because the positions are floats.
    glm::vec3 above = lit->transform().position() + glm::vec3(0.0f, HintManager::kArrowHeight, 0.0f);
    EXPECT_LT(glm::distance(Arrow()->transform().position(), above), 1e-3f) << "the arrow floats over it";
    EXPECT_EQ(SceneName(), "GamePlay");
    // The show used up the loaded advert, so being ready after this wait takes a second load.
    RunSeconds(0.6);
    EXPECT_TRUE(Adverts::instance->IsRewardedAdReady()) << "the next rewarded advert is loaded";
}

TEST_F(AdsFlow, WithNoFillTheHintButtonGrantsNothingAndPlayGoesOn) {
    NoFill();
    PlayLevel(10);
    RunSeconds(1.0);
    Tap(kHintButton);
    EXPECT_TRUE(HasEvent("Gameplay:HintButton:rAd:NotLoaded"));
    EXPECT_FALSE(HasEvent("Gameplay:HintButton:rAd:Loaded"));
    // Far longer than the 0.7 s between a reward and its hint, so a hint granted by mistake would
    // be visible by now.
    RunSeconds(3.0);
    EXPECT_FALSE(HasEvent("AppLovin:rAd:Reward"));
    EXPECT_FALSE(Arrow()->activeSelf());
    for (auto* item : engine->FindObjectsOfType<HintTarget>(true))
        if (auto* o = item->HintOutline()) {
            EXPECT_FALSE(o->enabled());
        }
    EXPECT_FALSE(Adverts::instance->IsShowingAd());
    // Normal time and a started level show that the failed tap left the game neither frozen nor
    // stopped.
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    EXPECT_TRUE(UIManager::instance->isLevelStarted);
}

TEST_F(AdsFlow, TheReviveButtonsAdvertPutsTheCatBackIntoPlay) {
    PlayLevel(1);
    ASSERT_TRUE(RunUntil([] { return Adverts::instance && Adverts::instance->IsRewardedAdReady(); }, 2.0));
    // Opens the screen directly, so the test needs no catch to reach it.
    UIManager::instance->ToggleReviveScreen(true);
    RunSeconds(1.0);
    Tap("Canvas/ReviveScreen/Panel/ReviveButton");
    EXPECT_TRUE(HasEvent("Gameplay:Revive:rAdLoaded"));
    RunSeconds(0.1);
    EXPECT_EQ(CountEvent("AppLovin:rAd:Reward"), 1);
    EXPECT_FALSE(Active("Canvas/ReviveScreen")) << "revived";
    // Runs on long after the revive, so that a countdown still going would show up as a changed
    // scene or a failed level.
    RunSeconds(6.0);
    EXPECT_EQ(SceneName(), "GamePlay") << "the countdown ended with the screen";
    EXPECT_FALSE(PrefManager::IsLevelFailed());
}

TEST_F(AdsFlow, LevelOnesEndShowsAnInterstitialOnNextAndWithoutOneTheNextLevelStillLoads) {
    struct Case {
        const char* name;
        bool fill;
        std::vector<std::string> expected;  // the Next tap's events, in order
    };
    // clang-format off
    const Case cases[] = {
        {"fill", true,  {"LevelComplete:Next:Tap", "LevelComplete:Next:iAdLoaded", "LevelComplete:Next:iAdShow",
                         "AppLovin:iAd:ShowCall", "AppLovin:iAd:WillDisplay", "AppLovin:iAd:Displayed",
                         "AppLovin:iAd:Closed", "AppLovin:iAd:Request"}},
        {"none", false, {"LevelComplete:Next:Tap", "LevelComplete:Next:iAdNotLoaded", "AppLovin:iAd:ShowCall"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Nothing restores the plan, so the case with fill has to come first in the table.
        if (!c.fill) NoFill();
        PlayLevel(1);
        RunSeconds(1.0);
        UIManager::instance->ShowLevelCompletePanel();
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "LevelEnd"; }, 4.0)) << c.name;
        RunSeconds(0.1);
        ASSERT_TRUE(Active("LevelEndCanvas/LevelCompletePanel")) << c.name;
        // Remembers how many events came before the tap, so that only later ones are compared.
        size_t from = DesignEvents().size();
        Tap("LevelEndCanvas/LevelCompletePanel/NextButton");
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 1.0))
            << c.name << ": nothing waits on it";
        auto ids = DesignEvents();
        std::vector<std::string> tapped(ids.begin() + static_cast<long>(from), ids.end());
        // Keeps at most as many events as the case expects, because the next level may send more.
        // With 11 events after the tap and 8 expected, the first 8 are compared; with only 5, the
        // list stays short and the comparison fails.
        tapped.resize(std::min(tapped.size(), c.expected.size()));
        EXPECT_EQ(tapped, c.expected) << c.name;
        // The level number moves from 1 to 2 with or without an advert.
        EXPECT_EQ(PrefManager::LevelNumber(), 2) << c.name;
        EXPECT_FALSE(Adverts::instance->IsShowingAd());
    }
}

}  // namespace
}  // namespace tabby
