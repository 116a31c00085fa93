// The program's command line and folders as a careless user gives them: each mistake is one clear line on
// stderr and exit code 2 before anything runs; a run whose recording or progress was not kept says so and
// fails.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path Dir(const std::string& name) {
    return tabby::testing::FreshDir("cmdline", name);
}

// An exit code of -1 means the program could not be started or did not exit by itself, for example
// because a signal ended it.
struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> errLines;
};

// Runs the program with `args` (a shell word list) under `env` (a prefix such as "env -u HOME").
ProgramResult RunProgram(const std::string& args, const std::string& env = "") {
    // Numbers the files err-1, err-2 and so on, so that no run reads another's errors.
    static int count = 0;
    const fs::path err = Dir("stderr") / ("err-" + std::to_string(++count));
    // The whole line goes to a shell, so the prefix may be a chain such as "cd X && env -u HOME",
    // and paths in the arguments need Quoted. The pipe carries only stdout, which is why stderr
    // goes through a file.
    std::string cmd = env + " " + std::string(TABBY_APP_BINARY) + " " + args + " 2>" + err.string();
    ProgramResult run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    // pclose waits for the program to end, so the error file is complete only after this call and
    // must not be read before it.
    int status = ::pclose(pipe);
    // A crash becomes -1, which matches none of the codes the tests expect (0, 1 and 2).
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    for (std::string line; std::getline(in, line);) run.errLines.push_back(line);
    return run;
}

// Single quotes keep the shell from splitting or expanding the path; the path itself must not hold
// a single quote.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

TEST(CommandLine, AMistakeIsOneClearLineAndExitCodeTwo) {
    const fs::path d = Dir("mistakes");
    std::ofstream(d / "empty.jsonl").flush();
    std::ofstream(d / "afile") << "x";
    std::ofstream(d / "bad.jsonl") << "{\"recording\": 1, \"seed\": 3}\n{}\n{\"j\":[0.5]}\n";
    // 1e300 is a valid JSON number that no integer seed can hold.
    std::ofstream(d / "bigseed.jsonl") << "{\"recording\": 1, \"seed\": 1e300}\n{}\n";
    // The brackets balance, so this is well-formed JSON, but 100,000 levels deep: a reader that
    // recursed once per level could run out of stack instead of printing its line.
    std::ofstream(d / "deep.jsonl") << "{\"recording\": " << std::string(100000, '[') << std::string(100000, ']')
                                    << "}\n{}\n";
    // The string is never closed and is 300,000 characters long. Together with the length check in
    // the loop, it shows that the message does not repeat the offending line in full.
    std::ofstream(d / "long.jsonl") << "{\"recording\": 1}\n{\"ui\": [\"" << std::string(300000, 'x') << "\n";
    // The folder is named but not created, so its absence at the end shows that none of the cases
    // given it got as far as making one.
    const std::string data = " --data-dir " + Quoted(d / "data");
    struct Case {
        std::string args;
        std::string said;  // a part of the one line
    };
    // Besides plain bad values, the list covers a flag standing where a value belongs: in
    // "--data-dir --headless" the second word must not be taken as the folder's name. 9.3e12 is
    // finite, so it tests an upper limit and not only the refusal of nan and inf.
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
        {"--headless --soak 0 --autoplay" + data, "--soak takes a number"},
        {"--headless --soak 10" + data, "--soak is the bot's long run"},
        {"--headless --autoplay --soak 10 --levels 1" + data, "without --levels"},
        {"--headless --ads sometimes" + data, "--ads takes fill, never or a list"},
        {"--headless --ads fill,,fail" + data, "--ads"},
        {"--headless --ad-load-seconds -1" + data, "--ad-load-seconds"},
        {"--report", "--report needs a value"},
        {"--report --out r.html", "--report needs a value"},
        {"--out r.html", "--out names the file of --report"},
        {"--report " + Quoted(d) + " --out", "--out needs a value"},
        {"--report " + Quoted(d) + " --headless", "--report only reads data folders"},
        {"--headless --replay " + Quoted(d) + data, "is not a file"},
        {"--headless --replay " + Quoted(d / "empty.jsonl") + data, "holds no ticks"},
        {"--headless --replay " + Quoted(d / "bad.jsonl") + data, "bad.jsonl:3:"},
        {"--headless --replay " + Quoted(d / "bigseed.jsonl") + data, "bigseed.jsonl:1:"},
        {"--headless --replay " + Quoted(d / "deep.jsonl") + data,
         "deep.jsonl:1: a recording of another version"},
        {"--headless --replay " + Quoted(d / "long.jsonl") + data, "long.jsonl:2: not a recorded command"},
        {"--headless --input-script " + Quoted(d / "afile") + data, "--input-script plays keys"},
        {"--input-script " + Quoted(d / "bad.jsonl") + data, "bad.jsonl:1: "},
        {"--input-script " + Quoted(d / "empty.jsonl") + data, "holds no events"},
        {"--window 480" + data, "--window takes WIDTHxHEIGHT"},
        {"--window 10x10" + data, "--window takes WIDTHxHEIGHT"},
        {"--window 480x700x2" + data, "--window takes WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        ProgramResult run = RunProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        // Stops here on any other count, since the next checks read the first line. It also
        // catches a mistake that is reported twice.
        ASSERT_EQ(run.errLines.size(), 1u) << c.args;
        EXPECT_NE(run.errLines[0].find(c.said), std::string::npos) << c.args << ": " << run.errLines[0];
        EXPECT_LT(run.errLines[0].size(), 1000u) << c.args << ": the line quotes at most a little of a file";
    }
    EXPECT_FALSE(fs::exists(d / "data")) << "nothing ran";
}

