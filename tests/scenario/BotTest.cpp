// The autoplay bot run as the program: it plays the first tutorial and level 1 through the real flow, says
// how each went, and two runs with one seed log the same events.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;
using tabby::testing::GameRun;
using tabby::testing::RunGame;

fs::path Dir(const std::string& name) {
    return tabby::testing::FreshDir("bot", name);
}

std::vector<std::string> DesignIds(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> ids;
    for (auto& e : events)
        if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
    return ids;
}

const std::string kArgs = " --headless --autoplay --seed 1 --levels tutorial,1";

TEST(Bot, PlaysTheTutorialAndLevelOneThroughAndSaysHowEachWent) {
    fs::path d = Dir("tutorial-and-1");
    GameRun run = RunGame("--data-dir " + d.string() + kArgs);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0].rfind("bot: tutorial: completed in ", 0), 0u) << run.lines[0];
    EXPECT_NE(run.lines[0].find("tasks 1/1"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("bot: 1: completed in ", 0), 0u) << run.lines[1];
    EXPECT_NE(run.lines[1].find("tasks 2/2"), std::string::npos) << run.lines[1];

    auto events = Events(d / "events.jsonl");
    // The first tutorial's steps in their order (other events fall between them).
    const std::vector<std::string> steps{
        "Tutorial1:Start",     "Tutorial1:Step1:Start", "Tutorial1:Step1:End", "Tutorial1:Step2:Start",
        "Tutorial1:Step2:End", "Tutorial1:Step3:Start", "Tutorial1:Step3:End", "Tutorial1:Step4:Start",
        "Tutorial1:Step4:End", "Tutorial1:End"};
    auto ids = DesignIds(events);
    auto at = ids.begin();
    for (auto& step : steps) {
        at = std::find(at, ids.end(), step);
        ASSERT_NE(at, ids.end()) << step << " missing or out of order";
    }
    std::vector<std::string> progressions;
    for (auto& e : events)
        if (e.value("type", "") == "progression")
            progressions.push_back(e.value("status", "") + " " + e.value("p3", ""));
    EXPECT_EQ(progressions, (std::vector<std::string>{"Start Mission1", "Complete Mission1", "Start Mission2",
                                                      "Complete Mission2"}));

    auto settings = nlohmann::json::parse(std::ifstream(d / "settings.json"))["ints"];
    EXPECT_EQ(settings["levelNumber"], 2);
    EXPECT_EQ(settings["CompletedLevels"], 2);
}

TEST(Bot, TwoRunsWithOneSeedLogTheSameEvents) {
    fs::path a = Dir("run-a"), b = Dir("run-b");
    ASSERT_EQ(RunGame("--data-dir " + a.string() + kArgs).exitCode, 0);
    ASSERT_EQ(RunGame("--data-dir " + b.string() + kArgs).exitCode, 0);
    auto first = Events(a / "events.jsonl"), second = Events(b / "events.jsonl");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(Bot, ALevelNotDoneInTimeFailsTheRunAndAnUnknownEntryIsRefused) {
    fs::path d = Dir("short");
    GameRun run =
        RunGame("--data-dir " + d.string() + " --headless --autoplay --levels 1 --max-game-seconds 3");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind("bot: 1: not completed in ", 0), 0u) << run.lines[0];
    for (const char* entry : {"tutorial,12", "one", "0", "2x", "tutorial,,/etc"}) {
        SCOPED_TRACE(entry);
        GameRun refused = RunGame("--data-dir " + d.string() + " --headless --autoplay --levels " + entry);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.lines.empty()) << "nothing is played";
    }
}

}  // namespace
