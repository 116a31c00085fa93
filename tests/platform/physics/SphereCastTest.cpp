// Sphere casts through the physics facade, as the follow camera sweeps from the cat towards its place.
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// A wall (layer 13) whose face is at z = -2, a wide box one metre thick.
struct WallBehind : PhysicsTestScene {
    WallBehind() {
        wall = Object("Wall", {0, 0, -2.5f});
        wall->layer = 13;
        AddBox(wall, {4, 4, 1});
        Wake(wall);
    }
    SceneObject* wall;
};

TEST(SphereCast, TheCentreStopsOneRadiusShortOfTheFace) {
    WallBehind s;
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(s.engine, {0, 0, 0}, 0.25f, {0, 0, -3}, hit, 10.0f));
    EXPECT_EQ(hit.gameObject, s.wall);
    EXPECT_NEAR(hit.distance, 2.0f - 0.25f, 0.02f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);

    // Its side meets an edge a ray beside it would miss.
    ASSERT_FALSE(Physics::Raycast(s.engine, {2.1f, 0, 0}, {0, 0, -1}, 10.0f));
    EXPECT_TRUE(Physics::SphereCast(s.engine, {2.1f, 0, 0}, 0.25f, {0, 0, -1}, hit, 10.0f));

    // Too short, or masked out.
    EXPECT_FALSE(Physics::SphereCast(s.engine, {0, 0, 0}, 0.25f, {0, 0, -1}, hit, 1.5f));
    QueryFilter notWalls;
    notWalls.mask.bits = ~(1u << 13);
    EXPECT_FALSE(Physics::SphereCast(s.engine, {0, 0, 0}, 0.25f, {0, 0, -1}, hit, 10.0f, notWalls));
}

TEST(SphereCast, ASphereStartingAgainstAWallLeavesItFreely) {
    WallBehind s;
    RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast(s.engine, {0, 0, -1.9f}, 0.25f, {0, 0, 1}, hit, 5.0f));
}

TEST(SphereCast, WithoutPhysicsNothingIsHit) {
    Engine engine;
    RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast(engine, {0, 0, 0}, 0.25f, {0, 0, 1}, hit, 10.0f));
}

}  // namespace
