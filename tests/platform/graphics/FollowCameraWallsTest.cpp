// The player's follow camera keeping out of walls: where it stops, what it ignores, how it eases back out.
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

constexpr int kWallLayer = 13;
constexpr int kKidLayer = 10;
constexpr float kDistance = 4.0f;
constexpr float kRadius = 0.25f;
constexpr float kMinDistance = 0.6f;
constexpr float kSpeed = 3.0f;  // metres per second
constexpr float kTick = 1.0f / 60.0f;
constexpr float kSweepTolerance = 0.02f;  // metres: Bullet's sweep stops a hair short of the face

// A cat at the origin and its camera looking along +z from a pivot one metre up, so the camera's place
// is straight behind the pivot along -z, `kDistance` away when nothing is in the way.
class CameraWallScene {
  public:
    CameraWallScene() {
        InstallPhysics(engine);
        InstallGraphics(engine);
        cat = engine.CreateObject("Cat");
        SceneObject* camObject = engine.CreateObject("PlayerCam", nullptr, true);
        follow = camObject->AddComponent<FollowCamera>();
        follow->target = cat;
        follow->distance = kDistance;
        follow->height = 1.0f;
        follow->yaw = 0.0f;
        follow->pitch = 0.0f;
        follow->collisionMask.bits = 1u << kWallLayer;
        follow->collisionRadius = kRadius;
        follow->minDistance = kMinDistance;
        follow->returnSpeed = kSpeed;
        engine.Awaken(*camObject);
    }

    // A wide box whose face towards the cat is `face` metres behind the pivot.
    SceneObject* Wall(float face, int layer = kWallLayer, bool trigger = false,
                      SceneObject* parent = nullptr) {
        SceneObject* w = engine.CreateObject("Wall", parent, true);
        w->layer = layer;
        w->transform().SetPosition({0.0f, 1.0f, -face - 0.1f});
        auto* box = w->AddComponent<BoxCollider>();
        box->size = {6.0f, 4.0f, 0.2f};
        box->isTrigger = trigger;
        engine.Awaken(*w);
        return w;
    }

    // How far behind the pivot the camera stands, along -z (checks it stays on its orbit line).
    float CameraDistance() const {
        glm::vec3 p = follow->transform().position();
        EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.y, 1.0f, 1e-4f);
        EXPECT_NEAR(-p.z, follow->currentDistance(), 1e-4f);
        return -p.z;
    }

    Engine engine;
    SceneObject* cat = nullptr;
    FollowCamera* follow = nullptr;
};

TEST(FollowCameraWalls, StopsInFrontOfWhatBlocksTheViewAndIgnoresWhatDoesNot) {
    struct Case {
        const char* what;
        std::optional<float> face;  // metres behind the pivot; none: an empty room
        int layer;
        bool trigger;
        float expected;
    };
    const Case cases[] = {
        {"nothing behind the cat", std::nullopt, kWallLayer, false, kDistance},
        {"a wall between the cat and the camera's place", 2.4f, kWallLayer, false, 2.4f - kRadius},
        {"a wall closer behind the camera's place than its radius", kDistance + 0.1f, kWallLayer, false,
         kDistance + 0.1f - kRadius},
        {"a wall well behind the camera's place", kDistance + 0.5f, kWallLayer, false, kDistance},
        {"a wall right behind the cat", 0.5f, kWallLayer, false, kMinDistance},
        {"a kid (a layer not in the mask)", 2.4f, kKidLayer, false, kDistance},
        {"a trigger volume on a wall layer", 2.4f, kWallLayer, true, kDistance},
    };
    for (const auto& c : cases) {
        CameraWallScene s;
        if (c.face) s.Wall(*c.face, c.layer, c.trigger);
        s.engine.Tick();
        EXPECT_NEAR(s.CameraDistance(), c.expected, kSweepTolerance) << c.what;
        // The turn the bot and the joystick steer by never depends on the walls.
        EXPECT_NEAR(s.follow->yaw, 0.0f, 1e-6f) << c.what;
    }
}

