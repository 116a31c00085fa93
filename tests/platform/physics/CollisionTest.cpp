// Solid contacts and bodies: the first contact point, parts of a body, the layer matrix, teleports, the
// kinematic-to-simulated switch a throw relies on, and the same scene giving the same result twice.
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::ContactLog;
using platform::testing::CountOf;
using platform::testing::Log;
using platform::testing::PhysicsTestScene;

namespace {

// A ball of radius 0.5 starts with its centre at 1.0, so it falls half a metre before touching.
// Both sides keep a ContactLog, which lets the test compare the two views of one contact: what the
// ball hears about the floor and what the floor hears about the ball.
TEST(Collisions, FirstContactTellsBothSidesThePointTheNormalAndTheImpactSpeed) {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    ContactLog* floorLog = s.Listen(floor);
    s.Wake(floor);
    SceneObject* ball = s.Object("Ball", {0.3f, 1.0f, -0.2f});
    s.AddSphere(ball, 0.5f);
    Rigidbody* body = s.AddBody(ball, 2.0f);
    ContactLog* ballLog = s.Listen(ball);
    s.Wake(ball);

    // Stops at the first step that reports a contact, so each log holds exactly one entry. The cap
    // of 100 steps (2 s at 0.02 s a step) only matters if the contact never comes, since the fall
    // takes about a third of a second.
    for (int i = 0; i < 100 && ballLog->collisions.empty(); ++i) s.Step();
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    ASSERT_EQ(floorLog->collisions.size(), 1u);
    const Collision& onBall = ballLog->collisions[0];
    EXPECT_EQ(onBall.gameObject, floor);
    EXPECT_EQ(onBall.collider, floor->GetComponent<BoxCollider>());
    // The floor was given no Rigidbody, so the ball's side of the contact has a collider and an
    // object but a null body.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_NEAR(onBall.point.x, 0.3f, 0.02f);
    EXPECT_NEAR(onBall.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(onBall.point.z, -0.2f, 0.02f);
    EXPECT_GT(onBall.normal.y, 0.99f) << "from the floor towards the ball";
    // Falling about half a metre before touching: about 3.1 m/s, the floor rising towards the ball.
    EXPECT_NEAR(onBall.relativeVelocity.y, 3.1f, 0.4f);
    EXPECT_GE(onBall.contactCount, 1);

    const Collision& onFloor = floorLog->collisions[0];
    EXPECT_EQ(onFloor.gameObject, ball);
    EXPECT_EQ(onFloor.rigidbody, body);
    EXPECT_LT(onFloor.normal.y, -0.99f);
    // Each side is told the other's motion relative to itself, so the two velocities are mirror
    // images. Both entries are read before the next Step, which may add to the logs.
    EXPECT_NEAR(onFloor.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-4f);

    s.Step(150);  // bouncing down to rest and sleeping must not flicker
    Log log = s.TakeLog();
    // The log has not been taken since the scene began, so this one hit is the landing seen by the
    // loop above. A second hit, or a leave, would mean that bouncing or falling asleep had broken
    // the contact.
    EXPECT_EQ(CountOf(log, "Ball hit Floor"), 1);
    EXPECT_EQ(CountOf(log, "Ball left Floor"), 0);

    ball->transform().SetPosition({0, 5, 0});
    s.Step();
    // TakeLog also empties the log, which is why the earlier hits are absent here. The comparison
    // is exact: one step after the jump both sides hear the end of the contact, the floor first.
    EXPECT_EQ(s.TakeLog(), (Log{"Floor left Ball", "Ball left Floor"}));
}

TEST(Collisions, AChildColliderIsPartOfItsParentsBody) {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    ContactLog* floorLog = s.Listen(floor);
    s.Wake(floor);
    SceneObject* crate = s.Object("Crate", {0, 2, 0});
    Rigidbody* body = s.AddBody(crate, 3.0f);
    SceneObject* lid = s.Object("Lid", {0, 2.5f, 0}, crate);
    // The crate itself has no collider. The lid's centre is at 2.5 and its box is 1 m high, so the
    // underside starts at 2.0, level with the crate's origin.
    BoxCollider* lidBox = s.AddBox(lid, {1, 1, 1});
    s.Wake(crate);
    s.Step(150);
    ASSERT_FALSE(floorLog->collisions.empty());
    // The contact names the child that was touched as collider and object, but the parent's
    // Rigidbody as the body that moves it.
    EXPECT_EQ(floorLog->collisions[0].collider, lidBox);
    EXPECT_EQ(floorLog->collisions[0].gameObject, lid);
    EXPECT_EQ(floorLog->collisions[0].rigidbody, body);
    EXPECT_EQ(lidBox->attachedRigidbody(), body);
    // The lid's box (centre half a metre above the crate's origin) rests on the floor.
    EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(lid->transform().position().y, 0.5f, 0.05f);
}

struct LayerCase {
    // Becomes the suffix of the test's name through the generator below, so it may hold only
    // letters, digits and underscores and must be unique.
    const char* name;
    bool collide;
    bool expectResting;
};

class LayerMatrix : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerMatrix, DecidesWhetherABoxLandsAndWhetherAVolumeNoticesIt) {
    PhysicsTestScene s;
    // One switch governs both meetings of the falling box, because the floor and the zone share
    // layer 9 and the box is on layer 8.
    s.world->SetLayerCollision(8, 9, GetParam().collide);
    SceneObject* floor = s.Floor();
    floor->layer = 9;
    s.Wake(floor);
    SceneObject* zone = s.Object("Zone", {0, 3, 0});
    zone->layer = 9;
    // The trigger spans heights 2.5 to 3.5, so the box starting at 5 has to pass through it on its
    // way to the floor.
    s.AddBox(zone, {2, 1, 2}, true);
    s.Listen(zone);
    s.Wake(zone);
    SceneObject* box = s.Object("Box", {0, 5, 0});
    box->layer = 8;
    s.AddBox(box, {0.5f, 0.5f, 0.5f});
    s.AddBody(box);
    s.Wake(box);
    // Two seconds are plenty for either outcome: landing takes about one, and without a floor the
    // box would be well over ten metres below it.
    s.Step(100);
    float y = box->transform().position().y;
    Log log = s.TakeLog();
    if (GetParam().expectResting) {
        // Half the box's 0.5 m edge: the height of its centre when it lies flat on the floor.
        EXPECT_NEAR(y, 0.25f, 0.05f);
        EXPECT_EQ(CountOf(log, "Zone enter Box"), 1);
    } else {
        EXPECT_LT(y, -1.0f) << "fell through the floor";
        EXPECT_EQ(CountOf(log, "Zone enter Box"), 0);
    }
    // Set as (8, 9) and read as (9, 8): the matrix must be symmetric, and the mask for layer 8
    // must agree with it.
    EXPECT_EQ(s.world->GetLayerCollision(9, 8), GetParam().collide);
    EXPECT_EQ(s.world->CollisionMask(8).Contains(9), GetParam().collide);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrix,
                         ::testing::Values(LayerCase{"Colliding", true, true},
                                           LayerCase{"Apart", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bodies, AThrowTurnsAKinematicItemIntoAProjectileWithinTheSameTick) {
    PhysicsTestScene s;
    SceneObject* item = s.Object("Item", {0, 1, 0});
    s.AddSphere(item, 0.1f);
    Rigidbody* rb = s.AddBody(item, 0.5f, true);
    s.Wake(item);
    s.Step(5);
    rb->AddImpulse({0, 0, 100});  // ignored: the item is still held (kinematic)
    s.Step();
    // Exact equality is intended, since neither gravity nor the impulse may move a kinematic body
    // at all.
    EXPECT_EQ(item->transform().position(), glm::vec3(0, 1, 0));

    // The throw: not kinematic any more (a plain field write) and one impulse, before the next step.
    rb->isKinematic = false;
    rb->AddImpulse({0, 0, 5});
    s.Step();
    // 5 / 0.5 kg gives 10 m/s, which over one 0.02 s step is 0.2 m. Had the earlier impulse been
    // kept rather than dropped, this would read (100 + 5) / 0.5 = 210 m/s.
    EXPECT_NEAR(rb->velocity().z, 10.0f, 0.05f);
    EXPECT_NEAR(item->transform().position().z, 0.2f, 0.01f);
}

TEST(Bodies, WritingASimulatedBodysTransformTeleportsIt) {
    PhysicsTestScene s;
    SceneObject* item = s.Object("Item", {0, 10, 0});
    s.AddSphere(item, 0.1f);
    Rigidbody* rb = s.AddBody(item);
    s.Wake(item);
    s.Step(10);
    // Read before the teleport, because the check below expects this velocity to survive it.
    glm::vec3 v = rb->velocity();
    item->transform().SetPosition({4, 20, 4});
    s.Step();
    glm::vec3 p = item->transform().position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.z, 4.0f, 1e-4f);
    // Gravity is added to the velocity first and the new velocity then moves the body. With v.y
    // near -1.96 the drop is about 0.043 m; a teleport that zeroed the velocity would drop only
    // 0.004 m and fail the 0.01 tolerance.
    EXPECT_NEAR(p.y, 20.0f + (v.y - 9.81f * 0.02f) * 0.02f, 0.01f) << "keeps falling from the new place";
}

TEST(Bodies, FreezingRotationKeepsAnUprightBodyUpright) {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    s.Wake(floor);
    SceneObject* box = s.Object("Box", {0, 0.5f, 0});
    s.AddBox(box, {0.5f, 1, 0.5f});
    Rigidbody* rb = s.AddBody(box);
    rb->freezeRotationX = rb->freezeRotationZ = true;
    s.Wake(box);
    // The push acts 0.4 m above the box's centre, so without the frozen axes it would tip the box
    // about Z as well as slide it.
    rb->AddForceAtPosition({30, 0, 0}, {0, 0.9f, 0}, ForceMode::Impulse);
    s.Step(50);
    glm::vec3 up = box->transform().up();
    // up.y is the cosine of the tilt, so 0.999 allows about 2.5 degrees.
    EXPECT_GT(up.y, 0.999f);
    EXPECT_GT(box->transform().position().x, 0.5f) << "the push still moves it";
}

// Builds its own scene on every call and derives each position, angle, mass and impulse from the
// index, so two runs start from identical input. Returns seven floats per body, in creation order.
std::vector<float> RunPile() {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    s.Wake(floor);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 20; ++i) {
        // Columns repeat every four bodies in x and every three in z, while each body starts 0.55
        // m above the last, so they tumble onto one another. Body 19 starts at 0.6 + 0.55 * 19 =
        // 11.05 m.
        SceneObject* b = s.Object("Box" + std::to_string(i),
                                  {0.3f * float(i % 4), 0.6f + 0.55f * float(i), 0.2f * float(i % 3)});
        b->transform().SetEulerAngles({float(i * 17 % 90), float(i * 31 % 360), 0});
        if (i % 3 == 0) {
            s.AddSphere(b, 0.25f);
        } else {
            s.AddBox(b, {0.5f, 0.5f, 0.5f});
        }
        Rigidbody* rb = s.AddBody(b, 1.0f + 0.1f * float(i));
        rb->AddImpulse({float(i % 5) - 2.0f, 0, float(i % 7) - 3.0f});
        s.Wake(b);
        boxes.push_back(b);
    }
    s.Step(200);
    std::vector<float> out;
    for (SceneObject* b : boxes) {
        glm::vec3 p = b->transform().position();
        glm::quat q = b->transform().rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
}

TEST(Determinism, TheSameSceneSteppedTwiceEndsInIdenticalTransforms) {
    std::vector<float> first = RunPile();
    std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // Compared bit for bit in effect, with no tolerance. The printed index divided by 7 gives the
    // body: value 134 is body 19, component 1, its height.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
    // Guards against a hollow pass, in which both runs agree because nothing moved.
    EXPECT_LT(first[19 * 7 + 1], 5.0f) << "the top box (from 11 m) did fall";
}

}  // namespace
