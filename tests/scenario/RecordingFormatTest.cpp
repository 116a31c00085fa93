// The recording file across versions: one kept from before held keys were recorded still loads and replays to
// its end, held keys written by the recorder read back as they were, and a version this game does not know is
// refused by its header.
#include "scenario/ProgramRun.h"

#include "app/InputSources.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace tabby {
namespace {

// The bot's first tutorial on seed 5, recorded by the game as it was before held keys were recorded.
const fs::path kVersionOne =
    fs::path(TABBY_TEST_SOURCE_DIR) / "scenario/data/recordings/tutorial-version-1.jsonl";
// Both the ticks read straight from the file and the figure the program prints are held to this
// count; it belongs to that one recording and must change with it.
constexpr size_t kVersionOneTicks = 661;

TEST(RecordingFormat, ARecordingOfVersionOneLoadsAndReplaysToItsEnd) {
    std::string error;
    ReplayInput replay(kVersionOne.string(), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(replay.seed(), 5u);
    platform::Engine engine;
    size_t ticks = 0, clicks = 0;
    while (replay.HasMore()) {
        platform::InputCommand c = replay.Next(engine);
        // Version one has no held keys to give, so each tick must come back with an empty list.
        EXPECT_TRUE(c.heldKeys.empty());
        clicks += c.uiClicks.size();
        ++ticks;
    }
    EXPECT_EQ(ticks, kVersionOneTicks);
    EXPECT_GT(clicks, 0u) << "the bot's taps are in it";

    const fs::path d = testing::FreshDir("recording-format", "version-1");
    testing::GameRun run =
        testing::RunGame("--headless --data-dir " + d.string() + " --replay " + kVersionOne.string());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find(std::to_string(kVersionOneTicks) + " ticks"), std::string::npos)
        << run.lines[0];
}

TEST(RecordingFormat, HeldKeysAreWrittenAndReadBackTickByTick) {
    const fs::path d = testing::FreshDir("recording-format", "held");
    const fs::path file = d / "run.jsonl";
    // Tick 2 stays empty: if it were dropped on the way, Space would come back one tick early and
    // the count would be three. Tick 1 holds W without a new press, so mixing up heldKeys and keys
    // would show.
    std::vector<platform::InputCommand> ticks(4);
    ticks[0].heldKeys = {"W"};
    ticks[0].keys = {"W"};
    ticks[1].heldKeys = {"W", "LeftShift"};
    ticks[3].heldKeys = {"Space"};
    {
        // The block ends the recorder's life before the file is opened for reading, and Finish
        // must report success first.
        InputRecorder recorder(file.string(), 9);
        for (const auto& c : ticks) recorder.Write(c);
        ASSERT_TRUE(recorder.Finish()) << recorder.error();
    }
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(nlohmann::json::parse(header), (nlohmann::json{{"recording", 2}, {"seed", 9}}));

    std::string error;
    ReplayInput replay(file.string(), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(replay.seed(), 9u);
    platform::Engine engine;
    for (const auto& written : ticks) {
        ASSERT_TRUE(replay.HasMore());
        const platform::InputCommand read = replay.Next(engine);
        EXPECT_EQ(read.heldKeys, written.heldKeys);
        EXPECT_EQ(read.keys, written.keys);
    }
    EXPECT_FALSE(replay.HasMore());
}

TEST(RecordingFormat, AVersionThisGameDoesNotKnowIsRefusedByItsHeader) {
    const fs::path d = testing::FreshDir("recording-format", "newer");
    struct Case {
        const char* header;
        bool refused;
    };
    // Versions 1 and 2 load, their neighbours 0 and 3 do not, so both ends of the accepted range
    // are covered.
    for (const Case c :
         {Case{R"({"recording": 1, "seed": 2})", false}, Case{R"({"recording": 2, "seed": 2})", false},
          Case{R"({"recording": 3, "seed": 2})", true}, Case{R"({"recording": 0, "seed": 2})", true}}) {
        SCOPED_TRACE(c.header);
        const fs::path file = d / "run.jsonl";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // ReplayInput opens it. The tick line is the same in each case, which leaves the header
        // alone to decide.
        std::ofstream(file) << c.header << "\n{\"kh\":[\"W\"]}\n";
        std::string error;
        ReplayInput replay(file.string(), error);
        EXPECT_EQ(error.find("a recording of another version") != std::string::npos, c.refused) << error;
        // A known version must load with no error at all, not merely without this one.
        EXPECT_EQ(error.empty(), !c.refused) << error;
    }
}

}  // namespace
}  // namespace tabby
