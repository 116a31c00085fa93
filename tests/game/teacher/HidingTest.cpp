// Hiding on the real content: the washroom cupboard offers the hide button, hiding switches the cat off and
// films from the spot's camera (turned by the look input, no farther than its angle), Miss Krumb passing the
// cupboard cannot catch what is inside and a running chase runs out, and unhiding puts the cat back where it
// hid. Every area a level opens has a spot of its own.
#include "TeacherFixture.h"

#include "platform/content/Library.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/UiButton.h"
#include "teacher/HideSystem.h"
#include "teacher/HidingSpot.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class Hiding : public TeacherFixture {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        Open();
    }
    // Level 1 once its opening has brought the cat into play.
    void Open() {
        OpenLevel(1);
        RunSeconds(3.5);
        cat = engine->FindWithTag("Player");
        ASSERT_NE(cat.Get(), nullptr);
        hide = cat->GetComponent<HideSystem>();
        ASSERT_NE(hide, nullptr) << "the cat carries its hiding";
        platform::SceneObject* spotObject = engine->Find("School/Washroom/HidingSpot");
        ASSERT_NE(spotObject, nullptr);
        spot = spotObject->GetComponent<HidingSpot>();
        ASSERT_NE(spot, nullptr);
        ASSERT_NE(spot->HidingCamera(), nullptr);
    }
    // On the floor just in front of the cupboard's doors, inside its volume.
    glm::vec3 InFrontOfSpot() {
        return spot->transform().position() + spot->transform().forward() * 0.6f + glm::vec3(0, 0.05f, 0);
    }
    platform::SceneObject* HideButton() { return hide->hideButton.Get(); }
    platform::SceneObject* UnhideButton() { return hide->unhideButton.Get(); }
    bool Press(platform::SceneObject* button) {
        return button && button->GetComponent<platform::UiButton>()->Press();
    }
    void EnterSpot() {
        cat->transform().SetPosition(InFrontOfSpot());
        RunSeconds(0.3);
        ASSERT_EQ(hide->currentHidingSpot.Get(), spot);
    }

    platform::Handle<platform::SceneObject> cat;
    HideSystem* hide = nullptr;
    HidingSpot* spot = nullptr;
};

TEST_F(Hiding, TheSpotOffersTheHideButtonAndHidingFilmsFromItsCamera) {
    ASSERT_NE(HideButton(), nullptr);
    ASSERT_NE(UnhideButton(), nullptr);
    EXPECT_FALSE(HideButton()->activeSelf()) << "nothing on offer away from the spot";
    EXPECT_FALSE(spot->HidingCamera()->gameObject().activeSelf()) << "the spot's camera waits switched off";
    EnterSpot();
    EXPECT_TRUE(HideButton()->activeSelf());
    EXPECT_FALSE(UnhideButton()->activeSelf());

    ASSERT_TRUE(Press(HideButton()));
    EXPECT_FALSE(cat->activeSelf());
    EXPECT_TRUE(hide->IsHidden());
    EXPECT_FALSE(HideButton()->activeSelf());
    EXPECT_TRUE(UnhideButton()->activeSelf());
    engine->Tick();
    EXPECT_EQ(platform::Camera::Main(*engine), spot->HidingCamera()) << "the window draws the spot's view";
}

