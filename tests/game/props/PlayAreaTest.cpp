// The play area on the real levels: the slide's ladder and chute as one-way links, the soaped slide, the
// glued rocking horse and the loaded confetti castle, each from the item in the paw to everyone back on
// their feet.
#include "../player/PlayerFixture.h"

#include "kids/AINavigation.h"
#include "kids/AiLocomotionKid.h"
#include "kids/FoodCounterQueueManager.h"
#include "kids/KidHitReaction.h"
#include "kids/QueuePoints.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Collider.h"
#include "props/ChestOpener.h"
#include "props/ConfettiLauncherReaction.h"
#include "props/FireCrackerBlastReaction.h"
#include "props/RedirectToMe.h"
#include "props/RockingHorseReaction.h"
#include "props/SeeSawMovement.h"
#include "props/SoapSlideReaction.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

const glm::vec3 kLadderFoot{33.0f, 0.0f, -18.5f};
const glm::vec3 kSlideTop{33.0f, 2.4f, -22.0f};
const glm::vec3 kSlideBottom{33.0f, 0.0f, -29.4f};
constexpr const char* kInteractButton = "Canvas/GameplayUI/InteractionButton";

class PlayArea : public PlayerFixture {
  public:
    // A play-area level as a player who reached it; the teacher stands in the hallway, out of the way.
    void SetUpLevel(int number) {
        Launch();
        PrefManager::SetisSlapTutorialShown(true);
        PlayLevelKeepingStore(number);
        Teacher()->StopAI();
        if (auto* agent = Teacher()->gameObject().GetComponent<platform::NavAgent>()) {
            agent->Warp({-10.0f, 0.0f, 0.0f});
            agent->isStopped = true;
        }
        RunSeconds(0.5);  // the kids know they are in the play area
    }
    void MakeTaskCurrent(int index) {
        level()->taskNo = index;
        LevelManager::Instance->CheckNextTask();
    }
    Tasks& CurrentTask() { return *level()->CurrentTask(); }
    void TicksFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * platform::kTicksPerSecond + 0.5); ++i) Tick();
    }
    bool TicksUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * platform::kTicksPerSecond); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    // The play-area group's kids, in the group's order, by their walking loop.
    std::vector<AiLocomotionKid*> GroupKids() {
        std::vector<AiLocomotionKid*> kids;
        for (auto& model : GameManager::instance->playAreaKidsHitReactions)
            if (auto* m = model.Get())
                if (auto* r = m->GetComponent<KidHitReaction>()) kids.push_back(r->kidLocomotion.Get());
        return kids;
    }
    // The kids the level controller lets walk the play area (the pranks' crowd).
    std::vector<KidHitReaction*> Walkers() {
        std::vector<KidHitReaction*> kids;
        for (auto& model : GameManager::instance->PlayAreaKids)
            if (auto* m = model.Get()) kids.push_back(m->GetComponent<KidHitReaction>());
        return kids;
    }
    static int Count(const std::vector<std::string>& events, const std::string& id) {
        return static_cast<int>(std::count(events.begin(), events.end(), id));
    }
    static bool Ragdolled(KidHitReaction& kid) { return kid.anim && !kid.anim->enabled(); }
    // Every kid but `except` stands still off its round, far from the slide.
    void HoldKidsBut(AiLocomotionKid* except) {
        for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) {
            if (kid == except) continue;
            kid->SetEnabled(false);
            if (auto* agent = kid->NavAgent.Get()) {
                agent->Warp({44.0f, 0.0f, -32.0f});
                agent->isStopped = true;
            }
        }
    }
    // The sliding kid, on its own: its round switched off, standing at `at`, walking where it is sent.
    AiLocomotionKid* SlideKid(const glm::vec3& at) {
        auto* kid = GroupKids().at(5);
        HoldKidsBut(kid);
        kid->SetEnabled(false);
        auto* agent = kid->NavAgent.Get();
        agent->Warp(at);
        agent->isStopped = false;
        agent->speed = 0.75f;
        Tick();
        return kid;
    }
    // The item of the level's set in the cat's paw, picked as a player picks it.
    void Pick(const std::string& name) {
        PickableItem* item = LevelItem(name);
        ASSERT_NE(item, nullptr) << name;
        CatTo(*item);
        ASSERT_TRUE(PickOffered()) << name;
        Tap(kPickButton);
        ASSERT_TRUE(PawFull());
    }
    // The cat stands in a prop's volume and presses the interaction button there.
    void ApplyAt(const glm::vec3& where) {
        PutCat(where);
        Tick();
        ASSERT_TRUE(Shown(kInteractButton)) << "the prop offers its interaction";
        Tap(kInteractButton);
    }
};

