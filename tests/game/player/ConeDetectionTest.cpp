// The cat's target cone in a small scene built in code: what lies in the cone, the query's ten-hit buffer,
// the half-second scan, and the throw's target with the teacher taken first.
#include "../GameFixture.h"

#include "core/GameManager.h"
#include "platform/physics/SphereCollider.h"
#include "player/ConeDetection.h"

#include <algorithm>
#include <cmath>

using namespace tabby;
using namespace tabby::testing;

namespace {

class Cone : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        kidLayer = engine->registry().LayerIndex("Kid");
        teacherLayer = engine->registry().LayerIndex("MissKrumb");
        platform::SceneObject* holder = engine->CreateObject("Managers");
        manager = holder->AddComponent<GameManager>();
    }
    // The cat with its cone, after the scene's targets: its first scan runs as it becomes active.
    void MakeCat() {
        platform::SceneObject* cat = engine->CreateObject("Cat");
        cat->tag = "Player";
        manager->player = cat;
        cone = cat->AddComponent<ConeDetection>();
        cone->targetLayer.bits = (1u << kidLayer) | (1u << teacherLayer);
        // The world takes in colliders made between ticks at its next step: the scan after that sees them.
        NextScan();
    }
    void NextScan() { RunSeconds(cone->detectionInterval); }
    // A target `metres` away at `degrees` to the right of the cat's forward (+z).
    platform::SceneObject* Target(const char* name, float metres, float degrees, int layer, const char* tag) {
        platform::SceneObject* o = engine->CreateObject(name);
        o->layer = layer;
        o->tag = tag;
        const float a = glm::radians(degrees);
        o->transform().SetPosition({metres * std::sin(a), 0.0f, metres * std::cos(a)});
        o->AddComponent<platform::SphereCollider>()->radius = 0.2f;
        return o;
    }
    platform::SceneObject* Kid(const std::string& name, float metres, float degrees) {
        return Target(name.c_str(), metres, degrees, kidLayer, "KidAI");
    }
    bool Detected(const platform::SceneObject* o) const {
        return std::any_of(cone->detected.begin(), cone->detected.end(),
                           [&](const auto& h) { return h.Get() == o; });
    }
    int kidLayer = -1, teacherLayer = -1;
    GameManager* manager = nullptr;
    ConeDetection* cone = nullptr;
};

TEST_F(Cone, HoldsWhatLiesWithinHalfTheOpeningAngleAndTheRadius) {
    auto* ahead = Kid("ahead", 3.0f, 0.0f);
    auto* edge = Kid("edge", 3.0f, 29.0f);
    auto* wide = Kid("wide", 3.0f, 31.0f);
    auto* behind = Kid("behind", 2.0f, 180.0f);
    auto* far = Kid("far", 5.6f, 0.0f);
    auto* other = Target("wall", 2.0f, 0.0f, 0, "Untagged");
    MakeCat();
    EXPECT_TRUE(Detected(ahead));
    EXPECT_TRUE(Detected(edge));
    EXPECT_FALSE(Detected(wide));
    EXPECT_FALSE(Detected(behind));
    EXPECT_FALSE(Detected(far));
    EXPECT_FALSE(Detected(other)) << "only the target layers are searched";
}

TEST_F(Cone, KeepsOnlyTheFirstTenHitsOfAScan) {
    std::vector<platform::SceneObject*> kids;
    for (int i = 0; i < 12; ++i)
        kids.push_back(Kid("kid " + std::to_string(i), 1.5f + 0.2f * i, -20.0f + 3.0f * i));
    MakeCat();
    ASSERT_EQ(cone->detected.size(), static_cast<size_t>(ConeDetection::kBufferSize));
    // The physics query reports by object id, so the ten made first are the ones kept.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Detected(kids[static_cast<size_t>(i)]), i < 10) << "kid " << i;
}

TEST_F(Cone, ScansAgainEveryHalfSecond) {
    auto* kid = Kid("kid", 3.0f, 0.0f);
    MakeCat();
    ASSERT_TRUE(Detected(kid));
    kid->transform().SetPosition({0.0f, 0.0f, -3.0f});
    RunSeconds(cone->detectionInterval - 2 * (1.0 / 60));
    EXPECT_TRUE(Detected(kid)) << "the list is the last scan's until the next";
    RunSeconds(2 * (1.0 / 60));
    EXPECT_FALSE(Detected(kid));
    EXPECT_TRUE(cone->detected.empty());
}

TEST_F(Cone, TheThrowTakesTheTeacherBeforeANearerKidAndOtherwiseTheNearestEntry) {
    auto* nearKid = Kid("near kid", 1.0f, 10.0f);
    auto* teacher = Target("Miss Krumb", 4.5f, 0.0f, teacherLayer, "MissKrumb");
    auto* farKid = Kid("far kid", 3.0f, -10.0f);
    MakeCat();
    ASSERT_TRUE(Detected(nearKid) && Detected(teacher) && Detected(farKid));
    platform::Transform* target = manager->GetNearestTarget(cone->detected);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->gameObject(), teacher);

    teacher->transform().SetPosition({0.0f, 0.0f, -4.0f});
    NextScan();
    target = manager->GetNearestTarget(cone->detected);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->gameObject(), nearKid);
}

}  // namespace
