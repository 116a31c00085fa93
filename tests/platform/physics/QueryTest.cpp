// Ray casts and overlap queries: layer masks, triggers hit by default, and the fixed-size buffer of the
// cat's target cone filled in a stable order.
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// Builds small scenes, wakes their objects into the physics world and checks what ray casts,
// sphere overlaps and capsule sweeps report. Corridor sets three thin boxes on one line, so the
// layer mask and the trigger setting decide which of them is met first. Some checks go through the
// Physics facade, which takes the engine, and others call the scene's world directly. Layers turns
// layer numbers into mask bits, so {3, 5} becomes 8 | 32 = 40; the numbers must stay from 0 to 31.
LayerMask Layers(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers) m.bits |= 1u << l;
    return m;
}

// Along +Z from the origin: a trigger volume (layer 4) at z = 1, a solid box (layer 3) at z = 2 and
// another (layer 5) at z = 5.
struct Corridor : PhysicsTestScene {
    Corridor() {
        trigger = Put("Trigger", 1, 4, true);
        nearBox = Put("Near", 2, 3, false);
        farBox = Put("Far", 5, 5, false);
        // Most tests query without a physics step first, so the transforms are pushed into the
        // world by hand once all three boxes are awake.
        world->SyncTransforms();
    }
    SceneObject* Put(const char* name, float z, int layer, bool isTrigger) {
        SceneObject* o = Object(name, {0, 0, z});
        // Layer and collider are set before Wake, so the object enters the world complete.
        o->layer = layer;
        // The box is 0.2 deep along Z, so its near face lies 0.1 before its centre: an object at z
        // = 2 is hit at 1.9.
        AddBox(o, {1, 1, 0.2f}, isTrigger);
        Wake(o);
        return o;
    }
    SceneObject* trigger;
    SceneObject* nearBox;
    SceneObject* farBox;
};

struct RayCase {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    // Read only when a hit is expected, since a miss returns before the comparison.
    float distance;
};

