// The stored level number as the level loader reads it, once a gameplay scene: a number that is no authored
// level, or no number at all, plays a real level with one warning and leaves the player's file readable;
// the number read is the one the level's rules and the level's end go by.
#include "../GameFixture.h"

#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/LevelTable.h"
#include "core/PrefManager.h"

#include <fstream>

using namespace tabby;
using namespace tabby::testing;

namespace {

class StoredLevelNumber : public GameFixture {
  public:
    // Opens the gameplay scene on a settings file of the given text and lets the loader start.
    void PlayWithSettings(const std::string& settings) {
        std::ofstream(dataDir / "settings.json") << settings;
        Launch();
        Constant::isGameStarted = true;
        engine->LoadScene(1);
        RunSeconds(0.1);
    }
    std::string Placed() {
        LevelManager* loader = LevelManager::Instance.Get();
        LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
        return level ? level->gameObject().name : "<no level>";
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& line : engine->log().lines())
            if (line.find("warning: ") != std::string::npos) out.push_back(line);
        return out;
    }
};

struct StoredCase {
    const char* name;
    const char* settings;
    const char* placed;
    int warnings;
};

class StoredLevelNumbers : public StoredLevelNumber, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLevelNumbers, PlayARealLevel) {
    const StoredCase& c = GetParam();
    PlayWithSettings(c.settings);
    EXPECT_EQ(Placed(), c.placed);
    const auto warnings = Warnings();
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings) << ::testing::PrintToString(warnings);
    EXPECT_TRUE(LevelTable::IsAuthored(LevelManager::Instance->levelNumber));
    // The player's file stays readable, and what else it holds is still there.
    store().Save();
    store().Reload();
    EXPECT_EQ(store().GetInt("CafeArea", -1), 1) << "the other keys are kept";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Store, StoredLevelNumbers, ::testing::Values(
    StoredCase{"Five",             R"({"format": 1, "ints": {"levelNumber": 5, "IsTutorialLevel": 1, "CafeArea": 1}})",   "Level 5",  0},
    StoredCase{"Nothing",          R"({"format": 1, "ints": {"IsTutorialLevel": 1, "CafeArea": 1}})",                     "Level 1",  0},
    StoredCase{"Zero",             R"({"format": 1, "ints": {"levelNumber": 0, "IsTutorialLevel": 1, "CafeArea": 1}})",   "Level 1",  1},
    StoredCase{"MinusThree",       R"({"format": 1, "ints": {"levelNumber": -3, "IsTutorialLevel": 1, "CafeArea": 1}})",  "Level 1",  1},
    StoredCase{"NinetyNine",       R"({"format": 1, "ints": {"levelNumber": 99, "IsTutorialLevel": 1, "CafeArea": 1}})",  "Level 1",  1},
    StoredCase{"NinetyNineBeforeTheTutorial",
                                   R"({"format": 1, "ints": {"levelNumber": 99, "CafeArea": 1}})",                        "Tutorial", 1},
    StoredCase{"TheTextFive",      R"({"format": 1, "ints": {"IsTutorialLevel": 1, "CafeArea": 1}, "strings": {"levelNumber": "5"}})",   "Level 1", 1},
    StoredCase{"TheTextAbc",       R"({"format": 1, "ints": {"IsTutorialLevel": 1, "CafeArea": 1}, "strings": {"levelNumber": "abc"}})", "Level 1", 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(StoredLevelNumber, AWordAmongTheNumbersStillPlaysARealLevelWithOneWarning) {
    // However the store copes with the bad value, the game goes on with a level, and says so once.
    PlayWithSettings(R"({"format": 1, "ints": {"levelNumber": "abc", "IsTutorialLevel": 1, "CafeArea": 1}})");
    EXPECT_TRUE(Placed() == "Level 1" || Placed() == "Tutorial") << Placed();
    EXPECT_EQ(Warnings().size(), 1u) << ::testing::PrintToString(Warnings());
}

TEST_F(StoredLevelNumber, IsReadOnceAsTheSceneWakesAndTheLevelGoesByIt) {
    PlayWithSettings(R"({"format": 1, "ints": {"levelNumber": 3, "IsTutorialLevel": 1}})");
    EXPECT_EQ(Placed(), "Level 3");
    // A store changed during play changes nothing of the level being played.
    PrefManager::SetLevelNumber(8);
    EXPECT_EQ(LevelManager::PlayingLevelNumber(), 3);
    EXPECT_TRUE(LevelManager::PlayingRules().bully);
}

}  // namespace
