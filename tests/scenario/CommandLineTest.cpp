// The program's command line and folders as a careless user gives them: each mistake is one clear line on
// stderr and exit code 2 before anything runs; a run whose recording or progress was not kept says so and
// fails.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path Dir(const std::string& name) { return tabby::testing::FreshDir("cmdline", name); }

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> errLines;
};

// Runs the program with `args` (a shell word list) under `env` (a prefix such as "env -u HOME").
ProgramResult RunProgram(const std::string& args, const std::string& env = "") {
    static int count = 0;
    const fs::path err = Dir("stderr") / ("err-" + std::to_string(++count));
    std::string cmd = env + " " + std::string(TABBY_APP_BINARY) + " " + args + " 2>" + err.string();
    ProgramResult run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    for (std::string line; std::getline(in, line);) run.errLines.push_back(line);
    return run;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(CommandLine, AMistakeIsOneClearLineAndExitCodeTwo) {
    const fs::path d = Dir("mistakes");
    std::ofstream(d / "empty.jsonl").flush();
    std::ofstream(d / "afile") << "x";
    std::ofstream(d / "bad.jsonl") << "{\"recording\": 1, \"seed\": 3}\n{}\n{\"j\":[0.5]}\n";
    std::ofstream(d / "bigseed.jsonl") << "{\"recording\": 1, \"seed\": 1e300}\n{}\n";
    const std::string data = " --data-dir " + Quoted(d / "data");
    struct Case {
        std::string args;
        std::string said;  // a part of the one line
    };
    const Case cases[] = {
        {"--headless --max-game-seconds nan" + data, "--max-game-seconds"},
        {"--headless --max-game-seconds inf" + data, "--max-game-seconds"},
        {"--headless --max-game-seconds 9.3e12" + data, "--max-game-seconds"},
        {"--headless --max-game-seconds 0" + data, "--max-game-seconds"},
        {"--headless --data-dir ''", "--data-dir needs a value"},
        {"--data-dir --headless", "--data-dir needs a value"},
        {"--headless --content /nonexistent" + data, "/nonexistent"},
        {"--headless --content " + Quoted(d) + data, "has no resources.json"},
        {"--headless --data-dir " + Quoted(d / "afile"), "is not a folder"},
        {"--headless --levels 99" + data, "--autoplay"},
        {"--headless --autoplay --levels ,," + data, "empty entries"},
        {"--headless --autoplay --levels 99" + data, "\"99\""},
        {"--screenshot x.png@nan" + data, "--screenshot"},
        {"--screenshot x.png@inf" + data, "--screenshot"},
        {"--headless --seed -5" + data, "from 0"},
        {"--headless --replay " + Quoted(d) + data, "is not a file"},
        {"--headless --replay " + Quoted(d / "empty.jsonl") + data, "holds no ticks"},
        {"--headless --replay " + Quoted(d / "bad.jsonl") + data, "bad.jsonl:3:"},
        {"--headless --replay " + Quoted(d / "bigseed.jsonl") + data, "bigseed.jsonl:1:"},
    };
    for (const Case& c : cases) {
        ProgramResult run = RunProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        ASSERT_EQ(run.errLines.size(), 1u) << c.args;
        EXPECT_NE(run.errLines[0].find(c.said), std::string::npos) << c.args << ": " << run.errLines[0];
    }
    EXPECT_FALSE(fs::exists(d / "data")) << "nothing ran";
}

// Without any of the places a data folder comes from, the game does not scatter progress into whatever
// folder it was started in.
TEST(CommandLine, NoHomeAtAllIsRefusedInsteadOfWritingWhereverItStarted) {
    const fs::path d = Dir("nohome");
    ProgramResult run = RunProgram("--headless --max-game-seconds 1",
                         "cd " + Quoted(d) + " && env -u HOME -u XDG_DATA_HOME -u TABBY_DATA_DIR");
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_EQ(run.errLines.size(), 1u);
    EXPECT_NE(run.errLines[0].find("--data-dir"), std::string::npos) << run.errLines[0];
    EXPECT_TRUE(fs::is_empty(d));
}

// A replay plays its whole recording, however long the recorded run was.
TEST(CommandLine, AReplayRunsToTheEndOfItsRecording) {
    const fs::path a = Dir("long-recorded"), b = Dir("long-replayed");
    ProgramResult recorded = RunProgram("--headless --seed 4 --max-game-seconds 75 --data-dir " + Quoted(a) + " --record " +
                              Quoted(a / "run.jsonl"));
    ASSERT_EQ(recorded.exitCode, 0);
    EXPECT_NE(recorded.out.find("headless: 75.00 s"), std::string::npos) << recorded.out;
    ProgramResult replayed = RunProgram("--headless --data-dir " + Quoted(b) + " --replay " + Quoted(a / "run.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0);
    EXPECT_NE(replayed.out.find("headless: 75.00 s"), std::string::npos) << replayed.out;
}

// A recording the disk cut short is no recording: the run says so and fails.
TEST(CommandLine, ARecordingCutByAFullDiskFailsTheRun) {
    const fs::path d = Dir("full");
    ProgramResult run = RunProgram("--headless --max-game-seconds 5 --data-dir " + Quoted(d) + " --record /dev/full");
    EXPECT_EQ(run.exitCode, 1);
    std::string err;
    for (auto& l : run.errLines) err += l + "\n";
    EXPECT_NE(err.find("/dev/full"), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
}

// Progress the disk refused to keep: the bot's line, stderr and the exit code all say so, with the
// system's reason.
TEST(CommandLine, ABotWinWhoseProgressWasNotSavedFailsTheRun) {
    const fs::path d = Dir("unsaved");
    std::ofstream(d / "afile") << "x";
    ProgramResult run = RunProgram("--headless --autoplay --levels tutorial --seed 2 --data-dir " + Quoted(d / "afile" / "data"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("bot: tutorial: completed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("but the progress was not saved ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(std::strerror(ENOTDIR)), std::string::npos) << run.out;
    std::string err;
    for (auto& l : run.errLines) err += l + "\n";
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(ENOTDIR)), std::string::npos) << err;
}

}  // namespace
