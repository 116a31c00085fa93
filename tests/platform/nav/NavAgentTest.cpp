// How an agent walks: destinations and the pending step, arrival, stopping, warps (the game moving the
// object itself), turning, and the same walk every run.
#include "NavTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace navtest;

namespace {

// Gives each test its own engine with navigation and a floor of 20 by 20 m around the origin. The
// tests place agents with the scene's helpers, send them off and advance the engine a tick (1/60
// s) at a time, so distances and times can be worked out from speed and acceleration.
class NavAgentWalk : public ::testing::Test {
  protected:
    NavAgentWalk() {
        InstallNavigation(engine);
        Floor(engine, {-10, -10}, {10, 10});
    }
    Engine engine;
};

TEST_F(NavAgentWalk, ReachesThePointOnlyAfterThePathIsNoLongerPending) {
    NavAgent* agent = Agent(engine, {-6, 0, -6}, 1.6f);
    // Two legs, about 17 m and 12 m, the second sent from where the first ended: arriving must
    // leave the agent ready for a new destination.
    const glm::vec3 waypoints[] = {{6, 0, 6}, {6, 0, -6}};
    for (const glm::vec3& target : waypoints) {
        float walk = glm::distance(agent->transform().position(), target);
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_TRUE(agent->pathPending()) << "planned at once, but pending until the agent's next step";
        EXPECT_TRUE(agent->hasPath());
        float lastRemaining = 1e9f;
        float topSpeed = 0.0f;
        // The condition first runs after a tick, which is why the path is no longer pending in it.
        // TickUntil gives the number of ticks taken; a positive number means the condition was met
        // within the given seconds.
        int ticks = TickUntil(engine, 20, [&] {
            EXPECT_FALSE(agent->pathPending());
            float remaining = agent->remainingDistance();
            // In the open the path is a straight line: the distance left is the distance to go.
            EXPECT_NEAR(remaining, glm::distance(agent->transform().position(), target), 1e-3f);
            // The distance left may not grow on the way, apart from rounding; game code waits for
            // it to fall below a limit.
            EXPECT_LE(remaining, lastRemaining + 1e-5f);
            lastRemaining = remaining;
            topSpeed = std::max(topSpeed, glm::length(agent->velocity()));
            return remaining < 0.1f;
        });
        ASSERT_GT(ticks, 0);
        // At 1.6 m/s, with 8 m/s2 of acceleration: a tenth of a second to speed up, as much to brake.
        EXPECT_NEAR(ticks / 60.0, walk / 1.6, 0.2);
        // The speed must stay under the limit and also come close to it, so an agent that merely
        // crawls does not pass.
        EXPECT_LE(topSpeed, 1.6f + 1e-4f);
        EXPECT_GT(topSpeed, 1.55f);
        // A condition that is never true simply lets the time pass. Here it covers the last 0.1 m,
        // because the loop above ends before the agent stands still.
        TickUntil(engine, 1, [] { return false; });
        EXPECT_EQ(agent->remainingDistance(), 0.0f) << "exactly 0 once it stands at the destination";
        EXPECT_LT(glm::distance(agent->transform().position(), target), 1e-3f);
        EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    }
}

TEST_F(NavAgentWalk, SpeedsUpAndBrakesWithItsAcceleration) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 4.0f);
    agent->SetDestination({6, 0, 0});
    engine.Tick();
    EXPECT_NEAR(glm::length(agent->velocity()), 8.0f / 60.0f, 1e-3f) << "one tick of 8 m/s2";
    TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.5f; });
    // The speed from which 8 m/s2 stops in 0.5 m is the square root of 2 * 8 * 0.5, about 2.83;
    // the limit of 3 leaves room for whole ticks.
    EXPECT_LT(glm::length(agent->velocity()), 3.0f) << "braking before the end (2.8 m/s at 0.5 m)";
    TickUntil(engine, 2, [&] { return agent->remainingDistance() == 0.0f; });
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)), 1e-3f) << "no overshoot";
}

