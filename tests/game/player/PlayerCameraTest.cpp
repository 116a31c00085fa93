// The player's camera on the real school: it starts each level at its full distance behind the cat, and a
// kid or the teacher behind the cat holds it in front of them as a wall does, never inside their heads.
#include "PlayerFixture.h"

#include "kids/AiLocomotionKid.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class PlayerCamera : public PlayerFixture {
  public:
    platform::FollowCamera& Camera() {
        return *GameManager::instance->playerCam->GetComponent<platform::FollowCamera>();
    }
    static void Freeze(platform::SceneObject& who, const glm::vec3& at) {
        if (auto* agent = who.GetComponent<platform::NavAgent>()) {
            agent->Warp(at);
            agent->speed = 0.0f;
            agent->isStopped = true;
        } else {
            who.transform().SetPosition(at);
        }
    }
    // Whether the point is inside any solid collider of the object or its children.
    static bool Inside(platform::SceneObject& who, const glm::vec3& p) {
        for (auto* c : who.GetComponentsInChildren<platform::Collider>())
            if (!c->isTrigger && c->enabled() && c->bounds().Contains(p)) return true;
        return false;
    }
};

TEST_F(PlayerCamera, EveryLevelStartsWithTheCameraAtItsFullDistance) {
    for (int level = 1; level <= 11; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        PlayLevel(level);
        RunSeconds(0.5);
        EXPECT_GE(Camera().currentDistance(), Camera().distance * 0.95f)
            << "nothing behind the cat's spawn place pulls the camera in";
    }
}

TEST_F(PlayerCamera, SomeoneBehindTheCatHoldsTheCameraInFrontOfThem) {
    PlayLevel(1);
    Teacher()->StopAI();
    auto kids = engine->FindObjectsOfType<AiLocomotionKid>();
    ASSERT_FALSE(kids.empty());
    for (auto* kid : kids) {
        kid->SetEnabled(false);
        Freeze(kid->gameObject(), {3.0f, 0.0f, 8.0f});
    }
    Freeze(Teacher()->gameObject(), {15.0f, 0.0f, 0.0f});
    PutCat({-8.0f, 0.0f, 0.0f}, 90.0f);
    // Looking along the hallway at a kid's head height (the pivot is 1.25 m up).
    Camera().yaw = 90.0f;
    Camera().pitch = 3.0f;
    RunSeconds(0.5);
    ASSERT_GE(Camera().currentDistance(), Camera().distance * 0.95f);

    struct Case {
        const char* who;
        platform::SceneObject* object;
    };
    const Case cases[] = {{"a kid", &kids.front()->gameObject()}, {"the teacher", &Teacher()->gameObject()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // Right where the camera would be: three metres behind the cat.
        Freeze(*c.object, {-11.0f, 0.0f, 0.0f});
        RunSeconds(0.3);
        const glm::vec3 eye = Camera().transform().position();
        EXPECT_FALSE(Inside(*c.object, eye));
        EXPECT_LT(Camera().currentDistance(), 2.9f)
            << "held in front of them (they stand 3 m behind the cat)";
        Freeze(*c.object, {3.0f, 0.0f, 8.0f});
        RunSeconds(1.0);
    }
}

}  // namespace
