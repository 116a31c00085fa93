// The kids' reactions to pranks and scene events: blast runs counted in laps, the shared soda and sand
// counter, laughter, the food fight's targets and the tray a task state shows.
#include "KidsFixture.h"

#include "core/WayPoint.h"

namespace tabby::testing {

class PrankReactions : public KidsFixture {
  public:
    AiLocomotionKid& CafeKidInCafe() {
        for (auto& root : controller().AICafeKids)
            if (Kid(root)->hitReaction()->isInCafe) return *Kid(root);
        ADD_FAILURE() << "no cafeteria kid in the cafeteria";
        return *Kid(controller().AICafeKids.front());
    }
    static bool Walking(AiLocomotionKid& kid) {
        return !kid.IsDistracted && !kid.isRandomRunning && kid.NavAgent->isActiveAndEnabled() &&
               (kid.KidState == KidState::Walk || kid.KidState == KidState::performTask);
    }
};

// The microwave blast makes every cafeteria kid flinch and then run among the blast's points; each run
// lasts ten laps of its clip, the tenth ending it and handing the kid back.
TEST_F(PrankReactions, AMicrowaveBlastRunLastsTenLaps) {
    PlayLevel(4);
    RunSeconds(0.2);
    std::vector<AiLocomotionKid*> inCafe, outside;
    for (auto* kid : Kids()) (kid->hitReaction()->isInCafe ? inCafe : outside).push_back(kid);
    ASSERT_FALSE(inCafe.empty());
    ASSERT_FALSE(outside.empty());
    controller().PlayKidsBlastReaction();
    RunSeconds(1.0);
    for (auto* kid : inCafe) {
        EXPECT_EQ(StateOf(*kid), "MicrowaveRun") << kid->gameObject().name;
        EXPECT_TRUE(kid->isRandomRunning);
        EXPECT_EQ(kid->wayPointsDataForRunning, controller().microwaveBlastWayPoints);
    }
    for (auto* kid : outside) EXPECT_FALSE(kid->isRandomRunning) << "the blast reached outside the cafeteria";

    // Lap by lap: nine laps keep it running, the tenth ends it.
    AiLocomotionKid& kid = *inCafe.front();
    KidHitReaction& body = *kid.hitReaction();
    ASSERT_TRUE(RunUntil([&] { return body.microwaveRunCount == 9; }, 10.0));
    EXPECT_TRUE(kid.isRandomRunning);
    ASSERT_TRUE(RunUntil([&] { return body.microwaveRunCount == 0; }, 1.0));
    EXPECT_TRUE(Walking(kid));
    EXPECT_FLOAT_EQ(kid.NavAgent->speed, kid.navAgentSpeed);
}

// The soda and the sand runs count their laps together: a soda run right after a sand run goes on from the
// sand run's count.
TEST_F(PrankReactions, TheSodaAndSandRunsShareTheirLapCount) {
    PlayLevel(4);
    AiLocomotionKid& kid = CafeKidInCafe();
    KidHitReaction& body = *kid.hitReaction();
    for (int lap = 0; lap < 4; ++lap) body.SandBlastRun();
    EXPECT_EQ(body.playCountGP, 4);
    EXPECT_EQ(kid.wayPointsDataForRunning, controller().sandBlastWayPoints);
    for (int lap = 0; lap < 5; ++lap) body.SodaBlastRun();
    EXPECT_EQ(body.playCountGP, 9);
    EXPECT_TRUE(kid.isRandomRunning);
    // The run already going keeps its targets: a running kid ignores a second start.
    EXPECT_EQ(kid.wayPointsDataForRunning, controller().sandBlastWayPoints);
    body.SodaBlastRun();
    EXPECT_EQ(body.playCountGP, 0);
    EXPECT_FALSE(kid.isRandomRunning);
}

// A bee-hive run runs among the kid's last run targets, whatever they were.
TEST_F(PrankReactions, ABeeHiveRunReusesTheLastRunTargets) {
    PlayLevel(4);
    AiLocomotionKid& kid = CafeKidInCafe();
    KidHitReaction& body = *kid.hitReaction();
    kid.GetRandomWaypointForBurgerEndRun(false, false, true, false, false);
    kid.AnimateOnHit();
    const auto soda = kid.wayPointsDataForRunning;
    ASSERT_EQ(soda, controller().sodaBlastWayPoints);
    body.BeeHiveRunAnim();
    EXPECT_TRUE(kid.isRandomRunning);
    EXPECT_EQ(kid.wayPointsDataForRunning, soda);
    for (int lap = 1; lap < 12; ++lap) body.BeeHiveRunAnim();
    EXPECT_FALSE(kid.isRandomRunning);
    EXPECT_EQ(body.beeCount, 0);
}

// The kids a victim's laughter reaches turn to the victim and laugh, except the list's last kid and the
// victim itself.
TEST_F(PrankReactions, TheLastKidOfTheListNeitherTurnsNorLaughs) {
    PlayLevel(9);
    auto& list = controller().PlayAreaKids;
    ASSERT_GE(list.size(), 3u);
    KidHitReaction& victim = *list[1]->GetComponent<KidHitReaction>();
    // The first kid stands at its waypoint, so only the laughter turns it.
    AiLocomotionKid& first = *list[0]->GetComponent<KidHitReaction>()->kidLocomotion.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            return first.KidState == KidState::performTask &&
                   victim.kidLocomotion->KidState == KidState::Walk;
        },
        40.0));
    RunSeconds(1.0);  // its turn to the waypoint's heading is over
    ASSERT_EQ(first.KidState, KidState::performTask);
    victim.MakePassedKidsLaugh(list);
    RunSeconds(0.2);
    for (size_t i = 0; i < list.size(); ++i) {
        KidHitReaction& kid = *list[i]->GetComponent<KidHitReaction>();
        const bool laughs = StateOf(*kid.kidLocomotion.Get()) == "Task8";
        EXPECT_EQ(laughs, i != 1 && i + 1 != list.size()) << "kid " << i;
        if (i == 0) {
            glm::vec3 toVictim = victim.transform().position() - kid.kidLocomotion->transform().position();
            toVictim.y = 0.0f;
            EXPECT_GT(glm::dot(glm::normalize(toVictim), kid.kidLocomotion->transform().forward()), 0.99f)
                << "the laughing kid does not face the victim";
        }
    }
}

