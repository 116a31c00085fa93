// Hinged doors with a switchable spring, and rag dolls switching between the animated pose and free fall.
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/Ragdoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// A 1 m wide door hinged to the world along its left edge (x = -0.5), swinging about +Y.
struct DoorScene : PhysicsTestScene {
    // The scene has no floor, so the hinge alone carries the door's weight. The hinge is fully
    // configured before Wake, and one step runs before a test touches the door.
    DoorScene() {
        door = Object("Door", {0, 1, 0});
        AddBox(door, {1, 2, 0.1f});
        body = AddBody(door, 10.0f);
        hinge = door->AddComponent<HingeJoint>();
        // Given in the door's own space: the box is 1 m wide, so -0.5 is its left edge, which lies
        // at x = -0.5 in the world too.
        hinge->anchor = {-0.5f, 0, 0};
        hinge->axis = {0, 1, 0};
        hinge->useSpring = true;
        hinge->spring = 40.0f;
        hinge->damper = 8.0f;
        Wake(door);
        Step();
    }
    // Pushes the free edge along +Z: a turn about -Y.
    void Push(float impulse) {
        // The point follows the door as it turns, but the impulse always points along the world's
        // +Z. On the closed door the lever arm is 1 m along +X, and X cross Z is -Y, hence the
        // negative angles in the tests.
        body->AddImpulseAtPosition({0, 0, impulse}, door->transform().TransformPoint({0.5f, 0, 0}));
    }
    // Samples the angle after every step, because a swing past a limit may be over by the last
    // one. The absolute value covers both directions, and zero steps give 0.
    float MaxSwing(int steps) {
        float most = 0.0f;
        for (int i = 0; i < steps; ++i) {
            Step();
            most = std::max(most, std::abs(hinge->angle()));
        }
        return most;
    }
    SceneObject* door;
    Rigidbody* body;
    HingeJoint* hinge;
};

TEST(Hinge, ThePushedDoorSwingsOpenAndTheSpringClosesIt) {
    DoorScene s;
    s.Push(20.0f);
    s.Step(10);
    EXPECT_LT(s.hinge->angle(), -10.0f) << "a push on the free edge along +Z turns the door about -Y";
    EXPECT_LT(s.hinge->velocity(), 0.0f);
    // Five seconds for the spring to close the door and the damper to settle it.
    s.Step(250);
    EXPECT_NEAR(s.hinge->angle(), 0.0f, 2.0f);
    // The hinge line stays where it was made.
    glm::vec3 edge = s.door->transform().TransformPoint({-0.5f, 0, 0});
    // Rules out a door that reads as closed while its hinged edge has drifted; 2 cm of joint error
    // is allowed.
    EXPECT_NEAR(glm::distance(edge, glm::vec3(-0.5f, 1, 0)), 0.0f, 0.02f);
}

TEST(Hinge, WithTheSpringOffTheDoorStaysOpen) {
    DoorScene s;
    s.hinge->SetUseSpring(false);
    s.Push(20.0f);
    s.Step(250);
    // After five seconds the door must still be well open, which shows that nothing but the spring
    // brings it back.
    EXPECT_LT(s.hinge->angle(), -20.0f);
    s.hinge->SetUseSpring(true);
    s.Step(300);
    EXPECT_NEAR(s.hinge->angle(), 0.0f, 2.0f) << "switched back on, it pulls the door shut";
}

TEST(Hinge, LimitsStopTheSwingAndTheTargetHoldsItOpen) {
    DoorScene s;
    s.hinge->useLimits = true;
    s.hinge->minAngle = -30.0f;
    s.hinge->maxAngle = 30.0f;
    s.hinge->useSpring = false;
    s.Push(60.0f);
    // A push three times as hard as in the other tests drives the door into the -30 stop. The
    // extra 3 degrees allow for the limit giving slightly under the blow.
    EXPECT_LT(s.MaxSwing(100), 33.0f);
    // The limits have to go before the target can be reached, since 60 lies outside the range of
    // -30 to 30.
    s.hinge->useLimits = false;
    s.hinge->useSpring = true;
    s.hinge->targetAngle = 60.0f;
    s.Step(300);
    // The spring pulls towards targetAngle rather than zero, here to the side opposite the push.
    EXPECT_NEAR(s.hinge->angle(), 60.0f, 3.0f);
}

// A rag doll model with three bones: Hips, Spine above it, Head above that; bones are children of bones.
struct DollScene : PhysicsTestScene {
    // The bones get their bodies and colliders before the Ragdoll is added and the model woken, so
    // the doll finds all three. They stand 0.3 m apart with radius 0.12, so neighbouring spheres
    // do not touch in the starting pose.
    DollScene() {
        SceneObject* floor = Floor();
        Wake(floor);
        model = Object("Model", {0, 1, 0});
        SceneObject* hipsBone = Object("Hips", {0, 1, 0}, model);
        SceneObject* spine = Object("Spine", {0, 1.3f, 0}, hipsBone);
        SceneObject* head = Object("Head", {0, 1.6f, 0}, spine);
        for (SceneObject* b : {hipsBone, spine, head}) {
            AddSphere(b, 0.12f);
            // This mass does not last: the doll replaces it with 100 for the hips and 4 for the
            // other bones, as the first test checks.
            AddBody(b, 1.0f);
        }
        doll = model->AddComponent<Ragdoll>();
        Wake(model);
        hips = hipsBone->GetComponent<Rigidbody>();
        head_ = head;
    }
    SceneObject* model;
    Ragdoll* doll;
    Rigidbody* hips;
    SceneObject* head_;
};