// --- The slide's links ----------------------------------------------------------------------------------

TEST_F(PlayArea, AKidClimbsTheLadderToTheDeckAndSlidesDownTheChute) {
    SetUpLevel(9);
    AiLocomotionKid* kid = SlideKid(kLadderFoot);
    auto* nav = kid->gameObject().GetComponent<AINavigation>();
    ASSERT_NE(nav, nullptr);
    auto* agent = kid->NavAgent.Get();
    ASSERT_TRUE(agent->SetDestination(kSlideTop));
    bool climbed = false;
    ASSERT_TRUE(TicksUntil(
        [&] {
            climbed = climbed || (nav->isHandlingLink && kid->animator->IsInState("SlideClimb"));
            return kid->transform().position().y > 2.3f && !nav->isHandlingLink;
        },
        15.0));
    EXPECT_TRUE(climbed) << "up the ladder in the climb";
    EXPECT_TRUE(kid->shouldClimbSlide) << "the ladder's foot marked it";
    EXPECT_TRUE(nav->canSlide);

    ASSERT_TRUE(agent->SetDestination(kSlideBottom));
    bool slid = false;
    ASSERT_TRUE(TicksUntil(
        [&] {
            slid = slid || kid->animator->IsInState("Slide");
            return kid->transform().position().z < -28.5f && kid->transform().position().y < 0.1f;
        },
        20.0));
    EXPECT_TRUE(slid) << "down the chute sitting";
    EXPECT_FALSE(nav->canSlide) << "one slide per climb";
    EXPECT_FALSE(kid->shouldClimbSlide);
}

TEST_F(PlayArea, TheChuteIsOneWayUpTheOnlyWayIsTheLadder) {
    SetUpLevel(9);
    auto* nav = engine->system<platform::NavMeshSystem>();
    platform::NavMeshHit bottom, top;
    ASSERT_TRUE(nav->SamplePosition(kSlideBottom, 0.5f, bottom));
    ASSERT_TRUE(nav->SamplePosition(kSlideTop, 0.5f, top)) << "the deck is on the walkable mesh";
    EXPECT_GT(top.position.y, 2.2f);
    platform::NavPath up, down;
    ASSERT_TRUE(nav->CalculatePath(bottom.position, top.position, up));
    ASSERT_EQ(up.status, platform::NavPathStatus::Complete);
    auto passes = [](const platform::NavPath& path, const glm::vec3& near) {
        for (auto& c : path.corners)
            if (glm::distance(glm::vec3(c.x, 0.0f, c.z), glm::vec3(near.x, 0.0f, near.z)) < 0.7f) return true;
        return false;
    };
    EXPECT_TRUE(passes(up, {33.0f, 0.0f, -19.7f})) << "from the chute's foot up by way of the ladder";
    ASSERT_TRUE(nav->CalculatePath(top.position, bottom.position, down));
    EXPECT_TRUE(passes(down, {33.0f, 0.0f, -28.7f})) << "and down by the chute";
    EXPECT_LT(down.Length(), up.Length());

    // A kid sent up from the chute's foot walks round to the ladder.
    AiLocomotionKid* kid = SlideKid(kSlideBottom);
    ASSERT_TRUE(kid->NavAgent->SetDestination(kSlideTop));
    ASSERT_TRUE(TicksUntil([&] { return kid->transform().position().y > 2.3f; }, 30.0));
    EXPECT_TRUE(kid->shouldClimbSlide) << "it passed the ladder's foot";
}

