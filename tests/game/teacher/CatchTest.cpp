// The catch on the real content: only a running chase catches, the cat already inside the volume is caught
// at the next leg, the grab hands the cat back 2 s after its end event, and she comes back at the spawn
// place farthest from the cat; a kid's slap sends her after the kid instead.
#include "EventProbe.h"
#include "TeacherFixture.h"

#include "platform/content/Library.h"
#include "platform/ui/Canvas.h"
#include "ui/ScreenFade.h"
#include "ui/UIManager.h"

#include <algorithm>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Plays the catch out in the loaded level, moving game time on in small waits and reading her
// state, the cat and the screens between them. A chase is provoked by setting a cause flag on her
// and then calling DistractedMissKrumbByPropSound, so the flag has to be in place before the call.
// SecondsUntil runs the game until a condition holds, and a result below zero counts as a timeout.
// Waits that later steps depend on are asserted, so a test stops at the stage that failed. The
// probe supplies the moments of the animation events that the timings are measured from.
class Catch : public TeacherFixture {
  protected:
    // The order matters: the level has to be open before there is a teacher to attach the probe
    // to. Events from the first two seconds are not recorded, so First() means the first since the
    // end of SetUp.
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(1);
        RunSeconds(2.0);
        probe = &EventProbe::On(*engine, *teacher().NormalModel.Get());
    }
    // Right in front of her, inside the catch volume.
    glm::vec3 InFront(float metres = 0.6f) {
        // Worked out from where she stands at the moment of the call. Once she walks on, the point
        // is stale, which is why the chase tests set her speed to 0.
        return TeacherPosition() + teacher().transform().forward() * metres;
    }
    // Null until SetUp has finished. Each test gets a new fixture and a new probe, so no event
    // carries over from another test.
    EventProbe* probe = nullptr;
};

TEST_F(Catch, ACatTouchingAWalkingTeacherIsSafe) {
    PlaceCat(InFront());
    RunSeconds(1.0);
    EXPECT_FALSE(controller().isPlayerCaught);
    // The flag stays false although the cat was put inside the volume: it stands for a catch, not
    // for mere contact.
    EXPECT_FALSE(fov().PlayerIsInCollider);
    EXPECT_NE(teacher().TeacherState, TeacherState::CaughtPlayer);
}

// Covers a cat that never crosses the edge of the volume during the chase. If only the first
// contact counted, a cat already standing there could not be caught at all.
TEST_F(Catch, TheCatInsideTheVolumeWhenTheChaseStartsIsCaughtOnTheNextLeg) {
    // Holds her in place, so the cat stays inside the volume through the half second before the
    // chase.
    teacher().SetNavMeshSpeed(0.0f);
    PlaceCat(InFront());
    RunSeconds(0.5);
    ASSERT_FALSE(controller().isPlayerCaught) << "inside, but no chase yet";
    teacher().IsBreakingItem = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    // Returns as soon as she is in the chase state, so the 0.1 s allowed for the catch is counted
    // from the start of the leg.
    ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 2.0), 0.0);
    // The leg switched the volume off and on; the next physics step raises a fresh enter.
    const double caught = SecondsUntil([&] { return controller().isPlayerCaught; }, 0.1);
    EXPECT_GE(caught, 0.0);
    EXPECT_EQ(teacher().TeacherState, TeacherState::CaughtPlayer);
    EXPECT_TRUE(fov().PlayerIsInCollider);
    EXPECT_TRUE(fov().canSeePlayer);
    EXPECT_FLOAT_EQ(agent().speed, 0.0f);
    EXPECT_TRUE(agent().isStopped);
}