// Stopping is a pause: the speed falls to 0 by normal braking, while the path and the distance
// left are kept for later.
TEST_F(NavAgentWalk, StoppedAgentBrakesHoldsItsPathAndGoesOnWhenResumed) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    agent->SetDestination({6, 0, 0});
    TickUntil(engine, 2, [] { return false; });
    agent->isStopped = true;
    engine.Tick();
    float braking = glm::length(agent->velocity());
    // One tick of braking takes 8 / 60 = 0.13 off 2 m/s, leaving about 1.87.
    EXPECT_GT(braking, 1.5f) << "it brakes, it does not halt at once";
    EXPECT_LT(braking, 2.0f);
    // Braking from 2 m/s takes 0.25 s, so after a second the agent stands and its place can be
    // compared exactly.
    TickUntil(engine, 1, [] { return false; });
    glm::vec3 held = agent->transform().position();
    float remaining = agent->remainingDistance();
    TickUntil(engine, 2, [] { return false; });
    EXPECT_EQ(agent->transform().position(), held);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), remaining);
    // It stopped well short of the end, so the walk after resuming is a real one.
    EXPECT_GT(remaining, 0.1f);
    agent->isStopped = false;
    ASSERT_GT(TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.1f; }), 0);
}

TEST_F(NavAgentWalk, StoppingDistanceEndsTheWalkShortOfTheDestination) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    agent->stoppingDistance = 1.0f;
    agent->SetDestination({6, 0, 0});
    TickUntil(engine, 10, [] { return false; });
    EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.01f);
    // The distance left is still counted to the destination, not to the stopping point: it rests
    // at 1, not 0. Code that waits for arrival has to allow for stoppingDistance.
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.01f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

// A warp puts the agent on the nearest floor and plans again from there to the same destination.
TEST_F(NavAgentWalk, WarpMovesTheAgentAndKeepsItsDestination) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    agent->SetDestination({6, 0, 0});
    TickUntil(engine, 1, [] { return false; });
    ASSERT_TRUE(agent->Warp({0, 0.5f, 5}));
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0, 0, 5)), 0.05f) << "put on the floor";
    EXPECT_TRUE(agent->pathPending());
    // The new path is pending until this step, so the distance left is read after it.
    engine.Tick();
    EXPECT_NEAR(agent->remainingDistance(), glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)),
                1e-3f);
    ASSERT_GT(TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)), 0.1f);
    // The floor ends at 10, so there is no mesh to land on.
    EXPECT_FALSE(agent->Warp({50, 0, 50})) << "nowhere near the mesh";
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)), 0.1f)
        << "a failed warp moves nothing";
}

TEST_F(NavAgentWalk, OutsideWriteOfThePositionIsAWarp) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    agent->SetDestination({6, 0, 0});
    TickUntil(engine, 1, [] { return false; });
    // A tween slides the teacher where she slipped; the agent must go on from there, not from where it was.
    agent->transform().SetPosition({0, 0, -5});
    engine.Tick();
    glm::vec3 p = agent->transform().position();
    // A tick at 2 m/s covers at most 0.03 m, so the agent is still near the place written, not
    // pulled back to its old line at z = 0.
    EXPECT_LT(glm::distance(p, glm::vec3(0, 0, -5)), 0.1f);
    // From (0, 0, -5) to (6, 0, 0) is about 7.8 m.
    EXPECT_GT(agent->remainingDistance(), 7.0f) << "still bound for (6, 0, 0), no false arrival";
    ASSERT_GT(TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)), 0.1f);
}

// The agent notices outside writes to its position. Turning the object also writes its transform,
// but must not be taken for a move.
TEST_F(NavAgentWalk, TurningTheObjectIsNoWarp) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    // Off, so the agent does not turn the object back from the 45 degrees set below.
    agent->updateRotation = false;
    agent->SetDestination({6, 0, 0});
    TickUntil(engine, 1, [] { return false; });
    glm::vec3 before = agent->transform().position();
    agent->transform().SetEulerAngles({0, 45, 0});
    engine.Tick();
    glm::vec3 after = agent->transform().position();
    EXPECT_GT(after.x, before.x) << "kept walking";
    // One tick at 2 m/s is 0.033 m; the limit of 0.035 allows for rounding only.
    EXPECT_LT(after.x - before.x, 2.1f / 60.0f) << "at its own speed, without a restart";
    EXPECT_NEAR(agent->transform().eulerAngles().y, 45.0f, 1e-3f) << "rotation updates are off";
}