TEST_F(PlayArea, AKidReachingTheChuteWithoutClimbingDoesNotSlide) {
    SetUpLevel(9);
    AiLocomotionKid* kid = SlideKid(kSlideTop);
    auto* nav = kid->gameObject().GetComponent<AINavigation>();
    kid->shouldClimbSlide = true;
    ASSERT_FALSE(nav->canSlide);
    ASSERT_TRUE(kid->NavAgent->SetDestination(kSlideBottom));
    bool slid = false;
    ASSERT_TRUE(TicksUntil(
        [&] {
            slid = slid || kid->animator->IsInState("Slide");
            return kid->transform().position().y < 0.1f;
        },
        20.0));
    EXPECT_FALSE(slid);
}

TEST_F(PlayArea, TheHeadOfTheSlidesLineClimbsSlidesAndGoesBackToItsRound) {
    SetUpLevel(9);
    auto* line = Named("SlideLine")->GetComponent<FoodCounterQueueManager>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->queueType, QueuePointTypes::Slide);
    ASSERT_FALSE(line->allKids.empty());
    for (auto& k : line->allKids)
        EXPECT_TRUE(k->hitReaction()->isInPlayArea) << "the slide's line calls the play area's kids";
    // One kid called; it walks to the head place at the ladder's foot.
    Constant::randomKid = 0;
    AiLocomotionKid* kid = line->allKids.front().Get();
    HoldKidsBut(kid);
    line->AssignPointToKid();
    ASSERT_TRUE(kid->isInQueue);
    auto* nav = kid->gameObject().GetComponent<AINavigation>();
    bool climbed = false, slid = false;
    ASSERT_TRUE(TicksUntil(
        [&] {
            climbed = climbed || nav->isHandlingLink;
            slid = slid || kid->animator->IsInState("Slide");
            return slid && kid->transform().position().y < 0.05f && !kid->isInQueue;
        },
        90.0))
        << "up the ladder, down the chute";
    EXPECT_TRUE(climbed);
    EXPECT_FALSE(kid->IsDistracted) << "back on its round";
    // Out of the line (the play area's caller meanwhile keeps the line fed with the next kids).
    TicksFor(0.1);
    for (auto& k : line->kidsInQueue) EXPECT_NE(k.Get(), kid->hitReaction());
    for (auto& p : line->queuePoints) EXPECT_NE(p->currentPointKid.Get(), kid);
}

// --- The soaped slide -----------------------------------------------------------------------------------

