// The cafeteria's roles and pranks on the real school: the bully's hit and the food fight it starts, thrown
// food, the ketchup runner's slaps, the bag-pack pair, the talking zones, the trays and the fight's puddles.
#include "KidsFixture.h"

#include "core/AreaFetcherScript.h"
#include "core/TaskProtocol.h"
#include "kids/AIKidTalkingManager.h"
#include "kids/BagPackKidsManager.h"
#include "kids/BullyGirlHandler.h"
#include "kids/BullyHitReaction.h"
#include "kids/FoodCounterQueueManager.h"
#include "kids/FoodHItReaction.h"
#include "kids/KetchupSlapReactions.h"
#include "kids/QueueManager.h"
#include "platform/content/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PickableItem.h"
#include "props/FoodTrayRandomizer.h"
#include "ui/UIManager.h"

#include <set>

namespace tabby::testing {

namespace {

class Cafeteria : public KidsFixture {
  public:
    // The level, with nobody called to the counters' lines unless a test wants them.
    void Play(int level, bool lines = false, uint64_t seed = 1) {
        PlayLevel(level, seed);
        RunSeconds(0.1);
        if (!lines)
            for (auto* caller : engine->FindObjectsOfType<QueueManager>()) caller->CancelInvoke();
    }
    BullyHitReaction* Bully() {
        auto all = engine->FindObjectsOfType<BullyHitReaction>();
        return all.empty() ? nullptr : all.front();
    }
    // A level item dropped from above onto whoever stands at `at`, as a throw of the cat's arrives.
    PickableItem& DropOnto(const std::string& itemTemplate, const glm::vec3& at) {
        platform::SceneObject* o = engine->content().Instantiate(itemTemplate);
        auto* item = o->GetComponent<PickableItem>();
        engine->Tick();
        auto* rb = o->GetComponent<platform::Rigidbody>();
        o->transform().SetPosition(at + glm::vec3(0.0f, 2.6f, 0.0f));
        rb->SetKinematic(false);
        rb->SetVelocity({0.0f, -10.0f, 0.0f});
        item->isThrownByPlayer = true;
        item->checkTask = true;
        return *item;
    }
    // A cafeteria kid on its round, standing still at `at` (its walk held by the test).
    AiLocomotionKid& StandingCafeKid(size_t index, const glm::vec3& at) {
        AiLocomotionKid* kid = Kid(controller().AICafeKids[index]);
        kid->NavAgent->Warp(at);
        kid->NavAgent->isStopped = true;
        kid->NavAgent->speed = 0.0f;
        kid->IsDistracted = true;
        kid->StopAllCorroutinesOfAI();
        return *kid;
    }
    static bool Ragdolled(AiLocomotionKid& kid) {
        return !kid.NavAgent->enabled() && !kid.animator->enabled() &&
               !kid.ragDollRigidBodies.front()->isKinematic;
    }
    static bool OnItsFeet(AiLocomotionKid& kid) {
        return kid.NavAgent->enabled() && kid.animator->enabled() &&
               kid.ragDollRigidBodies.front()->isKinematic;
    }
    std::vector<AiLocomotionKid*> BagPackKids() {
        std::vector<AiLocomotionKid*> out;
        for (auto* k : Kids())
            if (k->isBagPackKid) out.push_back(k);
        return out;
    }
};

}  // namespace

TEST_F(Cafeteria, TheBullyStandsInTheCafeteriaOnHisLevelOnly) {
    Play(3);
    BullyHitReaction* bully = Bully();
    ASSERT_NE(bully, nullptr);
    EXPECT_EQ(level()->bully.Get(), bully) << "he takes his place in the level";
    EXPECT_EQ(bully->kids.size(), 2u);
    for (auto& girl : bully->kids) EXPECT_TRUE(girl->activeInHierarchy());
    // Not an AI kid: the kids' rosters and the lines leave him out.
    for (auto& root : controller().AIKids) EXPECT_FALSE(root->CompareTag("Bully"));

    Play(4);
    EXPECT_EQ(Bully(), nullptr) << "no bully on level 4";
    EXPECT_FALSE(level()->bully);
}

TEST_F(Cafeteria, HittingTheBullyStartsTheFoodFightAndTheTaskCountsAfterItsDelay) {
    Play(3);
    level()->taskNo = 1;  // "Start a food fight"
    LevelManager::Instance->CheckNextTask();
    ASSERT_TRUE(level()->CurrentTask()->foodFight);
    BullyHitReaction* bully = Bully();
    platform::SceneObject* puddles = controller().waterPuddleParent.Get();
    ASSERT_NE(puddles, nullptr);
    EXPECT_FALSE(puddles->activeSelf());

    DropOnto("Book", bully->transform().position());
    ASSERT_TRUE(RunUntil([&] { return controller().isFoodFight; }, 1.0));
    const double start = engine->clock().time();
    // His girls run off and are gone four seconds later.
    for (auto& girl : bully->kids) {
        auto* handler = girl->GetComponentInChildren<BullyGirlHandler>();
        EXPECT_TRUE(handler->girlAnimator->IsInState("GoAway"));
    }
    // He throws food at the cafeteria kids; the kids in the cafeteria join in.
    std::set<std::string> bullyStates;
    int kidsThrowing = 0;
    RunUntil(
        [&] {
            bullyStates.insert(bully->anim->currentState());
            return engine->clock().time() - start > 8.0;
        },
        10.0);
    for (auto& girl : bully->kids) EXPECT_FALSE(girl->activeInHierarchy());
    EXPECT_TRUE(bullyStates.count("ThrowFood")) << "the bully threw";
    for (auto& root : controller().AICafeKids)
        if (auto* kid = Kid(root); kid && kid->hitReaction()->directionAI) ++kidsThrowing;
    EXPECT_GE(kidsThrowing, 3);
    // Puddles come one after another.
    EXPECT_TRUE(puddles->activeSelf());
    size_t puddlesDown = 0;
    for (auto* spot : puddles->children())
        for (auto* p : spot->children()) puddlesDown += p->name == "FoodFightPuddle" ? 1 : 0;
    EXPECT_EQ(puddlesDown, 5u) << "five puddles at the fight's spots";

    // A second hit while the food flies starts nothing more.
    DropOnto("Book", bully->transform().position());
    RunSeconds(1.0);
    // The task counts 32 s after the fight began (25 s of fight, the 4 s card and its fades), not before.
    ASSERT_TRUE(RunUntil([&] { return engine->clock().time() - start > 31.8; }, 40.0));
    EXPECT_EQ(level()->CurrentTask() ? level()->CurrentTask()->noOfFoodFight : -1, 0);
    ASSERT_TRUE(RunUntil([&] { return level()->taskNo == 2; }, 1.0));
    EXPECT_NEAR(engine->clock().time() - start, 32.0, 0.2);
    EXPECT_FALSE(controller().isFoodFight);
    EXPECT_FALSE(controller().mainCafeteria->activeSelf())
        << "one eternity later: the cafeteria is swept away";
}

TEST_F(Cafeteria, AKidInALineJoinsTheFoodFightAndLeavesTheLine) {
    Play(3);
    AreaFetcherScript* area = controller().mainCafeteria->GetComponentInChildren<AreaFetcherScript>(true);
    Constant::randomKid = 0;
    area->foodCounterOne->AssignPointToKid();
    AiLocomotionKid* kid = Kid(controller().AICafeKids[0]);
    ASSERT_TRUE(kid->isInQueue);
    controller().StartAllCafeKidFoodFight();
    RunSeconds(0.2);
    EXPECT_FALSE(kid->isInQueue) << "its walk is its own again once the fight is over";
    EXPECT_TRUE(kid->hitReaction()->directionAI);
}

// A kid called to a line from its walk drops that walk: standing in its place when the fight lets it out of
// the line, it joins the fight rather than taking the place for its waypoint and its task.
TEST_F(Cafeteria, AKidLetOutOfALineByTheFoodFightHasNotReachedItsWaypoint) {
    Play(3);
    AreaFetcherScript* area = controller().mainCafeteria->GetComponentInChildren<AreaFetcherScript>(true);
    Constant::randomKid = 0;
    AiLocomotionKid* kid = Kid(controller().AICafeKids[0]);
    ASSERT_EQ(kid->KidState, KidState::Walk);
    area->foodCounterOne->AssignPointToKid();
    ASSERT_TRUE(kid->isInQueue);
    platform::NavAgent& agent = *kid->NavAgent;
    ASSERT_TRUE(RunUntil([&] { return !agent.pathPending() && agent.remainingDistance() < 0.1f; }, 30.0))
        << "never reached its place in the line";
    const glm::vec3 place = kid->transform().position();
    controller().StartAllCafeKidFoodFight();
    for (int tick = 0; tick < 60; ++tick) {
        engine->Tick();
        ASSERT_NE(kid->KidState, KidState::performTask)
            << "at its task " << glm::distance(place, kid->CurrentWayPoint()->transform().position())
            << " m from its waypoint";
    }
}

TEST_F(Cafeteria, OnTheBullysLevelAnItemTouchingAKidSetsTheBullyOff) {
    Play(3);
    AiLocomotionKid& kid = StandingCafeKid(0, {26.0f, 0.0f, 0.0f});
    DropOnto("PaperBall", kid.transform().position());
    EXPECT_TRUE(RunUntil([&] { return controller().isFoodFight; }, 1.0));
}

TEST_F(Cafeteria, ThrownFoodKnocksOneKidOverAndItGetsUpWhereItFellFourSecondsLater) {
    Play(4);
    AiLocomotionKid& kid = StandingCafeKid(0, {26.0f, 0.0f, 0.0f});
    AiLocomotionKid& other = StandingCafeKid(1, {26.0f, 0.0f, 0.6f});
    // A copy of the kid's own thrown food, as a thrower's hand lets it go, falling onto the kid.
    platform::SceneObject* original = kid.hitReaction()->throwFoodItems.front().Get();
    platform::SceneObject* food = engine->content().Copy(*original);
    food->transform().SetPosition(kid.transform().position() + glm::vec3(0.0f, 1.6f, 0.0f));
    food->SetActive(true);
    food->GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, -4.0f, 0.0f});
    auto* hitter = food->GetComponent<FoodHItReaction>();
    ASSERT_NE(hitter, nullptr) << "thrown food carries its hit";
    ASSERT_TRUE(RunUntil([&] { return Ragdolled(kid); }, 1.0));
    EXPECT_EQ(hitter->kid.Get(), kid.hitReaction());
    for (auto* c : food->GetComponents<platform::Collider>())
        if (c->isTrigger) {
            EXPECT_FALSE(c->enabled()) << "one kid a piece of food";
        }
    const glm::vec3 fell = kid.transform().position();
    RunSeconds(1.0);
    EXPECT_FALSE(Ragdolled(other));
    // Four seconds after the hit it stands again where it lies, not restarted.
    RunSeconds(2.7);
    EXPECT_TRUE(Ragdolled(kid));
    ASSERT_TRUE(RunUntil([&] { return OnItsFeet(kid); }, 0.6));
    EXPECT_LT(glm::distance(kid.transform().position(), fell), 0.5f);
    EXPECT_TRUE(kid.IsDistracted) << "not restarted";
}

