// Thrown items that only graze a character still count as a hit, resting neighbours stay quiet, and a
// contact with a body of several colliders names the collider that was touched.
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace platform;
using platform::testing::ContactLog;
using platform::testing::CountOf;
using platform::testing::Log;
using platform::testing::PhysicsTestScene;

namespace {

// How the character being thrown at is built: a collider of its own (moved by its transform, like the
// teacher's), or a kinematic body (a kid's) with the capsule at its origin or raised off it, the way the
// kids' capsules sit (which makes the body's shape a compound of one child).
enum class Target { Collider, Body, RaisedBody };

constexpr float kCapsuleRadius = 0.25f;
constexpr float kBallRadius = 0.06f;
constexpr float kTouching = kCapsuleRadius + kBallRadius;  // m between the ball's path and the axis
constexpr float kChest = 0.65f;                            // m, the height the ball flies at

// A paper ball (1 kg, no gravity so it flies straight) thrown along +X past a standing capsule whose axis
// is at x = 0, z = 0.
struct ThrowScene : PhysicsTestScene {
    ThrowScene(Target target, float offset, float speed, float lead) {
        kid = Object("Kid", {0, 0, 0});
        SceneObject* shapeHost = kid;
        if (target == Target::Collider) {
            kid->transform().SetPosition({0, kChest, 0});
        } else if (target == Target::Body) {
            kid->transform().SetPosition({0, kChest, 0});
            AddBody(kid, 40.0f, true);
        } else {
            AddBody(kid, 40.0f, true);
        }
        auto* capsule = shapeHost->AddComponent<CapsuleCollider>();
        capsule->radius = kCapsuleRadius;
        capsule->height = 1.1f;
        if (target == Target::RaisedBody) capsule->center = {0, kChest, 0};
        Listen(kid);
        Wake(kid);

        ball = Object("Ball", {-2.0f - lead, kChest, offset});
        AddSphere(ball, kBallRadius);
        Rigidbody* rb = AddBody(ball, 1.0f);
        rb->useGravity = false;
        Listen(ball);
        Wake(ball);
        rb->SetVelocity({speed, 0, 0});
    }
    SceneObject* kid = nullptr;
    SceneObject* ball = nullptr;
};

struct GrazeCase {
    const char* name;
    float offset;  // m between the ball's path and the capsule's axis
    bool touches;
};

class GlancingThrow : public ::testing::TestWithParam<GrazeCase> {};

// Every throw speed of the cat's arc, at several places of the ball between two steps when it passes.
TEST_P(GlancingThrow, CountsOnceWhenTheShapesTouchAndNeverWhenTheBallFliesClear) {
    const GrazeCase& c = GetParam();
    for (Target target : {Target::Collider, Target::Body, Target::RaisedBody})
        for (float speed : {9.0f, 12.0f, 15.0f})
            for (float lead : {0.0f, 0.05f, 0.1f, 0.15f}) {
                SCOPED_TRACE("target " + std::to_string(int(target)) + ", " + std::to_string(speed) +
                             " m/s, lead " + std::to_string(lead) + " m");
                ThrowScene s(target, c.offset, speed, lead);
                s.Step(30);  // 0.6 s: far past the capsule
                Log log = s.TakeLog();
                int expected = c.touches ? 1 : 0;
                EXPECT_EQ(CountOf(log, "Ball hit Kid"), expected);
                EXPECT_EQ(CountOf(log, "Kid hit Ball"), expected);
                EXPECT_EQ(CountOf(log, "Ball left Kid"), expected) << "the ball flies on";
                auto* heard = s.ball->GetComponent<ContactLog>();
                if (c.touches && heard->collisions.size() == 1) {
                    const Collision& hit = heard->collisions[0];
                    EXPECT_EQ(hit.collider, s.kid->GetComponent<CapsuleCollider>());
                    // The point lies on the capsule's surface, on the ball's side.
                    float across = glm::length(glm::vec2(hit.point.x, hit.point.z));
                    EXPECT_NEAR(across, kCapsuleRadius, 0.03f);
                    EXPECT_LT(hit.normal.x, 0.1f) << "pushes the ball back or aside, never on";
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Offsets, GlancingThrow,
                         ::testing::Values(GrazeCase{"DeadCentre", 0.0f, true},
                                           GrazeCase{"HalfWayOut", 0.15f, true},
                                           GrazeCase{"OnTheFlank", 0.24f, true},
                                           // Two centimetres into the capsule's flank. Thinner grazes
                                           // are not met by the solver at these speeds (the ball flies
                                           // on through the edge between two steps), so they do not
                                           // count either.
                                           GrazeCase{"Skimming", kTouching - 0.02f, true},
                                           GrazeCase{"JustMissing", kTouching + 0.015f, false},
                                           GrazeCase{"WellClear", kTouching + 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a resting item lies beside: a wall (box against box meets only overlaps) or a kid's capsule
// standing on a kinematic body (the general convex test, whose points reach a little way past the shapes).
enum class Neighbour { Wall, Kid };
enum class Item { Box, Ball };

struct RestCase {
    const char* name;
    Neighbour neighbour;
    Item item;
    float gap;  // m between the item and its neighbour; negative: pressed into it
    int touches;
};

class RestingBeside : public ::testing::TestWithParam<RestCase> {};

// An item put down on the floor beside its neighbour and left for five seconds, once to fall asleep and
// once woken every step (the way a blast that scattered everything keeps it awake).
TEST_P(RestingBeside, RaisesNoEventsBeyondTheOneTouchThatIsReal) {
    const RestCase& c = GetParam();
    for (bool keptAwake : {false, true}) {
        SCOPED_TRACE(keptAwake ? "kept awake" : "left to sleep");
        PhysicsTestScene s;
        SceneObject* floor = s.Floor();
        s.Wake(floor);
        // The neighbour's near face is at x = 0.9.
        SceneObject* other = s.Object("Other", {1.0f, 0, 0});
        if (c.neighbour == Neighbour::Wall) {
            other->transform().SetPosition({1.0f, 1.0f, 0});
            s.AddBox(other, {0.2f, 2.0f, 4.0f});
        } else {
            other->transform().SetPosition({0.9f + kCapsuleRadius, 0.6f, 0});
            auto* capsule = other->AddComponent<CapsuleCollider>();
            capsule->radius = kCapsuleRadius;
            capsule->height = 1.1f;
            s.AddBody(other, 40.0f, true);
        }
        s.Wake(other);
        float half = c.item == Item::Box ? 0.25f : kBallRadius;
        SceneObject* item = s.Object("Item", {0.9f - half - c.gap, half, 0});
        if (c.item == Item::Box) {
            s.AddBox(item, {0.5f, 0.5f, 0.5f});
        } else {
            s.AddSphere(item, kBallRadius);
        }
        Rigidbody* rb = s.AddBody(item);
        s.Listen(item);
        s.Wake(item);
        for (int i = 0; i < 250; ++i) {
            if (keptAwake) rb->WakeUp();
            s.Step();
        }
        Log log = s.TakeLog();
        EXPECT_EQ(CountOf(log, "Item hit Floor"), 1);
        EXPECT_EQ(CountOf(log, "Item hit Other"), c.touches);
        EXPECT_EQ(CountOf(log, "Item left Floor") + CountOf(log, "Item left Other"), 0);
        EXPECT_NEAR(item->transform().position().y, half, 0.01f) << "it did rest";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, RestingBeside,
    ::testing::Values(RestCase{"BoxPressedIntoAWall", Neighbour::Wall, Item::Box, -0.003f, 1},
                      RestCase{"BoxAMillimetreOffAWall", Neighbour::Wall, Item::Box, 0.001f, 0},
                      RestCase{"BoxAMillimetreOffAKid", Neighbour::Kid, Item::Box, 0.001f, 0},
                      RestCase{"BoxHalfACentimetreOffAKid", Neighbour::Kid, Item::Box, 0.005f, 0},
                      RestCase{"BallAMillimetreOffAWall", Neighbour::Wall, Item::Ball, 0.001f, 0},
                      RestCase{"BallAMillimetreOffAKid", Neighbour::Kid, Item::Ball, 0.001f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A kid as the engine sees it: a kinematic body on the kid's root with the colliders on children (a torso
// capsule and a head sphere), so the body's shape is a compound of two.
struct KidBody {
    KidBody(PhysicsTestScene& s, const glm::vec3& at) {
        root = s.Object("Kid", at);
        body = s.AddBody(root, 40.0f, true);
        torso = s.Object("Torso", at + glm::vec3(0, 0.65f, 0), root);
        auto* capsule = torso->AddComponent<CapsuleCollider>();
        capsule->radius = 0.25f;
        capsule->height = 1.1f;
        head = s.Object("Head", at + glm::vec3(0, 1.4f, 0), root);
        headBall = s.AddSphere(head, 0.15f);
        s.Listen(torso);
        s.Listen(head);
        s.Wake(root);
    }
    SceneObject* root = nullptr;
    SceneObject* torso = nullptr;
    SceneObject* head = nullptr;
    Rigidbody* body = nullptr;
    SphereCollider* headBall = nullptr;
};

// A bench: a dynamic body with two leg boxes on children half a metre either side of its middle.
struct Bench {
    Bench(PhysicsTestScene& s, const glm::vec3& at) {
        root = s.Object("Bench", at);
        body = s.AddBody(root, 5.0f);
        left = s.Object("LeftLeg", at + glm::vec3(-0.5f, 0, 0), root);
        s.AddBox(left, {0.2f, 0.4f, 0.4f});
        right = s.Object("RightLeg", at + glm::vec3(0.5f, 0, 0), root);
        rightBox = s.AddBox(right, {0.2f, 0.4f, 0.4f});
        s.Listen(left);
        s.Listen(right);
        s.Wake(root);
    }
    SceneObject* root = nullptr;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    Rigidbody* body = nullptr;
    BoxCollider* rightBox = nullptr;
};

// The ball only skims the head (four centimetres deep): the solver meets it in the ball's sweep alone,
// whose point names no part of the kid's body.
TEST(CompoundParts, AFastBallSkimmingAKidsHeadHitsTheHeadNotTheBody) {
    PhysicsTestScene s;
    KidBody kid(s, {0, 0, 0});
    SceneObject* ball = s.Object("Ball", {-3, 1.4f, 0.17f});
    s.AddSphere(ball, kBallRadius);
    Rigidbody* rb = s.AddBody(ball, 1.0f);
    rb->useGravity = false;
    ContactLog* heard = s.Listen(ball);
    s.Wake(ball);
    rb->SetVelocity({15, 0, 0});
    s.Step(20);
    Log log = s.TakeLog();
    EXPECT_EQ(CountOf(log, "Ball hit Head"), 1);
    EXPECT_EQ(CountOf(log, "Head hit Ball"), 1);
    EXPECT_EQ(CountOf(log, "Ball hit Torso") + CountOf(log, "Torso hit Ball"), 0);
    ASSERT_EQ(heard->collisions.size(), 1u);
    EXPECT_EQ(heard->collisions[0].collider, kid.headBall);
    EXPECT_EQ(heard->collisions[0].rigidbody, kid.body);
    const Collision& hit = heard->collisions[0];
    EXPECT_NEAR(glm::length(hit.point - kid.head->transform().position()), 0.15f, 0.03f) << "on the head";
    EXPECT_GT(hit.normal.z, 0.5f) << "turns the ball aside";
}

TEST(CompoundParts, ABenchDroppedOnABlockLandsOnTheLegAboveIt) {
    PhysicsTestScene s;
    SceneObject* floor = s.Floor();
    s.Wake(floor);
    SceneObject* block = s.Object("Block", {0.5f, 0.5f, 0});
    s.AddBox(block, {0.6f, 1.0f, 1.0f});
    ContactLog* heard = s.Listen(block);
    s.Wake(block);
    Bench bench(s, {0, 2.0f, 0});
    s.Step(40);
    Log log = s.TakeLog();
    EXPECT_EQ(CountOf(log, "Block hit RightLeg"), 1);
    EXPECT_EQ(CountOf(log, "RightLeg hit Block"), 1);
    EXPECT_EQ(CountOf(log, "LeftLeg hit Block"), 0);
    ASSERT_FALSE(heard->collisions.empty());
    EXPECT_EQ(heard->collisions[0].collider, bench.rightBox);
    EXPECT_EQ(heard->collisions[0].rigidbody, bench.body);
}

TEST(CompoundParts, ABenchDroppedOnAKidsHeadMeetsTheHead) {
    PhysicsTestScene s;
    KidBody kid(s, {0.5f, 0, 0});
    Bench bench(s, {0, 2.2f, 0});
    s.Step(30);
    Log log = s.TakeLog();
    EXPECT_EQ(CountOf(log, "Head hit RightLeg"), 1);
    EXPECT_EQ(CountOf(log, "RightLeg hit Head"), 1);
    EXPECT_EQ(CountOf(log, "LeftLeg hit Head") + CountOf(log, "RightLeg hit Torso"), 0);
}

TEST(CompoundParts, AVolumeAroundAKidsHeadNoticesTheHeadOnly) {
    PhysicsTestScene s;
    SceneObject* zone = s.Object("Zone", {0, 1.55f, 0});
    s.AddSphere(zone, 0.2f, true);
    s.Listen(zone);
    s.Wake(zone);
    KidBody kid(s, {0, 0, 0});
    s.Step(3);
    EXPECT_EQ(s.TakeLog(), (Log{"Zone enter Head", "Head enter Zone"}));
}

}  // namespace