TEST_F(PlayArea, TheSoapedSlideThrowsItsNextRiderTumblesTheKidsRestoresThemAndCountsOnce) {
    SetUpLevel(9);
    MakeTaskCurrent(1);
    ASSERT_TRUE(CurrentTask().sliderTask);
    auto* slide = SoapSlideReaction::instance.Get();
    ASSERT_NE(slide, nullptr);

    // Without the soap: the slide's toast and nothing else.
    ApplyAt({33.0f, 0.0f, -28.4f});
    EXPECT_FALSE(slide->isTampered);
    EXPECT_TRUE(Shown(ui().waterSlideToast));

    Pick("Soap");
    ApplyAt({33.0f, 0.0f, -28.4f});
    EXPECT_TRUE(slide->isTampered);
    EXPECT_TRUE(slide->itemApplied);
    EXPECT_TRUE(Shown(slide->soapSplash)) << "suds on the chute";
    EXPECT_FALSE(PawFull()) << "the soap is used up";
    EXPECT_FALSE(Shown(kInteractButton));
    EXPECT_TRUE(Shown(ui().customItemApplyToast));
    EXPECT_EQ(Count(DesignEvents(), "Gameplay:Slide:Interact"), 1);

    // The sliding kid climbs and starts down; 2.35 s later it is flung.
    AiLocomotionKid* kid = SlideKid(kLadderFoot);
    KidHitReaction* rider = kid->hitReaction();
    ASSERT_TRUE(kid->NavAgent->SetDestination(kSlideTop));
    ASSERT_TRUE(TicksUntil([&] { return kid->transform().position().y > 2.3f; }, 15.0));
    ASSERT_TRUE(kid->NavAgent->SetDestination(kSlideBottom));
    ASSERT_TRUE(TicksUntil([&] { return kid->animator->IsInState("Slide"); }, 10.0));
    EXPECT_EQ(slide->kidOnSlide.Get(), rider);
    TicksFor(2.2);
    EXPECT_FALSE(Ragdolled(*rider)) << "not before 2.35 s down the chute";
    TicksFor(0.3);
    EXPECT_TRUE(Ragdolled(*rider)) << "flung off the chute";
    EXPECT_FALSE(slide->isTampered);
    EXPECT_FALSE(Shown(slide->soapSplash));
    std::vector<KidHitReaction*> walkers = Walkers();
    ASSERT_GE(walkers.size(), 3u);
    for (size_t i = 0; i + 1 < walkers.size(); ++i) EXPECT_TRUE(Ragdolled(*walkers[i])) << i;
    EXPECT_FALSE(Ragdolled(*walkers.back())) << "the last play-area kid is never thrown";
    EXPECT_EQ(level()->taskNo, 2) << "the slide task is done";

    // Back on their feet: the rider after 3 s, the others after 6 s, walking again.
    TicksFor(3.1);
    EXPECT_FALSE(Ragdolled(*rider));
    EXPECT_TRUE(kid->NavAgent->enabled());
    TicksFor(3.0);
    for (size_t i = 0; i + 1 < walkers.size(); ++i) {
        EXPECT_FALSE(Ragdolled(*walkers[i]));
        EXPECT_TRUE(walkers[i]->kidLocomotion->NavAgent->enabled());
        EXPECT_TRUE(walkers[i]->kidLocomotion->enabled()) << "on its round again";
    }

    // A later slide throws nobody and counts nothing.
    MakeTaskCurrent(1);
    const int before = CurrentTask().noOfSlider;
    kid = SlideKid(kLadderFoot);
    kid->NavAgent->SetDestination(kSlideTop);
    ASSERT_TRUE(TicksUntil([&] { return kid->transform().position().y > 2.3f; }, 15.0));
    kid->NavAgent->SetDestination(kSlideBottom);
    ASSERT_TRUE(TicksUntil([&] { return kid->transform().position().y < 0.1f; }, 15.0));
    TicksFor(2.5);
    EXPECT_FALSE(Ragdolled(*kid->hitReaction()));
    EXPECT_EQ(CurrentTask().noOfSlider, before);
}

// --- The rocking horse ----------------------------------------------------------------------------------