TEST_F(Cafeteria, ThrownFoodThatHitsTheCatFlashesTheHurtOverlay) {
    Play(4);
    auto* ui = UIManager::instance.Get();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->hurtOverlay->activeSelf());
    platform::SceneObject* cat = controller().playerControllerTP.Get();
    AiLocomotionKid* thrower = Kid(controller().AICafeKids[0]);
    platform::SceneObject* food =
        engine->content().Copy(*thrower->hitReaction()->throwFoodItems.front().Get());
    food->transform().SetPosition(cat->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f));
    food->SetActive(true);
    food->GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, -4.0f, 0.0f});
    EXPECT_TRUE(RunUntil([&] { return ui->hurtOverlay->activeSelf(); }, 1.0));
}

TEST_F(Cafeteria, AKetchupSmearedKidRunsAmokAndSlapsTheKidsItMeetsThenAllArePutBack) {
    Play(4);
    AiLocomotionKid& runner = StandingCafeKid(0, {26.0f, 0.0f, 0.0f});
    AiLocomotionKid& victim = StandingCafeKid(1, {30.0f, 0.0f, 0.0f});
    DropOnto("Ketchup", runner.transform().position());
    ASSERT_TRUE(RunUntil([&] { return runner.isKetchupHit && StateOf(runner) == "KetchupRun"; }, 3.0));
    platform::SceneObject* slap = runner.hitReaction()->kidSlapTrigger.Get();
    ASSERT_TRUE(RunUntil([&] { return slap->activeInHierarchy(); }, 1.0)) << "the run shows its slap volume";
    EXPECT_FALSE(KetchupSlapReactions::isfirstSlap);
    // The victim walks into the runner's hand.
    ASSERT_TRUE(RunUntil(
        [&] {
            victim.NavAgent->Warp(slap->transform().position() - glm::vec3(0.0f, 0.7f, 0.0f));
            return Ragdolled(victim);
        },
        1.0));
    EXPECT_TRUE(KetchupSlapReactions::isfirstSlap);
    auto& fallen = controller().kidsAfterRagdoll;
    EXPECT_TRUE(std::any_of(fallen.begin(), fallen.end(),
                            [&](const auto& h) { return h.Get() == &victim.hitReaction()->gameObject(); }));
    // The run ends; the runner's hand goes and the victim is put back on its feet and its round.
    ASSERT_TRUE(RunUntil([&] { return !slap->activeInHierarchy(); }, 10.0));
    RunSeconds(2.0 / 60);
    EXPECT_TRUE(OnItsFeet(victim));
    EXPECT_FALSE(victim.IsDistracted);
    EXPECT_TRUE(controller().kidsAfterRagdoll.empty());
}

