// Primitive shapes, lines and particle bursts as the game and its content use them, without a window.
#include "platform/content/Library.h"
#include "platform/graphics/Billboard.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Absolute tolerance per component; a turned box goes through sines and cosines, so its corners
// come out near whole numbers, not on them.
constexpr float kEps = 1e-4f;

// Compares axis by axis so that a failure tells which axis is off, with the case's label beside
// it. The checks are EXPECTs, so the remaining axes and cases still run after a failure.
void ExpectVec(const glm::vec3& got, const glm::vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kEps) << what;
    EXPECT_NEAR(got.y, want.y, kEps) << what;
    EXPECT_NEAR(got.z, want.z, kEps) << what;
}

// GoogleTest builds a new fixture for each test, so no objects, clock or random state carry over
// between them. The engine member is constructed before the constructor body runs, which is what
// lets InstallGraphics use it. The aliases further down only give the tests their suite names.
class ShapesFixture : public ::testing::Test {
  protected:
    ShapesFixture() { InstallGraphics(engine); }
    Engine engine;
};

using MeshShapeTest = ShapesFixture;

TEST_F(MeshShapeTest, WorldBoundsCoverEachShapeUnderItsObjectsTransform) {
    struct Case {
        const char* what;
        PrimitiveShape shape;
        // Box and plane rows use size and leave radius and height at 0; the round shapes do the
        // reverse.
        glm::vec3 size;
        float radius, height;
        glm::vec3 position, euler, scale;
        glm::vec3 min, max;
    };
    // The expected corners are the shape's half extents, scaled, turned and then moved. The first
    // box has half extents (1, 0.5, 2) and sits at x = 1, so x runs from 0 to 2; a quarter turn
    // about y swaps its x and z extents. The plane ignores the 5 in its size and stays flat at y =
    // 0. A capsule's height includes its caps: 1.8 centred at 0.9 spans 0 to 1.8. A height of 0.2
    // under a diameter of 1 counts as 1.
    const Case cases[] = {
        {"box",
         PrimitiveShape::Box,
         {2, 1, 4},
         0,
         0,
         {1, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, -0.5f, -2},
         {2, 0.5f, 2}},
        {"box turned a quarter",
         PrimitiveShape::Box,
         {2, 1, 4},
         0,
         0,
         {0, 0, 0},
         {0, 90, 0},
         {1, 1, 1},
         {-2, -0.5f, -1},
         {2, 0.5f, 1}},
        {"flat plane",
         PrimitiveShape::Plane,
         {10, 5, 6},
         0,
         0,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {-5, 0, -3},
         {5, 0, 3}},
        {"sphere scaled",
         PrimitiveShape::Sphere,
         {},
         0.5f,
         0,
         {0, 2, 0},
         {0, 0, 0},
         {2, 2, 2},
         {-1, 1, -1},
         {1, 3, 1}},
        {"standing capsule",
         PrimitiveShape::Capsule,
         {},
         0.3f,
         1.8f,
         {0, 0.9f, 0},
         {0, 0, 0},
         {1, 1, 1},
         {-0.3f, 0, -0.3f},
         {0.3f, 1.8f, 0.3f}},
        {"capsule lying along x",
         PrimitiveShape::Capsule,
         {},
         0.25f,
         2.0f,
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         {-1, -0.25f, -0.25f},
         {1, 0.25f, 0.25f}},
        {"capsule shorter than its diameter is a sphere",
         PrimitiveShape::Capsule,
         {},
         0.5f,
         0.2f,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
        {"cone",
         PrimitiveShape::Cone,
         {},
         0.1f,
         0.3f,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {-0.1f, -0.15f, -0.1f},
         {0.1f, 0.15f, 0.1f}},
    };
    for (const auto& c : cases) {
        SceneObject* o = engine.CreateObject(c.what);
        o->transform().SetLocalPosition(c.position);
        o->transform().SetLocalEulerAngles(c.euler);
        o->transform().SetLocalScale(c.scale);
        MeshShape* m = o->AddComponent<MeshShape>();
        m->shape = c.shape;
        m->size = c.size;
        m->radius = c.radius;
        m->height = c.height;
        // Read right after the fields are set, with no tick between, so the bounds have to follow
        // the current fields and transform.
        Bounds b = m->worldBounds();
        ExpectVec(b.min, c.min, c.what);
        ExpectVec(b.max, c.max, c.what);
    }
}

// Checks the two numbers that place a capsule: the uniform scale, which comes from the radius
// alone, and the stretch, which is half the straight middle part measured in units of that scale.
TEST_F(MeshShapeTest, ACapsuleKeepsRoundCapsWhateverItsHeight) {
    MeshShape* m = engine.CreateObject("Kid")->AddComponent<MeshShape>();
    m->shape = PrimitiveShape::Capsule;
    m->radius = 0.25f;
    m->height = 2.0f;
    // The unit mesh is scaled by the diameter on every axis; the caps move apart instead of stretching.
    ExpectVec(m->MeshScale(), glm::vec3(0.5f), "scale");
    EXPECT_NEAR(m->CapsuleStretch(), 1.5f, kEps);  // (1.0 - 0.25) / 0.5
    // Half the height is now 0.2, less than the radius of 0.25; the formula would give -0.1, which
    // is held at 0 so that the caps never pass through each other.
    m->height = 0.4f;
    EXPECT_NEAR(m->CapsuleStretch(), 0.0f, kEps);
    m->shape = PrimitiveShape::Sphere;
    EXPECT_NEAR(m->CapsuleStretch(), 0.0f, kEps);
}

// Builds an object from JSON the way content does, then reads the fields back from the components.
// A shape name that is not known has to become a load error that quotes the name, not a silent
// default.
TEST_F(MeshShapeTest, ContentNamesEveryFieldAndRejectsAnUnknownShape) {
    json good = json::parse(R"({
        "name": "Desk", "components": [
          {"type": "MeshShape", "fields": {"shape": "Cylinder", "radius": 0.4, "height": 0.8,
            "colour": "#ff000080", "castShadows": false, "visible": true, "center": [0, 0.4, 0]}},
          {"type": "Outline", "fields": {"colour": [0, 1, 0], "width": 0.05}},
          {"type": "Billboard", "fields": {"text": "!", "size": 0.4, "offset": [0, 2, 0]}},
          {"type": "LineRenderer", "fields": {"width": 0.1, "points": [[0, 0, 0], [1, 1, 1]]}},
          {"type": "ParticleBurst", "fields": {"count": 5, "lifetime": 0.5, "playOnEnable": false}}
        ]})");
    LoadContext ctx(engine, "Desk.json");
    SceneObject* desk = engine.content().BuildObject(good, nullptr, ctx, "");
    ctx.RunFixups();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    ASSERT_NE(desk, nullptr);
    // Waking comes after the fields are loaded. That is what makes the isPlaying check below
    // meaningful: playOnEnable is already false when the burst is enabled.
    engine.Awaken(*desk);
    MeshShape* m = desk->GetComponent<MeshShape>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shape, PrimitiveShape::Cylinder);
    // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(m->colour.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_FALSE(m->castShadows);
    EXPECT_EQ(desk->GetComponent<LineRenderer>()->positionCount(), 2);
    EXPECT_EQ(desk->GetComponent<Billboard>()->text, "!");
    EXPECT_FALSE(desk->GetComponent<ParticleBurst>()->isPlaying());

    json bad = json::parse(
        R"({"name": "Odd", "components": [{"type": "MeshShape", "fields": {"shape": "Torus"}}]})");
    // A context of its own, so the error count covers this object alone.
    LoadContext badCtx(engine, "Odd.json");
    engine.content().BuildObject(bad, nullptr, badCtx, "");
    // An ASSERT, because the next line indexes the first error.
    ASSERT_EQ(badCtx.errors().size(), 1u);
    EXPECT_NE(badCtx.errors()[0].find("Torus"), std::string::npos) << badCtx.errors()[0];
}