// In the food fight a kid throws at another cafeteria kid, never at itself; alone in the cafeteria it
// throws at the first cafeteria kid.
TEST_F(PrankReactions, AFoodFightKidNeverTargetsItself) {
    PlayLevel(4);
    RunSeconds(0.2);
    auto& cafe = controller().AICafeKids;
    for (auto& root : cafe) {
        KidHitReaction& kid = *Kid(root)->hitReaction();
        for (int round = 0; round < 5; ++round) {
            kid.StartFoodFight();
            ASSERT_TRUE(kid.directionAI);
            EXPECT_NE(kid.directionAI.Get(), root.Get());
        }
    }
    // Everybody else leaves the cafeteria.
    AiLocomotionKid& stays = *Kid(cafe[2]);
    for (auto& root : cafe)
        if (root.Get() != &stays.gameObject()) root->transform().SetPosition({0.0f, 0.0f, 0.0f});
    RunSeconds(0.1);
    stays.hitReaction()->StartFoodFight();
    EXPECT_EQ(stays.hitReaction()->directionAI.Get(), cafe.front().Get());
}

// The food fight: the cafeteria kids go to the fight's spots and throw food at each other until the fight is
// over, and the thrown food is cleared away again.
TEST_F(PrankReactions, CafeteriaKidsThrowFoodInTheFoodFight) {
    PlayLevel(4);
    RunSeconds(0.2);
    controller().StartAllCafeKidFoodFight();
    auto thrownFood = [&] {
        int n = 0;
        for (auto* root : engine->activeScene()->roots())
            n += root->activeSelf() &&
                 (root->name == "Burger" || root->name == "Apple" || root->name == "Pie");
        return n;
    };
    int most = 0;
    for (int tick = 0; tick < 12 * 60; ++tick) {
        engine->Tick();
        most = std::max(most, thrownFood());
    }
    EXPECT_GT(most, 0) << "nobody threw anything";
    // Once the fight is over the kids stop throwing, and the food on the floor is cleared a while later.
    RunSeconds(14.0);
    EXPECT_FALSE(controller().isFoodFight);
    // A round begun before the end still runs: its 1.5 s walk, up to 6 s of waiting and the throw.
    RunSeconds(9.0);
    for (auto& root : controller().AICafeKids) EXPECT_NE(StateOf(*Kid(root)), "ThrowFood");
    RunSeconds(4.5);
    EXPECT_EQ(thrownFood(), 0);
}