TEST_F(Cafeteria, KetchupSendsTheOtherCafeteriaKidsOffButNotAKidCoveredInIt) {
    Play(4);
    AiLocomotionKid& covered = StandingCafeKid(0, {26.0f, 0.0f, 0.0f});
    AiLocomotionKid& clean = StandingCafeKid(1, {30.0f, 0.0f, 0.0f});
    covered.IsDistracted = false;
    clean.IsDistracted = false;
    covered.isKetchupHit = true;
    controller().MoveKidsCafe();
    EXPECT_TRUE(clean.IsDistracted) << "sent off to a blast point";
    EXPECT_FLOAT_EQ(clean.NavAgent->speed, 0.75f);
    EXPECT_FALSE(covered.IsDistracted);
    EXPECT_FLOAT_EQ(covered.NavAgent->speed, 0.0f);
}

TEST_F(Cafeteria, TheBlastsLeaveAKidDancingAlone) {
    Play(4);
    AiLocomotionKid& dancer = StandingCafeKid(0, {26.0f, 0.0f, 0.0f});
    AiLocomotionKid& other = StandingCafeKid(1, {30.0f, 0.0f, 0.0f});
    RunSeconds(0.1);
    dancer.hitReaction()->EnableDiscoBall();
    for (auto blast : {&GameManager::PlayKidsBlastReaction, &GameManager::PlayKidsSodaBlastReaction}) {
        dancer.animator->Play("Movement");
        other.animator->Play("Movement");
        (controller().*blast)();
        RunSeconds(2.0 / 60);
        EXPECT_TRUE(StateOf(other) == "BlastReaction" || StateOf(other) == "SodaBlast") << StateOf(other);
        EXPECT_NE(StateOf(dancer), "BlastReaction");
        EXPECT_NE(StateOf(dancer), "SodaBlast");
    }
}