// Without any of the places a data folder comes from, the game does not scatter progress into whatever
// folder it was started in.
TEST(CommandLine, NoHomeAtAllIsRefusedInsteadOfWritingWhereverItStarted) {
    const fs::path d = Dir("nohome");
    // The prefix changes folder before the program starts, so the binary's path must be absolute.
    // Starting in an empty folder makes any stray file show up in the last check; the captured
    // stderr lies in another folder and does not count.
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
    ProgramResult recorded = RunProgram("--headless --seed 4 --max-game-seconds 75 --data-dir " + Quoted(a) +
                                        " --record " + Quoted(a / "run.jsonl"));
    ASSERT_EQ(recorded.exitCode, 0);
    EXPECT_NE(recorded.out.find("headless: 75.00 s"), std::string::npos) << recorded.out;
    // The replay is given neither a seed nor a time limit, so the 75 seconds it reports come from
    // the recording.
    ProgramResult replayed =
        RunProgram("--headless --data-dir " + Quoted(b) + " --replay " + Quoted(a / "run.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0);
    EXPECT_NE(replayed.out.find("headless: 75.00 s"), std::string::npos) << replayed.out;
}

// A recording the disk cut short is no recording: the run says so and fails.
TEST(CommandLine, ARecordingCutByAFullDiskFailsTheRun) {
    const fs::path d = Dir("full");
    // On Linux, /dev/full opens normally and fails each write with ENOSPC, so the failure appears
    // while recording and not when the arguments are read.
    ProgramResult run =
        RunProgram("--headless --max-game-seconds 5 --data-dir " + Quoted(d) + " --record /dev/full");
    // The code is 1 and not 2, because the arguments were right and the run itself failed.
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
    // The data folder lies beneath a regular file, so creating it fails with ENOTDIR whatever the
    // user's rights, root included. A path that is itself a file is a different case, refused with
    // code 2 among the mistakes above.
    ProgramResult run = RunProgram("--headless --autoplay --levels tutorial --seed 2 --data-dir " +
                                   Quoted(d / "afile" / "data"));
    EXPECT_EQ(run.exitCode, 1);
    // The win is still reported as a win; only the saving failed, and the same line has to say
    // both.
    EXPECT_NE(run.out.find("bot: tutorial: completed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("but the progress was not saved ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(std::strerror(ENOTDIR)), std::string::npos) << run.out;
    std::string err;
    for (auto& l : run.errLines) err += l + "\n";
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(ENOTDIR)), std::string::npos) << err;
}

}  // namespace