// On the see-saw a kid is put on the seat, flails for ten laps, falls off while the play-area kids laugh,
// and walks on.
TEST_F(PrankReactions, ASeeSawKidFlailsTenLapsAndFallsOff) {
    PlayLevel(9);
    auto& gm = controller();
    ASSERT_EQ(gm.seesawClimbPoints.size(), 3u);
    AiLocomotionKid& kid = *Kid(gm.AIKids[6]);
    platform::SceneObject* seat = gm.seesawClimbPoints[0].Get();
    kid.hitReaction()->MoveKidToSeeSawPosition(seat, gm.seesawClimbPoints[1].Get());
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(kid.transform().position(), seat->transform().position()), 0.05f);
    EXPECT_TRUE(kid.isHorseRiding);
    EXPECT_TRUE(kid.isInWaterPuddle);
    EXPECT_EQ(StateOf(kid), "KidFlail");
    ASSERT_TRUE(RunUntil([&] { return StateOf(kid) == "FlailFall"; }, 6.0));
    EXPECT_EQ(kid.hitReaction()->flailCount, 0);
    RunSeconds(0.15);  // the laughing kids' turn
    EXPECT_EQ(StateOf(*Kid(gm.AIKids[0])), "Task8") << "the play-area kids laugh at the fall";
    EXPECT_TRUE(RunUntil([&] { return Walking(kid) && !kid.isInWaterPuddle; }, 3.0));
    EXPECT_TRUE(kid.isHorseRiding) << "a rider stays one for good";
}

// A kid slipping in a puddle is drawn onto it, falls, and gets up to walk on.
TEST_F(PrankReactions, AKidSlipsInAPuddleAndGetsUp) {
    PlayLevel(4);
    AiLocomotionKid& kid = CafeKidInCafe();
    platform::SceneObject* puddle = engine->CreateObject("TestPuddle");
    puddle->transform().SetPosition(kid.transform().position() + glm::vec3(0.4f, 0.0f, 0.0f));
    kid.hitReaction()->MoveKidToWaterSlipPosition(puddle);
    RunSeconds(0.6);
    EXPECT_LT(glm::distance(kid.transform().position(), puddle->transform().position()), 0.05f);
    EXPECT_EQ(StateOf(kid), "WaterSlip");
    EXPECT_TRUE(kid.isInWaterPuddle);
    EXPECT_TRUE(kid.NavAgent->isStopped);
    EXPECT_TRUE(RunUntil([&] { return Walking(kid) && !kid.isInWaterPuddle; }, 3.0));
}

// A tray state shows the tray in hand only while the kid walks at the tray's pace.
TEST_F(PrankReactions, ATrayStateShowsTheTrayOnlyAtTheTrayPace) {
    PlayLevel(4);
    AiLocomotionKid& kid = CafeKidInCafe();
    KidHitReaction& body = *kid.hitReaction();
    kid.StopAllCorroutinesOfAI();
    kid.NavAgent->speed = 0.75f;
    kid.animator->Play("Task2");
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(body.inHandTray->activeSelf());
    kid.animator->Play("Movement");
    RunSeconds(2.0 / 60);
    kid.NavAgent->speed = 1.0f;
    kid.animator->Play("Task2");
    RunSeconds(2.0 / 60);
    EXPECT_TRUE(body.inHandTray->activeSelf());
}

}  // namespace tabby::testing
