// The bot's tutorial and level 1 on seeds 1 to 5 log exactly the events kept in tests/scenario/data/golden,
// byte for byte, game times included: a change that is meant to keep play as it is (a restructure, a cache,
// a faster path) must leave these logs alone. A change that is meant to alter play renews them on purpose.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GoldenRun : public ::testing::TestWithParam<int> {};

TEST_P(GoldenRun, TheBotsTutorialAndLevelOneLogTheKeptEventsByteForByte) {
    const int seed = GetParam();
    const fs::path kept = fs::path(TABBY_TEST_SOURCE_DIR) / "scenario/data/golden";
    fs::path d = tabby::testing::FreshDir("golden", "seed" + std::to_string(seed));
    auto run = tabby::testing::RunGame("--data-dir " + d.string() + " --headless --autoplay --levels tutorial,1 --seed " +
                                       std::to_string(seed));
    ASSERT_EQ(run.exitCode, 0);
    std::string printed;
    for (auto& line : run.lines) printed += line + "\n";
    EXPECT_EQ(printed, ReadAll(kept / ("seed" + std::to_string(seed) + ".bot.txt")));
    // A plain comparison names the first differing line in its message, which is all one needs to start.
    EXPECT_EQ(ReadAll(d / "events.jsonl"), ReadAll(kept / ("seed" + std::to_string(seed) + ".events.jsonl")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenRun, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
