// Every way out of a scene: which scene loads, after how long, and what is stored or changed first.
#include "../GameFixture.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "ui/LevelEndScreens.h"
#include "ui/UIManager.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// A table describes each exit from a scene, and one parameterised test runs every row: it opens
// the starting scene, calls the operation by its registered name, and counts ticks until the load.
// The two hooks check or set state just after the press and again in the new scene. A second
// fixture plays the level-complete sequence and checks the stored level numbers and the logged
// events.
struct Transition {
    const char* name;
    int fromScene;
    const char* component;  // the registered type whose operation a button calls
    const char* op;
    double delaySeconds;   // before the load starts
    bool async;            // an asynchronous load completes one tick later
    int toScene;
    std::function<void(GameFixture&)> expectBefore;  // right after the press
    std::function<void(GameFixture&)> expectAfter;   // once the new scene is loaded
};

class SceneTransitions : public GameFixture, public ::testing::WithParamInterface<Transition> {
protected:
    // Types are compared through their registry entries, so the table can name a component by
    // text. The visitor returns false once something is found, which ends the walk; null means
    // that no object carries the type.
    platform::Component* FindComponent(const char* typeName) {
        platform::Component* found = nullptr;
        const auto* info = engine->registry().Find(typeName);
        engine->VisitObjects(true, [&](platform::SceneObject& o) {
            for (auto& c : o.components())
                if (engine->registry().Find(*c) == info) found = c.get();
            return found == nullptr;
        });
        return found;
    }
};

// The load is pinned to an exact tick: it must not have happened one tick before the delay ends,
// and must have happened once the delay, plus a tick for an asynchronous load, is over.
TEST_P(SceneTransitions, LoadTheirSceneAfterTheirDelay) {
    const Transition& t = GetParam();
    Launch();
    PrefManager::SetIsTutorialLevel(true);
    Constant::isGameStarted = true;
    engine->LoadScene(t.fromScene);
    // Gives the scene time to open and start before its component is looked up.
    RunSeconds(0.2);
    platform::Component* c = FindComponent(t.component);
    ASSERT_NE(c, nullptr) << t.component;
    // Many rows lead from scene 1 back to scene 1, where the build index alone could not show that
    // a load took place, so loads are counted.
    int loadsBefore = engine->sceneLoadCount();
    ASSERT_TRUE(engine->registry().CallOperation(*c, t.op)) << t.op;
    if (t.expectBefore) t.expectBefore(*this);

    // The half rounds to the nearest tick: 0.25 s gives 15.5, cut to 15. The loop runs 14 of them
    // and the load is due on the 15th, or the 16th when asynchronous. With no delay the loop does
    // not run at all.
    int delayTicks = static_cast<int>(t.delaySeconds * 60 + 0.5);
    for (int i = 0; i < delayTicks - 1; ++i) engine->Tick();
    EXPECT_EQ(engine->sceneLoadCount(), loadsBefore) << "loaded before its delay";
    // The load starts at the end of the tick its delay ends in (the next tick for no delay); an
    // asynchronous one completes a tick later.
    for (int i = 0; i < 1 + (t.async ? 1 : 0); ++i) engine->Tick();
    // Exactly one more, so a second load set off by the same press would fail as well.
    EXPECT_EQ(engine->sceneLoadCount(), loadsBefore + 1) << "not loaded on time";
    EXPECT_EQ(engine->activeScene()->buildIndex(), t.toScene);
    if (t.expectAfter) t.expectAfter(*this);
}

// Builds a hook for the table; the expected value is captured by copy, as the hook runs long after
// this call has returned.
auto GameStarted(bool expected) {
    return [expected](GameFixture&) { EXPECT_EQ(Constant::isGameStarted, expected); };
}