TEST_F(NavAgentWalk, UpdateRotationTurnsTowardsTheWayItWalksAtItsAngularSpeed) {
    struct Case {
        bool updateRotation;
        float angularSpeed;
    };
    for (Case c : {Case{true, 360.0f}, Case{true, 90.0f}, Case{false, 360.0f}}) {
        SCOPED_TRACE(testing::Message() << "update " << c.updateRotation << " at " << c.angularSpeed);
        NavAgent* agent = Agent(engine, {0, 0, -5}, 2.0f);
        agent->updateRotation = c.updateRotation;
        agent->angularSpeed = c.angularSpeed;
        agent->transform().SetEulerAngles({0, 0, 0});  // facing +z
        agent->SetDestination({8, 0, -5});             // walking +x: a quarter turn
        engine.Tick();
        float yaw = agent->transform().eulerAngles().y;
        if (!c.updateRotation) {
            EXPECT_NEAR(yaw, 0.0f, 1e-3f);
        } else {
            // 360 degrees a second is 6 per tick and 90 is 1.5, so neither case finishes the
            // quarter turn in one tick.
            EXPECT_NEAR(yaw, std::min(90.0f, c.angularSpeed / 60.0f), 1e-2f) << "one tick of turning";
            // The slower case needs a full second for 90 degrees; the extra 0.1 s is margin. The
            // walk of 8 m takes over 4 s, so the agent is still on its way.
            TickUntil(engine, 1.1, [] { return false; });
            EXPECT_NEAR(agent->transform().eulerAngles().y, 90.0f, 1e-2f);
        }
        // Removes the agent and runs a tick before the next case puts another one on the same
        // spot.
        engine.Destroy(&agent->gameObject());
        engine.Tick();
    }
}

// An agent can be sent only while it is enabled and on the mesh. Otherwise SetDestination returns
// false, and disabling also drops the path it had.
TEST_F(NavAgentWalk, AgentOffTheMeshOrDisabledCannotBeSent) {
    NavAgent* away = Agent(engine, {40, 0, 40});
    EXPECT_FALSE(away->isOnNavMesh());
    EXPECT_FALSE(away->SetDestination({0, 0, 0}));
    NavAgent* agent = Agent(engine, {0, 0, 0});
    EXPECT_TRUE(agent->isOnNavMesh());
    agent->SetDestination({5, 0, 0});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath()) << "disabling drops the path";
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    TickUntil(engine, 1, [] { return false; });
    // It was disabled before its first tick, so it must still stand exactly where it was placed.
    EXPECT_EQ(agent->transform().position(), glm::vec3(0, 0, 0)) << "a disabled agent does not move";
    // The kid is put back on its feet elsewhere while its agent is off (a ragdoll), then walks from there.
    agent->transform().SetPosition({-3, 0, 3});
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({-3, 0, -3}));
    ASSERT_GT(TickUntil(engine, 5, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(-3, 0, -3)), 0.1f);
}

TEST_F(NavAgentWalk, DestinationOffTheMeshIsTakenToTheNearestFloor) {
    Wall(engine, {2, -4}, {4, 4}, "Table");
    NavAgent* agent = Agent(engine, {-5, 0, 0}, 3.0f);
    // The cat sits on the table: the teacher goes to the table's side.
    ASSERT_TRUE(agent->SetDestination({3, 2.0f, 0}));
    ASSERT_GT(TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    // The table's near edge is at x = 2; the agent has to stop beside it, between 1.35 and 1.85,
    // because the mesh keeps agents clear of walls.
    EXPECT_NEAR(agent->transform().position().x, 1.6f, 0.25f);
    EXPECT_FALSE(agent->SetDestination({40, 0, 40})) << "nothing near";
    // A refused destination changes nothing, so a walk already under way goes on.
    EXPECT_TRUE(agent->hasPath()) << "the old path is kept";
}

TEST_F(NavAgentWalk, PathCornersGoRoundWallsFromTheAgentsPlace) {
    // The wall leaves gaps at both ends, but from x = 0 the way round its end at -4 is shorter
    // than the one round 8.
    Wall(engine, {-4, -0.5f}, {8, 0.5f});
    NavAgent* agent = Agent(engine, {0, 0, -4}, 2.0f);
    agent->SetDestination({0, 0, 4});
    const auto& corners = agent->pathCorners();
    // At least the start, two bends round the wall's end and the goal.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_EQ(corners.front(), agent->nextPosition());
    EXPECT_LT(glm::distance(corners.front(), agent->transform().position()), 0.01f);
    EXPECT_LT(glm::distance(corners.back(), glm::vec3(0, 0, 4)), 1e-3f);
    NavPath path;
    // CalculatePath only fills in the given path. No tick has passed since SetDestination, so both
    // lengths are measured from the same place and have to agree.
    ASSERT_TRUE(agent->CalculatePath({0, 0, 4}, path));
    EXPECT_NEAR(path.Length(), agent->remainingDistance(), 1e-3f);
    ASSERT_GT(TickUntil(engine, 20, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0, 0, 4)), 0.1f);
}

