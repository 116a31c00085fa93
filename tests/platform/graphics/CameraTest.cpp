// The player's follow camera and the choice of the camera the window draws from.
#include "platform/content/Library.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kEps = 1e-3f;

class GraphicsFixture : public ::testing::Test {
  protected:
    GraphicsFixture() { InstallGraphics(engine); }

    Camera* AddCamera(const char* name, float depth) {
        SceneObject* o = engine.CreateObject(name);
        Camera* c = o->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }

    Engine engine;
};

// Steers the cat in Update from the camera's yaw, the way the character controller does.
class YawReader : public Component {
  public:
    FollowCamera* camera = nullptr;
    float seenYaw = 0.0f;
    void Update() override { seenYaw = camera->yaw; }
};

// Walks along +x in Update, like a moving cat.
class Walker : public Component {
  public:
    void Update() override { transform().Translate({0.5f, 0.0f, 0.0f}); }
};

using FollowCameraTest = GraphicsFixture;

TEST_F(FollowCameraTest, TurnsByTheLookDegreesOfEachTickWithPitchClampedAndYawWrapped) {
    SceneObject* cat = engine.CreateObject("Cat");
    FollowCamera* follow = engine.CreateObject("PlayerCam")->AddComponent<FollowCamera>();
    follow->target = cat;
    follow->yaw = 0.0f;
    follow->pitch = 20.0f;

    struct Step {
        glm::vec2 look;
        float yaw, pitch;
    };
    const Step steps[] = {
        {{10.0f, 0.0f}, 10.0f, 20.0f},      // right
        {{-30.0f, 5.0f}, -20.0f, 25.0f},    // left and further down
        {{0.0f, 100.0f}, -20.0f, 70.0f},    // stops at the lowest view
        {{0.0f, -200.0f}, -20.0f, -10.0f},  // and at the highest
        {{-170.0f, 0.0f}, 170.0f, -10.0f},  // -190 is the same heading as 170
        {{0.0f, 0.0f}, 170.0f, -10.0f},     // no look, no turn
    };
    for (const auto& s : steps) {
        InputCommand cmd;
        cmd.look = s.look;
        engine.SetInput(cmd);
        engine.Tick();
        EXPECT_NEAR(follow->yaw, s.yaw, kEps) << "look " << s.look.x << "," << s.look.y;
        EXPECT_NEAR(follow->pitch, s.pitch, kEps) << "look " << s.look.x << "," << s.look.y;
    }

    // The transform agrees with the angles: it looks along the planar forward of a 170 degree heading.
    glm::vec3 fwd = follow->transform().forward();
    glm::vec3 planar = follow->planarForward();
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(fwd.x, 0, fwd.z)), planar), 1.0f, kEps);
    EXPECT_NEAR(planar.x, std::sin(glm::radians(170.0f)), kEps);
    EXPECT_NEAR(planar.z, std::cos(glm::radians(170.0f)), kEps);
}

TEST_F(FollowCameraTest, TheTurnOfATickIsSeenByThatTicksUpdate) {
    SceneObject* cat = engine.CreateObject("Cat");
    FollowCamera* follow = engine.CreateObject("PlayerCam")->AddComponent<FollowCamera>();
    follow->target = cat;
    YawReader* reader = cat->AddComponent<YawReader>();
    reader->camera = follow;

    InputCommand cmd;
    cmd.look = {15.0f, 0.0f};
    engine.SetInput(cmd);
    engine.Tick();
    EXPECT_NEAR(reader->seenYaw, 15.0f, kEps);
}

TEST_F(FollowCameraTest, SitsBehindAndAboveWhereTheTargetEndedTheTick) {
    SceneObject* cat = engine.CreateObject("Cat");
    cat->AddComponent<Walker>();
    FollowCamera* follow = engine.CreateObject("PlayerCam")->AddComponent<FollowCamera>();
    follow->target = cat;
    follow->distance = 4.0f;
    follow->height = 1.0f;
    follow->pitch = 30.0f;
    follow->yaw = 90.0f;  // looking along +x, so "behind" is towards -x

    for (int i = 0; i < 4; ++i) engine.Tick();
    glm::vec3 catPos = cat->transform().position();
    ASSERT_GT(catPos.x, 1.0f);  // it walked

    glm::vec3 pivot = catPos + glm::vec3(0, 1, 0);
    glm::vec3 camPos = follow->transform().position();
    EXPECT_NEAR(glm::distance(camPos, pivot), 4.0f, kEps);
    EXPECT_NEAR(camPos.x, pivot.x - 4.0f * std::cos(glm::radians(30.0f)), kEps);
    EXPECT_NEAR(camPos.y, pivot.y + 4.0f * std::sin(glm::radians(30.0f)), kEps);
    EXPECT_NEAR(camPos.z, pivot.z, kEps);
    // And it looks at the pivot.
    EXPECT_NEAR(glm::dot(follow->transform().forward(), glm::normalize(pivot - camPos)), 1.0f, kEps);
}

TEST_F(FollowCameraTest, HoldsStillWhileLookIsRefusedOrTheTargetIsGone) {
    SceneObject* cat = engine.CreateObject("Cat");
    FollowCamera* follow = engine.CreateObject("PlayerCam")->AddComponent<FollowCamera>();
    follow->target = cat;
    engine.Tick();

    follow->acceptLook = false;
    InputCommand cmd;
    cmd.look = {45.0f, 10.0f};
    engine.SetInput(cmd);
    engine.Tick();
    EXPECT_NEAR(follow->yaw, 0.0f, kEps);
    EXPECT_NEAR(follow->pitch, 20.0f, kEps);

    glm::vec3 before = follow->transform().position();
    engine.Destroy(cat);
    engine.Tick();
    engine.Tick();
    EXPECT_FALSE(follow->target);
    EXPECT_EQ(follow->transform().position(), before);
}