class Raycasts : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycasts, HitTheClosestColliderTheMaskAllows) {
    Corridor s;
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool any = Physics::Raycast(s.engine, {0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(any);
        return;
    }
    // Stops the test here on a miss, because the next lines follow hit.gameObject.
    ASSERT_TRUE(any);
    EXPECT_EQ(hit.gameObject->name, c.expected);
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
    EXPECT_NEAR(hit.point.z, c.distance, 0.01f);
    // The ray travels along +Z, so the face it meets points back along -Z and its normal has z
    // near -1.
    EXPECT_LT(hit.normal.z, -0.99f) << "the face turned towards the ray";
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Raycasts,
    ::testing::Values(
        RayCase{"TriggersAreHitByDefault", LayerMask::All(), QueryTriggers::Collide, "Trigger", 0.9f},
        RayCase{"TriggersCanBeIgnored", LayerMask::All(), QueryTriggers::Ignore, "Near", 1.9f},
        RayCase{"MaskSkipsNearerLayers", Layers({5}), QueryTriggers::Collide, "Far", 4.9f},
        RayCase{"MaskOfTwoTakesTheNearer", Layers({3, 5}), QueryTriggers::Collide, "Near", 1.9f},
        RayCase{"MaskOfNothingThereMisses", Layers({6}), QueryTriggers::Collide, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycasts, StopAtMaxDistanceAndIgnoreADegenerateDirection) {
    Corridor s;
    // The first face is at 0.9: a reach of 0.5 ends short of it and a reach of 1.0 gets there.
    EXPECT_FALSE(s.world->Raycast({0, 0, 0}, {0, 0, 1}, 0.5f));
    EXPECT_TRUE(s.world->Raycast({0, 0, 0}, {0, 0, 1}, 1.0f));
    EXPECT_FALSE(s.world->Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
}

TEST(Raycasts, SeeCollidersWhereTheTickLeftThem) {
    Corridor s;
    s.engine.Tick();
    // The far box now spans z = 0.4 to 0.6, before the trigger's face at 0.9, so hitting it shows
    // that the query used the new position.
    s.farBox->transform().SetPosition({0, 0, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(s.world->Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "the tick's first query catches up";
    EXPECT_EQ(hit.gameObject, s.farBox);
    s.farBox->transform().SetPosition({0, 0, 10});
    // This second move comes after a query has already run, so the test syncs by hand. With the
    // box gone to z = 10 the trigger is nearest again.
    s.world->SyncTransforms();
    ASSERT_TRUE(s.world->Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, s.trigger);
}

TEST(Overlaps, MasksAndTriggersChooseWhatTheSphereFinds) {
    Corridor s;
    // Keeps the order in which the world returned the colliders, so the comparisons check order as
    // well as membership.
    auto names = [&](LayerMask mask, QueryTriggers triggers) {
        std::vector<std::string> out;
        for (Collider* c : s.world->OverlapSphere({0, 0, 2}, 3.5f, mask, triggers))
            out.push_back(c->gameObject().name);
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere reaches from z = -1.5 to 5.5 and so touches all three boxes.
    EXPECT_EQ(names(LayerMask::All(), QueryTriggers::Collide), (Names{"Trigger", "Near", "Far"}));
    EXPECT_EQ(names(LayerMask::All(), QueryTriggers::Ignore), (Names{"Near", "Far"}));
    EXPECT_EQ(names(Layers({4, 5}), QueryTriggers::Collide), (Names{"Trigger", "Far"}));
    EXPECT_TRUE(Physics::CheckSphere(s.engine, {0, 0, 2}, 0.2f, Layers({3})));
    EXPECT_FALSE(Physics::CheckSphere(s.engine, {0, 0, 2}, 0.2f, Layers({5})));
    EXPECT_FALSE(Physics::CheckSphere(s.engine, {0, 3, 2}, 0.2f));
}

TEST(Overlaps, TheTenSlotBufferKeepsTheLowestObjectIdsInOrder) {
    PhysicsTestScene s;
    std::vector<SceneObject*> ring;
    for (int i = 0; i < 15; ++i) {
        // The last angle is 14 * 0.42 = 5.88, short of a full turn of about 6.28, so no two
        // centres coincide. Each centre lies 1 from the origin, inside the query radius of 2.
        float a = 0.42f * float(i);
        SceneObject* o = s.Object("Kid" + std::to_string(i), {std::cos(a), 0, std::sin(a)});
        s.AddSphere(o, 0.2f);
        ring.push_back(o);
    }
    // Handed to the physics world newest first, so its own order is not the objects' order.
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) s.Wake(*it);
    SceneObject* decoy = s.Object("Far", {10, 0, 0});
    s.AddSphere(decoy, 0.2f);
    s.Wake(decoy);

    std::array<Collider*, 10> buffer{};
    int n = Physics::OverlapSphere(s.engine, {0, 0, 0}, 2.0f, LayerMask::All(), buffer.data(), 10);
    ASSERT_EQ(n, 10);
    // ring is in creation order, so slot i must hold Kid i although Kid 14 was woken first.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(&buffer[size_t(i)]->gameObject(), ring[size_t(i)]) << "slot " << i;

    std::array<Collider*, 20> roomy{};
    // With room to spare the count is the whole ring, 15, and the decoy at x = 10 stays out.
    EXPECT_EQ(s.world->OverlapSphere({0, 0, 0}, 2.0f, LayerMask::All(), roomy.data(), 20), 15);
    // A capacity of 0 gives 0 although fifteen spheres match: the result counts the slots filled,
    // not the matches.
    EXPECT_EQ(s.world->OverlapSphere({0, 0, 0}, 2.0f, LayerMask::All(), roomy.data(), 0), 0);
}

TEST(Overlaps, ASweptCapsuleStopsAtTheFirstSolidInItsWay) {
    Corridor s;
    RaycastHit hit;
    QueryFilter solid;
    solid.triggers = QueryTriggers::Ignore;
    ASSERT_TRUE(s.world->CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, {0, 0, 1}, 10.0f, hit, solid));
    EXPECT_EQ(hit.gameObject, s.nearBox);
    // The capsule's side leads by its radius, so it has travelled 1.9 - 0.25 = 1.65 when it
    // touches the near box. The trigger before it is left out by the filter.
    EXPECT_NEAR(hit.distance, 1.9f - 0.25f, 0.02f);
    QueryFilter skipNear = solid;
    // The copy still ignores triggers; the mask now drops layer 3 as well, which leaves the far
    // box as the first thing in the way.
    skipNear.mask = Layers({5});
    ASSERT_TRUE(s.world->CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, {0, 0, 1}, 10.0f, hit, skipNear));
    EXPECT_EQ(hit.gameObject, s.farBox);
}

}  // namespace

namespace {

// Queries made after a step run on the world as the step left it, plus whatever was moved since: a falling
// body's child volume is found where the body fell to, and a box pushed aside after the step is missed
// where it was. A move made after a tick's first query is seen from the next tick on.
TEST(QueriesAfterAStep, SeeTheStepsWriteBackAndEveryMoveSinceIt) {
    PhysicsTestScene s;
    SceneObject* ball = s.Object("Ball", {0, 5, 0});
    s.AddSphere(ball, 0.2f);
    s.AddBody(ball);
    SceneObject* reach = s.Object("Reach", {0, 0, 0}, ball);
    reach->transform().SetLocalPosition({0, 0, 0});
    s.AddSphere(reach, 0.04f, true);  // smaller than a step of the fall
    s.Wake(ball);
    SceneObject* box = s.Object("Box", {10, 0, 0});
    s.AddBox(box, {1, 1, 1});
    s.Wake(box);
    for (int i = 0; i < 30; ++i) s.engine.Tick();  // the ball falls; the ticks step the world
    const glm::vec3 there = reach->transform().position();
    ASSERT_LT(there.y, 4.0f);
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapSphere(s.engine, there, 0.01f, LayerMask::All(), found.data(), 4), 2)
        << "the ball and its volume, where the ball is now";
    EXPECT_TRUE(Physics::Raycast(s.engine, {10, 5, 0}, {0, -1, 0}, 10.0f));
    box->transform().SetPosition({20, 0, 0});
    EXPECT_TRUE(Physics::Raycast(s.engine, {10, 5, 0}, {0, -1, 0}, 10.0f)) << "this tick's first query is done";
    s.engine.Tick();
    EXPECT_FALSE(Physics::Raycast(s.engine, {10, 5, 0}, {0, -1, 0}, 10.0f)) << "moved away before this tick";
    box->transform().SetPosition({10, 0, 0});
    s.engine.Tick();
    EXPECT_TRUE(Physics::Raycast(s.engine, {10, 5, 0}, {0, -1, 0}, 10.0f)) << "and back";
}

}  // namespace