using LineRendererTest = ShapesFixture;

// The point count, not the length of the list, decides how many points a line has. SetPositions
// writes as many points as both allow and never changes the count, so callers set the count first.
TEST_F(LineRendererTest, ShowsExactlyItsPointCountWhateverTheListHolds) {
    // The arc samples up to 50 points but stops at the first that meets a collider.
    LineRenderer* line = engine.CreateObject("Arc")->AddComponent<LineRenderer>();
    std::vector<glm::vec3> samples;
    for (int i = 0; i < 50; ++i) samples.push_back({0.0f, 1.0f, 0.1f * static_cast<float>(i)});

    line->SetPositionCount(50);
    line->SetPositionCount(12);  // the floor was met after 12 samples
    line->SetPositions(samples);
    ASSERT_EQ(line->positionCount(), 12);
    EXPECT_EQ(line->points().back(), samples[11]);

    // A longer count than the list leaves the extra points where they were.
    line->SetPositionCount(14);
    // Going from 12 to 14 points kept the first 12 and added two at the origin. This call writes
    // only indices 0 to 2, so index 5 still holds its earlier sample and index 13 is still zero.
    line->SetPositions(std::span(samples).first(3));
    EXPECT_EQ(line->GetPosition(2), samples[2]);
    EXPECT_EQ(line->GetPosition(5), samples[5]);
    EXPECT_EQ(line->GetPosition(13), glm::vec3(0.0f));

    // Out of range reads and writes do nothing harmful.
    line->SetPosition(99, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(99), glm::vec3(0.0f));
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0.0f));
    // A negative count is taken as 0.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    // With a count of 0, a list of 50 points adds nothing.
    line->SetPositions(samples);
    EXPECT_TRUE(line->points().empty());
}

using ParticleBurstTest = ShapesFixture;