TEST_F(PlayArea, TheGluedRockingHorseHoldsOneKidFlailingFlingsItOnTheTenthFlailAndResetsAfterTenSeconds) {
    SetUpLevel(9);
    ASSERT_TRUE(CurrentTask().rockingHorseTask);
    auto* horse = RockingHorseReaction::instance.Get();
    ASSERT_NE(horse, nullptr);
    auto* ride = Named("Ride")->GetComponent<SeeSawMovement>();
    ASSERT_NE(ride, nullptr);
    const glm::vec3 atHorse{40.0f, 0.0f, -12.8f};

    ApplyAt(atHorse);
    EXPECT_FALSE(horse->isHorseWiggling) << "no glue in the paw";
    EXPECT_TRUE(Shown(ui().rockingHorseToast));

    Pick("Glue");
    ApplyAt(atHorse);
    EXPECT_TRUE(horse->isHorseWiggling);
    EXPECT_TRUE(Shown(horse->swooshFx));
    EXPECT_FALSE(PawFull());
    EXPECT_FALSE(horse->objectCollider->enabled()) << "no second glue while it plays";
    EXPECT_EQ(Count(DesignEvents(), "Gameplay:RockingHorse:Interact"), 1);
    platform::SceneObject* rider = horse->kidOnHorse.Get();
    ASSERT_NE(rider, nullptr) << "a rider is called";
    std::vector<KidHitReaction*> walkers = Walkers();
    EXPECT_NE(rider, GameManager::instance->playAreaKidsHitReactions.back().Get())
        << "the last kid of the play-area group is never the rider";

    // The first kid to reach the ride is held fast on it, flailing, and the ride wiggles.
    ASSERT_TRUE(TicksUntil([&] { return ride->isKidOnHorse && ride->Wiggling(); }, 60.0));
    auto* caught = dynamic_cast<KidHitReaction*>(ride->ridingKid.Get());
    ASSERT_NE(caught, nullptr);
    EXPECT_FALSE(horse->isHorseWiggling) << "one kid only";
    ASSERT_TRUE(TicksUntil([&] { return caught->anim->IsInState("KidFlail"); }, 1.0));
    const glm::vec3 seat = Named("Seat")->transform().position();
    EXPECT_LT(glm::distance(caught->Root()->transform().position(), seat), 0.05f) << "on the seat";

    // Nine flails and it still rides; the tenth flings it.
    ASSERT_TRUE(TicksUntil([&] { return caught->flailCount == 9; }, 6.0));
    EXPECT_FALSE(Ragdolled(*caught));
    EXPECT_EQ(CurrentTask().noOfRockingHorse, 0);
    ASSERT_TRUE(TicksUntil([&] { return Ragdolled(*caught); }, 1.0));
    EXPECT_EQ(level()->taskNo, 1) << "the rocking horse's task is done";
    EXPECT_TRUE(horse->objectCollider->enabled());
    EXPECT_FALSE(horse->itemApplied);
    EXPECT_TRUE(ride->Wiggling()) << "glued once, it wiggles for good";

    // Ten seconds later everyone is back on their round.
    TicksFor(9.8);
    EXPECT_TRUE(Ragdolled(*caught));
    TicksFor(0.3);
    EXPECT_FALSE(Ragdolled(*caught));
    for (auto* w : walkers) {
        EXPECT_TRUE(w->kidLocomotion->NavAgent->enabled());
        EXPECT_FALSE(w->kidLocomotion->isInWaterPuddle) << "no kid stays frozen laughing";
    }
}

// Kids out of the play area (put back on their feet in the main building after the sand tub's blast) are
// not drawn to ride while kids stand in it: the one that stayed is the rider, whichever it is.
TEST_F(PlayArea, TheGluedRockingHorsesRiderIsAKidInThePlayArea) {
    for (size_t stays : {size_t{0}, size_t{3}}) {
        SCOPED_TRACE(stays);
        SetUpLevel(9);
        std::vector<AiLocomotionKid*> group = GroupKids();
        ASSERT_GT(group.size(), stays + 1);
        for (size_t i = 0; i < group.size(); ++i) {
            if (i == stays) continue;
            group[i]->SetEnabled(false);
            if (auto* agent = group[i]->NavAgent.Get()) {
                agent->Warp({0.0f, 0.0f, 0.0f});
                agent->isStopped = true;
            }
        }
        RunSeconds(0.5);  // out of the play area's volume
        Pick("Glue");
        ApplyAt({40.0f, 0.0f, -12.8f});
        auto* horse = RockingHorseReaction::instance.Get();
        ASSERT_NE(horse, nullptr);
        ASSERT_TRUE(horse->isHorseWiggling);
        const platform::SceneObject* stayed = GameManager::instance->playAreaKidsHitReactions[stays].Get();
        EXPECT_EQ(horse->kidOnHorse.Get(), stayed);
    }
}

