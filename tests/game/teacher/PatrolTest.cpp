// Miss Krumb's patrol on the real school: legs to waypoints, the task at each, the start's grace, the set
// chosen by the level number and the walk to the cat every 40 s.
#include "TeacherFixture.h"

#include <algorithm>

#include <glm/glm.hpp>

using namespace tabby;
using namespace tabby::testing;

namespace {

class Patrol : public TeacherFixture {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(1);
        PlaceCat({-18.0f, 0.0f, 12.0f});
    }
    WayPoint* PointAt(int index) {
        auto& list = teacher().wayPointsData;
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get()
                                                                   : nullptr;
    }
};

TEST_F(Patrol, ArrivesWithinATenthOfAMetreWorksTheTaskForItsTaskTimeThenWalksToAnotherPoint) {
    int legsToPoints = 0;
    for (int leg = 0; leg < 6 && legsToPoints < 3; ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg));
        ASSERT_GE(SecondsUntil([&] { return teacher().isFirstTimeMoved; }, 5.0), 0.0);
        const int index = teacher().nextLocation;
        WayPoint* point = PointAt(index);
        ASSERT_NE(point, nullptr);
        ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState == TeacherState::performTask; }, 60.0),
                  0.0);
        // Every 40 s she heads for the cat instead; that arrival counts as the point's, wherever it is.
        const bool toPoint = Flat(agent().destination(), point->transform().position()) < 0.1f;
        if (toPoint) {
            ++legsToPoints;
            EXPECT_LT(Flat(TeacherPosition(), point->transform().position()), 0.1f);
        }
        EXPECT_EQ(animator().currentState(), platform::EnumName(point->animationOnReach));
        EXPECT_TRUE(agent().isStopped);
        EXPECT_TRUE(teacher().isReached);

        const double worked =
            SecondsUntil([&] { return teacher().TeacherState != TeacherState::performTask; }, 30.0);
        EXPECT_NEAR(worked, point->TaskTime, 1.01 * kTick);
        EXPECT_EQ(teacher().TeacherState, TeacherState::Walk);
        EXPECT_EQ(teacher().currentLocation, index);
        EXPECT_NE(teacher().nextLocation, index)
            << "a set of several points never repeats the point just done";
        EXPECT_EQ(animator().currentState(), "Movement");
        // She waits the next point's waitTime before she walks.
        WayPoint* next = PointAt(teacher().nextLocation);
        ASSERT_NE(next, nullptr);
        const double waited = SecondsUntil([&] { return teacher().isFirstTimeMoved; }, 5.0);
        EXPECT_NEAR(waited, next->waitTime, 1.01 * kTick);
        EXPECT_FALSE(agent().isStopped);
    }
    EXPECT_GE(legsToPoints, 3);
}

// Within 0.2 s of a start an arrival is not handled: a respawn on a waypoint does not count as reaching it.
TEST_F(Patrol, NoArrivalIsHandledWithinTwoTenthsOfASecondOfAStart) {
    RunSeconds(1.0);
    teacher().StartMissKrumb();
    // A leg that is already over: the destination is where she stands.
    agent().SetDestination(TeacherPosition());
    agent().isStopped = false;
    teacher().isFirstTimeMoved = true;
    const double handled =
        SecondsUntil([&] { return teacher().TeacherState == TeacherState::performTask; }, 2.0);
    EXPECT_GE(handled, 0.2 - kTick / 2);
    EXPECT_LT(handled, 0.2 + 1.5 * kTick);
}

TEST_F(Patrol, EveryFortySecondsSheHeadsForTheCatWithoutChangingState) {
    const glm::vec3 before = [&] {
        RunSeconds(40.0 - 0.1);
        return agent().destination();
    }();
    const glm::vec3 cat = Cat().transform().position();
    ASSERT_GT(Flat(before, cat), 1.0f) << "until then she walks her legs";
    RunSeconds(0.2);
    EXPECT_LT(Flat(agent().destination(), cat), 0.3f) << "the destination is the cat's place";
    EXPECT_NE(teacher().TeacherState, TeacherState::ChasePropSound);
    EXPECT_FALSE(teacher().HasChaseCause());
}

// The patrol set follows the level number.
struct SetCase {
    int level;
    const char* set;
};

class PatrolSet : public TeacherFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P(PatrolSet, IsChosenByTheLevelNumber) {
    // The library's levels come after the eleven of this content: a school with more levels has them.
    Constant::totalLevels = std::max(Constant::totalLevels, GetParam().level);
    OpenLevel(GetParam().level);
    engine->Tick();
    ASSERT_NE(teacher().gb.Get(), nullptr);
    EXPECT_EQ(teacher().gb->name, GetParam().set);
    EXPECT_EQ(teacher().wayPointsData.size(), teacher().gb->GetComponentsInChildren<WayPoint>(true).size());
    EXPECT_FALSE(teacher().wayPointsData.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, PatrolSet,
                         ::testing::Values(SetCase{1, "NonCafeWayPoints"}, SetCase{2, "NonCafeWayPoints"},
                                           SetCase{3, "CafeWayPoints"}, SetCase{7, "CafeWayPoints"},
                                           SetCase{8, "PlayAreaWayPoints"}, SetCase{11, "PlayAreaWayPoints"},
                                           SetCase{12, "LibraryWayPoints"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
