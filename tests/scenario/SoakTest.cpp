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

TEST(Soak, PlaysOnThroughNextFromAFreshInstall) {
    fs::path d = FreshDir("soak", "three");
    GameRun run = RunGame("--headless --autoplay --soak 3 --seed 2 --data-dir '" + d.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    const char* levels[] = {"level tutorial completed", "level 1 completed", "level 2 completed"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(run.lines[i].find(std::string("soak ") + std::to_string(i + 1) + ": " + levels[i]),
                  std::string::npos)
            << run.lines[i];
    EXPECT_NE(run.lines[3].find("soak: 3 of 3 levels completed"), std::string::npos) << run.lines[3];
    EXPECT_NE(run.lines[3].find("too short a run"), std::string::npos) << run.lines[3];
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