// A kid at its task on the ride as the horse is glued stepped on before the glue: it is the one held fast
// and flung, though no kid steps onto the ride after it (the others stand off, their agents off so the
// gather's call reaches none of them). The horse waited for a rider for good before.
TEST_F(PlayArea, AKidAlreadyOnTheRideWhenTheHorseIsGluedIsHeldFastAndFlung) {
    SetUpLevel(9);
    auto* horse = RockingHorseReaction::instance.Get();
    auto* ride = Named("Ride")->GetComponent<SeeSawMovement>();
    ASSERT_NE(horse, nullptr);
    ASSERT_NE(ride, nullptr);
    AiLocomotionKid* onRide = GroupKids().at(1);
    HoldKidsBut(onRide);
    for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>())
        if (kid != onRide) kid->NavAgent->SetEnabled(false);
    onRide->SetEnabled(false);
    onRide->NavAgent->Warp({40.0f, 0.0f, -15.3f});
    onRide->NavAgent->isStopped = true;
    ASSERT_TRUE(TicksUntil([&] { return ride->isKidOnHorse; }, 1.0)) << "the kid stands on the ride";

    Pick("Glue");
    ApplyAt({40.0f, 0.0f, -12.8f});
    ASSERT_EQ(Count(DesignEvents(), "Gameplay:RockingHorse:Interact"), 1);
    ASSERT_TRUE(TicksUntil([&] { return ride->Wiggling(); }, 1.0));
    auto* caught = dynamic_cast<KidHitReaction*>(ride->ridingKid.Get());
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->kidLocomotion.Get(), onRide);
    EXPECT_FALSE(horse->isHorseWiggling) << "one kid only";
    EXPECT_EQ(horse->kidOnHorse.Get(), &caught->gameObject());
    ASSERT_TRUE(TicksUntil([&] { return Ragdolled(*caught); }, 10.0)) << "flung on its tenth flail";
    EXPECT_EQ(level()->taskNo, 1) << "the rocking horse's task is done";
}

// --- The confetti castle --------------------------------------------------------------------------------

// The W debug key (passed on by a run with --debug-keys) sets every see-saw and the ride wiggling.
TEST_F(PlayArea, TheWDebugKeySetsTheSeeSawsWiggling) {
    SetUpLevel(9);
    auto saws = engine->FindObjectsOfType<SeeSawMovement>();
    ASSERT_FALSE(saws.empty());
    for (auto* saw : saws) EXPECT_FALSE(saw->Wiggling()) << saw->gameObject().name;
    platform::InputCommand w;
    w.keys.push_back("W");
    engine->SetInput(std::move(w));
    engine->Tick();
    engine->SetInput({});
    for (auto* saw : saws) EXPECT_TRUE(saw->Wiggling()) << saw->gameObject().name;
}

