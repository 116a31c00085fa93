// The throw: at the teacher whenever the target cone holds her, at 20 degrees and 9 N·s; otherwise along the
// launch point at the thrower's own angle and force; one throw per carried item.
#include "PlayerFixture.h"

#include "kids/AiLocomotionKid.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiSystem.h"
#include "player/AimTheTarget.h"
#include "player/ConeDetection.h"
#include "player/DrawProjection.h"
#include "player/ThrowTargetMark.h"

#include <cmath>

using namespace tabby;
using namespace tabby::testing;

namespace {

class Throw : public PlayerFixture {
  public:
    // The cat holding a book in the hallway, facing east (yaw 90).
    void HoldBook() {
        PickableItem* book = LevelItem("Book 1");
        ASSERT_NE(book, nullptr);
        CatTo(*book);
        Tap(kPickButton);
        ASSERT_TRUE(PawFull());
        item = book;
    }
    // Stops someone where they stand (agents hold still while stopped at speed 0).
    static void Freeze(platform::SceneObject& who, const glm::vec3& at) {
        if (auto* agent = who.GetComponent<platform::NavAgent>()) {
            agent->Warp(at);
            agent->speed = 0.0f;
            agent->isStopped = true;
        } else {
            who.transform().SetPosition(at);
        }
    }
    // Throws, and gives the item's velocity as the throw's impulse made it: read after the first physics step
    // with the gravity of the steps taken back out (the press may fall in a tick with a step of its own).
    glm::vec3 ThrowAndReadLaunch() {
        auto* rb = item->gameObject().GetComponent<platform::Rigidbody>();
        auto* world = platform::Physics::World(*engine);
        const uint64_t before = world->stepCount();
        Tap(kThrowButton);
        while (world->stepCount() == before) Tick();
        const float steps = static_cast<float>(world->stepCount() - before);
        return rb->velocity() - world->gravity() * engine->clock().fixedDeltaTime() * steps;
    }
    // The cat holding a book in the hallway at x = -10, facing east, with no one in its cone.
    void HoldBookInAnEmptyHallway() {
        PlayLevel(1);
        HoldBook();
        ClearTheHallway();
        PutCat({-10.0f, 0.0f, 0.0f}, 90.0f);
        RunSeconds(0.6);
        ASSERT_TRUE(Cat()->GetComponentInChildren<ConeDetection>()->detected.empty());
    }
    // Everyone out of the cat's way.
    void ClearTheHallway() {
        Teacher()->StopAI();
        Freeze(Teacher()->gameObject(), {15.0f, 0.0f, 0.0f});
        for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) {
            kid->SetEnabled(false);
            Freeze(kid->gameObject(), {3.0f, 0.0f, 8.0f});
        }
    }
    static float Elevation(const glm::vec3& v) {
        return glm::degrees(std::atan2(v.y, glm::length(glm::vec2(v.x, v.z))));
    }
    // A finger on the throw button: down on its middle, then moved by each offset (canvas units, +y down
    // the screen) a tick apart. Headless, a canvas unit is a pixel.
    glm::vec2 HoldThrowButton(const std::vector<glm::vec2>& moves) {
        glm::vec2 at;
        EXPECT_TRUE(engine->system<platform::UiSystem>()->PointerPointOf(*engine->Find(kThrowButton), at));
        Tick(Pointer(platform::PointerPhase::Down, at));
        for (const glm::vec2& move : moves) Tick(Pointer(platform::PointerPhase::Move, at += move));
        return at;
    }
    static platform::InputCommand Pointer(platform::PointerPhase phase, glm::vec2 at) {
        platform::InputCommand c;
        c.pointers.push_back({1, phase, at});
        return c;
    }
    // Lets go where the finger is, and gives the launch as ThrowAndReadLaunch does.
    glm::vec3 ReleaseAndReadLaunch(glm::vec2 at) {
        auto* rb = item->gameObject().GetComponent<platform::Rigidbody>();
        auto* world = platform::Physics::World(*engine);
        const uint64_t before = world->stepCount();
        Tick(Pointer(platform::PointerPhase::Up, at));
        while (world->stepCount() == before) Tick();
        const float steps = static_cast<float>(world->stepCount() - before);
        return rb->velocity() - world->gravity() * engine->clock().fixedDeltaTime() * steps;
    }
    static float Heading(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }
    PickableItem* item = nullptr;
};