TEST_F(FollowCameraTest, AnInactiveFollowerNeitherTurnsNorMoves) {
    SceneObject* cat = engine.CreateObject("Cat");
    SceneObject* camObject = engine.CreateObject("PlayerCam");
    FollowCamera* follow = camObject->AddComponent<FollowCamera>();
    follow->target = cat;
    engine.Tick();
    camObject->SetActive(false);

    InputCommand cmd;
    cmd.look = {45.0f, 0.0f};
    engine.SetInput(cmd);
    cat->transform().SetPosition({10, 0, 0});
    engine.Tick();
    EXPECT_NEAR(follow->yaw, 0.0f, kEps);
    EXPECT_LT(follow->transform().position().x, 1.0f);

    // Switched on again it jumps straight behind the target, without waiting for a tick.
    camObject->SetActive(true);
    EXPECT_NEAR(follow->transform().position().x, 10.0f, kEps);
}

using ActiveCameraTest = GraphicsFixture;

TEST_F(ActiveCameraTest, HighestDepthWinsAndATieGoesToTheOneSwitchedOnLast) {
    EXPECT_EQ(Camera::Main(engine), nullptr);

    Camera* player = AddCamera("PlayerCam", 0.0f);
    EXPECT_EQ(Camera::Main(engine), player);

    // A hiding-spot camera of the same depth, switched on while the player camera stays on.
    Camera* spot = AddCamera("SpotCam", 0.0f);
    spot->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), player);
    spot->gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(engine), spot);
    spot->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), player);

    // A camera of lower depth never takes over, however late it comes on.
    Camera* low = AddCamera("LowCam", -1.0f);
    EXPECT_EQ(Camera::Main(engine), player);

    // A higher one does, until its component is disabled or destroyed.
    Camera* fail = AddCamera("FailCam", 5.0f);
    EXPECT_EQ(Camera::Main(engine), fail);
    fail->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), player);
    fail->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), fail);
    engine.Destroy(&fail->gameObject());
    engine.Tick();
    EXPECT_EQ(Camera::Main(engine), player);

    // A camera under an inactive parent is off too.
    player->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), low);
    SceneObject* rig = engine.CreateObject("Rig");
    Camera* child = engine.CreateObject("Child", rig)->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), child);
    rig->SetActive(false);
    EXPECT_EQ(Camera::Main(engine), low);
}

TEST_F(ActiveCameraTest, PriorityCanChangeWhileBothStayOn) {
    Camera* a = AddCamera("A", 0.0f);
    Camera* b = AddCamera("B", 0.0f);
    EXPECT_EQ(Camera::Main(engine), b);
    a->depth = 1.0f;
    EXPECT_EQ(Camera::Main(engine), a);
}

TEST(ActiveCameraWithoutModule, FallsBackToTheHighestDepthInTheScene) {
    Engine engine;  // no graphics system installed
    Camera* a = engine.CreateObject("A")->AddComponent<Camera>();
    Camera* b = engine.CreateObject("B")->AddComponent<Camera>();
    a->depth = 2.0f;
    EXPECT_EQ(Camera::Main(engine), a);
    a->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), b);
}

using CameraProjectionTest = GraphicsFixture;

TEST_F(CameraProjectionTest, EastIsOnTheRightWhenFacingNorth) {
    Camera* cam = AddCamera("Cam", 0.0f);
    GraphicsSystem::Of(engine)->screenSize = {1000, 500};
    cam->transform().SetPosition({0, 1, -10});  // facing +z (north)

    glm::vec3 centre = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 500.0f, 0.1f);
    EXPECT_NEAR(centre.y, 250.0f, 0.1f);
    EXPECT_NEAR(centre.z, 10.0f, kEps);

    glm::vec3 east = cam->WorldToScreenPoint({2, 1, 0});
    glm::vec3 up = cam->WorldToScreenPoint({0, 3, 0});
    glm::vec3 behind = cam->WorldToScreenPoint({0, 1, -20});
    EXPECT_GT(east.x, 500.0f);
    EXPECT_GT(up.y, 250.0f);  // pixels from the bottom
    EXPECT_LT(behind.z, 0.0f);

    // A ray through a pixel passes through the point that projects to it.
    Ray ray = cam->ScreenPointToRay(glm::vec2(east));
    glm::vec3 toPoint = glm::normalize(glm::vec3(2, 1, 0) - ray.origin);
    EXPECT_NEAR(glm::dot(ray.direction, toPoint), 1.0f, 1e-4f);
}

TEST_F(CameraProjectionTest, FrustumKeepsWhatIsInFrontAndDropsWhatIsBehindOrBeyondFar) {
    Camera* cam = AddCamera("Cam", 0.0f);
    cam->farClip = 50.0f;
    cam->transform().SetPositionAndRotation({0, 1, 0}, QuatFromEuler({0, 90, 0}));  // facing +x
    FrustumPlanes planes = cam->frustumPlanes();
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    const Case cases[] = {
        {"ahead", {{9, 0, -1}, {11, 2, 1}}, true},
        {"behind", {{-11, 0, -1}, {-9, 2, 1}}, false},
        {"beyond far", {{60, 0, -1}, {62, 2, 1}}, false},
        {"straddles the far plane", {{49, 0, -1}, {51, 2, 1}}, true},
        {"far to the side", {{5, 0, 40}, {6, 1, 41}}, false},
        {"around the camera", {{-1, 0, -1}, {1, 2, 1}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(TestPlanesAABB(planes, c.box), c.visible) << c.what;
}

}  // namespace
}  // namespace platform
