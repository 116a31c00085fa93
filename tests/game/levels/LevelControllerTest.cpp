// The level controller on real levels: the kid groups and areas in the order the level asks for them, the
// shared waypoint sets, the kids' fanned-out reactions, the throw's target, the food fight's timeline and
// the first tutorial's camera step.
#include "LevelFixture.h"

#include "audio/GameplayBgMusic.h"
#include "core/KidReactions.h"
#include "core/MissKrumb.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiImage.h"

#include <map>
#include <set>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Stands in for a kid's hit reaction and counts the reactions it is asked for.
class ReactionProbe : public KidReactions {
  public:
    // Keyed by method name. Reading a name that was never called creates an entry of 0, so a test
    // can expect 0 without preparing anything. Only the eight overrides that increment it are
    // counted; the empty ones below leave no trace, so a test of one of those reactions must first
    // make it count.
    std::map<std::string, int> calls;
    void OnHitReactionKid(bool, bool) override { ++calls["OnHitReactionKid"]; }
    void DanceIndiaDance() override { ++calls["DanceIndiaDance"]; }
    void OnMicrowaveBlastReaction() override { ++calls["OnMicrowaveBlastReaction"]; }
    void OnSodaBlast() override { ++calls["OnSodaBlast"]; }
    void OnSandTubBlastReaction() override { ++calls["OnSandTubBlastReaction"]; }
    void RestartAfterRagDollEffect() override { ++calls["RestartAfterRagDollEffect"]; }
    void StartFoodFight() override { ++calls["StartFoodFight"]; }
    void RestartKidAI() override { ++calls["RestartKidAI"]; }
    void OnKetchupHitReaction() override {}
    void MoveKidToBananaSlipPosition() override {}
    void MakeKidCount() override {}
    void KidPlungerHit() override {}
    void KidFartBombReaction() override {}
    void KidSneezeReaction() override {}
    void OnColorBottleHit() override {}
    void MarkKetchupHit() override {}
    void LeaveQueue() override {}
    void ThrowAsRagdoll(float) override {}
    void ReassembleAfterThrow() override {}
    platform::SceneObject* PrankModel() override { return &gameObject(); }
    platform::SceneObject* PrankRoot() override { return gameObject().parent(); }
    void PrankSlap() override {}
    void SlipInPuddle(platform::SceneObject*) override {}
    void SlipOnPencils(platform::SceneObject*) override {}
    void SlipOnBanana() override {}
    void WalkDistractedTo(const glm::vec3&, float) override {}
    void HandBackFromPrank() override {}
    bool InCafe() const override { return false; }
    bool InPlayArea() const override { return false; }
    bool SoloDancing() const override { return false; }
    void MarkInWaterPuddle() override {}
    void MarkDancing() override {}
    void ThrowByBlast(const glm::vec3&) override {}
    void ThrowBySodaCan(const glm::vec3&) override {}
    void MoveKidToSeeSawPosition(platform::SceneObject*, platform::SceneObject*) override {}
    void MoveKidToConfettiBlastPosition() override {}
    void TumbleAsRagdoll(float, float) override {}
};

// Stands in for the teacher and counts her halts.
class TeacherProbe : public MissKrumb {
  public:
    // Only StopAI is counted here; every other reaction of the teacher is swallowed.
    std::map<std::string, int> calls;
    void StopAI() override { ++calls["StopAI"]; }
    void DistractedMissKrumbByPropSound(bool, bool) override {}
    void PlayDiscoDance() override {}
    void HitByAbilityItem(AbilityType) override {}
    void PlayMissKrumbKetchupHitReaction() override {}
    void PlayMissKrumbPlungerReaction() override {}
    void PlayMissKrumbFartLaunch() override {}
    void MakeMissKrumbBananaSlipping() override {}
    void PlayHitAudio() override {}
    void PlayAlertAudio() override {}
    platform::SceneObject* PrankModel() override { return &gameObject(); }
    bool UnderAbility() const override { return false; }
    bool OnTheWarpath() const override { return false; }
    void ScratchedHalt() override {}
    void SlipInPuddle(platform::SceneObject*) override {}
    void SlipOnPencils(platform::SceneObject*) override {}
};