TEST_F(Catch, TheGrabEndsInLevelFailedTwoSecondsAfterEndOfHitAndSheRespawnsAtTheFarthestPlace) {
    teacher().SetNavMeshSpeed(0.0f);
    PlaceCat(InFront());
    // A hit is the cause this time. Her reaction to it plays before the chase, hence the longer
    // wait of 6 s for the catch.
    teacher().isHitByObjectByPlayer = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    ASSERT_GE(SecondsUntil([&] { return controller().isPlayerCaught; }, 6.0), 0.0);
    const double caughtAt = Now();

    // One second later the cat is in her raised hand and out of play.
    ASSERT_GE(SecondsUntil([&] { return teacher().kidInsideHand.Get() != nullptr; }, 2.0), 0.0);
    // Both moments are noticed at tick steps, so the measured gap can be one tick out; the extra
    // half tick absorbs rounding.
    EXPECT_NEAR(Now() - caughtAt, 1.0, 1.5 * kTick);
    EXPECT_TRUE(teacher().kidInsideHand->activeInHierarchy());
    EXPECT_EQ(teacher().kidInsideHand->parent(), teacher().missKrumbRightHand.Get());
    // The cat's own object is off while kidInsideHand is on, so what she holds up is a separate
    // object and not the cat moved into her hand.
    EXPECT_FALSE(Cat().activeSelf());
    UIManager* screens = UIManager::instance.Get();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(screens->failCamera.Get(), nullptr) << "her fail camera is the screens' one";
    EXPECT_TRUE(screens->failCamera->activeInHierarchy()) << "the grab is filmed from in front of her";
    // The look region is optional in the screens, unlike the fail camera asserted above; without
    // one there is nothing to check.
    if (screens->lookRegion) {
        EXPECT_FALSE(screens->lookRegion->activeSelf());
    }
    // One more tick lets the animator enter the state before it is read.
    engine->Tick();
    EXPECT_TRUE(animator().IsInState("HeldKid"));

    // While she holds it up, the cat's place is where it will come back: equally far from the hallway's
    // two end places, so the first of them in the list wins.
    PlaceCat({0.0f, 0.0f, -1.5f});
    ASSERT_GE(SecondsUntil([&] { return probe->Raised("EndOfHit"); }, 5.0), 0.0);
    // Takes the time noted inside the event itself. Now() would be the time at which the wait
    // noticed it.
    const double endOfHit = probe->First("EndOfHit");
    ASSERT_GE(SecondsUntil([&] { return Cat().activeSelf(); }, 5.0), 0.0);
    EXPECT_NEAR(Now() - endOfHit, 2.0, 1.5 * kTick) << "LevelFailed puts the cat back 2 s after the grab";
    EXPECT_FALSE(controller().isPlayerCaught);
    EXPECT_FALSE(screens->failCamera->activeSelf());
    if (screens->lookRegion) {
        EXPECT_TRUE(screens->lookRegion->activeSelf());
    }
    // From here on everything the grab changed has to be undone. A cause left set could send her
    // straight back into a chase, and a locked input would leave the returned cat unable to move.
    EXPECT_FALSE(teacher().HasChaseCause());
    EXPECT_FALSE(teacher().kidInsideHand->activeSelf());
    EXPECT_TRUE(teacher().NormalModel->GetComponent<platform::BoxCollider>()->enabled());
    auto* controllerOfCat = Cat().GetComponent<platform::CharacterController>();
    ASSERT_NE(controllerOfCat, nullptr);
    EXPECT_FALSE(controllerOfCat->inputLocked());

    // Makes the first and last places two different entries with at least one between them.
    ASSERT_GE(fov().spawnPostions.size(), 3u);
    const glm::vec3 first = fov().spawnPostions[0]->transform().position();
    const glm::vec3 last = fov().spawnPostions.back()->transform().position();
    // Guards the tie this test rests on. If the places in the scene are moved, it stops here
    // instead of blaming the choice below.
    ASSERT_NEAR(Flat(first, Cat().transform().position()), Flat(last, Cat().transform().position()), 1e-4f)
        << "the scene's end places are equally far from this cat";
    // A choice that let a later, equally far place win would put her at the last one and fail
    // here. At 0.75 m/s, 0.05 m is about 0.07 s of walking, so the check has to follow her return
    // at once.
    EXPECT_LT(Flat(TeacherPosition(), first), 0.05f);
    EXPECT_EQ(teacher().TeacherState, TeacherState::Walk);
    // The test had set her speed to 0, so the respawn itself must restore the walking speed.
    EXPECT_FLOAT_EQ(agent().speed, 0.75f);
}

// Calls the respawn directly, with no grab and no tick before her position is read. The distances
// differ clearly here, so the rule for ties plays no part.
TEST_F(Catch, RespawnTakesThePlaceFarthestFromTheCat) {
    // Near the first place: the last one is the farthest.
    PlaceCat(fov().spawnPostions[0]->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
    fov().RespawnMissKrumb();
    EXPECT_LT(Flat(TeacherPosition(), fov().spawnPostions.back()->transform().position()), 0.05f);
    EXPECT_EQ(teacher().TeacherState, TeacherState::Walk);
}

TEST_F(Catch, AKidsSlapChaseGoesForTheKidAndLeavesTheCatAlone) {
    platform::SceneObject& kid = Kid({-12.0f, 0.0f, 0.0f});
    // The kid and the slap flag are set before the hit, so that they are known when the reaction
    // picks its target.
    controller().kidPos = &kid;
    controller().slapByAI = true;
    teacher().SetNavMeshSpeed(0.0f);
    PlaceCat(InFront());
    teacher().isHitByObjectByPlayer = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    ASSERT_GE(SecondsUntil([&] { return probe->Raised("MovementStartAgain"); }, 5.0), 0.0);
    // The chase loop begins 0.5 s after the event. With the event at 10.0 s, the loop starts at
    // 10.5 s and the leg is expected at 13.7 s: 0.2 s as usual plus the 3 s for a slap.
    const double loop = probe->First("MovementStartAgain") + 0.5;
    ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 5.0), 0.0);
    // After a slap every leg waits 3 s more.
    EXPECT_NEAR(Now() - loop, 3.2, 1.5 * kTick);
    EXPECT_LT(Flat(agent().destination(), kid.transform().position()), 0.3f);
    // Ten times the 0.1 s in which a cat in the same place is caught when she is after the cat.
    RunSeconds(1.0);
    EXPECT_FALSE(controller().isPlayerCaught) << "the cat cannot be caught while she is after the kid";
}