TEST_F(NavAgentWalk, NewBakeSettingsMoveWalkingAgentsOntoTheNewMesh) {
    NavAgent* agent = Agent(engine, {-6, 0, 0}, 2.0f);
    agent->SetDestination({9.5f, 0, 0});
    TickUntil(engine, 1, [] { return false; });
    NavMeshSystem& nav = *engine.system<NavMeshSystem>();
    int bakes = nav.bakeCount();
    // A copy of the current settings with one value changed, so the radius alone accounts for the
    // difference.
    NavMeshSettings wider = nav.settings();
    wider.agentRadius = 1.0f;  // the floor's edge at x = 10 now keeps agents 1 m off
    nav.SetSettings(wider);
    // The bake happens inside SetSettings, exactly once and without waiting for a tick.
    EXPECT_EQ(nav.bakeCount(), bakes + 1);
    EXPECT_TRUE(agent->hasPath());
    // The old destination at x = 9.5 is no longer on the mesh. The distance left can still reach 0
    // because the path now ends at the nearest place that is, about 10 - 1 = 9.
    ASSERT_GT(TickUntil(engine, 10, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    float x = agent->transform().position().x;
    EXPECT_LT(x, 9.1f) << "the old mesh reached 9.5";
    EXPECT_GT(x, 8.5f);
}

// Where the agents of a short busy run stand at the end, bit for bit.
std::vector<glm::vec3> BusyRun() {
    // The engine lives only for this call, so nothing passes from one run to the next; the result
    // holds copies of the positions, not pointers into the engine.
    Engine engine;
    InstallNavigation(engine);
    Floor(engine, {-10, -10}, {10, 10});
    Wall(engine, {-6, -0.5f}, {6, 0.5f});
    // Wall and gate together close everything from x = -6 to the right edge, so at first the only
    // way across is on the left.
    SceneObject* gate = Wall(engine, {6, -0.5f}, {10, 0.5f}, "Gate");
    std::vector<NavAgent*> agents;
    // Starts run from x = -8 to 7 and goals are mirrored, from 8 to -7, with speeds from 1.0 to
    // 2.5 m/s, so the routes cross and the agents meet.
    for (int i = 0; i < 6; ++i) {
        NavAgent* a = Agent(engine, {-8.0f + 3.0f * i, 0, -6}, 1.0f + 0.3f * i);
        a->SetDestination({8.0f - 3.0f * i, 0, 6});
        agents.push_back(a);
    }
    // 10 s in which a gate goes, an agent pauses for a second and another is moved by hand. Each
    // change is tied to a tick number and made before that tick, so both runs get it at the same
    // point.
    for (int t = 0; t < 600; ++t) {
        if (t == 120) gate->SetActive(false);
        if (t == 300) agents[2]->isStopped = true;
        if (t == 360) agents[2]->isStopped = false;
        if (t == 200) agents[4]->transform().SetPosition({0, 0, -8});
        engine.Tick();
    }
    std::vector<glm::vec3> out;
    for (auto* a : agents) out.push_back(a->transform().position());
    return out;
}

// Two runs in one process must agree exactly. Anything that depended on memory addresses, real
// time or leftover state could show up as a difference.
TEST(NavAgentDeterminism, SameRunSamePositions) {
    std::vector<glm::vec3> first = BusyRun();
    std::vector<glm::vec3> second = BusyRun();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared without a tolerance: a tiny difference would grow over a longer run.
        EXPECT_EQ(first[i], second[i]) << "agent " << i;
        // The starting place, by the same formula as in BusyRun. Without this check, two runs in
        // which nobody moved would also agree.
        EXPECT_NE(first[i], glm::vec3(-8.0f + 3.0f * i, 0, -6)) << "agent " << i << " walked";
    }
}

}  // namespace
