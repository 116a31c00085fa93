// The bot's pranks of the paw and the props' levels: levels 2 (scratches, balloons, paper balls) and 6 (fart
// bombs, kid scratches, plates and glasses) play through on several seeds, and one seed plays the same way
// twice.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;
using tabby::testing::GameRun;
using tabby::testing::RunGame;

// One bot run and the text its result line must hold. The level is text because it goes into the
// command line and the expected output as it stands.
struct LevelRun {
    const char* level;
    int seed;
    const char* tasks;
};

// googletest finds this by argument-dependent lookup, so a failing case names its level and seed
// instead of dumping the struct's bytes.
void PrintTo(const LevelRun& r, std::ostream* os) {
    *os << "level " << r.level << " seed " << r.seed;
}

class BotPranks : public ::testing::TestWithParam<LevelRun> {};

GameRun Play(const LevelRun& r, const fs::path& dir) {
    return RunGame("--data-dir " + dir.string() + " --headless --autoplay --levels " + r.level + " --seed " +
                   std::to_string(r.seed));
}

TEST_P(BotPranks, TheLevelPlaysThroughOnThisSeed) {
    const LevelRun& r = GetParam();
    // Each case gets its own folder, such as "2-1" for level 2 on seed 1, so no case starts from
    // another's progress.
    GameRun run = Play(r, tabby::testing::FreshDir("pranks", std::string(r.level) + "-" + std::to_string(r.seed)));
    ASSERT_EQ(run.exitCode, 0);
    // This has to stop the test, because the checks below index the first line.
    ASSERT_EQ(run.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "bot: 2: completed in " for level 2.
    EXPECT_EQ(run.lines[0].rfind(std::string("bot: ") + r.level + ": completed in ", 0), 0u) << run.lines[0];
    EXPECT_NE(run.lines[0].find(r.tasks), std::string::npos) << run.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotPranks,
                         ::testing::Values(LevelRun{"2", 1, "tasks 3/3"}, LevelRun{"2", 2, "tasks 3/3"},
                                           LevelRun{"2", 3, "tasks 3/3"}, LevelRun{"6", 1, "tasks 3/3"},
                                           LevelRun{"6", 2, "tasks 3/3"}, LevelRun{"6", 3, "tasks 3/3"}),
                         [](const ::testing::TestParamInfo<LevelRun>& info) {
                             return std::string("Level") + info.param.level + "Seed" + std::to_string(info.param.seed);
                         });

TEST(BotPranksRepeat, OneSeedPlaysLevelsTwoAndSixTheSameWayTwice) {
    for (const char* level : {"2", "6"}) {
        SCOPED_TRACE(level);
        const LevelRun r{level, 1, ""};
        // The second run needs a fresh folder too, or it would start from the progress the first
        // one saved.
        fs::path a = tabby::testing::FreshDir("pranks", std::string("again-a-") + level);
        fs::path b = tabby::testing::FreshDir("pranks", std::string("again-b-") + level);
        GameRun first = Play(r, a), second = Play(r, b);
        ASSERT_EQ(first.exitCode, 0);
        EXPECT_EQ(first.lines, second.lines);
        auto one = Events(a / "events.jsonl"), two = Events(b / "events.jsonl");
        // Two empty logs would also compare equal, so the comparison proves something only once
        // there are events.
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one, two);
    }
}

}  // namespace