// A row's name becomes part of the test's name, so it must be unique and hold only letters, digits
// or underscores. In the FailPanelNext row the first hook sets state and checks nothing: it marks
// the level failed after the press, so the second hook can show that the flag was cleared on the
// way.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneTransitions,
    ::testing::Values(
        Transition{"RevivePanelNoThanks", 1, "UIManager", "NoThanksRevivePanel", 0, false, 2,
                   [](GameFixture&) { EXPECT_TRUE(PrefManager::IsLevelFailed()); },
                   [](GameFixture& f) {
                       // The load has only just completed, so the scene gets a few ticks to put up
                       // its panel.
                       f.RunSeconds(0.05);
                       EXPECT_TRUE(f.engine->Find("LevelEndCanvas/LevelFailPanel"));
                   }},
        Transition{"PauseHome", 1, "UIManager", "PauseHome", 0, false, 1, GameStarted(false), nullptr},
        Transition{"Home", 1, "UIManager", "Home", 0.25, true, 1, GameStarted(false),
                   [](GameFixture& f) {
                       f.RunSeconds(0.1);
                       EXPECT_TRUE(f.engine->Find("Canvas/ChapterPanel"));
                   }},
        Transition{"Restart", 1, "UIManager", "Restart", 0, false, 1, GameStarted(true), nullptr},
        Transition{"NextLevel", 1, "UIManager", "NextLevel", 0, false, 1, nullptr, nullptr},
        Transition{"RestartWithIad", 1, "UIManager", "RestartWithIad", 0, false, 1, nullptr, nullptr},
        Transition{"RestartOnLevelFailHelpPanel", 1, "UIManager", "RestartOnLevelFailHelpPanel", 0, false, 1,
                   nullptr, nullptr},
        Transition{"OkButtonHintPanel", 1, "UIManager", "OkButtonHintPanel", 0, false, 1, nullptr, nullptr},
        Transition{"LevelCompleteButton", 1, "UIManager", "LevelComplete", 0.25, false, 1, nullptr, nullptr},
        Transition{"RestartLevelComplete", 1, "UIManager", "RestartLevelComplete", 0, false, 1,
                   [](GameFixture& f) {
                       auto p = f.Progressions();
                       // Taking the last entry of an empty list is undefined, so the hook stops
                       // here if nothing was logged.
                       ASSERT_FALSE(p.empty());
                       EXPECT_EQ(p.back()["status"], "Fail");
                       EXPECT_EQ(p.back()["p3"], "Mission1");
                   },
                   nullptr},
        Transition{"RestartLevelFail", 1, "UIManager", "RestartLevelFail", 0, false, 0, nullptr, nullptr},
        Transition{"RestartAIScene", 1, "GameManager", "RestartAIScene", 0, false, 0, nullptr, nullptr},
        Transition{"CompletePanelNext", 2, "LevelComplete", "NextLevel", 0.25, true, 1, nullptr,
                   [](GameFixture& f) {
                       f.RunSeconds(0.1);
                       EXPECT_FALSE(f.engine->Find("Canvas/ChapterPanel")) << "play starts at once";
                   }},
        Transition{"FailPanelNext", 2, "LevelFail", "NextLevel", 0.25, true, 1,
                   [](GameFixture&) { PrefManager::SetIsLevelFailed(true); },
                   [](GameFixture&) { EXPECT_FALSE(PrefManager::IsLevelFailed()); }},
        Transition{"CompletePanelHome", 2, "LevelComplete", "Home", 0.5, true, 1, GameStarted(false),
                   [](GameFixture& f) {
                       f.RunSeconds(0.1);
                       EXPECT_TRUE(f.engine->Find("Canvas/ChapterPanel"));
                   }},
        Transition{"FailPanelHome", 2, "LevelFail", "Home", 0.5, true, 1, GameStarted(false), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The helper expects the gameplay scene to have been asked for already; the tests differ in what
// they store before it and what they read after it.
class LevelCompleteSequence : public GameFixture {
protected:
    // Plays into a level and completes it: the sequence's 2.5 s, then the level-end scene.
    void CompleteLevel() {
        RunSeconds(0.2);
        UIManager::instance->ShowLevelCompletePanel();
        // 2.5 s are 150 ticks, and this runs 149, so gameplay must still be active. The two ticks
        // further on reach 151 and leave room for the load.
        RunSeconds(2.5 - 1.0 / 60);
        EXPECT_EQ(SceneName(), "GamePlay") << "the level-end scene waits 2.5 s";
        RunSeconds(2.0 / 60);
        EXPECT_EQ(SceneName(), "LevelEnd");
    }
};

// Starts from an empty data folder, so the tutorial level is what loads. Its completion leaves the
// level number at 1, while the completed count goes from 0 to 1 and the progression number from 1
// to 2.
TEST_F(LevelCompleteSequence, CompletingTheTutorialStoresLevelOneAndEndsTheTutorial) {
    LaunchInto(1);
    CompleteLevel();
    EXPECT_EQ(PrefManager::LevelNumber(), 1);
    EXPECT_TRUE(PrefManager::IsTutorialLevel());
    EXPECT_EQ(PrefManager::CompletedLevels(), 1);
    EXPECT_EQ(PrefManager::GetCurrentLevelForProgression(), 2);
    auto events = DesignEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Tutorial1:End"), events.end());
    EXPECT_TRUE(engine->Find("LevelEndCanvas/LevelCompletePanel"));
    EXPECT_FALSE(engine->Find("LevelEndCanvas/LevelFailPanel"));
}

// The two counters start apart, at 4 and 7, so a mix-up would show: they must end at 5 and 8. The
// Complete event still carries Mission7, the number the level started with, although the stored
// one has moved on to 8.
TEST_F(LevelCompleteSequence, ANormalLevelMovesOnByOneWithTheSamePhaseInStartAndComplete) {
    Launch();
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(4);
    PrefManager::SetCurrentLevelForProgression(7);
    Constant::isGameStarted = true;
    engine->LoadScene(1);
    CompleteLevel();
    EXPECT_EQ(PrefManager::LevelNumber(), 5);
    EXPECT_EQ(PrefManager::GetCurrentLevelForProgression(), 8);
    auto p = Progressions();
    // Stops the test before the entries are indexed, and also rules out an extra event.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]["status"], "Start");
    EXPECT_EQ(p[1]["status"], "Complete");
    EXPECT_EQ(p[0]["p3"], "Mission7");
    EXPECT_EQ(p[1]["p3"], "Mission7");
}

// Each round launches with its own seed on the same data folder, so the level drawn in the round
// before is still stored and has to be overwritten with 11 again.
TEST_F(LevelCompleteSequence, AfterTheLastLevelTheNextIsDrawnFromOneToElevenNeverTwelve) {
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Launch(seed);
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(11);
        Constant::isGameStarted = true;
        engine->LoadScene(1);
        CompleteLevel();
        int next = PrefManager::LevelNumber();
        // Both ends are checked in every round, so a single draw of 0 or 12 fails the test.
        EXPECT_GE(next, 1);
        EXPECT_LE(next, 11);
        drawn.insert(next);
    }
    // The set keeps each level once. Twelve draws must give at least four different ones, which a
    // fixed or barely changing choice would not.
    EXPECT_GT(drawn.size(), 3u) << "the draw is random";
}

}  // namespace
