// The bot in the cafeteria: level 3 (Miss Krumb, then the food fight set off by a throw at the bully) plays
// through on several seeds and the same way twice on one; on level 4 it gets the ketchup task done.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;
using tabby::testing::GameRun;
using tabby::testing::RunGame;

// Runs the game headless with the bot at the controls and judges it by its exit code, its printed
// lines and its event log. The tests go through this one helper, which builds the command line
// from level, seed and data directory. Extra options are appended directly after the seed, so they
// must begin with a space.
GameRun Play(const std::string& level, int seed, const fs::path& dir, const std::string& more = "") {
    return RunGame("--data-dir " + dir.string() + " --headless --autoplay --levels " + level + " --seed " +
                   std::to_string(seed) + more);
}

class BotCafeteria : public ::testing::TestWithParam<int> {};

TEST_P(BotCafeteria, LevelThreeStartsTheFoodFightAndPlaysThrough) {
    const int seed = GetParam();
    GameRun run = Play("3", seed, tabby::testing::FreshDir("cafeteria", "3-" + std::to_string(seed)));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.lines[0].rfind("bot: 3: completed in ", 0), 0u) << run.lines[0];
    EXPECT_NE(run.lines[0].find("tasks 2/2"), std::string::npos) << run.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotCafeteria, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names; seed 2 becomes "Seed2".
                             return "Seed" + std::to_string(info.param);
                         });

TEST(BotCafeteriaRepeat, OneSeedPlaysLevelThreeTheSameWayTwice) {
    // Separate directories keep the second run from starting on the first one's data or sharing
    // its log.
    fs::path a = tabby::testing::FreshDir("cafeteria", "again-a");
    fs::path b = tabby::testing::FreshDir("cafeteria", "again-b");
    GameRun first = Play("3", 2, a), second = Play("3", 2, b);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.lines, second.lines);
    auto one = Events(a / "events.jsonl"), two = Events(b / "events.jsonl");
    // Two empty logs would also compare equal.
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one, two);
}

TEST(BotCafeteriaKetchup, LevelFoursKetchupTaskGetsDone) {
    // The run is capped in game time and judged only by its task count, so the level need not be
    // completed.
    GameRun run = Play("4", 1, tabby::testing::FreshDir("cafeteria", "4-ketchup"), " --max-game-seconds 150");
    ASSERT_EQ(run.lines.size(), 1u);
    std::smatch m;
    // The match points into the searched string, so run must outlive m. "tasks 2/3" would give 2.
    ASSERT_TRUE(std::regex_search(run.lines[0], m, std::regex("tasks (\\d+)/3"))) << run.lines[0];
    EXPECT_GE(std::stoi(m[1]), 1) << "the ketchup task, the level's first: " << run.lines[0];
}

}  // namespace
