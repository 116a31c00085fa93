// The school as the teacher and the kids walk it: every level loads cleanly, the open areas are reachable
// on the navigation mesh, and a standing gate or door cuts the way.
#include "LevelFixture.h"

#include <algorithm>

#include "platform/nav/NavMeshSystem.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Starts real levels with PlayLevel and asks the navigation mesh for paths from one fixed hallway
// point to points in the other rooms. A way counts as open when Walk returns Complete. The log is
// the second witness: SchoolErrors picks out the error lines that concern the school's templates.
// Levels above the default count need Constant::totalLevels raised before PlayLevel.
class School : public LevelFixture {
  protected:
    platform::NavMeshSystem& nav() { return *engine->system<platform::NavMeshSystem>(); }
    platform::NavPathStatus Walk(glm::vec3 from, glm::vec3 to) {
        platform::NavPath path;
        nav().CalculatePath(from, to, path);
        return path.status;
    }
    // Errors about the school, the areas, the kid groups, the waypoint sets and the levels.
    std::vector<std::string> SchoolErrors() {
        std::vector<std::string> out;
        for (auto& line : engine->log().lines()) {
            if (line.find("error: ") == std::string::npos) continue;
            // One line can match several parts, such as a path under templates/levels/ together
            // with "level template". The break lists it once.
            for (const char* part : {"templates/school/", "templates/levels/", "templates/areas/",
                                     "templates/kidgroups/", "templates/waypoints/", "level template"})
                if (line.find(part) != std::string::npos) {
                    out.push_back(line);
                    break;
                }
        }
        return out;
    }
};

const glm::vec3 kHallway{0.0f, 0.0f, 0.0f};
const glm::vec3 kClassroom1{-13.0f, 0.0f, 7.0f};
const glm::vec3 kClassroom2{4.0f, 0.0f, 8.0f};
const glm::vec3 kScienceLab{-14.0f, 0.0f, -6.0f};
const glm::vec3 kWashroom{-2.0f, 0.0f, -6.0f};
const glm::vec3 kCafeteria{30.0f, 0.0f, 0.0f};
const glm::vec3 kPlayArea{30.0f, 0.0f, -16.0f};
const glm::vec3 kLibrary{4.0f, 0.0f, 23.0f};

TEST_F(School, EveryLevelLoadsWithoutAnErrorAndOnAWalkableMesh) {
    // Twelve passes cover eleven levels: pass 0 plays level 1 with the tutorial still to do, and
    // pass 1 plays it again with the tutorial done.
    for (int number = 0; number <= 11; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        PlayLevel(number == 0 ? 1 : number, /*tutorialDone=*/number != 0);
        // Comparing with an empty list, rather than asking for empty(), makes a failure print the
        // offending log lines.
        EXPECT_EQ(SchoolErrors(), std::vector<std::string>{});
        ASSERT_NE(level(), nullptr);
        EXPECT_NE(nav().mesh(), nullptr) << nav().lastBakeError();
        EXPECT_EQ(Walk(kHallway, kClassroom1), platform::NavPathStatus::Complete);
        EXPECT_EQ(Walk(kHallway, kClassroom2), platform::NavPathStatus::Complete);
        EXPECT_EQ(Walk(kHallway, kScienceLab), platform::NavPathStatus::Complete);
        EXPECT_EQ(Walk(kHallway, kWashroom), platform::NavPathStatus::Complete);
    }
}

TEST_F(School, TheOpenAreasAreReachableFromTheHallway) {
    PlayLevel(3);
    EXPECT_EQ(Walk(kHallway, kCafeteria), platform::NavPathStatus::Complete);
    PlayLevel(9);
    EXPECT_EQ(Walk(kHallway, kCafeteria), platform::NavPathStatus::Complete);
    EXPECT_EQ(Walk(kHallway, kPlayArea), platform::NavPathStatus::Complete);
    // The library opens on the levels after the eleven of this content, as a school with more levels has.
    Constant::totalLevels = 12;
    PlayLevel(12);
    EXPECT_EQ(Walk(kHallway, kLibrary), platform::NavPathStatus::Complete);
}

TEST_F(School, AStandingGateOrDoorCutsTheWayUntilItIsLifted) {
    struct Barrier {
        int level;
        const char* path;
        glm::vec3 beyond;
    };
    for (const Barrier& b :
         {Barrier{3, "Gates/CafeteriaGate", kCafeteria}, Barrier{9, "Doors/PlayAreaDoor", kPlayArea},
          Barrier{12, "Gates/LibraryGate 2", kLibrary}}) {
        SCOPED_TRACE(b.path);
        // Only ever raises the count: levels 3 and 9 leave a larger total alone, and 12 lifts it
        // to at least 12.
        Constant::totalLevels = std::max(Constant::totalLevels, b.level);
        PlayLevel(b.level);
        // Shown takes the path from the scene root, while the Find below starts at the school
        // object, hence the added "School/".
        EXPECT_FALSE(Shown(("School/" + std::string(b.path)).c_str())) << "open on this level";
        platform::SceneObject* barrier = engine->Find("School")->Find(b.path);
        ASSERT_NE(barrier, nullptr);
        barrier->SetActive(true);
        engine->Tick();
        // The status other than Complete is left open, since a cut way need not fail in one
        // particular manner.
        EXPECT_NE(Walk(kHallway, b.beyond), platform::NavPathStatus::Complete);
        barrier->SetActive(false);
        engine->Tick();
        // The same walk has to succeed again, which shows that the barrier alone was what cut it.
        EXPECT_EQ(Walk(kHallway, b.beyond), platform::NavPathStatus::Complete);
    }
}

}  // namespace
