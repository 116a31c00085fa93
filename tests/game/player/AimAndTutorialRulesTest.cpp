// The aim's turn and limits, the preview arc's length, the camera step's per-frame rule and the guide
// dog's timed bubble.
#include "PlayerFixture.h"

#include "platform/character/CharacterController.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiText.h"
#include "player/AimTheTarget.h"
#include "player/DrawProjection.h"
#include "player/MoveAim.h"
#include "ui/BullDogInstructions.h"

#include <cmath>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Checks how aiming and the tutorials answer to input and time, by setting one input, running
// frames and reading the resulting angles, line points, events or bubble scale. The aim and arc
// fixtures build their few objects by hand, so drag pixels, or a launch height, pitch and force,
// are the only things that vary. The tutorial fixture plays real levels instead and sends look
// commands. The helpers set an input first and tick second, so that the frame sees it.
class AimRules : public PlayerFixture {
  public:
    // A holder turned by a drag area, in an empty scene.
    void Build() {
        Launch();
        drag = engine->CreateObject("AimArea")->AddComponent<MoveAim>();
        aim = engine->CreateObject("AimPivot")->AddComponent<AimTheTarget>();
        aim->target = drag;
        Tick();
        aim->AimTarget(true);
    }
    // One call is one frame: touchDirection holds the pixels of that frame alone and not the whole
    // drag.
    void Drag(glm::vec2 pixels) {
        drag->touchDirection = pixels;
        Tick();
    }
    // Reads the holder's rotation through the aim's own ClampRotation, which gives signed degrees,
    // so a pixel up reads -5 and not 355.
    glm::vec3 Angles() const { return aim->ClampRotation(aim->transform().localRotation()); }
    MoveAim* drag = nullptr;
    AimTheTarget* aim = nullptr;
};

struct DragCase {
    const char* name;
    std::vector<glm::vec2> frames;  // pixels dragged, one entry a frame
    glm::vec2 pitchYaw;             // degrees after the last frame
};

class AimDrag : public AimRules, public ::testing::WithParamInterface<DragCase> {};

