// The way through the levels: the level after each, the random draw past the last through the run's
// stream, and what the level's end stores — also after a level the store's bad number stood for.
#include "../GameFixture.h"

#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/Progression.h"
#include "platform/time/Random.h"
#include "ui/UIManager.h"

#include <fstream>
#include <limits>
#include <set>

using namespace tabby;
using namespace tabby::testing;

namespace {

// The tests cover the choice of the next level and what completing a level writes. The choice is
// checked on bare random generators without a game, by running two with equal seeds side by side.
// The store tests launch an engine, set the preferences, complete a level directly and read the
// preferences back; the last one goes the whole way through the gameplay scene and the
// level-complete panel.
TEST(ProgressionNextLevel, IsTheNextUpToTheLastThenADrawFromTheRunsStream) {
    platform::Random random(7);
    for (int completed = 1; completed <= 10; ++completed)
        EXPECT_EQ(Progression::NextLevel(completed, random), completed + 1);
    // A fresh generator with the same seed gives the same next number only if the ten calls above
    // took nothing from the stream.
    platform::Random before(7);
    EXPECT_EQ(before.NextU64(), random.NextU64()) << "the levels before the last draw nothing";

    std::set<int> drawn;
    platform::Random seeded(3), again(3);
    // The seed is fixed, so the outcome is the same on each run, and 200 draws are plenty to meet
    // all eleven levels.
    for (int i = 0; i < 200; ++i) {
        const int next = Progression::NextLevel(11, seeded);
        // The upper bound is exclusive, hence 12. Both generators move in step, so an extra draw
        // in NextLevel would show up on the following round.
        EXPECT_EQ(next, again.RangeInt(1, 12)) << "one draw of 1 to 11 from the stream";
        drawn.insert(next);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

class ProgressionStore : public GameFixture {};

TEST_F(ProgressionStore, CompletingALevelCountsItAndStoresTheNextAndTheMissionCounter) {
    struct Case {
        bool tutorialDone;
        int level;
        int next;
        bool tutorialEndLogged;
    };
    // With the tutorial done, level 4 leads to 5. With it not done, the next level is 1 whatever
    // number was played, even 7.
    for (const Case& c : {Case{true, 4, 5, false}, Case{false, 1, 1, true}, Case{false, 7, 1, true}}) {
        SCOPED_TRACE(c.level);
        // A new engine for each case keeps the events apart: two cases each expect exactly one
        // tutorial end.
        Launch();
        PrefManager::SetIsTutorialLevel(c.tutorialDone);
        PrefManager::SetCompletedLevels(2);
        PrefManager::SetCurrentLevelForProgression(9);
        Progression::CompleteLevel(c.level, engine->random());
        EXPECT_EQ(PrefManager::LevelNumber(), c.next);
        EXPECT_TRUE(PrefManager::IsTutorialLevel());
        EXPECT_EQ(PrefManager::CompletedLevels(), 3);
        EXPECT_EQ(PrefManager::GetCurrentLevelForProgression(), 10);
        const auto events = DesignEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "Tutorial1:End"), c.tutorialEndLogged ? 1 : 0);
    }
}

TEST_F(ProgressionStore, CountersAtTheirLargestValueStayThereInsteadOfWrapping) {
    // Adding one to this value would overflow a signed int, which is undefined behaviour in C++.
    constexpr int kMax = std::numeric_limits<int>::max();
    Launch();
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetCompletedLevels(kMax);
    PrefManager::SetCurrentLevelForProgression(kMax);
    Progression::CompleteLevel(3, engine->random());
    EXPECT_EQ(PrefManager::CompletedLevels(), kMax);
    EXPECT_EQ(PrefManager::GetCurrentLevelForProgression(), kMax);
    // The full counters don't hold up the level number, which still goes from 3 to 4.
    EXPECT_EQ(PrefManager::LevelNumber(), 4);
}

TEST_F(ProgressionStore, ALevelPlayedForABadStoredNumberLeadsOnFromTheLevelPlayed) {
    // The file has to be there before Launch, because the new engine reads its settings from it.
    std::ofstream(dataDir / "settings.json")
        << R"({"format": 1, "ints": {"levelNumber": 99, "IsTutorialLevel": 1}})";
    Launch();
    Constant::isGameStarted = true;
    engine->LoadScene(1);
    RunSeconds(0.2);
    // 99 is no authored level, so the loader plays level 1.
    ASSERT_EQ(LevelManager::PlayingLevelNumber(), 1);
    UIManager::instance->ShowLevelCompletePanel();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "LevelEnd"; }, 3.0));
    EXPECT_EQ(PrefManager::LevelNumber(), 2) << "level 1 was played, so level 2 is next";
}

}  // namespace