TEST(Ragdoll, FollowsThePoseUntilSwitchedThenFallsInOnePiece) {
    DollScene s;
    ASSERT_EQ(s.doll->bones().size(), 3u);
    EXPECT_EQ(s.doll->hipsBody(), s.hips);
    for (auto& bone : s.doll->bones()) {
        EXPECT_TRUE(bone->isKinematic);
        // While the bones follow the pose their colliders are off as well; SetPhysical(true) has
        // to bring them back.
        EXPECT_FALSE(bone->gameObject().GetComponent<SphereCollider>()->enabled());
        EXPECT_FLOAT_EQ(bone->mass, bone.Get() == s.hips ? 100.0f : 4.0f);
    }
    s.Step(20);
    EXPECT_EQ(s.head_->transform().position(), glm::vec3(0, 1.6f, 0)) << "kinematic bones ignore gravity";
    // Only the model is moved. The bones are its descendants, so one step later the head has
    // followed by the same 2 m.
    s.model->transform().SetPosition({2, 1, 0});
    s.Step();
    EXPECT_NEAR(s.head_->transform().position().x, 2.0f, 1e-5f);

    s.doll->SetPhysical(true);
    // Checked before any step, so the switch has to reach every bone at once and not on the next
    // tick.
    for (auto& bone : s.doll->bones()) {
        EXPECT_FALSE(bone->isKinematic);
        EXPECT_TRUE(bone->gameObject().GetComponent<SphereCollider>()->enabled());
    }
    s.Step(150);
    glm::vec3 hipsAt = s.hips->transform().position();
    EXPECT_LT(hipsAt.y, 0.5f) << "fell to the floor";
    EXPECT_GT(hipsAt.y, 0.0f) << "and stayed on it";
    // Hips to spine to head is 0.3 + 0.3 = 0.6 m when straight. A bend at the spine shortens that
    // a little, while a failed joint would let the distance grow.
    EXPECT_NEAR(glm::distance(hipsAt, s.head_->transform().position()), 0.6f, 0.12f) << "the joints hold";

    s.doll->SetPhysical(false);
    // Taken after the switch back. Kinematic bones stay where they lie, and nothing here animates
    // them, so the position must match exactly 20 steps later.
    glm::vec3 rest = s.head_->transform().position();
    s.Step(20);
    EXPECT_EQ(s.head_->transform().position(), rest);
}

TEST(Ragdoll, BlastsPushTheHipsAndNoBoneEverPassesThirtyMetresASecond) {
    DollScene s;
    s.doll->SetPhysical(true);
    s.Step();
    s.doll->AddImpulseToHips({0, 1500, 0});  // 15 m/s on 100 kg: under the limit
    s.Step();
    EXPECT_GT(s.hips->velocity().y, 12.0f);
    // Gravity and the bones the hips drag along take a little off the ideal 15 m/s.
    EXPECT_LT(s.hips->velocity().y, 15.0f);
    // 10000 on 100 kg would be 100 m/s, far beyond the limit of 30.
    s.doll->AddImpulseToHips({10000, 0, 0});
    s.doll->AddImpulseToBones({0, 0, 400}, {0, 5, 0});
    for (int i = 0; i < 5; ++i) {
        s.Step();
        // Checked after each step and on each bone, since the joints can pass speed from one bone
        // to another. The small margin is for rounding.
        for (auto& bone : s.doll->bones()) EXPECT_LE(glm::length(bone->velocity()), 30.0f + 1e-3f);
    }
    // The limit must cap the speed, not discard the impulse, so the hips still have to be fast.
    EXPECT_GT(glm::length(s.hips->velocity()), 25.0f);
}

TEST(Teardown, DestroyingJointedBodiesMidSwingLeavesTheWorldWorking) {
    DoorScene s;
    SceneObject* frame = s.Object("Frame", {3, 1, 0});
    s.AddBox(frame, {0.2f, 2, 0.2f});
    Rigidbody* frameBody = s.AddBody(frame, 5.0f);
    s.Wake(frame);
    SceneObject* flap = s.Object("Flap", {3.5f, 1, 0});
    s.AddBox(flap, {0.8f, 0.5f, 0.1f});
    s.AddBody(flap, 1.0f);
    auto* flapHinge = flap->AddComponent<HingeJoint>();
    flapHinge->connectedBody = frameBody;
    // The flap is 0.8 m wide and centred at 3.5, so this anchor is at x = 3.1, exactly on the
    // frame's right face.
    flapHinge->anchor = {-0.4f, 0, 0};
    s.Wake(flap);
    s.Push(20.0f);
    s.Step(10);
    s.engine.Destroy(frame);  // the connected body goes first
    s.engine.Tick();          // destruction happens at the end of a tick
    s.Step(10);
    s.engine.Destroy(s.door);  // a hinged door with its own joint
    s.engine.Tick();
    s.Step(10);
    EXPECT_LT(flap->transform().position().y, 1.0f) << "the flap falls once its frame is gone";
    // Door, frame and flap made three bodies; two were destroyed, so only the flap's may remain in
    // the world.
    EXPECT_EQ(s.world->bodyCount(), 1);
}

}  // namespace
