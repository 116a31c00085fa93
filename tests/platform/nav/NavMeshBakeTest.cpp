// The navigation mesh of a scene: what the bake lets agents walk on, the point and path queries, barriers
// that come and go, and the cache of baked meshes.
#include "NavTestScene.h"

#include "platform/content/Registry.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace navtest;

namespace {

// Builds small scenes out of box sources, asks the navigation system for a mesh, and compares its
// answers with distances worked out from the boxes. The fixture owns an engine with navigation
// installed, and gtest makes a new fixture for each test, so sources and bake counts start afresh.
// Sources set up before the first query are in the mesh that query uses, with no tick needed.
// Later changes reach the mesh during a tick, either through activation or through a requested
// rebuild. NavBarrier adds a divided room to the same fixture for the tests of those changes.
class NavBake : public ::testing::Test {
  protected:
    NavBake() { InstallNavigation(engine); }
    // Dereferences the lookup without a check, so it relies on the constructor having installed
    // navigation.
    NavMeshSystem& nav() { return *engine.system<NavMeshSystem>(); }
    Engine engine;
};

TEST_F(NavBake, NearestPointIsFoundOnlyWithinTheRadius) {
    Floor(engine, {-5, -5}, {5, 5});
    struct Case {
        glm::vec3 query;
        float radius;
        bool found;
        glm::vec3 expected;
    };
    // The mesh keeps the agents' 0.35 m (two cells) off the floor's edge at x = 5.
    const Case cases[] = {
        {{0, 0, 0}, 0.5f, true, {0, 0, 0}},    {{1, 1.0f, 2}, 1.5f, true, {1, 0, 2}},  // above the floor
        {{1, 1.0f, 2}, 0.5f, false, {}},                                               // too high above it
        {{6, 0, 0}, 2.0f, true, {4.6f, 0, 0}},                                         // beside the floor
        {{6, 0, 0}, 1.0f, false, {}},  // 1.4 m off the mesh's edge
        {{20, 0, 20}, 3.0f, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh result for each case, so a miss cannot pass or fail on values left by the case
        // before it.
        NavMeshHit hit;
        bool found = nav().SamplePosition(c.query, c.radius, hit);
        SCOPED_TRACE(testing::Message()
                     << "query " << c.query.x << "," << c.query.y << "," << c.query.z << " r " << c.radius);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(hit.hit, c.found);
        // A miss has no expected point; its entry in the table is just zeros.
        if (!c.found) continue;
        // The sideways tolerance takes x from 4.39 to 4.81 for the query beside the floor, so the
        // exact cell border the bake picks does not matter.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.21f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.21f);
        EXPECT_LE(hit.distance, c.radius);
        // The distance is the full 3D one from the query to the point returned: about 1 m for the
        // query 1 m above the floor, which is why radius 1.5 finds it and 0.5 does not.
        EXPECT_NEAR(hit.distance, glm::distance(c.query, hit.position), 1e-4f);
    }
}

TEST_F(NavBake, ObstaclesAreWalkedAroundAndTheirTopsAreNotFloor) {
    Floor(engine, {-6, -6}, {6, 6});
    // A wall across the middle with a way round at both ends.
    Wall(engine, {-4, -0.5f}, {4, 0.5f});
    // A low table: its top is within no agent's climb, yet it is furniture, not floor.
    Box(engine, "Table", {4, 0.375f, 4}, {1.5f, 0.75f, 1.0f}, false);

    NavPath path;
    // The straight line is 6 m long but crosses the wall. The floor runs 2 m past each end of the
    // wall, which leaves a gap wide enough after the agents' 0.35 m is taken off both sides.
    ASSERT_TRUE(nav().CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Start, end and at least one bend between them.
    ASSERT_GE(path.corners.size(), 3u) << "the path bends round the wall";
    EXPECT_GT(path.Length(), 8.0f) << "round an end of the 8 m wall, not through it";
    // The forbidden box is the wall grown by 0.3 m, slightly less than the 0.35 m the mesh keeps
    // away, so corners lying right on the mesh's edge still pass.
    for (const glm::vec3& c : path.corners)
        EXPECT_FALSE(c.x > -4.3f && c.x < 4.3f && c.z > -0.8f && c.z < 0.8f) << "corner inside the wall";

    NavMeshHit hit;
    // The search covers heights 0.5 to 1.1, which takes in the table top at 0.75 but not the floor
    // at 0, so a hit could come only from the top.
    EXPECT_FALSE(nav().SamplePosition({4, 0.8f, 4}, 0.3f, hit)) << "the table top is not walkable";
    EXPECT_FALSE(nav().SamplePosition({0, 2.1f, 0}, 0.3f, hit)) << "the wall top is not walkable";
}

TEST_F(NavBake, BigObstacleTallerThanAnAgentLeavesNoFloorInside) {
    Floor(engine, {-10, -10}, {10, 10});
    // A 5 m wardrobe block, square to the room and turned; the turned one goes in as triangles.
    SceneObject* square = Box(engine, "Cupboard", {-5, 1.5f, 0}, {5, 3, 5}, false);
    SceneObject* turned = Box(engine, "Turned", {5, 1.5f, 0}, {5, 3, 5}, false);
    // Turned before the first query, because a transform changed after the bake is not noticed
    // without a rebuild.
    turned->transform().SetEulerAngles({0, 45, 0});
    for (SceneObject* o : {square, turned}) {
        NavMeshHit hit;
        // Drops the box's centre to floor height: (5, 1.5, 0) becomes (5, 0, 0).
        glm::vec3 inside = o->transform().position() * glm::vec3(1, 0, 1);
        // The sides stand 2.5 m from the centre, turned or not, so a 1.5 m search stays within the
        // footprint and cannot pick up the floor around it.
        EXPECT_FALSE(nav().SamplePosition(inside, 1.5f, hit))
            << o->name << ": floor found inside at " << hit.position.x << "," << hit.position.z;
    }
}

TEST_F(NavBake, RaycastStopsAtWallsOnly) {
    Floor(engine, {-6, -6}, {6, 6});
    Wall(engine, {-4, -0.5f}, {4, 0.5f});
    NavMeshHit hit;
    // True means the ray was blocked. The mesh ends about 0.35 m before the wall's face at z =
    // -0.5, hence -0.85 below, and the normal points back towards the start.
    EXPECT_TRUE(nav().Raycast({0, 0, -3}, {0, 0, 3}, hit));
    EXPECT_NEAR(hit.position.z, -0.85f, 0.25f) << "stops where the mesh ends before the wall";
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // x = -5 lies between the wall's end at -4 and the floor's edge at -6, clear of both by more
    // than 0.35 m. An unblocked ray reports its end point as the hit position.
    EXPECT_FALSE(nav().Raycast({-5, 0, -3}, {-5, 0, 3}, hit)) << "the way past the wall's end is open";
    EXPECT_NEAR(hit.position.z, 3.0f, 1e-3f);
}

TEST_F(NavBake, NothingWalkableMeansNoMeshAndNoQueriesAnswered) {
    // The only source is an obstacle. Its top lies within the 5 m search below, so the miss also
    // shows that the top does not count as floor.
    Wall(engine, {-1, -1}, {1, 1});
    NavMeshHit hit;
    NavPath path;
    // The mesh is asked for first, so a bake has been tried by the time its error is read.
    EXPECT_EQ(nav().mesh(), nullptr);
    EXPECT_FALSE(nav().lastBakeError().empty());
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5.0f, hit));
    EXPECT_FALSE(nav().CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavBake, TurnedAndScaledSourcesBakeWhereTheyStand) {
    // A ramp: a floor turned 20 degrees about x, rising towards +z.
    SceneObject* ramp = Box(engine, "Ramp", {0, 1, 0}, {2, 0.2f, 1}, true);
    ramp->transform().SetEulerAngles({-20, 0, 0});
    // The scale applies to the source's size: 2 x 0.2 x 1 becomes 4 x 0.2 x 6. Without it the ramp
    // would end about 0.5 m from its centre, out of reach of the samples at z = -2 and z = 2.
    ramp->transform().SetLocalScale({2, 1, 6});
    NavMeshHit low, high;
    ASSERT_TRUE(nav().SamplePosition({0, 0, -2}, 1.0f, low));
    ASSERT_TRUE(nav().SamplePosition({0, 2, 2}, 1.0f, high));
    float rise = std::tan(glm::radians(20.0f));
    // Compares the slope between the two hits rather than fixed heights, so small sideways shifts
    // do no harm. Hits 4 m apart in z should differ by about 1.46 m in height.
    EXPECT_NEAR(high.position.y - low.position.y, (high.position.z - low.position.z) * rise, 0.15f);
    NavMeshHit outside;
    // The ramp reaches x = 2 and its mesh ends before that, so a 0.5 m search around x = 2.5 finds
    // nothing.
    EXPECT_FALSE(nav().SamplePosition({2.5f, 1, 0}, 0.5f, outside)) << "the ramp is 4 m wide after scaling";
}

// A room split by a wall whose only doorway holds a barrier (a gate or a closed door).
class NavBarrier : public NavBake {
  protected:
    // The two walls reach the floor's edges, so the 2 m doorway is the one way between the halves.
    // The gate fills it exactly, and each test starts with it closed.
    NavBarrier() {
        Floor(engine, {-6, -6}, {6, 6});
        Wall(engine, {-6, -0.25f}, {-1, 0.25f}, "WallWest");
        Wall(engine, {1, -0.25f}, {6, 0.25f}, "WallEast");
        barrier = Wall(engine, {-1, -0.25f}, {1, 0.25f}, "Gate");
    }
    // Plans from the south half to the north half on the mesh now in use. Partial means the far
    // half cannot be reached. The first call also brings about the first bake if nothing else has.
    NavPathStatus PathStatus() {
        NavPath path;
        nav().CalculatePath(from, to, path);
        return path.status;
    }
    SceneObject* barrier;
    glm::vec3 from{0, 0, -4}, to{0, 0, 4};
};

TEST_F(NavBarrier, RemovedBarrierOpensThePathAtTheNextAgentsPhase) {
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial) << "the gate closes the only way";
    barrier->SetActive(false);
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial) << "the mesh changes at the agents' phase, not at once";
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Complete);
    barrier->SetActive(true);
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial) << "the gate is back";
}

