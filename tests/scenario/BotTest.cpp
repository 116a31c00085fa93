// The autoplay bot run as the program: it plays the first tutorial and level 1 through the real flow, says
// how each went, and two runs with one seed log the same events.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;
using tabby::testing::GameRun;
using tabby::testing::RunGame;

// FreshDir wipes and recreates the folder, so a test starts with no stored settings or events. Two
// tests passing the same name would share a path, and the later call would delete what the earlier
// one wrote.
fs::path Dir(const std::string& name) {
    return tabby::testing::FreshDir("bot", name);
}

// Picks the ids of the design events in log order, repeats included, so callers can check order
// and count. The value() defaults let an event without a type or id pass through without throwing.
std::vector<std::string> DesignIds(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> ids;
    for (auto& e : events)
        if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
    return ids;
}

// The leading space matters, because this is appended straight after the data folder's path. The
// fixed seed is what makes the two runs compared below comparable.
const std::string kArgs = " --headless --autoplay --seed 1 --levels tutorial,1";

// Two entries are played in one process, so the log and the settings read at the end hold the
// result of both.
TEST(Bot, PlaysTheTutorialAndLevelOneThroughAndSaysHowEachWent) {
    fs::path d = Dir("tutorial-and-1");
    GameRun run = RunGame("--data-dir " + d.string() + kArgs);
    ASSERT_EQ(run.exitCode, 0);
    // Must stop the test on failure, since both lines are indexed below.
    ASSERT_EQ(run.lines.size(), 2u);
    // rfind with position 0 can only match at the very start, so this is a prefix test; the
    // duration that follows is left open.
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
    // The search resumes from the last match, so a step logged earlier than its predecessor is not
    // found. The iterator stays on the match instead of moving past it, which is enough because no
    // two steps share a name.
    auto at = ids.begin();
    for (auto& step : steps) {
        at = std::find(at, ids.end(), step);
        ASSERT_NE(at, ids.end()) << step << " missing or out of order";
    }
    // Compared as a whole list, unlike the steps above: an extra, repeated or swapped progression
    // fails too.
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
    // Separate folders keep the second run from starting with the settings the first one stored.
    fs::path a = Dir("run-a"), b = Dir("run-b");
    ASSERT_EQ(RunGame("--data-dir " + a.string() + kArgs).exitCode, 0);
    ASSERT_EQ(RunGame("--data-dir " + b.string() + kArgs).exitCode, 0);
    auto first = Events(a / "events.jsonl"), second = Events(b / "events.jsonl");
    // Two empty logs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(Bot, ARecordingOfTheBotsTutorialReplaysToTheSameEventsOnAFreshInstall) {
    // The tutorial entry is a fresh install's run, so its recording alone replays it, in a folder of its own.
    fs::path a = Dir("recorded"), b = Dir("replayed");
    const fs::path recording = a / "run.jsonl";
    // Something stored before: the tutorial entry starts from nothing all the same.
    std::ofstream(a / "settings.json") << R"({"ints":{"IsTutorialLevel":1,"levelNumber":4}})";
    ASSERT_EQ(RunGame("--headless --autoplay --seed 5 --levels tutorial --data-dir " + a.string() + " --record " +
                      recording.string())
                  .exitCode,
              0);
    // Neither --autoplay nor --seed is passed here, so matching events have to come from the
    // recording.
    ASSERT_EQ(RunGame("--headless --data-dir " + b.string() + " --replay " + recording.string()).exitCode, 0);
    auto recorded = Events(a / "events.jsonl"), replayed = Events(b / "events.jsonl");
    auto ids = DesignIds(recorded);
    // Equal logs alone would also pass if both runs stopped early; this shows that the recorded
    // one reached the last step.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "Tutorial1:Step4:End"), 1) << "the tutorial was played";
    EXPECT_EQ(recorded, replayed);
}

TEST(Bot, WithoutADataFolderItKeepsAwayFromThePlayersProgress) {
    // The player's folder comes from the environment when no --data-dir is given.
    fs::path home = Dir("home");
    const fs::path player = home / "tabby-riot" / "settings.json";
    fs::create_directories(player.parent_path());
    const std::string saved = R"({"ints":{"IsTutorialLevel":1,"levelNumber":7}})";
    std::ofstream(player) << saved;
    ::unsetenv("TABBY_DATA_DIR");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The program is started as a child process and inherits the environment set just above.
    GameRun run = RunGame("--headless --autoplay --seed 1 --levels 1 --max-game-seconds 2");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run.exitCode, 1) << "two seconds are not enough for the level";
    std::ifstream in(player);
    // Compares the raw text, so even rewriting the file with the same values in another layout
    // would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
    EXPECT_TRUE(fs::exists(home / "tabby-riot" / "autoplay" / "settings.json")) << "the bot's own folder";
}

TEST(Bot, ALevelNotDoneInTimeFailsTheRunAndAnUnknownEntryIsRefused) {
    fs::path d = Dir("short");
    GameRun run =
        RunGame("--data-dir " + d.string() + " --headless --autoplay --levels 1 --max-game-seconds 3");
    // Exit code 1 means the level was played but not finished, while the refused entries below
    // give 2.
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind("bot: 1: not completed in ", 0), 0u) << run.lines[0];
    // In "tutorial,12" the first entry is valid, yet the whole list is refused before the tutorial
    // starts, as the empty output shows.
    for (const char* entry : {"tutorial,12", "one", "0", "2x", "tutorial,,/etc"}) {
        SCOPED_TRACE(entry);
        GameRun refused = RunGame("--data-dir " + d.string() + " --headless --autoplay --levels " + entry);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.lines.empty()) << "nothing is played";
    }
}

}  // namespace