TEST_F(Throw, AtTheTeacherInTheConeWithNineNewtonSecondsAndTwentyDegreesWhateverIsNearer) {
    PlayLevel(1);
    HoldBook();
    ClearTheHallway();
    PutCat({-10.0f, 0.0f, 0.0f}, 90.0f);
    Freeze(Teacher()->gameObject(), {-6.0f, 0.0f, 0.8f});
    // A kid nearer the cat, also in the cone.
    auto kids = engine->FindObjectsOfType<AiLocomotionKid>();
    ASSERT_FALSE(kids.empty());
    Freeze(kids.front()->gameObject(), {-8.3f, 0.0f, -0.3f});
    RunSeconds(0.6);
    auto* cone = Cat()->GetComponentInChildren<ConeDetection>();
    ASSERT_GE(cone->detected.size(), 2u) << "both are in the cone";

    const glm::vec3 from = Thrower()->throwPoint->transform().position();
    // At the middle of her body.
    const glm::vec3 teacher = ThrowObject::AimPoint(Teacher()->transform());
    EXPECT_GT(teacher.y, 0.6f);
    glm::vec3 v = ThrowAndReadLaunch();
    glm::vec3 d = glm::normalize(teacher - from);
    glm::vec3 expected =
        (d * std::cos(glm::radians(20.0f)) + glm::vec3(0, 1, 0) * std::sin(glm::radians(20.0f))) * 9.0f;
    EXPECT_LT(glm::distance(v, expected), 0.3f)
        << "1 kg: the impulse is the launch velocity, less a step of gravity";
    glm::vec2 flat = glm::normalize(glm::vec2(v.x, v.z)), towards = glm::normalize(glm::vec2(d.x, d.z));
    EXPECT_GT(glm::dot(flat, towards), 0.999f) << "at the teacher, not the nearer kid";
}

TEST_F(Throw, TheTeacherInFrontOfTheCatWithinTheConesReachIsHit) {
    struct Case {
        float metres;  // ahead of the cat
        float aside;   // metres to its left (+z when facing east)
    };
    // clang-format off
    const Case cases[] = {
        {1.5f, 0.0f},
        {2.5f, 0.0f},
        {3.5f, 0.6f},
        {4.5f, 0.0f},
        {4.5f, -1.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.metres << " m ahead, " << c.aside << " m aside");
        PlayLevel(1);
        HoldBook();
        ClearTheHallway();
        PutCat({-10.0f, 0.0f, 0.0f}, 90.0f);
        Freeze(Teacher()->gameObject(), {-10.0f + c.metres, 0.0f, c.aside});
        // Facing away a while, then round to her and at once the throw: the player does not wait for
        // the cone's next look.
        PutCat({-10.0f, 0.0f, 0.0f}, -90.0f);
        RunSeconds(0.6);
        PutCat({-10.0f, 0.0f, 0.0f}, 90.0f);
        Tick();
        // Before the throw her mark shows where the book will go.
        auto* mark = Cat()->GetComponent<ThrowTargetMark>();
        ASSERT_NE(mark, nullptr);
        bool marksHer = false;
        for (const platform::SceneObject* o = mark->marked(); o; o = o->parent())
            marksHer |= o == &Teacher()->gameObject();
        EXPECT_TRUE(marksHer);
        ASSERT_TRUE(mark->mark->activeInHierarchy());
        const glm::vec3 over = mark->mark->transform().position();
        EXPECT_LT(glm::length(glm::vec2(over.x, over.z) - glm::vec2(-10.0f + c.metres, c.aside)), 0.3f);
        EXPECT_GT(over.y, 1.5f) << "above her head";
        Tap(kThrowButton);
        EXPECT_TRUE(RunUntil([&] { return Teacher()->isHitByObjectByPlayer; }, 2.0))
            << "the book flew at her and hit";
        EXPECT_FALSE(mark->mark->activeSelf()) << "the paw is empty: nothing to mark";
    }
}

