// The cat's character controller: walls, slides, steps, gravity, the camera-relative stick, the input
// lock, teleports and the trigger volumes that notice it.
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterModule.h"
#include "platform/content/Library.h"
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// Resting height of the capsule's middle above a floor at y = 0 is half height plus skin: 0.3 +
// 0.02 = 0.32. The feet then hover at 0.02, which is why the height checks below allow kSkin +
// 0.01 = 0.03.
constexpr float kRadius = 0.25f;
constexpr float kHalfHeight = 0.3f;
constexpr float kSkin = 0.02f;

// A floor, and the cat standing on it at the origin, driven by the engine's stick.
struct CatScene : PhysicsTestScene {
    // The start point is where the feet go, not the object's position: {0, 0.15, 3} puts the
    // middle of the cat at y = 0.47.
    explicit CatScene(const glm::vec3& start = {0, 0, 0}) {
        InstallCharacter(engine);
        SceneObject* floor = Floor();
        Wake(floor);
        cat = Object("Cat", start + glm::vec3(0, kHalfHeight + kSkin, 0));
        cat->tag = "Player";
        controller = cat->AddComponent<CharacterController>();
        // Size and speed are set before the cat is woken, so the controller wakes with the shape
        // the limits below are computed from. slopeLimit and gravity keep their defaults.
        controller->radius = kRadius;
        controller->height = 2 * kHalfHeight;
        controller->skinWidth = kSkin;
        controller->stepOffset = 0.2f;
        controller->speed = 3.0f;
        controller->driveFromInput = true;
        // The cat's trigger events go to the scene's log, which the trigger test reads back with
        // TakeLog.
        Listen(cat);
        Wake(cat);
    }
    SceneObject* Wall(const glm::vec3& centre, const glm::vec3& size) {
        SceneObject* w = Object("Wall", centre);
        AddBox(w, size);
        Wake(w);
        return w;
    }
    // The command stays in force from tick to tick, so a test sets the stick once and it keeps
    // pushing until another command replaces it.
    void Stick(const glm::vec2& s) {
        InputCommand c;
        c.joystick = s;
        engine.SetInput(c);
    }
    void Run(double seconds, const std::function<void()>& eachTick = {}) {
        // Rounds instead of truncating: a product such as 17.9999 must give 18 ticks, or a test
        // would silently run one tick short.
        int ticks = static_cast<int>(std::lround(seconds * kTicksPerSecond));
        for (int i = 0; i < ticks; ++i) {
            engine.Tick();
            // Calling an empty std::function throws, so the callback is tested first; most runs
            // pass none.
            if (eachTick) eachTick();
        }
    }
    glm::vec3 at() const { return cat->transform().position(); }
    // Holds because the object's position is the middle of the capsule here; a controller with a
    // non-zero center would need that offset added.
    float feet() const { return at().y - kHalfHeight; }
    SceneObject* cat;
    CharacterController* controller;
};

struct WallCase {
    const char* name;
    glm::vec2 stick;
    float speed;
    float wallThickness;
    // A lower bound only. For the head-on cases, -0.01 just forbids drifting to the left.
    float minX;  // how far it gets along the wall
};

class Walls : public ::testing::TestWithParam<WallCase> {};

