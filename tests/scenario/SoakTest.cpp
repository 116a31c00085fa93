// The long run's flow and its verdicts: the bot goes on through each level end's Next in one process,
// and the memory verdict is the resident size after the first levels against the largest after them.
#include "ProgramRun.h"
#include "app/Soak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tabby::testing;

namespace {

// Played on from a fresh install, each level meets the tutorials the earlier ones left behind: the
// microwave's level comes after the teach-to-throw one and after a level that walks past the microwave.
TEST(Soak, PlaysOnThroughNextFromAFreshInstall) {
    fs::path d = FreshDir("soak", "six");
    GameRun run = RunGame("--headless --autoplay --soak 7 --seed 1 --data-dir '" + d.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        const std::string level = i == 0 ? "tutorial" : std::to_string(i);
        EXPECT_EQ(run.lines[i].rfind("soak " + std::to_string(i + 1) + ": level " + level + " completed", 0), 0u)
            << run.lines[i];
    }
    EXPECT_NE(run.lines[7].find("soak: 7 of 7 levels completed"), std::string::npos) << run.lines[7];
    EXPECT_NE(run.lines[7].find("too short a run"), std::string::npos) << run.lines[7];
}

TEST(Soak, MemoryIsJudgedAfterTheFirstLevelsOnly) {
    auto levels = [](std::vector<long> kib) {
        std::vector<tabby::SoakLevel> out;
        for (long k : kib) out.push_back({1, true, false, 10.0, 0, k});
        return out;
    };
    struct Case {
        const char* what;
        std::vector<long> kib;
        size_t baseline;
        bool judged, flat;
    };
    const Case cases[] = {
        {"too short to judge",                  {100, 500, 900},          3, false, true},
        {"growth while warming up is not held", {100, 1000, 1050, 1080},  2, true,  true},
        {"ten percent is still flat",           {1000, 1000, 1100, 1050}, 2, true,  true},
        {"steady growth is a leak",             {1000, 1000, 1080, 1160}, 2, true,  false},
        {"a shrink is flat",                    {1000, 1000, 700, 800},   2, true,  true},
    };
    for (const Case& c : cases) {
        tabby::MemoryVerdict v = tabby::JudgeMemory(levels(c.kib), c.baseline);
        EXPECT_EQ(v.judged, c.judged) << c.what;
        EXPECT_EQ(v.flat, c.flat) << c.what;
    }
}

}  // namespace
