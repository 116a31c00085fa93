// The content checker's level check: each way a level's tasks could never be played through is reported
// with its file and place, every level the game can load must exist, and the shipped levels pass.
#include "../GameFixture.h"

#include "platform/content/Library.h"

#include <fstream>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Each test points a fresh engine at a content directory and looks only at the list of errors it
// gives back; no level is loaded or played.
class LevelContentCheck : public GameFixture {
  protected:
    // Gathers the errors of engine creation and of the full content check into one list, so a test
    // need not know which of the two found a fault. The new engine takes the place of the
    // fixture's, and it is used at once, so creation has to yield one even when it reports errors.
    std::vector<std::string> Check(const std::filesystem::path& contentDir) {
        std::vector<std::string> errors;
        platform::EngineOptions options;
        options.dataDir = dataDir;
        options.contentDir = contentDir;
        engine = CreateGameEngine(options, errors);
        engine->log().echo = false;
        auto more = engine->content().CheckAll();
        errors.insert(errors.end(), more.begin(), more.end());
        return errors;
    }
    // The folders are made first because an output stream does not create them. The stream is a
    // temporary, so the file is closed and complete before Check reads it.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A level whose LevelData has these fields.
    static std::string Level(const std::string& name, const std::string& fields, bool spawn = true) {
        // The fields are pasted in as raw JSON after the spawn reference, which brings its own
        // comma, so they must not be empty when a spawn is asked for. Without the spawn only the
        // reference goes; the Spawn child stays.
        return R"({"name": ")" + name + R"(", "components": [{"type": "LevelData", "fields": {)" +
               (spawn ? R"("playerSpawnPoint": {"ref": "./Spawn"}, )" : "") + fields +
               R"(}}], "children": [{"name": "Spawn"}]})";
    }
    // Compares whole lines, so a change to the wording or path of a checker message fails the
    // tests.
    static bool Has(const std::vector<std::string>& errors, const std::string& line) {
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }
};

TEST_F(LevelContentCheck, ReportsEveryTaskThatCouldNeverBeFinishedAndEveryMissingLevel) {
    auto dir = dataDir / "content";
    Write(dir / "resources.json", R"({"layers": {}, "scenes": [], "resources": {}})");
    // A task with a kind flag and a count above zero. Levels built around it have their single
    // fault elsewhere.
    const std::string good = R"({"taskDescription": "Hit Miss Krumb", "throwItemsOnTeacher": true,
                                 "NoOfItemsThrownOnTeacher": 2})";
    auto levels = dir / "templates" / "levels";
    Write(levels / "Tutorial.json", Level("Tutorial", R"("tasks": [)" + good + "]"));
    Write(levels / "Level 1.json", Level("Level 1", R"("tasks": [{"taskDescription": "Nothing"}])"));
    // The count is left out here, and the expected line reports it as 0.
    Write(levels / "Level 2.json",
          Level("Level 2", R"("tasks": [{"taskDescription": "Hit", "throwItemsOnTeacher": true}])"));
    // The valid task comes second, which leaves the food fight at index 0 and not last.
    Write(levels / "Level 3.json",
          Level("Level 3",
                R"("tasks": [{"taskDescription": "Fight", "foodFight": true, "totalNoOfFoodFight": 1}, )" +
                    good + "]"));
    Write(levels / "Level 4.json",
          Level("Level 4", R"("tasks": [{"taskDescription": "Hit", "throwItemsOnTeacher": true,
                               "NoOfItemsThrownOnTeacher": 2, "thrownItemName": ["Plunger"]}])"));
    Write(levels / "Level 5.json",
          Level("Level 5", R"("tasks": [{"taskDescription": "Break", "throwOrBrakeItems": true,
                               "NoOfBreakableOrThrownItems": 2}])"));
    Write(levels / "Level 6.json", Level("Level 6", R"("tasks": [])"));
    Write(levels / "Level 7.json", Level("Level 7", R"("tasks": [)" + good + "]", /*spawn=*/false));
    // With one task the only valid index is 0, so 1 is just past the end.
    Write(levels / "Level 8.json", Level("Level 8", R"("taskNo": 1, "tasks": [)" + good + "]"));

    auto errors = Check(dir);
    const std::string at = "templates/levels/";
    const std::string tasks = ".json: /components/0/fields/tasks";
    EXPECT_TRUE(
        Has(errors, at + "Level 1" + tasks + "/0: no kind flag is set: no prank can count for this task"));
    EXPECT_TRUE(
        Has(errors, at + "Level 2" + tasks +
                        "/0: throwItemsOnTeacher is set but NoOfItemsThrownOnTeacher is 0: the task could "
                        "never be finished"));
    EXPECT_TRUE(Has(errors, at + "Level 3" + tasks + "/0: a foodFight task must be its level's last task"));
    EXPECT_TRUE(
        Has(errors, at + "Level 4" + tasks +
                        "/0: thrownItemName is only for throwOrBrakeItems tasks: listed items count twice"));
    EXPECT_TRUE(Has(errors, at + "Level 5" + tasks +
                                "/0: throwOrBrakeItems lists no thrownItemName: no item would count"));
    EXPECT_TRUE(Has(errors, at + "Level 6" + tasks + ": the level has no task and could never be completed"));
    EXPECT_TRUE(Has(errors, at + "Level 7.json: /components/0/fields/playerSpawnPoint: not set"));
    EXPECT_TRUE(Has(errors, at + "Level 8.json: /components/0/fields/taskNo: 1 is not the index of a task"));
    // These three were never written, so their errors name the resources and not a file.
    for (int n : {9, 10, 11})
        EXPECT_TRUE(
            Has(errors, "resources: the level template \"Level " + std::to_string(n) + "\" is missing"));
    // Nothing more about levels (other subsystems' checks may speak of their own content).
    int levelErrors = 0;
    for (auto& e : errors) {
        EXPECT_EQ(e.find("Tutorial.json"), std::string::npos) << e;
        // The two searches are joined before adding, so a line that matches both counts once.
        levelErrors += e.find(at) != std::string::npos || e.find("level template") != std::string::npos;
    }
    // One error for each of levels 1 to 8 and one for each of the three missing levels: 8 + 3 =
    // 11. A second complaint about the same fault would fail here.
    EXPECT_EQ(levelErrors, 11) << ::testing::PrintToString(errors);
}

TEST_F(LevelContentCheck, TheShippedLevelsPass) {
    auto errors = Check(DefaultContentDir());
    // Both searches are needed, since the error for a missing level does not contain the folder
    // path. Errors about other content do not fail this test.
    for (auto& e : errors) {
        EXPECT_EQ(e.find("templates/levels/"), std::string::npos) << e;
        EXPECT_EQ(e.find("level template"), std::string::npos) << e;
    }
}

}  // namespace