// The cafeteria's debug keys, as a run with --debug-keys passes them on: Page Up has the bully wind up and
// throw food, Y sends his girls off, keypad 9 and 8 call a kid to the food counter's and the vending machine's
// lines.
TEST_F(Cafeteria, TheDebugKeysSetOffWhatTheirKeysName) {
    auto press = [&](const char* key) {
        platform::InputCommand c;
        c.keys.push_back(key);
        engine->SetInput(std::move(c));
        engine->Tick();
        engine->SetInput({});
    };
    auto inLine = [&](QueuePointTypes type) {
        size_t n = 0;
        for (auto* q : engine->FindObjectsOfType<FoodCounterQueueManager>())
            if (q->queueType == type) n += q->kidsInQueue.size();
        return n;
    };
    {
        Play(3);
        BullyHitReaction* bully = Bully();
        ASSERT_NE(bully, nullptr);
        press("Y");
        for (auto& girl : bully->kids)
            EXPECT_TRUE(girl->GetComponentInChildren<BullyGirlHandler>()->girlAnimator->IsInState("GoAway"));
        EXPECT_FALSE(controller().isFoodFight) << "the girls' key is not the fight's";
        press("PageUp");
        EXPECT_TRUE(RunUntil(
            [&] {
                const std::string state = bully->anim->currentState();
                return state == "FoodFight" || state == "ThrowFood";
            },
            3.0));
    }
    for (auto [key, type] : {std::pair{"Keypad9", QueuePointTypes::FoodCounter},
                             std::pair{"Keypad8", QueuePointTypes::VendingMachine}}) {
        SCOPED_TRACE(key);
        Play(3);
        ASSERT_EQ(inLine(type), 0u);
        press(key);
        RunSeconds(0.1);
        EXPECT_GE(inLine(type), 1u);
    }
}