TEST_P(Walls, NeverLetTheCatThroughAndLetItSlideAlong) {
    const WallCase& c = GetParam();
    CatScene s;
    s.controller->speed = c.speed;
    s.Wall({0, 1, 2}, {40, 2, c.wallThickness});
    // The furthest z the cat's middle may reach: the near face of the wall less the radius. A 0.2
    // wall gives 2 - 0.1 - 0.25 = 1.65, a 0.05 wall 1.725.
    const float limit = 2 - c.wallThickness / 2 - kRadius;
    s.Stick(c.stick);
    float deepest = -1e9f;
    // Sampled after each tick, because a capsule that sank into the wall and was pushed back out
    // would look fine at the end of the run.
    s.Run(2.0, [&] { deepest = std::max(deepest, s.at().z); });
    EXPECT_LE(deepest, limit + 1e-3f) << "the capsule never reached into the wall";
    // The cat may stop short by its skin plus 0.02, so with the 0.2 wall it has to end beyond z =
    // 1.61.
    EXPECT_GT(s.at().z, limit - kSkin - 0.02f) << "it walked right up to it";
    EXPECT_GE(s.at().x, c.minX);
    EXPECT_TRUE(Has(s.controller->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(s.controller->isGrounded());
}

// Sliding at {0.6, 0.8} and 3 m/s covers at most 0.6 * 3 * 2 = 3.6 m sideways, of which 3.0 is
// asked. At 40 m/s the cat crosses 0.05 m in 1.25 ms, so a controller that only tested where a
// tick ends could jump the thin wall.
INSTANTIATE_TEST_SUITE_P(Moves, Walls,
                         ::testing::Values(WallCase{"HeadOn", {0, 1}, 3.0f, 0.2f, -0.01f},
                                           WallCase{"AtAnAngleSlidesAlong", {0.6f, 0.8f}, 3.0f, 0.2f, 3.0f},
                                           WallCase{"FastIntoAThinWall", {0, 1}, 40.0f, 0.05f, -0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST takes no parameter and runs as Walls.ACornerHoldsTheCatWithoutJitter, while the
// cases above run under Moves/Walls; a test filter has to name both.
TEST(Walls, ACornerHoldsTheCatWithoutJitter) {
    CatScene s;
    s.Wall({0, 1, 2}, {40, 2, 0.2f});
    s.Wall({1.5f, 1, 0}, {0.2f, 2, 40});
    s.Stick({0.7f, 0.7f});
    // At 0.7 * 3 = 2.1 m/s along each axis the cat needs about 0.8 s for the farther wall, so it
    // has settled when the position is noted. The stick keeps pushing into the corner for the last
    // half second.
    s.Run(1.5);
    glm::vec3 settled = s.at();
    s.Run(0.5);
    EXPECT_NEAR(glm::distance(s.at(), settled), 0.0f, 1e-3f);
    EXPECT_LE(s.at().x, 1.4f - kRadius + 1e-3f);
    EXPECT_LE(s.at().z, 1.9f - kRadius + 1e-3f);
}

struct StepCase {
    const char* name;
    float edge;  // metres
    bool climbs;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, EdgesBelowTheStepOffsetAreWalkedOnto) {
    const StepCase& c = GetParam();
    CatScene s;
    // Centred at half its height, the box stands on the floor and its top lies exactly at y =
    // edge.
    s.Wall({0, c.edge / 2, 3}, {4, c.edge, 4});  // a platform from z = 1 to z = 5
    s.Stick({0, 1});
    s.Run(1.5);
    if (c.climbs) {
        // In 1.5 s the cat walks at most 4.5 m, far enough to be well onto the platform but short
        // of its far end at z = 5, so the height is measured on top.
        EXPECT_GT(s.at().z, 2.0f);
        EXPECT_NEAR(s.feet(), c.edge, kSkin + 0.01f);
        EXPECT_TRUE(s.controller->isGrounded());
    } else {
        // The front face is at z = 1, so a cat that cannot climb is held with its middle at 0.75
        // or less.
        EXPECT_LE(s.at().z, 1.0f - kRadius + 1e-3f);
        EXPECT_NEAR(s.feet(), 0.0f, kSkin + 0.01f);
    }
}

// The two edges lie on either side of the scene's stepOffset of 0.2.
INSTANTIATE_TEST_SUITE_P(Edges, Steps,
                         ::testing::Values(StepCase{"Kerb", 0.15f, true}, StepCase{"Bench", 0.35f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

// The scene does not set slopeLimit, so these cases rest on the component's default lying between
// 25 and 60 degrees.
class Slopes : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, RampsUpToTheSlopeLimitAreWalkedUpAndSteeperOnesAreWalls) {
    const SlopeCase& c = GetParam();
    CatScene s;
    // A long ramp rising towards +Z, its top surface meeting the floor near z = 3.8.
    SceneObject* ramp = s.Object("Ramp", {0, 0, 4});
    // A negative pitch lifts the +Z end. The box is centred at floor height, so its lower half is
    // buried and the cat meets a surface rising out of the floor, without a lip.
    ramp->transform().SetEulerAngles({-c.degrees, 0, 0});
    s.AddBox(ramp, {4, 0.2f, 8});
    s.Wake(ramp);
    s.Stick({0, 1});
    s.Run(2.0);
    if (c.climbs) {
        // At 25 degrees a rise of 0.5 m takes about 1.07 m beyond the foot of the ramp, well
        // within the 6 m that two seconds allow.
        EXPECT_GT(s.feet(), 0.5f);
        EXPECT_TRUE(s.controller->isGrounded());
    } else {
        // The step-up may still lift the cat a little onto the steep face, so the bound is
        // stepOffset plus a margin, 0.25, and not zero.
        EXPECT_LT(s.feet(), s.controller->stepOffset + 0.05f);
        EXPECT_LT(s.at().z, 4.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ramps, Slopes,
                         ::testing::Values(SlopeCase{"Gentle", 25.0f, true},
                                           SlopeCase{"Steep", 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Steps, WalkingOffASmallStepKeepsTheCatOnTheGround) {
    CatScene s({0, 0.15f, 3});
    s.Wall({0, 0.075f, 3}, {4, 0.15f, 4});
    // Settles with the stick at rest, so that the grounded check afterwards covers the walk alone
    // and not the first contact.
    s.Run(0.2);
    ASSERT_TRUE(s.controller->isGrounded());
    s.Stick({0, -1});
    bool alwaysGrounded = true;
    // The flag latches: a single airborne tick turns it false for good. The drop at z = 1 is 0.15,
    // less than the stepOffset of 0.2.
    s.Run(1.5, [&] { alwaysGrounded = alwaysGrounded && s.controller->isGrounded(); });
    EXPECT_LT(s.at().z, 0.5f);
    EXPECT_NEAR(s.feet(), 0.0f, kSkin + 0.01f);
    EXPECT_TRUE(alwaysGrounded) << "it follows the floor down instead of hopping off";
}

TEST(Gravity, ADroppedCatFallsAndLandsOnTheFloor) {
    CatScene s({0, 2, 0});
    s.Run(0.1);
    EXPECT_FALSE(s.controller->isGrounded());
    // Reaching 0.5 m/s in the first 0.1 s takes a pull of at least 5 m/s², so this shows gravity
    // at work and not a slow settling.
    EXPECT_LT(s.controller->velocity().y, -0.5f);
    s.Run(1.5);
    EXPECT_TRUE(s.controller->isGrounded());
    EXPECT_NEAR(s.feet(), 0.0f, kSkin + 0.01f);
}

struct YawCase {
    const char* name;
    float yaw;
    bool fromCameraObject;
    // The expected direction as a flat unit vector; the dot products below read as cosines only
    // because its length is 1.
    glm::vec3 way;
};

class CameraYaw : public ::testing::TestWithParam<YawCase> {};

TEST_P(CameraYaw, TheStickIsRelativeToTheCamera) {
    const YawCase& c = GetParam();
    CatScene s;
    if (c.fromCameraObject) {
        SceneObject* cam = s.Object("Camera", {0, 3, -4});
        // The camera also looks down by 20 degrees, yet the expected way depends on the yaw alone.
        cam->transform().SetEulerAngles({20, c.yaw, 0});
        s.Wake(cam);
        s.controller->cameraTransform = cam;
    } else {
        s.controller->cameraYaw = c.yaw;
    }
    s.Stick({0, 1});
    s.Run(0.5);
    glm::vec3 moved = s.at() - glm::vec3(0, kHalfHeight + kSkin, 0);
    // Height is dropped so that settling on the floor does not bend the direction. If the cat had
    // not moved at all, normalizing would give NaN and the comparison would fail.
    moved.y = 0;
    // A cosine of 0.999 allows about 2.6 degrees of error; the 0.99 for the facing allows about 8.
    EXPECT_GT(glm::dot(glm::normalize(moved), c.way), 0.999f);
    EXPECT_GT(glm::length(moved), 1.0f);
    EXPECT_GT(glm::dot(s.cat->transform().forward(), c.way), 0.99f) << "the cat faces its way";
}

// Yaw is in degrees and turns from +Z towards +X: 90 walks along +X and -90 along -X.
INSTANTIATE_TEST_SUITE_P(Yaws, CameraYaw,
                         ::testing::Values(YawCase{"Ahead", 0, false, {0, 0, 1}},
                                           YawCase{"Right", 90, false, {1, 0, 0}},
                                           YawCase{"Behind", 180, false, {0, 0, -1}},
                                           YawCase{"LeftFromTheCameraObject", -90, true, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputLock, ALockedCatStandsStillUntilReleased) {
    CatScene s;
    s.Stick({0, 1});
    s.Run(0.3);
    s.controller->SetInputLocked(true);
    // A moment to come to rest before the position is noted, since the comparison after the next
    // second is exact.
    s.Run(0.1);
    glm::vec3 held = s.at();
    s.Run(1.0);
    EXPECT_EQ(s.at(), held);
    EXPECT_EQ(s.controller->moveInput(), glm::vec2(0.0f));
    s.controller->SetInputLocked(false);
    s.Run(0.3);
    // No new Stick call is made: the held stick counts again once the lock is off, giving up to
    // 0.9 m in 0.3 s.
    EXPECT_GT(s.at().z, held.z + 0.5f);
}

TEST(InputLock, ZeroedInputIgnoresTheStickForTheRestOfTheTick) {
    CatScene s;
    s.Stick({0, 1});
    s.Run(0.2);
    s.controller->ZeroInput();
    glm::vec3 before = s.at();
    // The rest of this tick (its Update already ran) and the next tick read the stick afresh.
    EXPECT_EQ(s.controller->moveInput(), glm::vec2(0.0f));
    // ZeroInput takes effect at once, without a tick in between, on the horizontal speed as well
    // as the input. The vertical speed is not part of this check.
    EXPECT_EQ(glm::vec2(s.controller->velocity().x, s.controller->velocity().z), glm::vec2(0.0f));
    s.Run(0.1);
    EXPECT_GT(s.at().z, before.z);
}

TEST(Teleport, AnOutsideWriteMovesTheCatEvenWhileItIsInactive) {
    CatScene s;
    s.Wall({0, 1, 5}, {40, 2, 0.2f});
    s.Stick({0, 1});
    s.Run(0.3);
    // With the lock on, the stick cannot move the cat after it is reactivated, so any difference
    // from z = 8 would come from the controller restoring or sweeping its old position.
    s.controller->SetInputLocked(true);
    s.cat->SetActive(false);
    s.cat->transform().SetPosition({0, kHalfHeight + kSkin, 8});  // respawned behind the wall
    s.Run(0.2);
    s.cat->SetActive(true);
    s.Run(0.2);
    EXPECT_NEAR(s.at().z, 8.0f, 1e-4f) << "not swept back to where it was";
    EXPECT_TRUE(s.controller->inputLocked()) << "the lock survives deactivation";
    s.controller->SetInputLocked(false);
    s.Run(0.5);
    EXPECT_GT(s.at().z, 9.0f);
}

TEST(Teleport, ARespawnedCatForgetsHowFastItWasFalling) {
    CatScene s({0, 30, 0});
    s.Run(0.8);
    ASSERT_LT(s.controller->velocity().y, -6.0f);
    s.cat->transform().SetPosition({0, 3, 0});  // put back into play above the floor
    // One sixtieth of a second at the old speed of over 6 m/s would drop the cat at least 0.1 m,
    // ten times the tolerance below.
    s.Run(1.0 / 60);
    EXPECT_GT(s.at().y, 3.0f - 0.01f) << "starts falling afresh, not at the old speed";
}

// Something solid put over the cat's upper half (a kid who fell onto it, a slide that carried the cat under a
// ledge) is left sideways: a push down would drive the capsule into a thin floor and out beneath it.
TEST(Overlaps, SomethingOverTheCatPushesItAsideNeverDownThroughTheFloor) {
    PhysicsTestScene p;
    InstallCharacter(p.engine);
    // This test builds its own floor, 0.2 thick with its top at y = 0, thin enough for a downward
    // push to carry the capsule through.
    SceneObject* floor = p.Object("Floor", {0, -0.1f, 0});
    p.AddBox(floor, {40, 0.2f, 40});
    floor->tag = "Floor";
    p.Wake(floor);
    SceneObject* cat = p.Object("Cat", {0, kHalfHeight + kSkin, 0});
    auto* controller = cat->AddComponent<CharacterController>();
    controller->radius = kRadius;
    controller->height = 2 * kHalfHeight;
    controller->skinWidth = kSkin;
    controller->stepOffset = 0.2f;
    controller->speed = 3.0f;
    controller->driveFromInput = true;
    cat->tag = "Player";
    p.Wake(cat);
    for (int i = 0; i < 30; ++i) p.engine.Tick();
    ASSERT_TRUE(controller->isGrounded());
    // Round and over the cat's back, a little to one side, reaching down past its middle.
    SceneObject* lying = p.Object("Lying", {0.05f, 0.6f, 0});
    // The ball spans y = 0.05 to 1.15 while the cat's middle is near 0.32. Its centre lies 0.05 to
    // the +X side, so the short way out is towards -X.
    p.AddSphere(lying, 0.55f);
    p.Wake(lying);
    float lowest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        p.engine.Tick();
        lowest = std::min(lowest, cat->transform().position().y - kHalfHeight);
    }
    EXPECT_GT(lowest, -kSkin) << "the feet never went into the floor";
    EXPECT_TRUE(controller->isGrounded());
    // Touching puts the cat near x = -0.72: the radii add up to 0.8 and the ball's centre is 0.23
    // above the capsule's upper end, leaving about 0.77 sideways, measured from x = 0.05.
    EXPECT_LT(cat->transform().position().x, -0.6f) << "pushed out to the side, clear of it";
}

TEST(Triggers, AVolumeNoticesTheCatComingAndGoing) {
    CatScene s;
    SceneObject* zone = s.Object("Zone", {0, 0.5f, 3});
    // The box covers z = 2.5 to 3.5, so the cat's radius makes it overlap from about z = 2.25 to
    // 3.75. One second of walking ends near z = 3, inside; two seconds end near 6, outside.
    s.AddBox(zone, {4, 1, 1}, true);
    s.Listen(zone);
    s.Wake(zone);
    s.Stick({0, 1});
    s.Run(1.0);
    EXPECT_EQ(s.TakeLog(), (std::vector<std::string>{"Cat enter Zone", "Zone enter Cat"}))
        << "the cat is the older object";
    s.Run(1.0);
    // Only the exits are listed, because the earlier TakeLog emptied the log.
    EXPECT_EQ(s.TakeLog(), (std::vector<std::string>{"Cat exit Zone", "Zone exit Cat"}));
}

TEST(Pushing, SimulatedBodiesInTheWayArePushedNotWalkedAround) {
    CatScene s;
    SceneObject* crate = s.Object("Crate", {0, 0.2f, 1.5f});
    s.AddBox(crate, {0.4f, 0.4f, 0.4f});
    s.AddBody(crate, 1.0f);
    s.Wake(crate);
    s.Stick({0, 1});
    s.Run(1.5);
    // The crate started at z = 1.5, with its near face at 1.3. It has to be driven half a metre
    // on, and the cat has to pass the place where the crate stood.
    EXPECT_GT(crate->transform().position().z, 2.0f);
    EXPECT_GT(s.at().z, 1.5f);
}

TEST(Content, TheCatsControllerComesOutAsWritten) {
    PhysicsTestScene s;
    InstallCharacter(s.engine);
    LoadContext ctx(s.engine, "templates/Player.json");
    SceneObject* root = s.engine.content().BuildObject(json::parse(R"({"name": "Player", "children": [
        {"name": "Cam", "transform": {"rotation": [0, 90, 0]}},
        {"name": "Cat", "components": [{"type": "CharacterController", "fields": {
            "radius": 0.2, "height": 0.5, "center": [0, 0.25, 0], "stepOffset": 0.1, "slopeLimit": 30,
            "skinWidth": 0.01, "speed": 2.5, "gravity": -20, "turnSpeed": 360, "driveFromInput": true,
            "rotateToMovement": false, "cameraTransform": {"ref": "../Cam"}, "cameraYaw": 12}}]}]})"),
                                                       nullptr, ctx, "");
    // References stay unresolved while the tree is being built; this step points cameraTransform
    // at Cam, so it has to run before the errors or the handle are looked at.
    ctx.RunFixups();
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    s.engine.Awaken(*root);
    auto* c = root->Find("Cat")->GetComponent<CharacterController>();
    EXPECT_EQ(c->cameraTransform.Get(), root->Find("Cam"));
    EXPECT_NEAR(c->CameraYaw(), 90.0f, 1e-3f) << "the camera object wins over the plain yaw";
    EXPECT_EQ(c->center, glm::vec3(0, 0.25f, 0));
    // One sum covers four fields: 0.2 + 0.5 + 0.1 + 0.01 = 0.81. In the same way, 2.5 * -20 = -50
    // covers speed and gravity below.
    EXPECT_FLOAT_EQ(c->radius + c->height + c->stepOffset + c->skinWidth, 0.81f);
    EXPECT_FLOAT_EQ(c->slopeLimit, 30.0f);
    EXPECT_FLOAT_EQ(c->speed * c->gravity, -50.0f);
    EXPECT_FLOAT_EQ(c->turnSpeed, 360.0f);
    EXPECT_TRUE(c->driveFromInput);
    EXPECT_FALSE(c->rotateToMovement);
}

}  // namespace