TEST_P(AimDrag, TurnsFiveDegreesAPixelWithinFifteenOfPitchAndThirtyOfYaw) {
    Build();
    // The order of the frames counts, as the limit acts on each one. Twenty pixels right stop at
    // 30 degrees and one back gives 25; clamping only the total of 95 would give 30.
    for (auto& d : GetParam().frames) Drag(d);
    glm::vec3 e = Angles();
    EXPECT_NEAR(e.x, GetParam().pitchYaw.x, 1e-3f);
    EXPECT_NEAR(e.y, GetParam().pitchYaw.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, AimDrag,
    ::testing::Values(DragCase{"Right", {{1, 0}}, {0, 5}}, DragCase{"Up", {{0, 1}}, {-5, 0}},
                      DragCase{"DownLeft", {{-2, -1}}, {5, -10}}, DragCase{"FarRight", {{10, 0}}, {0, 30}},
                      DragCase{"FarUp", {{0, 7}}, {-15, 0}}, DragCase{"FarDown", {{0, -7}}, {15, 0}},
                      DragCase{"AddsUpFrameByFrame", {{2, 0}, {2, 0}, {-1, 1}}, {-5, 15}},
                      DragCase{"BackFromTheLimit", {{20, 0}, {-1, 0}}, {0, 25}},
                      // A fast finger: past half a turn in one frame still ends on the side dragged.
                      DragCase{"FastFarRight", {{40, 0}}, {0, 30}},
                      DragCase{"FastFarUp", {{0, -40}}, {15, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AimRules, LettingGoPutsTheAimBackAndKeepsWhereItWasForNextTime) {
    Build();
    Drag({2, 0});
    aim->AimTarget(false);
    Tick();
    EXPECT_NEAR(Angles().y, 0.0f, 1e-3f);
    aim->AimTarget(true);
    // The 10 degrees kept from the first drag plus 5 for this pixel make 15. A fresh start would
    // give 5.
    Drag({1, 0});
    EXPECT_NEAR(Angles().y, 15.0f, 1e-3f);
}

// The preview from a launch point at a height above a floor whose top is at y = 0.
class Arc : public PlayerFixture {
  public:
    void Build(float height, float pitchUp, float force) {
        Launch();
        platform::SceneObject* floor = engine->CreateObject("Floor", nullptr, true);
        floor->layer = 12;
        // The box is 1 m high and centred half a metre down, which puts its top at y = 0, the
        // level SamplesToFloor reckons from.
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<platform::BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        engine->Awaken(*floor);
        platform::SceneObject* thrower = engine->CreateObject("Thrower", nullptr, true);
        point = engine->CreateObject("ThrowPoint", thrower, true);
        point->transform().SetLocalPosition({0.0f, height, 0.0f});
        // A negative x angle tilts the launch point upwards, so pitchUp changes sign here.
        point->transform().SetLocalEulerAngles({-pitchUp, 0.0f, 0.0f});
        auto* t = thrower->AddComponent<ThrowObject>();
        t->throwPoint = point;
        t->throwForce = force;
        t->throwAngle = 0.0f;  // the launch point's own pitch is the arc's
        line = engine->CreateObject("Line", thrower, true)->AddComponent<platform::LineRenderer>();
        arc = thrower->AddComponent<DrawProjection>();
        arc->fullLine = line;
        arc->lineRenderer = line;
        // Bit 12 matches the layer given to the floor above. If the two differ, the arc has no
        // floor to meet and the expected point count no longer holds.
        arc->CollidableLayers.bits = 1u << 12;
        // The thrower wakes only now, when the launch point, the line and the layers are all in
        // place.
        engine->Awaken(*thrower);
        Tick();
    }
    // The samples the arc takes before one comes within 0.5 m of the floor, that one included.
    int SamplesToFloor(float height, float pitchUp, float force) const {
        const float vy = force * std::sin(glm::radians(pitchUp));
        // The loop needs no upper bound, since the fall grows with the square of the time and
        // outweighs any height or upward speed.
        for (int i = 0;; ++i) {
            float t = 0.1f * static_cast<float>(i);
            // From 0.8 m with no pitch the height is 0.60 m at 0.2 s and 0.36 m at 0.3 s, so index
            // 3 is the first within half a metre and the result is 4.
            if (height + vy * t - 0.5f * 9.81f * t * t <= 0.5f) return i + 1;
        }
    }
    platform::SceneObject* point = nullptr;
    platform::LineRenderer* line = nullptr;
    DrawProjection* arc = nullptr;
};

TEST_F(Arc, AnArcMeetingTheFloorAfterKSamplesIsDrawnWithKPointsAndTheArrowHead) {
    for (auto [height, pitch] : {std::pair{0.8f, 0.0f}, std::pair{1.2f, 20.0f}, std::pair{2.0f, 10.0f}}) {
        SCOPED_TRACE(::testing::Message() << "height " << height << " pitch " << pitch);
        Build(height, pitch, 15.0f);
        arc->Projection(true);
        Tick();
        const int k = SamplesToFloor(height, pitch, 15.0f);
        // One sample would mean a launch point already within half a metre of the floor, leaving
        // no arc to check.
        ASSERT_GE(k, 2);
        // The head adds three points after the samples. With k = 4 the arc is points 0 to 3, then
        // 4 and 6 are the ends of the head's two strokes and 5 is the tip, equal to point 3.
        ASSERT_EQ(line->positionCount(), k + 3);
        const glm::vec3 tip = line->GetPosition(k + 1);
        EXPECT_EQ(tip, line->GetPosition(k - 1)) << "the head's tip is the arc's last sample";
        EXPECT_NEAR(glm::distance(line->GetPosition(k), tip), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::distance(line->GetPosition(k + 2), tip), 0.5f, 1e-4f);
        EXPECT_TRUE(line->enabled());
        arc->Projection(false);
        Tick();
        EXPECT_FALSE(line->enabled()) << "nothing is drawn while the player does not aim";
    }
}

class TutorialRules : public PlayerFixture {
  public:
    // Into the first tutorial, the cat stopped at the camera step.
    void ReachTheCameraStep() {
        // The tap brings the cat on, so it has to come before the cat is put at the place that
        // starts the camera step.
        PlayTutorial();
        Tap("Player/TutorialCanvas/TutorialImage");
        PutCat({-11.0f, 0.0f, 8.9f});
        RunSeconds(0.1);
        ASSERT_TRUE(Constant::CameraRotate);
        Tick();
    }
    void Look(float yaw, int frames) {
        for (int i = 0; i < frames; ++i) {
            platform::InputCommand c;
            c.look = {yaw, 0.0f};
            Tick(c);
        }
    }
    bool CameraStepDone() { return Has(DesignEvents(), "Tutorial1:Step2:End"); }
};

TEST_F(TutorialRules, ASlowTurnFiresTheCameraStepOnceItAddsUpToTenDegreesAndOnlyOnce) {
    ReachTheCameraStep();
    Look(0.5f, 19);  // 9.5 degrees in all, a little a frame
    RunSeconds(2.0);
    EXPECT_FALSE(CameraStepDone());
    Look(0.6f, 1);
    const double fired = engine->clock().time();
    RunUntil([&] { return CameraStepDone(); }, 3.0);
    EXPECT_NEAR(engine->clock().time() - fired, 1.5, 1.5 / 60 + 1e-6)
        << "the level controller acts 1.5 s later";
    Look(5.0f, 10);
    RunSeconds(2.0);
    auto events = DesignEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Tutorial1:Step2:End")), 1);
}

// The power-up line is level 1's: the first tutorial, played under level 1's number, keeps its start
// screen clear of it (the bubble would cover the title and the tutorial's one instruction).
// The first tutorial teaches walking, picking and throwing: nothing on screen is for sale or stops it.
TEST_F(TutorialRules, TheFirstTutorialShowsNoPowerUpLineAndNoTopButtons) {
    PlayTutorial();
    RunSeconds(3.0);
    for (auto* text : engine->FindObjectsOfType<platform::UiText>())
        EXPECT_FALSE(text->text == "I've left some awesome power-ups in the house! Go Find them!" &&
                     text->gameObject().activeInHierarchy());
    for (const char* button : {"Canvas/HUD/FootstepsButton", "Canvas/HUD/HintButton", "Canvas/HUD/PauseButton"})
        EXPECT_EQ(engine->Find(button), nullptr) << button;
}

TEST_F(TutorialRules, TheGuideDogsTimedBubbleIsFullFromTwoToSixSecondsAndGoneAtSeven) {
    PlayLevel(1);
    BullDogInstructions* dog = GuideDog::instance.As<BullDogInstructions>().Get();
    ASSERT_NE(dog, nullptr);
    platform::Transform& bubble = dog->ChatBubbleParent->transform();
    ui().PowerUpsChatBubble();
    const double t0 = engine->clock().time();
    auto at = [&](double s) {
        RunSeconds(t0 + s - engine->clock().time());
        return bubble.localScale().x;
    };
    EXPECT_NEAR(at(0.95), 0.0f, 1e-4f);
    EXPECT_NEAR(at(2.02), 1.0f, 1e-4f);
    EXPECT_NEAR(at(5.98), 1.0f, 1e-4f);
    EXPECT_GT(at(6.5), 0.0f);
    EXPECT_NEAR(at(7.02), 0.0f, 1e-4f);
    EXPECT_EQ(dog->text->text, "I've left some awesome power-ups in the house! Go Find them!");
}

}  // namespace