TEST_F(Cafeteria, ABagPackKidHitLetsThePartnerGo) {
    Play(4);
    auto pair = BagPackKids();
    ASSERT_EQ(pair.size(), 2u);
    for (auto* k : pair) {
        EXPECT_FALSE(k->enabled()) << "standing fighting over the bag";
        EXPECT_FALSE(k->NavAgent->enabled());
        EXPECT_EQ(StateOf(*k), "BagFight");
    }
    // The last two cafeteria kids: no line calls them.
    const auto& cafe = controller().AICafeKids;
    EXPECT_EQ(Kid(cafe[cafe.size() - 2]), pair[0]);
    EXPECT_EQ(Kid(cafe[cafe.size() - 1]), pair[1]);

    DropOnto("Book", pair[0]->transform().position());
    ASSERT_TRUE(RunUntil([&] { return pair[1]->enabled(); }, 1.0)) << "the partner is let go at the hit";
    EXPECT_TRUE(pair[1]->NavAgent->enabled());
    // The hit kid gets up and walks off too, its partner with it.
    ASSERT_TRUE(RunUntil(
        [&] { return pair[0]->enabled() && pair[0]->KidState == KidState::Walk && !pair[0]->IsDistracted; },
        8.0));
    RunSeconds(3.0);
    for (auto* k : pair)
        EXPECT_GT(glm::length(k->NavAgent->velocity()), 0.2f) << k->gameObject().name << " walks";
}

TEST_F(Cafeteria, ABagPackKidBackOnItsRoundTakesItsPartnerWithIt) {
    Play(4);
    auto pair = BagPackKids();
    ASSERT_EQ(pair.size(), 2u);
    pair[1]->hitReaction()->RestartKidAI();
    RunSeconds(0.5);
    for (auto* k : pair) {
        EXPECT_TRUE(k->enabled()) << k->gameObject().name;
        EXPECT_TRUE(k->NavAgent->enabled()) << k->gameObject().name;
        EXPECT_EQ(k->KidState, KidState::Walk) << k->gameObject().name;
    }
}

TEST_F(Cafeteria, TwoKidsMeetingInATalkingZoneChatAtTheirNextWaypoint) {
    Play(3);
    auto zones = engine->FindObjectsOfType<AIKidTalkingManager>();
    ASSERT_FALSE(zones.empty());
    AIKidTalkingManager& zone = *zones.front();
    const glm::vec3 at = zone.transform().position() - glm::vec3(0.0f, 1.0f, 0.0f);
    AiLocomotionKid* a = Kid(controller().AICafeKids[0]);
    AiLocomotionKid* b = Kid(controller().AICafeKids[1]);
    AiLocomotionKid* c = Kid(controller().AICafeKids[2]);
    a->NavAgent->Warp(at);
    RunSeconds(0.1);
    EXPECT_FALSE(a->startTalking) << "one kid alone does not talk";
    b->NavAgent->Warp(at + glm::vec3(0.5f, 0.0f, 0.0f));
    RunSeconds(0.1);
    EXPECT_TRUE(a->startTalking);
    EXPECT_TRUE(b->startTalking);
    // A third kid walking in makes three: no new chat for it.
    c->NavAgent->Warp(at - glm::vec3(0.5f, 0.0f, 0.0f));
    RunSeconds(0.1);
    EXPECT_FALSE(c->startTalking);
    EXPECT_EQ(zone.kidsInRange.size(), 3u);
    // At its next waypoint the kid chats instead of its task.
    ASSERT_TRUE(RunUntil([&] { return a->KidState == KidState::performTask; }, 40.0));
    EXPECT_TRUE(StateOf(*a) == "Task5" || StateOf(*a) == "Task17") << StateOf(*a);
    EXPECT_FALSE(a->startTalking);
}

TEST_F(Cafeteria, ATrayShowsOneOrTwoRandomDishesEachTimeItComesOn) {
    Play(3);
    auto trays = engine->FindObjectsOfType<FoodTrayRandomizer>(true);
    ASSERT_GE(trays.size(), 6u);
    std::set<int> counts;
    for (int round = 0; round < 12; ++round)
        for (auto* tray : trays) {
            tray->gameObject().SetActive(true);
            int shown = 0;
            for (auto& dish : tray->foodItems) shown += dish->activeSelf() ? 1 : 0;
            counts.insert(shown);
            tray->gameObject().SetActive(false);
            for (auto& dish : tray->foodItems) EXPECT_FALSE(dish->activeSelf());
        }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

}  // namespace tabby::testing
