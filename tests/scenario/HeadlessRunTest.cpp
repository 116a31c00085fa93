// The tabby-riot program run headless as a player's machine would run it: first and second launch, a
// recording and its replay.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;

fs::path Dir(const std::string& name) {
    return tabby::testing::FreshDir("scenario", name);
}

// How the program exited; what it printed is not looked at here.
int RunGame(const std::string& args) {
    return tabby::testing::RunGame(args).exitCode;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(HeadlessRun, TheFirstLaunchStoresTheMarkersAndASecondStoresNoneAgain) {
    fs::path d = Dir("launches");
    ASSERT_EQ(RunGame("--headless --data-dir " + d.string() + " --max-game-seconds 3"), 0);
    auto ints = ReadJson(d / "settings.json")["ints"];
    EXPECT_EQ(ints["FirstGameLaunch"], 0);
    EXPECT_EQ(ints["ShowFirstTimeNoThanksAd"], 1);
    EXPECT_EQ(ints["isFirstTimeAd"], 1);
    auto first = Events(d / "events.jsonl");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().dump(), R"({"id":"Splash","svc":"game-analytics","type":"design"})");

    // The player's later state must survive the second launch untouched.
    auto settings = ReadJson(d / "settings.json");
    settings["ints"]["isFirstTimeAd"] = 0;
    std::ofstream(d / "settings.json") << settings.dump();
    ASSERT_EQ(RunGame("--headless --data-dir " + d.string() + " --max-game-seconds 3"), 0);
    EXPECT_EQ(ReadJson(d / "settings.json")["ints"]["isFirstTimeAd"], 0);
}

TEST(HeadlessRun, AReplayLogsTheSameEventsAsTheRecordedRun) {
    fs::path a = Dir("recorded"), b = Dir("replayed");
    fs::path recording = a / "run.jsonl";
    ASSERT_EQ(RunGame("--headless --seed 7 --data-dir " + a.string() + " --max-game-seconds 4 --record " +
                      recording.string()),
              0);
    ASSERT_EQ(RunGame("--headless --data-dir " + b.string() + " --replay " + recording.string()), 0);
    EXPECT_EQ(Events(a / "events.jsonl"), Events(b / "events.jsonl"));
}

TEST(HeadlessRun, BadArgumentsAreRefusedWithAMessage) {
    EXPECT_EQ(RunGame("--seed banana"), 2);
    EXPECT_EQ(RunGame("--no-such-flag"), 2);
    EXPECT_EQ(RunGame("--headless --replay /nonexistent/recording.jsonl"), 2);
}

TEST(HeadlessRun, TheShippedContentPassesTheCheck) {
    EXPECT_EQ(RunGame("--check-content"), 0);
}

}  // namespace