// Shared helpers for the tests below. They turn the controller's handle lists into plain pointer
// lists, so one comparison checks members, order and length together.
class LevelController : public LevelFixture {
  protected:
    // A probe on every kid model of a list.
    std::vector<ReactionProbe*> Probe(const GameManager::ObjectList& models) {
        // The result keeps the order of the list, so probe i sits on model i. Probes have to be
        // added after the kids are placed and before the reaction under test is triggered, since
        // they count only the calls made on them.
        std::vector<ReactionProbe*> probes;
        for (auto& m : models) probes.push_back(m->AddComponent<ReactionProbe>());
        return probes;
    }
    static std::vector<platform::SceneObject*> Objects(const GameManager::ObjectList& list) {
        std::vector<platform::SceneObject*> out;
        for (auto& h : list) out.push_back(h.Get());
        return out;
    }
    // A null object gives an empty list, so a group that was never placed shows up as a failed
    // expectation and not as a crash.
    static std::vector<platform::SceneObject*> Children(platform::SceneObject* o) {
        return o ? o->children() : std::vector<platform::SceneObject*>{};
    }
    // The kid roots of a placed group, in hierarchy order.
    static std::vector<platform::SceneObject*> KidsOf(const GameManager::ObjectHandle& group) {
        std::vector<platform::SceneObject*> kids;
        // A group may hold other children than kids, so only those tagged KidAI are kept.
        for (auto* o : Children(group.Get()))
            if (o->CompareTag("KidAI")) kids.push_back(o);
        return kids;
    }
    // The first list is taken by value and extended, so the caller's own list stays as it was. The
    // argument order is the order the test expects.
    static std::vector<platform::SceneObject*> Concat(std::vector<platform::SceneObject*> a,
                                                      const std::vector<platform::SceneObject*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(LevelController, LevelThreeListsTheCafeteriaKidsFirstThenTheOthers) {
    OpenLevel(3);
    EXPECT_TRUE(controller().AIKids.empty()) << "the lists start empty on every load";
    engine->Tick();  // the controller's start step
    engine->Tick();  // and the frame after it, when the groups are spawned
    auto cafe = KidsOf(controller().cafeKidsObject);
    auto nonCafe = KidsOf(controller().nonCafeKidsObject);
    ASSERT_FALSE(cafe.empty());
    ASSERT_FALSE(nonCafe.empty());
    // Compared as whole lists: swapped groups, a kid listed twice or one left out would each fail
    // here.
    EXPECT_EQ(Objects(controller().AIKids), Concat(cafe, nonCafe));
    EXPECT_EQ(Objects(controller().AICafeKids), cafe);
    // Only the number of dancers is checked, not their order.
    EXPECT_EQ(controller().kidsToDance.size(), cafe.size() + nonCafe.size());
    // A kid's hit reaction lives on its model, two levels below its root.
    EXPECT_EQ(controller().cafeKidsHitReactions[0].Get(), cafe[0]->GetChild(0)->GetChild(0));
    // The groups go under the kids' parent and away with the level-end step; the cafeteria under the areas'.
    EXPECT_EQ(controller().cafeKidsObject->parent(), controller().kidsSpawnParent.Get());
    EXPECT_EQ(controller().mainCafeteria->parent(), controller().envSpawnParent.Get());
    auto& off = controller().objectsToTurnOff;
    EXPECT_NE(std::find(off.begin(), off.end(), controller().cafeKidsObject), off.end());
    EXPECT_NE(std::find(off.begin(), off.end(), controller().nonCafeKidsObject), off.end());
    // The step works on the list checked above, and the cafeteria group stands for its members
    // here. activeSelf looks at the group's own switch, so a disabled parent could not make this
    // pass.
    controller().DisableObjects();
    EXPECT_FALSE(controller().cafeKidsObject->activeSelf());
}

TEST_F(LevelController, LevelNineGivesThePlayAreaItsWalkersSeeSawPointsAndSlidingKid) {
    PlayLevel(9);
    auto play = KidsOf(controller().playAreaKidsObject);
    auto generic = KidsOf(controller().genericKidsObject);
    // This also guards the fixed index 5 further down: with the sizes of the two lists asserted
    // equal, six kids mean that models[5] exists.
    ASSERT_GE(play.size(), 6u) << "a play-area group has at least six kids";
    EXPECT_EQ(Objects(controller().AIKids), Concat(play, generic));
    EXPECT_EQ(Objects(controller().AICafeKids), play);
    const auto& models = controller().playAreaKidsHitReactions;
    ASSERT_EQ(models.size(), play.size());
    // Three of the group's models are left out of PlayAreaKids, so a group of six leaves three.
    // The first model stays in front.
    EXPECT_EQ(controller().PlayAreaKids.size(), play.size() - 3);
    EXPECT_EQ(controller().PlayAreaKids.front(), models.front());
    EXPECT_EQ(controller().slidingKid, models[5]);
    auto route = Children(controller().playAreaWps.Get());
    // The see-saw's climb points are the first three children of the placed route, in hierarchy
    // order, so reordering the route's children changes which points are used.
    ASSERT_GE(route.size(), 3u);
    EXPECT_EQ(Objects(controller().seesawClimbPoints),
              (std::vector<platform::SceneObject*>{route[0], route[1], route[2]}));
    EXPECT_TRUE(controller().mainCafeteria);
}

TEST_F(LevelController, TheFourWaypointSetsArePlacedUnderTheKidsParent) {
    // Opened rather than played, because the sets must be seen empty before the controller's start
    // step has run.
    OpenLevel(1);
    EXPECT_TRUE(controller().foodFightWayPoints.empty());
    engine->Tick();  // the controller's start step
    engine->Tick();  // and the frame after it, when the sets are placed
    GameManager& gm = controller();
    for (auto* set : {&gm.sodaBlastWayPoints, &gm.microwaveBlastWayPoints, &gm.foodFightWayPoints,
                      &gm.sandBlastWayPoints}) {
        ASSERT_FALSE(set->empty());
        // The placed set is found through the parent of its first point. Comparing the list with
        // all children of that parent then shows that no point was dropped, added or reordered.
        platform::SceneObject* placed = (*set)[0]->parent();
        EXPECT_EQ(placed->parent(), gm.kidsSpawnParent.Get());
        EXPECT_EQ(Objects(*set), Children(placed));
    }
    // The draw is random, so only membership in the set is checked, not which point comes out.
    auto* point = gm.GetRandomFoodFightPoint();
    EXPECT_NE(std::find(gm.foodFightWayPoints.begin(), gm.foodFightWayPoints.end(), point),
              gm.foodFightWayPoints.end());
}

TEST_F(LevelController, BlastReactionsReachOnlyTheKidsInTheirZone) {
    PlayLevel(8);
    auto& gm = controller();
    // Play-area kids come first in AIKids and the probes keep list order, so AIKids[0] is the root
    // of the kid that carries play[0]. Moving that root carries its model along, which is why
    // play[0] is the one expected to miss the blast.
    auto play = Probe(gm.playAreaKidsHitReactions);
    auto generic = Probe(gm.genericKidsHitReactions);
    // One play-area kid has wandered into the corridor.
    gm.AIKids[0]->transform().SetPosition({17.0f, 0.0f, -6.0f});
    gm.PlayKidsBlastReactionPlayArea();
    EXPECT_EQ(play[0]->calls["OnSandTubBlastReaction"], 0);
    for (size_t i = 1; i < play.size(); ++i) EXPECT_EQ(play[i]->calls["OnSandTubBlastReaction"], 1) << i;
    for (auto* g : generic) EXPECT_EQ(g->calls["OnSandTubBlastReaction"], 0);
    // Nobody stands in the cafeteria on this level.
    gm.PlayKidsBlastReaction();
    for (auto* p : play) EXPECT_EQ(p->calls["OnMicrowaveBlastReaction"], 0);

    // Dancing ignores zones: the kid moved to the corridor and the generic kids are each expected
    // to dance once, just like those in the play area.
    gm.MakeKidsDance();
    for (auto* p : Concat(Objects(gm.playAreaKidsHitReactions), Objects(gm.genericKidsHitReactions)))
        EXPECT_EQ(p->GetComponent<ReactionProbe>()->calls["DanceIndiaDance"], 1);

    // The list is filled by hand with one kid of each group. The second reset must find it empty;
    // otherwise the two counts below would be 2 instead of 1.
    gm.kidsAfterRagdoll = {gm.playAreaKidsHitReactions[1], gm.genericKidsHitReactions[0]};
    gm.ResetAllKidsAfterRagdoll();
    gm.ResetAllKidsAfterRagdoll();
    EXPECT_EQ(play[1]->calls["RestartAfterRagDollEffect"], 1) << "the list is emptied after the restart";
    EXPECT_EQ(generic[0]->calls["RestartAfterRagDollEffect"], 1);
    EXPECT_EQ(play[0]->calls["RestartAfterRagDollEffect"], 0);
    EXPECT_TRUE(gm.kidsAfterRagdoll.empty());
}

// One detection cone and the target it should yield. The name becomes the suffix of the generated
// test.
struct TargetCase {
    const char* name;
    std::vector<std::string> cone;  // names of the detected objects, in the cone's order; "-" is empty
    const char* expected;           // "" for none
};

class NearestTarget : public LevelController, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(NearestTarget, IsTheTeacherWhenSeenElseTheNearestFirstOfEquals) {
    PlayLevel(1);
    platform::SceneObject* cat = engine->CreateObject("Cat");
    cat->transform().SetPosition({5.0f, 0.0f, 0.0f});
    controller().playerControllerTP = cat;
    auto place = [&](const char* name, glm::vec3 at, const char* tag) {
        platform::SceneObject* o = engine->CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        return o;
    };
    // With the cat at x = 5 the distances are 1 for nearKid, 4 for farKid, 1 for twinKid and 4.5
    // for the teacher. The two kids at distance 1 stand on opposite sides, which makes the tie,
    // and the teacher is the farthest, so she can win only by being the teacher.
    std::map<std::string, platform::SceneObject*> things = {
        {"nearKid", place("nearKid", {6.0f, 0.0f, 0.0f}, "KidAI")},
        {"farKid", place("farKid", {9.0f, 0.0f, 0.0f}, "KidAI")},
        {"twinKid", place("twinKid", {4.0f, 0.0f, 0.0f}, "KidAI")},
        {"teacher", place("teacher", {9.5f, 0.0f, 0.0f}, "MissKrumb")},
    };
    // At 0.1 from the cat this kid is nearer than all the others, so it would win if destroyed
    // entries were not skipped.
    platform::SceneObject* gone = place("gone", {5.1f, 0.0f, 0.0f}, "KidAI");
    GameManager::ObjectList cone;
    // The handles are taken while the object still exists; it is destroyed afterwards, so the cone
    // holds entries that went stale. A misspelt name in a case makes at() throw instead of quietly
    // shortening the cone.
    for (auto& n : GetParam().cone) cone.emplace_back(n == "-" ? gone : things.at(n));
    engine->Destroy(gone);
    engine->Tick();
    platform::Transform* target = controller().GetNearestTarget(cone);
    if (!*GetParam().expected) {
        EXPECT_EQ(target, nullptr);
    } else {
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->gameObject().name, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cone, NearestTarget,
    ::testing::Values(TargetCase{"Empty", {}, ""}, TargetCase{"OnlyGoneEntries", {"-", "-"}, ""},
                      TargetCase{"TeacherBeyondANearKid", {"nearKid", "teacher"}, "teacher"},
                      TargetCase{"NearestKid", {"farKid", "nearKid"}, "nearKid"},
                      TargetCase{"FirstOfEqualDistances", {"twinKid", "nearKid"}, "twinKid"},
                      TargetCase{"GoneEntriesSkipped", {"-", "farKid"}, "farKid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelController, ARandomCafeteriaKidIsInsideTheCafeteriaAndNotTheThrower) {
    PlayLevel(3);
    auto& gm = controller();
    ASSERT_GE(gm.AICafeKids.size(), 3u);
    // The fallback is the kid at index 0 and the thrower is the one at index 2, so the two
    // outcomes can be told apart in the checks below.
    platform::SceneObject* first = gm.AICafeKids[0].Get();
    platform::SceneObject* thrower = gm.AICafeKids[2].Get();
    // The question is asked with a kid's model, two levels below its root, while the answer is
    // compared with roots from AICafeKids.
    auto draw = [&](platform::SceneObject* passedKid) {
        return &gm.GetRandomCafeKid(passedKid)->gameObject();
    };

    std::set<platform::SceneObject*> drawn;
    // Fifty draws make it very unlikely that a random choice settles on two kids or fewer. Since
    // the thrower is excluded, more than two different kids also means that the level has to place
    // at least four in the cafeteria.
    for (int i = 0; i < 50; ++i) drawn.insert(draw(thrower->GetChild(0)->GetChild(0)));
    EXPECT_EQ(drawn.count(thrower), 0u) << "never the kid that asks";
    EXPECT_GT(drawn.size(), 2u) << "the draw is random";

    // Only the thrower is left inside: its draws fail until the redraws run out, then the first kid.
    for (auto& kid : gm.AICafeKids)
        if (kid.Get() != thrower) kid->transform().SetPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(draw(thrower->GetChild(0)->GetChild(0)), first);
    // With nobody inside, the first cafeteria kid too.
    thrower->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // No kid asks this time, so the result comes from the empty cafeteria alone and not from an
    // exclusion.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(draw(nullptr), first);
}

// The steps add up: 25 s of fight, 5 s of card (1 s run for the opacity check, then 4 s more) and
// 2 s of HUD make 32 s, and the level completes at 33.5 s. Each wait starts where the one before
// it ended, so a ticking step added between them shifts the next expected time.
TEST_F(LevelController, AFoodFightEndingTheLevelCountsThirtyTwoSecondsInAndCompletesOneAndAHalfLater) {
    PlayLevel(3);
    auto& gm = controller();
    auto cafe = Probe(gm.cafeKidsHitReactions);
    auto* teacherAi = engine->CreateObject("TeacherAI")->AddComponent<TeacherProbe>();
    gm.teacherAiLocomotion = teacherAi;
    // Two hits finish the level's first task, which makes the food fight the current one. Without
    // this the fight would count nothing.
    for (int i = 0; i < 2; ++i) gm.AdvanceTask(TaskKind::TeacherHits);
    ASSERT_EQ(Objective(), "Start a food fight (0/1)");
    platform::SceneObject* cafeteria = gm.mainCafeteria.Get();
    platform::SceneObject* chairs = gm.cafeteriaChairs.Get();
    ASSERT_NE(chairs, nullptr) << "taken from the placed cafeteria";

    gm.StartAllCafeKidFoodFight();
    EXPECT_TRUE(gm.isFoodFight);
    EXPECT_TRUE(Shown(gm.waterPuddleParent));
    // The kids are checked after one tick. That tick is already part of the fight, so the wait
    // below expects 25 s less 1/60 s, and its tolerance of half a tick leaves no room for a frame
    // too many or too few.
    engine->Tick();
    for (auto* kid : cafe) EXPECT_EQ(kid->calls["StartFoodFight"], 1);

    // 25 s of fight.
    EXPECT_NEAR(SecondsUntil([&] { return !gm.isFoodFight; }), 25.0 - kTick, kTick / 2);
    EXPECT_FALSE(cafeteria->activeSelf());
    EXPECT_FALSE(chairs->activeSelf());
    EXPECT_FALSE(gm.waterPuddleParent->activeSelf());
    EXPECT_TRUE(Shown(gm.destroyedCafeteria));
    EXPECT_FALSE(Shown(ui().hud));
    ASSERT_TRUE(ui().oneEternityLater);
    platform::SceneObject* card = &ui().oneEternityLater->gameObject();
    EXPECT_TRUE(Shown(card));
    // The card fades as a whole when it has an alpha group, else its image alone.
    auto cardAlpha = [&] {
        auto* group = card->GetComponent<platform::UiAlphaGroup>();
        return group ? group->alpha : ui().oneEternityLater->alpha();
    };
    RunSeconds(1.0);
    EXPECT_GT(cardAlpha(), 0.99f) << "opaque after a second";

    // The card holds 4 s, fades out for 1 s, then the HUD is back.
    EXPECT_NEAR(SecondsUntil([&] { return !Shown(card); }), 4.0, kTick / 2);
    EXPECT_TRUE(Shown(ui().hud));
    EXPECT_LT(cardAlpha(), 0.05f) << "faded out before it is hidden";
    // 2 s later the fight counts, 32 s after it began.
    EXPECT_EQ(level()->tasks[1].noOfFoodFight, 0);
    EXPECT_NEAR(SecondsUntil([&] { return level()->tasks[1].noOfFoodFight == 1; }), 2.0, kTick / 2);
    EXPECT_EQ(Objective(), "Start a food fight (1/1)");
    EXPECT_FALSE(level()->allTasksCompleted);
    EXPECT_NEAR(SecondsUntil([&] { return level()->allTasksCompleted; }), 1.5, kTick / 2);
    // Counted over the whole fight, so a second halt anywhere along the timeline would fail too.
    EXPECT_EQ(teacherAi->calls["StopAI"], 1);
}

TEST_F(LevelController, TheFoodFightPlaysItsTrackThenTheCardsThenTheNormalOne) {
    // Through the splash, which brings the sound bank and its music.
    Launch();
    // The same store values that OpenLevel sets, but scene 0 is loaded instead of scene 1, so the
    // game has to reach the gameplay scene by itself.
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(3);
    Constant::isGameStarted = true;
    engine->LoadScene(0);
    // The scene name is tested first because controller() dereferences the controller's instance,
    // which need not exist while another scene is up. Waiting for the kids ensures that the fight
    // has someone to start with.
    ASSERT_TRUE(
        RunUntil([&] { return SceneName() == "GamePlay" && level() && !controller().AICafeKids.empty(); }));
    // The cast is unchecked: it relies on the gameplay scene's music being a GameplayBgMusic.
    auto* music = static_cast<GameplayBgMusic*>(GameplayMusic::instance.Get());
    ASSERT_NE(music, nullptr);
    ASSERT_GE(music->bgMusics.size(), 2u);
    auto playing = [&] { return music->audioSource->clip; };
    controller().StartAllCafeKidFoodFight();
    EXPECT_EQ(playing(), music->foodFightAudioClip);
    // Track 1 plays while the card is up and track 0 is the normal one, so the second wait is the
    // 5 s of the card. The tolerance is a whole tick here, twice that of the timeline test.
    EXPECT_NEAR(SecondsUntil([&] { return playing() == music->bgMusics[1]; }), 25.0, kTick);
    EXPECT_NEAR(SecondsUntil([&] { return playing() == music->bgMusics[0]; }), 5.0, kTick);
}

TEST_F(LevelController, AFoodFightDuringAnotherTaskCountsNothing) {
    PlayLevel(3);
    controller().StartAllCafeKidFoodFight();
    // A fight counts 32 s after it begins, so 33 s is long enough for a wrong count to show.
    RunSeconds(33.0);
    EXPECT_EQ(level()->taskNo, 0);
    EXPECT_EQ(level()->tasks[1].noOfFoodFight, 0);
    EXPECT_EQ(Objective(), "Hit Miss Krumb (0/2)");
}

TEST_F(LevelController, TheTutorialsCameraStepHandsOverToTheLevelsCameraOneAndAHalfSecondsAfterTheTurn) {
    PlayLevel(1, /*tutorialDone=*/false);
    platform::SceneObject* playerCam = engine->CreateObject("PlayerCam");
    controller().playerCam = playerCam;
    // Both are switched on first, so finding them hidden afterwards proves that the step hid them.
    ui().lookRegion->SetActive(true);
    ui().cameraSwipeTutorial->SetActive(true);
    controller().CameraRotateTutorial();
    // The end event marks the moment of the handover; the cameras and panels are checked right
    // after the tick that sent it.
    EXPECT_NEAR(SecondsUntil([&] { return Count(DesignEvents(), "Tutorial1:Step2:End") == 1; }), 1.5,
                kTick / 2);
    EXPECT_FALSE(playerCam->activeSelf());
    EXPECT_FALSE(Shown(ui().lookRegion));
    EXPECT_FALSE(Shown(ui().cameraSwipeTutorial));
    EXPECT_TRUE(Shown(level()->tutorialCamera));
}

TEST_F(LevelController, TheCameraStepIsSkippedOnceTheSwipeTutorialIsDone) {
    PlayLevel(1, /*tutorialDone=*/false);
    // The flag has to be set before the step is called, as the step is expected to do nothing once
    // it is stored.
    PrefManager::SetisSwipeTutorialShown(true);
    platform::SceneObject* playerCam = engine->CreateObject("PlayerCam");
    controller().playerCam = playerCam;
    controller().CameraRotateTutorial();
    // Two seconds reach past the 1.5 s after which the handover would have happened, so the
    // missing event is not merely late.
    RunSeconds(2.0);
    EXPECT_EQ(Count(DesignEvents(), "Tutorial1:Step2:End"), 0);
    EXPECT_TRUE(playerCam->activeSelf());
    EXPECT_FALSE(Shown(level()->tutorialCamera));
}

}  // namespace
