// What loading a level sets up by its number: the template, the school areas and kid groups, the gates and
// doors, the "New Area Unlocked" toast, the level's own tutorials, and where the cat and teacher start.
#include "LevelFixture.h"

#include <algorithm>
#include <vector>

using namespace tabby;
using namespace tabby::testing;

namespace {

// One stored player state and the school it should produce. The vectors are compared in order, so
// they must follow the order of placement.
struct LevelCase {
    const char* name;
    int levelNumber;
    bool tutorialDone;
    const char* templateName;            // "" when no template exists for the number
    std::vector<std::string> kidGroups;  // groups in the order their kids appear in AIKids
    std::vector<std::string> areas;      // placed under the area parent, in order
    bool cafeteriaGateOpen;
    bool libraryGatesOpen;
    bool playAreaDoorOpen;
    bool libraryDoorOpen;
};

class LevelSetup : public LevelFixture, public ::testing::WithParamInterface<LevelCase> {
  protected:
    // Each kid's group, with repeats of the same group folded.
    std::vector<std::string> GroupsOfAIKids() {
        // Folding compares a group only with the one before it. Kids from CafeKids, CafeKids,
        // NonCafeKids give two entries, while CafeKids, NonCafeKids, CafeKids give three, so
        // mixed-up groups still show. A kid that is gone or has no parent appears as "?".
        std::vector<std::string> groups;
        for (auto& kid : controller().AIKids) {
            std::string group = kid && kid->parent() ? kid->parent()->name : "?";
            if (groups.empty() || groups.back() != group) groups.push_back(group);
        }
        return groups;
    }
    std::vector<std::string> Areas() {
        std::vector<std::string> names;
        for (auto* o : controller().envSpawnParent->children()) names.push_back(o->name);
        return names;
    }
};

TEST_P(LevelSetup, PlacesWhatTheLevelNumberCallsFor) {
    const LevelCase& s = GetParam();
    PlayLevel(s.levelNumber, s.tutorialDone);
    if (*s.templateName) {
        ASSERT_NE(level(), nullptr);
        EXPECT_EQ(level()->gameObject().name, s.templateName);
    } else {
        EXPECT_EQ(level(), nullptr) << "no template for this number";
    }
    EXPECT_EQ(GroupsOfAIKids(), s.kidGroups);
    EXPECT_EQ(Areas(), s.areas);
    // Open means that the gate or door is not shown. Shown also gives false when nothing is found
    // at the path, so a renamed object reads as open and fails the cases that expect it closed.
    EXPECT_EQ(!Shown("School/Gates/CafeteriaGate"), s.cafeteriaGateOpen);
    EXPECT_EQ(!Shown("School/Gates/LibraryGate 1"), s.libraryGatesOpen);
    EXPECT_EQ(!Shown("School/Gates/LibraryGate 2"), s.libraryGatesOpen);
    EXPECT_EQ(!Shown("School/Doors/PlayAreaDoor"), s.playAreaDoorOpen);
    EXPECT_EQ(!Shown("School/Doors/LibraryDoor"), s.libraryDoorOpen);
    // A normal level hands the camera and the controls to the player; the tutorial keeps them back.
    EXPECT_EQ(Shown(ui().lookRegion), s.tutorialDone);
    EXPECT_EQ(Shown(ui().gameplayUI), s.tutorialDone);
}

const std::vector<std::string> kNone;
const std::vector<std::string> kCafe = {"Cafeteria"};
const std::vector<std::string> kCafePlay = {"Cafeteria", "PlayArea"};

// The numbers sit where the setup changes: 2 to 3 brings the cafeteria, 7 to 8 the play area, and
// 11 to 12 falls back to the first level. Level 1 appears with and without the tutorial done,
// because that flag alone decides between the two templates.
INSTANTIATE_TEST_SUITE_P(
    ByNumber, LevelSetup,
    ::testing::Values(
        LevelCase{"FreshInstallPlaysTheTutorialWithoutKids", 1, false, "Tutorial", kNone, kNone, false, false,
                  false, false},
        LevelCase{"Level1", 1, true, "Level 1", {"NonCafeKids"}, kNone, false, false, false, false},
        LevelCase{"Level2", 2, true, "Level 2", {"NonCafeKids"}, kNone, false, false, false, false},
        LevelCase{
            "Level3", 3, true, "Level 3", {"CafeKids", "NonCafeKids"}, kCafe, true, false, false, false},
        LevelCase{
            "Level7", 7, true, "Level 7", {"CafeKids", "NonCafeKids"}, kCafe, true, false, false, false},
        LevelCase{"Level8",
                  8,
                  true,
                  "Level 8",
                  {"PlayAreaKids", "GenericKids"},
                  kCafePlay,
                  true,
                  false,
                  true,
                  false},
        LevelCase{"Level11",
                  11,
                  true,
                  "Level 11",
                  {"PlayAreaKids", "GenericKids"},
                  kCafePlay,
                  true,
                  false,
                  true,
                  false},
        // A store edited past the last level plays the first one.
        LevelCase{"StoredPastTheLastLevel", 12, true, "Level 1", {"NonCafeKids"}, kNone, false, false, false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

class LevelLoad : public LevelFixture {};

TEST_F(LevelLoad, NewAreaUnlockedIsToastedOnceOnTheFirstLevelFromThreeOnPerInstall) {
    PlayLevel(2);
    EXPECT_EQ(ToastShown(), "");
    // Level 2 must not write the key at all; otherwise the toast on level 3 could be lost.
    EXPECT_FALSE(store().HasKey("CafeArea"));
    PlayLevel(3);
    EXPECT_EQ(ToastShown(), "New Area Unlocked");
    // The wait below is 149 frames, about 2.48 s, with one and a half frames of tolerance. It ends
    // when the toast's alpha reaches zero, since ToastShown gives an empty text from then on.
    EXPECT_TRUE(PrefManager::CafeArea());
    // Toasted for 1.5 s: the toast fades a step a frame, 150 frames in all from the load.
    EXPECT_NEAR(SecondsUntil([&] { return ToastShown().empty(); }), 150 * kTick - kTick, 1.5 * kTick);
    // Each PlayLevel launches again, so the flag is saved first to be there for the next launch.
    store().Save();
    // A later level, even after a new launch, stays quiet.
    PlayLevel(8);
    EXPECT_EQ(ToastShown(), "");
}

struct LevelTutorial {
    const char* name;
    int levelNumber;
    const char* alreadyShownKey;  // the store flag that says it was seen
    // A pointer to member, because the cases are built before any UIManager exists. The test
    // applies it to the live one with ui().*t.panel.
    platform::Handle<platform::SceneObject> UIManager::*panel;
};

class LevelTutorials : public LevelFixture, public ::testing::WithParamInterface<LevelTutorial> {};

// The first load runs without the flag and the second with it, so the flag makes the difference.
// Panels supplied by the fixture start hidden, and a visible one was therefore switched on by the
// load.
TEST_P(LevelTutorials, ShowTheirPanelUntilTheirFlagIsStored) {
    const LevelTutorial& t = GetParam();
    PlayLevel(t.levelNumber);
    EXPECT_TRUE(Shown(ui().*t.panel));
    // Written by the test itself, so the case does not depend on when the game stores the flag.
    store().SetInt(t.alreadyShownKey, 1);
    store().Save();
    PlayLevel(t.levelNumber);
    EXPECT_FALSE(Shown(ui().*t.panel));
}

INSTANTIATE_TEST_SUITE_P(ByLevel, LevelTutorials,
                         ::testing::Values(LevelTutorial{"TaskTutorialOnLevel1", 1, "isTaskTutorialShown",
                                                         &UIManager::TaskTutorail},
                                           LevelTutorial{"SlapTutorialOnLevel2", 2, "isSlapTutorialShown",
                                                         &UIManager::SlapTutorial},
                                           LevelTutorial{"MicrowaveTutorialOnLevel5", 5,
                                                         "isInteractionTutorialShown",
                                                         &UIManager::JoystickHandTutorial}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoad, TheMicrowaveTutorialStartsOnTheFirstLoadOfLevelFiveOnly) {
    PlayLevel(5);
    EXPECT_EQ(Count(DesignEvents(), "InteractionTutorial:Start"), 1);
    EXPECT_TRUE(Shown(level()->collidersForTutorial));
    EXPECT_TRUE(Shown(ui().tutorialObjective));
    EXPECT_EQ(ui().tutorialObjectiveTxt->text, "Move toward the microwave.");
    // The load itself stores the flag, without waiting for the player to finish the tutorial. That
    // is why the second load below stays quiet although the test sets nothing.
    EXPECT_TRUE(PrefManager::isInteractionTutorialShown());
    store().Save();
    PlayLevel(5);
    // Expecting 0 and not 1 relies on the events starting afresh with the new launch.
    EXPECT_EQ(Count(DesignEvents(), "InteractionTutorial:Start"), 0);
    EXPECT_FALSE(Shown(level()->collidersForTutorial));
    EXPECT_FALSE(Shown(ui().tutorialObjective));
}

TEST_F(LevelLoad, TheTutorialShowsItsImageAndFreezesTheTeacherAtHerSpotATenthOfASecondLater) {
    // Only opened, so that the teacher can be created and handed to the controller before the
    // start step runs in the tick below.
    OpenLevel(1, /*tutorialDone=*/false);
    platform::SceneObject* teacher = engine->CreateObject("MissKrumb");
    teacher->tag = "MissKrumb";
    controller().teacher = teacher;
    engine->Tick();
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(Count(DesignEvents(), "Tutorial1:Start"), 1);
    EXPECT_TRUE(Shown(ui().tutorialImage));
    const auto& spot = level()->teacherSpawnPoint->transform();
    // A tenth of a second is six ticks. If she never reached the spot, SecondsUntil would return
    // -1 after 60 s and the check would fail instead of hanging.
    EXPECT_NEAR(SecondsUntil([&] { return teacher->transform().position() == spot.position(); }), 0.1,
                kTick / 2);
    EXPECT_EQ(teacher->transform().position(), spot.position());
    // The position is compared exactly, but the rotation only within a small tolerance, because
    // turning quaternions into angles can bring rounding.
    EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(teacher->transform().rotation()) -
                                    glm::eulerAngles(spot.rotation()))),
              1e-4f);
}

TEST_F(LevelLoad, TheCatStartsAtTheLevelsSpawnPointFacingItsWay) {
    // Every pass launches anew, so the cat is created and handed over again each time, before the
    // tick that places it.
    for (int number : {1, 4, 9}) {
        OpenLevel(number);
        platform::SceneObject* cat = engine->CreateObject("Cat");
        cat->tag = "Player";
        controller().playerControllerTP = cat;
        engine->Tick();
        ASSERT_NE(level(), nullptr);
        const auto& spot = level()->playerSpawnPoint->transform();
        EXPECT_EQ(cat->transform().position(), spot.position()) << "level " << number;
        // The difference of the two forward vectors is near zero only when they point the same
        // way, which avoids comparing angles that may wrap around.
        EXPECT_LT(glm::length(cat->transform().forward() - spot.forward()), 1e-4f) << "level " << number;
    }
}

}  // namespace