namespace {

// A copy of the shipped content folder with one file changed by `edit` (text in, text out).
fs::path ContentWith(const std::string& name, const std::string& file,
                     const std::function<std::string(std::string)>& edit) {
    // The whole folder is copied so that the shipped content stays untouched and the changed file
    // keeps its neighbours.
    const fs::path copy = Dir("content-" + name) / "content";
    fs::copy(fs::path(TABBY_TEST_SOURCE_DIR) / ".." / "content", copy, fs::copy_options::recursive);
    std::ifstream in(copy / file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Closed before the same file is opened again for truncation and rewriting.
    in.close();
    const std::string changed = edit(text);
    // An edit whose search text is no longer in the shipped file returns the text as it was, and
    // the test would then run on unchanged content. This makes that visible.
    EXPECT_NE(changed, text) << file;
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the path is returned.
    std::ofstream(copy / file, std::ios::trunc) << changed;
    return copy;
}

// Replaces the first occurrence only. Text that is not found comes back unchanged, which
// ContentWith then reports.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Two overrides naming Miss Krumb by two paths, each giving her a list of respawn places: the later one
// holds, and the check and a start of the game load it.
TEST(ModdedContent, TwoOverridesOfOneListOnMissKrumbLoad) {
    const fs::path content = ContentWith("overrides", "scenes/GamePlay.json", [](std::string text) {
        // Both keys lead to the same object. The lists differ in length, one entry against five,
        // and the longer one names Respawn 2 and Respawn 3 twice, so repeated places must load as
        // well.
        return Replace(text, R"({"instance": "MissKrumb"})", R"({"instance": "MissKrumb", "overrides": {
            "./Miss Krumb": {"FieldOfView": {"spawnPostions": [{"ref": "../RespawnPlaces/Respawn 1"}]}},
            "Miss Krumb": {"FieldOfView": {"spawnPostions": [{"ref": "../RespawnPlaces/Respawn 2"},
                {"ref": "../RespawnPlaces/Respawn 3"}, {"ref": "../RespawnPlaces/Respawn 1"},
                {"ref": "../RespawnPlaces/Respawn 2"}, {"ref": "../RespawnPlaces/Respawn 3"}]}}}})");
    });
    ProgramResult check = RunProgram("--check-content --content " + Quoted(content));
    EXPECT_EQ(check.exitCode, 0) << (check.errLines.empty() ? "" : check.errLines.front());
    const fs::path data = Dir("overrides-data");
    ProgramResult run = RunProgram("--headless --autoplay --levels 1 --seed 1 --content " + Quoted(content) +
                                   " --data-dir " + Quoted(data));
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

// Content that loads but leaves a level unfinishable fails the check with the level's file, the task and
// what is missing: too few of the items a task needs, or items the cat cannot walk to.
TEST(ModdedContent, ALevelThatCannotBeFinishedFailsTheCheck) {
    // Builds an edit that removes the named children and, if asked, moves one of the rest. The
    // inner function captures by value because it runs long after this call has returned;
    // movedName is only a pointer, so it must point to something lasting, such as a literal.
    auto without = [](std::vector<std::string> names, const char* movedName = nullptr) {
        return [names, movedName](std::string text) {
            nlohmann::json items = nlohmann::json::parse(text);
            auto& children = items["children"];
            // erase returns the iterator after the removed child, so the loop steps forward only
            // when it keeps one. Stepping in both cases would skip the child after each removal.
            for (auto it = children.begin(); it != children.end();) {
                const std::string name = it->value("name", "");
                if (std::find(names.begin(), names.end(), name) != names.end())
                    it = children.erase(it);
                else
                    ++it;
            }
            // A moved item still counts as placed. Moving one of three fart bombs to (80, 80)
            // gives "3 placed, 2 reachable", while removing it gives "2 placed, 2 reachable".
            if (movedName)
                for (auto& c : children)
                    if (c.value("name", "") == movedName) c["transform"]["position"] = {80.0, 0.09, 80.0};
            // Writing the JSON out again may change the file's layout as well, so it is the
            // expected message, not ContentWith's comparison, that shows the names were found.
            return items.dump();
        };
    };
    struct Case {
        const char* name;
        const char* file;
        std::function<std::string(std::string)> edit;
        const char* said;
    };
    const Case cases[] = {
        {"too-few-breakables", "templates/items/Level1Items.json",
         without({"Vase 2", "Vase 3", "Mug 2", "Pot 1", "Pot 2"}),
         "Level 1.json: task 2 (\"Break vases, mugs and pots\"), throwOrBrakeItems: needs 3 of Vase, Mug or Pot"},
        {"a-fart-bomb-short", "templates/items/Level6Items.json", without({"FartBomb 3"}),
         "Level 6.json: task 1 (\"Fart-bomb people\"), fartBombTask: needs 3 of FartBomb within the cat's reach "
         "from the spawn point; 2 placed, 2 reachable"},
        {"a-fart-bomb-out-of-reach", "templates/items/Level6Items.json", without({}, "FartBomb 3"),
         "3 placed, 2 reachable"},
    };
    for (const Case& c : cases) {
        const fs::path content = ContentWith(c.name, c.file, c.edit);
        ProgramResult check = RunProgram("--check-content --content " + Quoted(content));
        EXPECT_EQ(check.exitCode, 1) << c.name;
        bool named = false;
        // The check may print several errors, so the expected text may stand in any one of the
        // lines.
        for (const auto& line : check.errLines) named = named || line.find(c.said) != std::string::npos;
        EXPECT_TRUE(named) << c.name << ": " << (check.errLines.empty() ? "no error" : check.errLines.front());
    }
}

// A content file of the wrong shape is reported as "file: /pointer: message" and the check fails; it
// never takes the program down.
TEST(ModdedContent, AFileOfTheWrongShapeIsAnErrorWithItsPointer) {
    struct Case {
        std::string name, file, from, to, said;
    };
    // Each replacement leaves valid JSON, so the check fails on shape and not on syntax. In the
    // first case the old list moves under the key "old", which keeps its closing bracket matched
    // while "scenes" becomes an object. The index 99999999999 is a whole number too large for 32
    // bits.
    const Case cases[] = {
        {"scenes-object", "resources.json", R"("scenes": [)", R"("scenes": {"x": 1}, "old": [)",
         "resources.json: /scenes: expected a list"},
        {"scene-index", "resources.json", R"({"index": 0,)", R"({"index": 99999999999,)",
         "resources.json: /scenes/0/index: a scene index is a whole number"},
        {"level-type", "templates/levels/Level 1.json", R"("type": "LevelData")", R"("type": 5)",
         "templates/levels/Level 1.json: /components/0: expected {\"type\""},
        {"comp-not-text", "templates/teacher/MissKrumb.json", R"("boxCollider": {"ref": "."})",
         R"("boxCollider": {"ref": ".", "comp": 5})",
         "/fields/boxCollider/comp: expected a component type name"},
    };
    for (const Case& c : cases) {
        // Capturing by reference is enough here, because ContentWith runs the edit before it
        // returns.
        const fs::path content =
            ContentWith(c.name, c.file, [&](std::string text) { return Replace(text, c.from, c.to); });
        ProgramResult check = RunProgram("--check-content --content " + Quoted(content));
        EXPECT_EQ(check.exitCode, 1) << c.name;
        std::string err;
        for (auto& l : check.errLines) err += l + "\n";
        EXPECT_NE(err.find(c.said), std::string::npos) << c.name << ":\n" << err;
    }
}

}  // namespace