TEST(FollowCameraWalls, TheTargetsOwnShapesNeverBlockItsCamera) {
    // A tail sticking out from one to two metres behind the cat, on a layer the camera stops at.
    auto addTail = [](SceneObject* holder) {
        holder->layer = kWallLayer;
        auto* tail = holder->AddComponent<BoxCollider>();
        tail->center = {0.0f, 1.0f, -1.5f};
        tail->size = {0.6f, 0.6f, 1.0f};
    };
    {
        SCOPED_TRACE("a collider on the target itself");
        CameraWallScene s;
        addTail(s.cat);
        s.engine.Tick();
        EXPECT_NEAR(s.CameraDistance(), kDistance, kSweepTolerance);
    }
    {
        SCOPED_TRACE("a collider on a child of the target's body");
        CameraWallScene s;
        auto* body = s.cat->AddComponent<Rigidbody>();
        body->isKinematic = true;
        SceneObject* child = s.engine.CreateObject("Tail", s.cat, true);
        addTail(child);
        s.engine.Awaken(*child);
        s.engine.Tick();
        EXPECT_NEAR(s.CameraDistance(), kDistance, kSweepTolerance);
    }
    {
        SCOPED_TRACE("the same tail on another object does block");
        CameraWallScene s;
        SceneObject* other = s.engine.CreateObject("Bench", nullptr, true);
        addTail(other);
        s.engine.Awaken(*other);
        s.engine.Tick();
        EXPECT_NEAR(s.CameraDistance(), 1.0f - kRadius, kSweepTolerance);
    }
}

TEST(FollowCameraWalls, PullsInAtOnceAndEasesBackOutAtItsSpeed) {
    CameraWallScene s;
    SceneObject* wall = s.Wall(2.4f);
    s.engine.Tick();
    const float blocked = s.CameraDistance();
    ASSERT_NEAR(blocked, 2.4f - kRadius, kSweepTolerance);

    // The wall goes; the camera follows it out by the speed times the game time, once per tick however
    // often it is placed within the tick.
    wall->transform().SetPosition({0.0f, 1.0f, -50.0f});
    for (int tick = 1; tick <= 20; ++tick) {
        s.engine.Tick();
        EXPECT_NEAR(s.CameraDistance(), blocked + kSpeed * kTick * tick, 1e-3f) << "tick " << tick;
    }
    for (int i = 0; i < 60; ++i) s.engine.Tick();
    EXPECT_NEAR(s.CameraDistance(), kDistance, 1e-4f);  // and stops at its distance

    // A wall coming back between them pulls it in within the same tick.
    wall->transform().SetPosition({0.0f, 1.0f, -1.6f - 0.1f});
    s.engine.Tick();
    EXPECT_NEAR(s.CameraDistance(), 1.6f - kRadius, kSweepTolerance);

    // Halfway out, a wall nearer than where it is now pulls it in again at once.
    wall->transform().SetPosition({0.0f, 1.0f, -50.0f});
    for (int i = 0; i < 10; ++i) s.engine.Tick();
    wall->transform().SetPosition({0.0f, 1.0f, -1.0f - 0.1f});
    s.engine.Tick();
    EXPECT_NEAR(s.CameraDistance(), 1.0f - kRadius, kSweepTolerance);
}

TEST(FollowCameraWalls, SwitchedOnAgainItStandsWhereTheWallsLetItWithoutEasing) {
    CameraWallScene s;
    SceneObject* wall = s.Wall(1.5f);
    s.engine.Tick();
    ASSERT_NEAR(s.CameraDistance(), 1.5f - kRadius, kSweepTolerance);

    s.follow->gameObject().SetActive(false);
    wall->transform().SetPosition({0.0f, 1.0f, -50.0f});
    s.engine.Tick();
    s.follow->gameObject().SetActive(true);
    EXPECT_NEAR(s.CameraDistance(), kDistance, 1e-4f);
}

}  // namespace
}  // namespace platform