TEST_F(PlayArea, TheLoadedConfettiCastleTakesInTheFirstKidAndBlowsThePlayAreaKidsOffTheirFeet) {
    SetUpLevel(10);
    ASSERT_TRUE(CurrentTask().confettiLauncherTask);
    auto* castle = ConfettiLauncherReaction::instance.Get();
    ASSERT_NE(castle, nullptr);
    const glm::vec3 atCastle{40.9f, 0.0f, -17.0f};

    // The confetti is locked in the shed's chest: the key opens it, once.
    auto* chest = engine->FindObjectOfType<ChestOpener>();
    ASSERT_NE(chest, nullptr);
    PickableItem* confetti = Named("Confetti")->GetComponent<PickableItem>();
    CatTo(*confetti);
    EXPECT_FALSE(PickOffered()) << "not through the closed lid";
    Pick("ChestKey");
    ApplyAt({24.2f, 0.0f, -27.9f});
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_FALSE(PawFull()) << "the key stays in the lock";
    EXPECT_EQ(Count(DesignEvents(), "Gameplay:Chest:Interact"), 1);
    TicksFor(0.6);
    CatTo(*confetti);
    ASSERT_TRUE(PickOffered());
    Tap(kPickButton);
    ASSERT_TRUE(PawFull());
    ApplyAt(atCastle);
    EXPECT_TRUE(castle->itemApplied);
    EXPECT_TRUE(castle->shouldMoveToConfettiCastle);
    EXPECT_FALSE(PawFull());
    EXPECT_EQ(Count(DesignEvents(), "Gameplay:ConfettiLauncher:Interact"), 1);
    PutCat({30.0f, 0.0f, -12.0f});  // out of the way

    // The first kid in is taken inside; a second later the castle goes off.
    KidHitReaction* inside = nullptr;
    ASSERT_TRUE(TicksUntil(
        [&] {
            for (auto* w : Walkers())
                if (!w->kidLocomotion->enabled()) inside = w;
            return inside != nullptr;
        },
        60.0));
    EXPECT_FALSE(castle->shouldMoveToConfettiCastle) << "only the first kid";
    const glm::vec3 in = inside->Root()->transform().position();
    EXPECT_LT(glm::distance(glm::vec3(in.x, 0.0f, in.z), glm::vec3(43.0f, 0.0f, -17.0f)), 0.1f);
    EXPECT_FALSE(Shown(castle->confettiPop));
    TicksFor(1.05);
    EXPECT_TRUE(Shown(castle->confettiPop));
    std::vector<KidHitReaction*> walkers = Walkers();
    for (size_t i = 0; i + 1 < walkers.size(); ++i) EXPECT_TRUE(Ragdolled(*walkers[i])) << i;
    EXPECT_FALSE(Ragdolled(*walkers.back())) << "the last play-area kid is left standing";
    EXPECT_FALSE(castle->itemApplied);
    EXPECT_EQ(level()->taskNo, 0) << "the count comes 3 s after the blast";
    TicksFor(3.05);
    EXPECT_EQ(level()->taskNo, 1);
    TicksFor(3.0);
    for (auto* w : walkers) {
        EXPECT_FALSE(Ragdolled(*w));
        EXPECT_TRUE(w->kidLocomotion->enabled()) << "the kid taken inside walks again too";
    }
}

// --- The sand tub's firecracker -------------------------------------------------------------------------

TEST_F(PlayArea, TheSandTubsFirecrackerGathersThePlayAreaKidsBlowsThemUpAndCountsLevelEightsFirstTask) {
    SetUpLevel(8);
    ASSERT_TRUE(CurrentTask().firecrackerBlast);
    auto* cracker = engine->FindObjectOfType<FireCrackerBlastReaction>();
    ASSERT_NE(cracker, nullptr);
    RedirectToMe* gather = cracker->redirectionScript.Get();
    ASSERT_NE(gather, nullptr);
    Pick("Firecracker");
    ApplyAt({39.0f, 0.0f, -29.3f});
    EXPECT_TRUE(cracker->Armed());
    EXPECT_FALSE(PawFull());
    EXPECT_EQ(Count(DesignEvents(), "Gameplay:Sandpit:Interact"), 1);
    PutCat({30.0f, 0.0f, -12.0f});
    // The kids come over while it fizzes; at 6 s it goes off and throws the ones that came.
    TicksFor(5.8);
    EXPECT_EQ(level()->taskNo, 0);
    const std::vector<KidReactions*> gathered = gather->Gathered();
    EXPECT_FALSE(gathered.empty()) << "the play-area kids gathered at the tub";
    TicksFor(0.5);
    EXPECT_EQ(level()->taskNo, 1) << "the firecracker's task is done";
    EXPECT_TRUE(Shown(cracker->explosionFx));
    for (KidReactions* kid : gathered)
        EXPECT_TRUE(Ragdolled(*dynamic_cast<KidHitReaction*>(kid))) << kid->PrankRoot()->name;
    // Ten seconds later they are back on their feet.
    TicksFor(10.5);
    for (KidReactions* kid : gathered) EXPECT_FALSE(Ragdolled(*dynamic_cast<KidHitReaction*>(kid)));
}

}  // namespace
