// Collider shapes: meshes, bounds, and shapes changed while the game runs.
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// Drops bodies onto mesh and box colliders, reads bounds straight from colliders, and alters the
// colliders of awake objects to check that later steps use the new shape. Objects are set up
// through PhysicsTestScene and woken once their components are ready; results come back through
// transforms, ray casts or the contact log. A step is 0.02 s, so the 150 steps here simulate three
// seconds, in which both bodies must fall and settle.
TEST(MeshColliders, ATriangleFloorHoldsABallAndAHullRestsOnItsLowestCorner) {
    PhysicsTestScene s;
    SceneObject* floor = s.Object("Floor", {0, 0, 0});
    auto* mesh = floor->AddComponent<MeshCollider>();
    mesh->convex = false;
    // Two triangles share the diagonal from corner 0 to corner 2. Their index order makes both
    // normals point up, towards the falling bodies; keep that order when changing the corners.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    s.Wake(floor);

    SceneObject* ball = s.Object("Ball", {-2, 1, 0});
    s.AddSphere(ball, 0.25f);
    s.AddBody(ball);
    s.Wake(ball);

    // A tetrahedron standing on one corner would topple; lying on a face it sits 0 m above the floor.
    SceneObject* wedge = s.Object("Wedge", {2, 1, 0});
    auto* hull = wedge->AddComponent<MeshCollider>();
    // The base lies at local y = 0 and the tip at 0.4, so a wedge resting on its base has its
    // origin at floor height.
    hull->vertices = {{-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0, 0, 0.3f}, {0, 0.4f, 0}};
    s.AddBody(wedge);
    s.Wake(wedge);

    s.Step(150);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(wedge->transform().position().y, 0.0f, 0.03f);
    RaycastHit hit;
    // Cast straight down over the wedge, so the hit lands near its tip and shows that it has not
    // tipped over.
    ASSERT_TRUE(s.world->Raycast({2, 2, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject, wedge);
    EXPECT_NEAR(hit.point.y, 0.4f, 0.03f);
}

TEST(Bounds, FollowRotationScaleAndShape) {
    PhysicsTestScene s;
    SceneObject* box = s.Object("Box", {1, 2, 3});
    box->transform().SetEulerAngles({0, 90, 0});
    BoxCollider* b = s.AddBox(box, {2, 1, 4});
    // The offset lifts the centre of the bounds from y = 2 to 2.5.
    b->center = {0, 0.5f, 0};
    SceneObject* ball = s.Object("Ball", {0, 0, 0});
    // A sphere stays round under uneven scale: radius 0.5 times the largest axis, 3, gives 1.5.
    ball->transform().SetLocalScale({1, 3, 2});
    SphereCollider* sphere = s.AddSphere(ball, 0.5f);
    SceneObject* bar = s.Object("Bar", {0, 0, 0});
    auto* capsule = bar->AddComponent<CapsuleCollider>();
    capsule->radius = 0.2f;
    capsule->height = 3.0f;
    // Direction 0 lays the capsule along X. Its height counts the round ends, so it reaches 3 / 2
    // = 1.5 along X and only its radius, 0.2, along Y.
    capsule->direction = 0;

    // None of these objects is woken or stepped, so bounds must work before an object joins the
    // simulation.
    ColliderBounds bb = b->bounds();
    EXPECT_NEAR(bb.center().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bb.center().y, 2.5f, 1e-4f);
    EXPECT_NEAR(bb.extents().x, 2.0f, 1e-4f) << "turned a quarter: the long side lies along X";
    EXPECT_NEAR(bb.extents().z, 1.0f, 1e-4f);
    EXPECT_NEAR(sphere->bounds().extents().x, 1.5f, 1e-4f) << "the largest scale axis";
    EXPECT_NEAR(capsule->bounds().extents().x, 1.5f, 1e-4f);
    EXPECT_NEAR(capsule->bounds().extents().y, 0.2f, 1e-4f);
}

TEST(Reshaping, AVolumeGrownAtRunTimeReachesFartherAtTheNextStep) {
    PhysicsTestScene s;
    SceneObject* zone = s.Object("Zone", {0, 0, 0});
    SphereCollider* volume = s.AddSphere(zone, 0.5f, true);
    s.Listen(zone);
    s.Wake(zone);
    SceneObject* kid = s.Object("Kid", {2, 0, 0});
    s.AddSphere(kid, 0.2f);
    s.AddBody(kid, 1.0f, true);
    s.Wake(kid);
    s.Step(2);
    // The zone ends at x = 0.5 and the kid's near side is at 2 - 0.2 = 1.8, so they do not touch
    // yet.
    EXPECT_TRUE(s.TakeLog().empty());
    // Only the field is written and nothing else is called; the next step has to notice the change
    // by itself.
    volume->radius = 3.0f;
    s.Step();
    EXPECT_EQ(s.TakeLog(), (std::vector<std::string>{"Zone enter Kid"}));
}

TEST(Reshaping, AFloorTurnedIntoATriggerLetsTheBallThroughAndNoticesIt) {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    s.Listen(floor);
    s.Wake(floor);
    SceneObject* ball = s.Object("Ball", {0, 0.25f, 0});
    s.AddSphere(ball, 0.25f);
    s.AddBody(ball);
    s.Wake(ball);
    s.Step(30);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
    // Empties the log, so that the search below sees only lines written after the floor became a
    // trigger.
    s.TakeLog();
    floor->GetComponent<BoxCollider>()->isTrigger = true;
    s.Step(30);
    EXPECT_LT(ball->transform().position().y, 0.0f);
    std::vector<std::string> log = s.TakeLog();
    // Searches instead of comparing the whole log, as other lines may stand beside this one.
    EXPECT_NE(std::find(log.begin(), log.end(), "Floor enter Ball"), log.end())
        << ::testing::PrintToString(log);
}

}  // namespace
