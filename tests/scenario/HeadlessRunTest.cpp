// The tabby-riot program run headless as a player's machine would run it: first and second launch, a
// recording and its replay.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Dir(const std::string& name) {
    fs::path d = fs::path(TABBY_TEST_TMP) / ("scenario-" + std::to_string(::getpid())) / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

int RunGame(const std::string& args) {
    std::string cmd = std::string(TABBY_APP_BINARY) + " " + args + " > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Logical events only: the sequence number and time stamps are left out.
std::vector<std::string> Events(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        j.erase("seq");
        j.erase("t");
        out.push_back(j.dump());
    }
    return out;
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
    EXPECT_EQ(first.front(), R"({"id":"Splash","svc":"game-analytics","type":"design"})");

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

TEST(HeadlessRun, TheShippedContentPassesTheCheck) { EXPECT_EQ(RunGame("--check-content"), 0); }

}  // namespace