TEST_F(Catch, TheBullyWhoSlappedHerIsCaughtAndWalksAgainAfterTheGrab) {
    platform::SceneObject& bully = Kid(InFront(0.7f), "Bully");
    controller().kidPos = &bully;
    controller().slapByAI = true;
    // Far out of reach, so that the bully is the one she can touch.
    PlaceCat({-18.0f, 0.0f, 12.0f});
    teacher().SetNavMeshSpeed(0.0f);
    teacher().isHitByObjectByPlayer = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    ASSERT_GE(SecondsUntil([&] { return fov().aIIsInCollider; }, 10.0), 0.0);
    EXPECT_EQ(teacher().TeacherState, TeacherState::CaughtPlayer);
    // A caught kid puts her in the same CaughtPlayer state as a caught cat; this flag tells the
    // two apart.
    EXPECT_FALSE(controller().isPlayerCaught);
    ASSERT_GE(SecondsUntil([&] { return !bully.activeSelf(); }, 2.0), 0.0) << "the kid is in her hand";
    ASSERT_GE(SecondsUntil([&] { return probe->Raised("EndOfHit"); }, 5.0), 0.0);
    // The kid is back one tick after the event, without the 2 s the cat has to wait.
    engine->Tick();
    EXPECT_TRUE(bully.activeSelf());
    // Left set, it would mark the next hit as a kid's slap as well.
    EXPECT_FALSE(controller().slapByAI);
    EXPECT_EQ(teacher().TeacherState, TeacherState::Walk);
}

TEST_F(Catch, TheScreensRunOnThroughTheGrabAndTheVeilLiftsWhenTheCatIsBack) {
    UIManager* screens = UIManager::instance.Get();
    ScreenFade* veil = ScreenFade::instance.Get();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(veil, nullptr);
    // The grab disables the screens' canvas, and a veil drawn by that canvas would vanish with it
    // just when the fade is needed.
    EXPECT_NE(veil->gameObject().GetComponentInParent<platform::Canvas>(),
              screens->canvas->GetComponent<platform::Canvas>())
        << "the veil is a canvas of its own, not a part of the screens the grab hides";
    teacher().SetNavMeshSpeed(0.0f);
    PlaceCat(InFront());
    teacher().isHitByObjectByPlayer = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    ASSERT_GE(SecondsUntil([&] { return controller().isPlayerCaught; }, 6.0), 0.0);
    // A prank's toast that begins as the screens go dark still runs its whole cycle.
    screens->ShowToastCustomItemApplication();
    platform::SceneObject* toast = screens->customItemApplyToast.Get();
    ASSERT_NE(toast, nullptr);
    // Waits for the Canvas component to be disabled, not for its object to be switched off. The
    // toast was started before that moment, so its cycle spans the change.
    ASSERT_GE(
        SecondsUntil([&] { return !screens->canvas->GetComponent<platform::Canvas>()->enabled(); }, 2.0),
        0.0);
    EXPECT_TRUE(screens->canvas->activeSelf()) << "the screens' object stays on: only its drawing goes";
    EXPECT_GE(SecondsUntil([&] { return !toast->activeSelf(); }, 3.0), 0.0) << "the toast ran to its end";

    ASSERT_GE(SecondsUntil([&] { return Cat().activeSelf(); }, 10.0), 0.0);
    EXPECT_TRUE(veil->isFading) << "the veil lifts as the cat comes back";
    // Two readings 0.3 s apart show a gradual fade, where a veil that never moved would keep the
    // same alpha.
    const float start = veil->alpha;
    RunSeconds(0.3);
    EXPECT_LT(veil->alpha, start);
    EXPECT_GE(SecondsUntil([&] { return !veil->isFading; }, 5.0), 0.0);
    EXPECT_FLOAT_EQ(veil->alpha, 0.0f);
    const auto& lines = engine->log().lines();
    // Searches the logged lines, so a refused start is found even if it happened between the
    // checks above.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("cannot start") != std::string::npos; }),
              0);
}

}  // namespace