// A burst has two clocks: Simulate moves the particles by the time it is given, while isPlaying
// follows the engine's ticks. The twin engine shows what the random stream gives when no burst has
// run.
TEST_F(ParticleBurstTest, PlayingFollowsTheGameClockAndLeavesTheGameRandomStreamAlone) {
    Engine twin;  // same seed, no particles
    SceneObject* o = engine.CreateObject("HitParticles", nullptr, true);
    ParticleBurst* p = o->AddComponent<ParticleBurst>();
    p->playOnEnable = false;
    p->lifetime = 0.5f;
    engine.Awaken(*o);
    EXPECT_FALSE(p->isPlaying());

    // Emit only asks for a burst; the particles appear in the next Simulate.
    p->Emit();
    p->Simulate(0.016f);  // the window's frame, real time
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particles().size(), static_cast<size_t>(p->count));
    // Both engines draw their first number here. Had the burst taken its random directions from
    // the engine's stream, the two would differ, and so would gameplay with and without drawing.
    EXPECT_EQ(engine.random().NextU64(), twin.random().NextU64());

    // 0.5 s of game time later it is over, however many frames were drawn.
    for (int i = 0; i < 29; ++i) engine.Tick();
    EXPECT_TRUE(p->isPlaying());
    // At 60 ticks a second, 0.5 s is 30 ticks: the burst still plays after 29 and ends on this
    // one.
    engine.Tick();
    EXPECT_FALSE(p->isPlaying());

    // Paused game time keeps a burst playing.
    p->Emit();
    // The 120 ticks below would be 2 s at normal speed, four lifetimes, yet no game time passes.
    engine.clock().SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) engine.Tick();
    EXPECT_TRUE(p->isPlaying());
}

// Jitter and spread are set to 0 so that the motion can be worked out by hand.
TEST_F(ParticleBurstTest, ParticlesFlyFallAndDieAfterTheirLifetime) {
    SceneObject* o = engine.CreateObject("Sparks", nullptr, true);
    ParticleBurst* p = o->AddComponent<ParticleBurst>();
    p->playOnEnable = false;
    p->count = 40;
    p->speed = 2.0f;
    p->speedJitter = 0.0f;
    p->spread = 0.0f;  // straight up
    p->gravity = 10.0f;
    p->lifetime = 1.0f;
    p->transform().SetPosition({0, 1, 0});
    engine.Awaken(*o);
    p->Emit();
    // A step of zero length creates the requested particles without moving or ageing them.
    p->Simulate(0.0f);
    // An ASSERT, since the loop below would check nothing on an empty list.
    ASSERT_EQ(p->particles().size(), 40u);
    p->Simulate(0.1f);
    // After 0.1 s the upward speed is 2 - 10 * 0.1 = 1, so a particle is slower but still above
    // its start at y = 1.
    for (const auto& q : p->particles()) {
        EXPECT_NEAR(q.position.x, 0.0f, 1e-3f);
        EXPECT_GT(q.position.y, 1.0f);
        EXPECT_LT(q.velocity.y, 2.0f);  // gravity slowed it
    }
    // Ten more steps bring the age to 1.1 s, a full step past the lifetime, so rounding in the
    // summed time does not matter.
    for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(ParticleBurstTest, StaysBoundedHeadlessAndOnManyBursts) {
    SceneObject* o = engine.CreateObject("Confetti", nullptr, true);
    ParticleBurst* p = o->AddComponent<ParticleBurst>();
    p->playOnEnable = false;
    p->count = 300;
    engine.Awaken(*o);
    // Headless nobody simulates: the requests queue up but only a few are kept.
    for (int i = 0; i < 1000; ++i) p->Emit();
    // 1000 requests of 300 particles would be 300,000; the result has to be exactly the cap, so
    // the few requests kept are still enough to fill it.
    p->Simulate(0.0f);
    EXPECT_EQ(p->particles().size(), static_cast<size_t>(ParticleBurst::kMaxParticles));
    // Stop and deactivation both clear the effect.
    p->Stop();
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->isPlaying());
    // Fills the effect again, so that deactivation has something to clear.
    p->Emit();
    p->Simulate(0.0f);
    p->gameObject().SetActive(false);
    EXPECT_TRUE(p->particles().empty());
}

// Leaves playOnEnable at its default, so waking the object starts the first burst without a call
// to Emit.
TEST_F(ParticleBurstTest, BurstsOnEachActivationAndRepeatsWhileSetTo) {
    SceneObject* o = engine.CreateObject("Steam", nullptr, true);
    ParticleBurst* p = o->AddComponent<ParticleBurst>();
    p->count = 3;
    // Far longer than the time simulated here, so no particle dies and the counts show only how
    // many bursts came.
    p->lifetime = 10.0f;
    p->repeatEvery = 0.25f;
    engine.Awaken(*o);
    EXPECT_TRUE(p->isPlaying());
    p->Simulate(0.0f);
    EXPECT_EQ(p->particles().size(), 3u);
    // One full interval brings the second burst; the 0.1 s after it is too short for a third.
    p->Simulate(0.25f);
    EXPECT_EQ(p->particles().size(), 6u);
    p->Simulate(0.1f);
    EXPECT_EQ(p->particles().size(), 6u);
    p->Stop();
    // Four intervals' worth of time: Stop has to end the repeating as well as clear the particles.
    p->Simulate(1.0f);
    EXPECT_TRUE(p->particles().empty());
}

}  // namespace
}  // namespace platform
