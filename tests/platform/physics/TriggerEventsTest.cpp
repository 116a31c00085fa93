// Trigger volumes: who hears enter and exit, when, and in which order.
#include "platform/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

using Log = std::vector<std::string>;

// A trigger volume (the zone) and one visitor sphere that starts outside it.
struct ZoneScene : PhysicsTestScene {
    // Each object gets its components before Wake. The visitor's body is optional because one case
    // needs a visitor without any, and it is kinematic so that only the beats move it.
    explicit ZoneScene(bool visitorHasBody) {
        zone = Object("Zone", {0, 0, 0});
        zoneVolume = AddBox(zone, {2, 2, 2}, true);
        Listen(zone);
        Wake(zone);
        visitor = Object("Visitor", kOutside);
        AddSphere(visitor, 0.25f);
        if (visitorHasBody) AddBody(visitor, 1.0f, true);
        Listen(visitor);
        Wake(visitor);
    }
    // The zone reaches x = 1 and the visitor has radius 0.25, so they touch only within 1.25 of
    // each other along X; 5 is well clear.
    static constexpr glm::vec3 kOutside{5, 0, 0};
    SceneObject* zone;
    BoxCollider* zoneVolume;
    SceneObject* visitor;
};

// One action followed by exactly one physics step. The what text only labels a failure.
struct Beat {
    const char* what;
    std::function<void(ZoneScene&)> act;
    Log expected;  // the log of the physics step that follows the action
};

// The beats run in order on one scene, so each starts from the state the one before it left.
struct TriggerCase {
    const char* name;
    bool visitorHasBody;
    std::vector<Beat> beats;
};

// The order of the two lines is part of the expectation, since logs are compared whole.
const Log kEnters{"Zone enter Visitor", "Visitor enter Zone"};
const Log kExits{"Zone exit Visitor", "Visitor exit Zone"};
const Log kNothing{};

// Only writes the transform; the overlap is found by the step that follows the beat.
void MoveIn(ZoneScene& s) {
    s.visitor->transform().SetPosition({0, 0, 0});
}
void MoveOut(ZoneScene& s) {
    s.visitor->transform().SetPosition(ZoneScene::kOutside);
}
// Does nothing, but has the signature of an action, so a beat can let a step pass and check for
// silence.
void Wait(ZoneScene&) {}

// The table copies kEnters, kExits and kNothing while the program starts, and such objects are
// initialised in order of definition within a file, so those logs must stay above it.
const TriggerCase kCases[] = {
    {"EnterReachesBothSides", true, {{"walk in", MoveIn, kEnters}}},
    {"StayingInsideIsSilent",
     true,
     {{"walk in", MoveIn, kEnters}, {"stay", Wait, kNothing}, {"stay", Wait, kNothing}}},
    {"LeavingRaisesExit",
     true,
     {{"walk in", MoveIn, kEnters}, {"walk out", MoveOut, kExits}, {"stay out", Wait, kNothing}}},
    {"DisablingTheVolumeWithTheVisitorInsideEndsThePair",
     true,
     {{"walk in", MoveIn, kEnters},
      {"volume off", [](ZoneScene& s) { s.zoneVolume->SetEnabled(false); }, kExits},
      {"stay", Wait, kNothing},
      {"volume on", [](ZoneScene& s) { s.zoneVolume->SetEnabled(true); }, kEnters}}},
    {"VolumeOffAndOnWithinOneTickRaisesExitThenAFreshEnter",
     true,
     {{"walk in", MoveIn, kEnters},
      {"toggle",
       [](ZoneScene& s) {
           // Both calls fall between two steps, so the volume is enabled again by the time the
           // world steps. The old pair must still end and a new one begin, which gives four lines
           // in a single step.
           s.zoneVolume->SetEnabled(false);
           s.zoneVolume->SetEnabled(true);
       },
       {"Zone exit Visitor", "Visitor exit Zone", "Zone enter Visitor", "Visitor enter Zone"}},
      {"stay", Wait, kNothing}}},
    {"DeactivatedVisitorLeavesAndComesBackNew",
     true,
     {{"walk in", MoveIn, kEnters},
      // An inactive object hears nothing; the volume still learns that it left.
      {"deactivate", [](ZoneScene& s) { s.visitor->SetActive(false); }, {"Zone exit Visitor"}},
      {"stay", Wait, kNothing},
      {"activate", [](ZoneScene& s) { s.visitor->SetActive(true); }, kEnters}}},
    {"StaticVisitorWithoutABodyIsIgnored",
     false,
     {{"walk in", MoveIn, kNothing},
      {"walk out", MoveOut, kNothing},
      {"volume moved over it", [](ZoneScene& s) { s.zone->transform().SetPosition(ZoneScene::kOutside); },
       kNothing},
      {"stay", Wait, kNothing}}},
};