TEST_F(Hiding, LeavingTheVolumeWithdrawsTheOffer) {
    EnterSpot();
    cat->transform().SetPosition(InFrontOfSpot() + spot->transform().forward() * 3.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(HideButton()->activeSelf());
    EXPECT_EQ(hide->currentHidingSpot.Get(), nullptr);
    hide->HidePlayer();
    EXPECT_TRUE(cat->activeSelf()) << "no spot, no hiding";
}

TEST_F(Hiding, TheHideKeyHidesAndUnhides) {
    EnterSpot();
    platform::InputCommand command;
    command.pressed = static_cast<uint32_t>(platform::Button::Hide);
    engine->SetInput(command);
    engine->Tick();
    EXPECT_TRUE(hide->IsHidden());
    engine->SetInput(command);
    engine->Tick();
    EXPECT_FALSE(hide->IsHidden());
    EXPECT_TRUE(cat->activeSelf());
}

TEST_F(Hiding, UnhidingPutsTheCatBackWhereItHidAndHandsTheViewBack) {
    EnterSpot();
    const glm::vec3 hidAt = cat->transform().position();
    const glm::quat facing = cat->transform().rotation();
    platform::Camera* before = platform::Camera::Main(*engine);
    ASSERT_TRUE(Press(HideButton()));
    RunSeconds(2.0);
    ASSERT_TRUE(Press(UnhideButton()));
    EXPECT_TRUE(cat->activeSelf());
    EXPECT_FALSE(hide->IsHidden());
    EXPECT_FLOAT_EQ(cat->transform().position().x, hidAt.x);
    EXPECT_FLOAT_EQ(cat->transform().position().z, hidAt.z);
    EXPECT_NEAR(glm::dot(cat->transform().rotation(), facing), 1.0f, 1e-5f);
    EXPECT_FALSE(HideButton()->activeSelf());
    EXPECT_FALSE(UnhideButton()->activeSelf());
    EXPECT_EQ(hide->currentHidingSpot.Get(), spot) << "still standing in the spot";
    engine->Tick();
    EXPECT_EQ(platform::Camera::Main(*engine), before);
}

TEST_F(Hiding, TheSpotCameraTurnsWithTheLookInputAndStopsAtItsAngle) {
    EnterSpot();
    ASSERT_TRUE(Press(HideButton()));
    struct Step {
        float look;      // degrees of look input this tick
        float expected;  // the camera's turn afterwards
    };
    const float m = spot->maxRotationAngle, k = spot->rotationSpeed;
    const Step steps[] = {
        {10.0f, 10.0f * k},
        {1000.0f, m},           // dragged far right: held at the edge
        {-1.0f, m - k},         // dragged back: moves at once
        {-5000.0f, -m},
    };
    for (const Step& s : steps) {
        platform::InputCommand command;
        command.look.x = s.look;
        engine->SetInput(command);
        engine->Tick();
        EXPECT_FLOAT_EQ(spot->currentRotationY, s.expected) << "after a look of " << s.look;
        glm::vec3 forward = spot->HidingCamera()->transform().localRotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), s.expected, 1e-3f);
    }
    ASSERT_TRUE(Press(UnhideButton()));
    EXPECT_FLOAT_EQ(spot->currentRotationY, -m) << "the spot keeps its angle between visits";
}

// The same chase passes the cupboard with the cat hidden inside, and with the cat standing in front of it.
TEST_F(Hiding, MissKrumbPassingTheSpotCannotCatchAHiddenCatAndHerChaseRunsOut) {
    struct Case {
        bool hidden;
        bool caught;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.hidden ? "hidden" : "in the open");
        Open();
        EnterSpot();
        if (c.hidden) {
            ASSERT_TRUE(Press(HideButton()));
        }
        // She starts a chase a few metres away in the washroom, heading for where the cat was last seen.
        agent().Warp(InFrontOfSpot() + glm::vec3(2.5f, 0.0f, 3.0f));
        teacher().isHitByObjectByPlayer = true;
        teacher().DistractedMissKrumbByPropSound(false, false);
        const double limit = teacher().chaseTime + 6.0;
        bool passed = false;
        const double caughtAfter = SecondsUntil(
            [&] {
                passed = passed || Flat(TeacherPosition(), InFrontOfSpot()) < 1.2f;
                return controller().isPlayerCaught;
            },
            limit);
        EXPECT_EQ(caughtAfter >= 0.0, c.caught) << caughtAfter << " active " << cat->activeSelf() << " hidden " << hide->IsHidden();
        if (c.hidden) {
            EXPECT_TRUE(passed) << "she ran to the cupboard where the cat vanished";
            EXPECT_FALSE(teacher().HasChaseCause()) << "the chase ran out without the cat";
            EXPECT_NE(teacher().TeacherState, TeacherState::CaughtPlayer);
            ASSERT_TRUE(Press(UnhideButton()));
            EXPECT_TRUE(cat->activeSelf());
        }
    }
}

TEST_F(Hiding, ACatBroughtBackIntoPlayWhileHiddenLeavesTheSpot) {
    EnterSpot();
    ASSERT_TRUE(Press(HideButton()));
    controller().EnablePlayer();
    EXPECT_TRUE(cat->activeSelf());
    EXPECT_FALSE(hide->IsHidden());
    EXPECT_FALSE(spot->HidingCamera()->gameObject().activeSelf()) << "no spot view over a cat in play";
    EXPECT_FALSE(UnhideButton()->activeSelf());
}

TEST_F(Hiding, EveryAreaALevelOpensHasAUsableSpot) {
    for (const char* area : {"Cafeteria", "Library", "PlayArea"}) {
        SCOPED_TRACE(area);
        platform::SceneObject* placed = engine->content().Instantiate(area, nullptr);
        ASSERT_NE(placed, nullptr);
        std::vector<HidingSpot*> spots = placed->GetComponentsInChildren<HidingSpot>(true);
        ASSERT_FALSE(spots.empty());
        for (HidingSpot* s : spots) EXPECT_NE(s->HidingCamera(), nullptr);
    }
}

}  // namespace