TEST_F(Throw, WithNothingInTheConeAlongTheLaunchPointAtTheThrowersAngleAndForce) {
    HoldBookInAnEmptyHallway();
    Thrower()->throwAngle = 30.0f;
    Thrower()->throwForce = 12.0f;
    const glm::vec3 forward = Thrower()->throwPoint->transform().forward();
    glm::vec3 v = ThrowAndReadLaunch();
    EXPECT_NEAR(glm::length(v), 12.0f, 0.05f);
    EXPECT_NEAR(Elevation(v), 30.0f, 0.3f);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(v.x, v.z)), glm::normalize(glm::vec2(forward.x, forward.z))),
              0.999f);
}

TEST_F(Throw, HoldingTheButtonShowsTheArcTheThrowWillFlyAndADragTurnsTheThrowWithinItsLimits) {
    HoldBookInAnEmptyHallway();
    auto* arc = Cat()->GetComponent<DrawProjection>();
    platform::LineRenderer* line = arc->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled()) << "no arc until the button is held";

    // Held still: the arc leaves the launch point with the velocity the throw will give.
    glm::vec2 at = HoldThrowButton({});
    Tick();
    ASSERT_TRUE(line->enabled());
    ASSERT_GT(line->points().size(), 5u);
    const platform::Transform& point = Thrower()->throwPoint->transform();
    const float t = arc->timeBetweenPoints;
    const glm::vec3 fall = 0.5f * platform::Physics::World(*engine)->gravity() * t * t;
    const glm::vec3 previewed = (line->points()[1] - line->points()[0] - fall) / t;
    EXPECT_NEAR(Elevation(previewed), 45.0f, 1.0f) << "the arc climbs as the throw will, not flat";
    EXPECT_LT(glm::distance(line->points()[0], point.position()), 1e-3f);

    // One pixel up and one to the right: 5 degrees more lift and 5 degrees to the right; then, in one
    // fast frame, far past the limits, which hold at 15 degrees of lift and 30 of turn on the side dragged.
    at = HoldThrowButton({{1.0f, -1.0f}});
    Tick();
    auto* pivot = Cat()->GetComponentInChildren<AimTheTarget>();
    EXPECT_NEAR(pivot->currentEulerAngles.x, -5.0f, 0.01f);
    EXPECT_NEAR(pivot->currentEulerAngles.y, 5.0f, 0.01f);
    at = HoldThrowButton({{1.0f, -1.0f}, {40.0f, -40.0f}});
    Tick();
    EXPECT_NEAR(pivot->currentEulerAngles.x, -15.0f, 0.01f);
    EXPECT_NEAR(pivot->currentEulerAngles.y, 30.0f, 0.01f);

    // Letting go over the button throws along the aim: 45 degrees above a launch point lifted by 15 and
    // turned 30 degrees right of the cat's heading (east, 90).
    glm::vec3 v = ReleaseAndReadLaunch(at);
    EXPECT_NEAR(glm::length(v), Thrower()->throwForce, 0.1f);
    EXPECT_NEAR(Elevation(v), 60.0f, 0.5f);
    EXPECT_NEAR(Heading(v), 120.0f, 0.5f);
    EXPECT_EQ(Thrower()->currentPickable, PickableTypes::None);
    Tick();
    EXPECT_FALSE(line->enabled()) << "the arc goes with the finger";
    EXPECT_FALSE(pivot->isAiming);
    EXPECT_NEAR(point.forward().y, 0.0f, 1e-4f) << "the launch point is back at rest";
}

TEST_F(Throw, ASecondPressInTheFlightWindowThrowsNothingAndOffersPauseForThreeQuartersOfASecond) {
    PlayLevel(1);
    HoldBook();
    PutCat({-10.0f, 0.0f, 0.0f}, 90.0f);
    Tap(kThrowButton);
    EXPECT_TRUE(GameManager::instance->isObjectThrownByPlayer);
    auto* rb = item->gameObject().GetComponent<platform::Rigidbody>();
    Tick();
    const glm::vec3 before = rb->velocity();
    Thrower()->Throw();
    Tick();
    EXPECT_LT(glm::distance(rb->velocity(), before), 0.5f) << "no second impulse: the paw is empty";
    RunSeconds(0.7);
    EXPECT_TRUE(GameManager::instance->isObjectThrownByPlayer);
    RunSeconds(0.05);
    EXPECT_FALSE(GameManager::instance->isObjectThrownByPlayer);
    EXPECT_EQ(Thrower()->currentPickable, PickableTypes::None);
    EXPECT_FALSE(ui().throwBtn->activeSelf());
}

}  // namespace