class TriggerEvents : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerEvents, FollowTheTimeline) {
    const TriggerCase& c = GetParam();
    ZoneScene scene(c.visitorHasBody);
    // Lets the scene settle first and proves the log empty, so that the first beat's lines can
    // only come from its own action.
    scene.Step(2);
    ASSERT_EQ(scene.TakeLog(), kNothing) << "the visitor starts outside";
    for (const Beat& beat : c.beats) {
        beat.act(scene);
        scene.Step();
        // TakeLog also empties the log, so each beat is compared with the lines of its own step
        // alone.
        EXPECT_EQ(scene.TakeLog(), beat.expected) << "after: " << beat.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Timeline, TriggerEvents, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerOrder, ExitsComeBeforeEntersAndEachListFollowsObjectIds) {
    PhysicsTestScene s;
    SceneObject* zone = s.Object("Zone", {0, 0, 0});
    s.AddBox(zone, {2, 2, 2}, true);
    s.Listen(zone);
    s.Wake(zone);
    std::vector<SceneObject*> visitors;
    for (const char* name : {"V1", "V2", "V3"}) {
        SceneObject* v = s.Object(name, {0, 0, 0});
        s.AddSphere(v, 0.25f);
        s.AddBody(v, 1.0f, true);
        s.Listen(v);
        visitors.push_back(v);
    }
    // Woken (and so handed to the physics world) in the reverse of their creation order.
    for (auto it = visitors.rbegin(); it != visitors.rend(); ++it) s.Wake(*it);
    // V2 leaves before the first step, so no pair with it ever begins and only V1 and V3 are
    // reported.
    visitors[1]->transform().SetPosition({8, 0, 0});
    s.Step();
    // V3 was woken before V1, yet V1 comes first: the order follows creation and not waking.
    EXPECT_EQ(s.TakeLog(), (Log{"Zone enter V1", "V1 enter Zone", "Zone enter V3", "V3 enter Zone"}));

    visitors[2]->transform().SetPosition({8, 0, 0});
    visitors[0]->transform().SetPosition({-8, 0, 0});
    // All three moves happen before one step, and the last one made is the enter. Exits and enters
    // therefore meet in the same log, where their order can be checked.
    visitors[1]->transform().SetPosition({0, 0, 0});
    s.Step();
    EXPECT_EQ(s.TakeLog(), (Log{"Zone exit V1", "V1 exit Zone", "Zone exit V3", "V3 exit Zone",
                                "Zone enter V2", "V2 enter Zone"}));
}

// The visitor sits inside the zone throughout. Step one reports the enter, and the switch made
// inside the handler adds nothing to that step. Step two delivers the exit and a fresh enter, and
// step three is silent.
TEST(TriggerOrder, AHandlerThatSwitchesTheVolumeOffMidDeliveryGetsItsExitNextStep) {
    // The catch volume switches itself off and on from inside its own enter handler.
    struct Toggler : Component {
        BoxCollider* volume = nullptr;
        int enters = 0;
        void OnTriggerEnter(Collider&) override {
            // Only the first enter toggles. Without the count every enter would restart the pair,
            // and the log would never fall silent.
            if (++enters == 1) {
                volume->SetEnabled(false);
                volume->SetEnabled(true);
            }
        }
    };
    PhysicsTestScene s;
    SceneObject* zone = s.Object("Zone", {0, 0, 0});
    auto* toggler = zone->AddComponent<Toggler>();
    // The volume is stored before Wake, so the handler has it when the first event arrives.
    toggler->volume = s.AddBox(zone, {2, 2, 2}, true);
    s.Listen(zone);
    s.Wake(zone);
    SceneObject* visitor = s.Object("Visitor", {0, 0, 0});
    s.AddSphere(visitor, 0.25f);
    s.AddBody(visitor, 1.0f, true);
    s.Wake(visitor);
    s.Step();
    EXPECT_EQ(s.TakeLog(), (Log{"Zone enter Visitor"}));
    s.Step();
    EXPECT_EQ(s.TakeLog(), (Log{"Zone exit Visitor", "Zone enter Visitor"}));
    EXPECT_EQ(toggler->enters, 2);
    s.Step();
    EXPECT_EQ(s.TakeLog(), Log{});
}

TEST(TriggerOrder, DestroyedVisitorEndsItsPairsQuietly) {
    PhysicsTestScene s;
    SceneObject* zone = s.Object("Zone", {0, 0, 0});
    s.AddBox(zone, {2, 2, 2}, true);
    s.Listen(zone);
    s.Wake(zone);
    SceneObject* visitor = s.Object("Visitor", {0, 0, 0});
    s.AddSphere(visitor, 0.25f);
    // This body is not kinematic, so gravity is switched off to keep it from falling out of the
    // zone before it is destroyed.
    s.AddBody(visitor, 1.0f, false)->useGravity = false;
    s.Wake(visitor);
    s.Step();
    EXPECT_EQ(s.TakeLog(), (Log{"Zone enter Visitor"}));
    s.engine.Destroy(visitor);
    s.engine.Tick();  // destruction happens at the end of a tick
    s.Step(3);
    // The zone is still listening but gets no exit line, unlike when a visitor is merely
    // deactivated.
    EXPECT_EQ(s.TakeLog(), Log{});
    // Only the zone's box is left; a count of 2 would mean the visitor's collider had outlived its
    // object.
    EXPECT_EQ(s.world->colliderCount(), 1);
}

}  // namespace