TEST_F(NavBarrier, MeshesAreCachedBySourcesAndBakedAtMostOncePerTick) {
    // Bakes the closed room now, so that the counts below start from 1.
    nav().mesh();
    EXPECT_EQ(nav().bakeCount(), 1);
    barrier->SetActive(false);
    barrier->SetActive(true);
    barrier->SetActive(false);
    engine.Tick();
    EXPECT_EQ(nav().bakeCount(), 2) << "three changes in one tick, one bake";
    // The sources are again those of the first bake, so the count stays at 2.
    barrier->SetActive(true);
    engine.Tick();
    EXPECT_EQ(nav().bakeCount(), 2) << "the closed gate's mesh comes from the cache";
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial);
    // Rebuild only files the request; the tick carries it out, and it bypasses the cache although
    // no source has changed.
    nav().Rebuild();
    engine.Tick();
    EXPECT_EQ(nav().bakeCount(), 3) << "a requested rebuild bakes afresh";
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial);
}

TEST_F(NavBarrier, WithoutAutoRebuildOnlyARebuildChangesTheMesh) {
    nav().autoRebuild = false;
    // The first mesh is still baked with autoRebuild off; the flag concerns later activation
    // changes.
    nav().mesh();
    barrier->SetActive(false);
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial);
    nav().Rebuild();
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavBarrier, MovedSourceIsPickedUpByRebuild) {
    nav().mesh();
    // The gate now covers x from -4 to -2 and z from 2.75 to 3.25, away from both the doorway and
    // the straight line between the path's ends.
    barrier->transform().SetPosition({-3, 1, 3});  // carried off into the north half
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Partial) << "moving a source is no activation change";
    nav().Rebuild();
    engine.Tick();
    EXPECT_EQ(PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavBarrier, AgentStuckAtTheGateWalksThroughOnceItOpens) {
    NavAgent* agent = Agent(engine, from, 3.0f);
    ASSERT_TRUE(agent->SetDestination(to));
    // A partial path ends at the gate: the agent gets there and its distance left runs out.
    ASSERT_GT(TickUntil(engine, 5, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(agent->transform().position().z, -0.65f, 0.25f);
    // A condition that never holds simply lets one second pass, time enough for the distance left
    // to settle at exactly 0.
    TickUntil(engine, 1, [] { return false; });
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    barrier->SetActive(false);
    engine.Tick();
    // No new SetDestination is given: the agent keeps its goal and plans again in the same tick
    // that changes the mesh.
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete) << "planned again on the new mesh";
    EXPECT_GT(agent->remainingDistance(), 4.0f);
    ASSERT_GT(TickUntil(engine, 5, [&] { return agent->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(Flat(agent->transform().position(), to), 0.1f);
}

TEST_F(NavBake, NewSceneHasItsMeshForTheFirstFrame) {
    struct Walker : Component {
        bool planned = false;
        // Start records whether the destination was accepted, which needs the scene's mesh to be
        // in place already. The object must have its NavAgent before this runs.
        void Start() override { planned = gameObject().GetComponent<NavAgent>()->SetDestination({4, 0, 4}); }
    };
    engine.RegisterScene(1, "Yard", [](Engine& e, Scene&) {
        Floor(e, {-5, -5}, {5, 5});
        NavAgent* agent = Agent(e, {-4, 0, -4});
        agent->gameObject().AddComponent<Walker>();
    });
    engine.RegisterScene(2, "Hall", [](Engine& e, Scene&) {
        Floor(e, {20, 20}, {30, 30});
        NavAgent* agent = Agent(e, {21, 0, 21});
        agent->gameObject().AddComponent<Walker>();
    });
    // The yard comes twice, with the hall between, to show that its mesh survives a change of
    // scene.
    for (int scene : {1, 2, 1}) {
        engine.LoadScene(scene);
        int loads = engine.sceneLoadCount();
        // LoadScene does not load at once, so the count is taken after the request and ticks run
        // until it grows.
        ASSERT_GT(TickUntil(engine, 1, [&] { return engine.sceneLoadCount() > loads; }), 0);
        engine.Tick();  // the walker's first frame
        auto walkers = engine.FindObjectsOfType<Walker>();
        // One walker means the previous scene's walker is gone.
        ASSERT_EQ(walkers.size(), 1u);
        bool onYard = scene == 1;
        EXPECT_EQ(walkers[0]->planned, onYard)
            << "scene " << scene << ": (4, 0, 4) is only on the yard's floor";
        NavMeshHit hit;
        EXPECT_EQ(nav().SamplePosition({25, 0, 25}, 0.5f, hit), !onYard) << "scene " << scene;
    }
    EXPECT_EQ(nav().bakeCount(), 2) << "the yard's mesh is reused when it is loaded again";
}

TEST_F(NavBake, ContentSetsTheComponentsFields) {
    // Sets fields the way content does, by registered type and JSON key. A failed ASSERT leaves
    // just this lambda, so the checks after the call still run.
    auto read = [&](Component& c, const char* type, const json& fields) {
        const ComponentTypeInfo* info = engine.registry().Find(type);
        ASSERT_NE(info, nullptr) << type;
        LoadContext ctx(engine, "test.json");
        for (auto& [name, value] : fields.items()) {
            auto* field = info->FindField(name);
            ASSERT_NE(field, nullptr) << type << "." << name;
            field->read(c, value, ctx, "/" + name);
        }
        EXPECT_TRUE(ctx.ok()) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
    };
    SceneObject* o = engine.CreateObject("Teacher");
    auto* agent = o->AddComponent<NavAgent>();
    read(*agent, "NavAgent",
         {{"speed", 1.6},
          {"acceleration", 9},
          {"angularSpeed", 120},
          {"stoppingDistance", 0.5},
          {"radius", 0.25},
          {"updateRotation", false},
          {"autoTraverseOffMeshLink", false},
          {"isStopped", true}});
    EXPECT_FLOAT_EQ(agent->speed, 1.6f);
    EXPECT_FLOAT_EQ(agent->acceleration, 9.0f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 120.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.5f);
    EXPECT_FLOAT_EQ(agent->radius, 0.25f);
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_FALSE(agent->autoTraverseOffMeshLink);
    EXPECT_TRUE(agent->isStopped);

    auto* source = o->AddComponent<NavMeshSource>();
    // A braced list beginning with a number becomes a JSON array, while pairs beginning with a
    // string become an object.
    read(*source, "NavMeshSource", {{"size", {1, 2, 3}}, {"center", {0, 1, 0}}, {"walkable", true}});
    EXPECT_EQ(source->size, glm::vec3(1, 2, 3));
    EXPECT_EQ(source->center, glm::vec3(0, 1, 0));
    EXPECT_TRUE(source->walkable);

    auto* link = o->AddComponent<OffMeshLink>();
    read(*link, "OffMeshLink",
         {{"startPoint", {0, 0, 1}},
          {"endPoint", {0, 2, 3}},
          {"bidirectional", false},
          {"autoTraverse", false},
          {"radius", 0.3}});
    EXPECT_EQ(link->startPoint, glm::vec3(0, 0, 1));
    EXPECT_EQ(link->endPoint, glm::vec3(0, 2, 3));
    EXPECT_FALSE(link->bidirectional);
    EXPECT_FALSE(link->autoTraverse);
    EXPECT_FLOAT_EQ(link->radius, 0.3f);
    const ComponentTypeInfo* linkType = engine.registry().Find("OffMeshLink");
    // Here the fields are only looked up, not read.
    EXPECT_NE(linkType->FindField("start"), nullptr);
    EXPECT_NE(linkType->FindField("end"), nullptr);
}

}  // namespace
