// The kids' walking loop on the real school: routes, waypoint tasks, talking, trays and panic runs.
#include "KidsFixture.h"

#include "core/WayPoint.h"
#include "player/OurThirdPersonController.h"

#include <map>
#include <set>

namespace tabby::testing {

namespace {

// Follows every kid of a level tick by tick and records each stay at a waypoint.
struct Stay {
    WayPoint* waypoint = nullptr;
    double arrived = 0.0;
    double left = -1.0;
    std::string state;    // the animator state a moment after arriving
    bool turned = false;  // facing the waypoint's heading once the 0.25 s turn is over
    float distance = 0.0f;
    bool seenArriving = true;  // false for a stay already going on at the first sample
    bool calledAway = false;   // ended by a call to a line at a cafeteria counter
    bool talk = false;         // a chat: two kids met in a talking zone on the way
};

class StayRecorder {
  public:
    explicit StayRecorder(platform::Engine& engine) : engine_(engine) {}

    void Sample(const std::vector<AiLocomotionKid*>& kids) {
        const double now = engine_.clock().time();
        for (AiLocomotionKid* kid : kids) {
            if (kid->isInQueue && !inLine_[kid]) ++calls_[kid];
            inLine_[kid] = kid->isInQueue;
            const bool toldToTalk = toldToTalk_[kid];
            toldToTalk_[kid] = kid->startTalking;
            auto& stays = stays_[kid];
            const bool atTask = kid->KidState == KidState::performTask;
            if (atTask && (stays.empty() || stays.back().left >= 0.0)) {
                Stay s;
                s.waypoint = kid->CurrentWayPoint();
                s.arrived = now;
                if (s.waypoint)
                    s.distance =
                        glm::distance(kid->transform().position(), s.waypoint->transform().position());
                s.seenArriving = samples_ > 0;
                s.talk = toldToTalk;
                stays.push_back(s);
            }
            if (stays.empty()) continue;
            Stay& s = stays.back();
            if (s.left >= 0.0) continue;
            if (!atTask) {
                s.left = now;
                // Called to a line at a counter: the stay ends there, short of its task time.
                s.calledAway = kid->isInQueue;
                continue;
            }
            if (s.state.empty() && now - s.arrived >= 2.0 / 60) s.state = KidsFixture::StateOf(*kid);
            if (!s.turned && s.waypoint && now - s.arrived >= 0.3)
                s.turned = glm::dot(kid->transform().forward(), s.waypoint->transform().forward()) > 0.999f;
        }
        // A waypoint is shared only once every waypoint of the route is taken.
        std::map<WayPoint*, int> standing;
        for (AiLocomotionKid* kid : kids)
            if (kid->KidState == KidState::performTask && kid->CurrentWayPoint())
                ++standing[kid->CurrentWayPoint()];
        for (auto& [w, n] : standing)
            if (n > 1) ++shared_;
        ++samples_;
    }

    std::map<AiLocomotionKid*, std::vector<Stay>> stays_;
    int shared_ = 0;
    std::map<AiLocomotionKid*, size_t> calls_;  // times a line at a counter called the kid
    std::map<AiLocomotionKid*, bool> inLine_;
    std::map<AiLocomotionKid*, bool> toldToTalk_;

  private:
    platform::Engine& engine_;
    int samples_ = 0;
};

}  // namespace

class KidRoutes : public KidsFixture, public ::testing::WithParamInterface<int> {};

// Every kid of the level's groups walks its route: it arrives on a waypoint, turns to the waypoint's
// heading, plays the waypoint's task animation, stays exactly the task time and walks on.
TEST_P(KidRoutes, KidsWalkTheirRoutesAndPerformWaypointTasks) {
    PlayLevel(GetParam());
    auto kids = Kids();
    ASSERT_FALSE(kids.empty());
    StayRecorder recorder(*engine);
    for (int tick = 0; tick < 120 * 60; ++tick) {
        engine->Tick();
        recorder.Sample(kids);
    }
    EXPECT_EQ(recorder.shared_, 0) << "two kids at one waypoint while others were free";
    for (AiLocomotionKid* kid : kids) {
        // The bag-pack pair stands fighting over its bag, its walk off, until one of it is hit.
        if (!kid->enabled()) continue;
        const auto& stays = recorder.stays_[kid];
        const std::string who = kid->gameObject().parent()->name + "/" + kid->gameObject().name;
        // The cafeteria's lines call kids away from their round: a call counts as a stop of it.
        ASSERT_GE(stays.size() + recorder.calls_[kid], 2u) << who << " did not do its round";
        if (stays.size() > 1) {
            EXPECT_GE(stays.front().left, 0.0) << who << " never walked on";
        }
        for (const Stay& s : stays) {
            ASSERT_NE(s.waypoint, nullptr) << who;
            EXPECT_LT(s.distance, 0.15f) << who << " stopped short of " << s.waypoint->gameObject().name;
            if (s.talk)
                EXPECT_TRUE(s.state == "Task5" || s.state == "Task17") << who << " chats with " << s.state;
            else
                EXPECT_EQ(s.state, std::string(platform::EnumName(s.waypoint->animationOnReach)))
                    << who << " at " << s.waypoint->gameObject().name;
            if (s.left < 0.0 || !s.seenArriving || s.calledAway) continue;
            EXPECT_TRUE(s.turned) << who << " at " << s.waypoint->gameObject().name;
            EXPECT_NEAR(s.left - s.arrived, s.talk ? 30.0 : s.waypoint->TaskTime, 2.0 / 60)
                << who << " at " << s.waypoint->gameObject().name;
        }
    }
}

// Level 1: the main building's kids; level 3: the cafeteria's too; level 9: the play area's and the
// generic ones.
INSTANTIATE_TEST_SUITE_P(Levels, KidRoutes, ::testing::Values(1, 3, 9));

class WalkingLoop : public KidsFixture {};

// A kid told to talk does so at its next arrival, with one of the two talking gestures, for 30 s, and only
// once.
TEST_F(WalkingLoop, ATalkingKidTalksThirtySecondsInsteadOfItsTask) {
    PlayLevel(1);
    AiLocomotionKid& kid = *Kids().front();
    kid.startTalking = true;
    ASSERT_TRUE(RunUntil([&] { return kid.KidState == KidState::performTask; }, 60.0));
    RunSeconds(2.0 / 60);
    const std::string gesture = StateOf(kid);
    EXPECT_TRUE(gesture == "Task5" || gesture == "Task17") << gesture;
    EXPECT_FALSE(kid.startTalking);
    RunSeconds(29.5);
    EXPECT_EQ(kid.KidState, KidState::performTask);
    EXPECT_EQ(StateOf(kid), gesture);
    RunSeconds(1.0);
    EXPECT_NE(kid.KidState, KidState::performTask);
    // The next arrival is an ordinary task again.
    ASSERT_TRUE(RunUntil([&] { return kid.KidState == KidState::performTask; }, 60.0));
    RunSeconds(2.0 / 60);
    EXPECT_EQ(StateOf(kid), platform::EnumName(kid.CurrentWayPoint()->animationOnReach));
}

// A kid whose route is empty stands where it was placed and never touches the animator's "Speed".
TEST_F(WalkingLoop, AKidWithoutWaypointsNeverMoves) {
    Launch();
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(1);
    Constant::isGameStarted = true;
    engine->LoadScene(1);
    engine->Tick();
    ASSERT_EQ(SceneName(), "GamePlay");
    // Catch the kids between their placing and their first frame.
    ASSERT_TRUE(RunUntil([&] { return GameManager::instance && !controller().AIKids.empty(); }, 1.0));
    AiLocomotionKid& kid = *Kid(controller().AIKids.front());
    ASSERT_FALSE(kid.isStart);
    kid.wayPointsData.clear();
    const glm::vec3 start = kid.transform().position();
    RunSeconds(1.0 / 60);
    ASSERT_TRUE(kid.isStart);
    AnimatorOf(kid)->SetFloat("Speed", 0.123f);
    RunSeconds(10.0);
    EXPECT_LT(glm::distance(kid.transform().position(), start), 0.01f);
    EXPECT_FLOAT_EQ(AnimatorOf(kid)->GetFloat("Speed"), 0.123f);
}

// A kid leaving the food counter carries its tray at the tray pace through any new choice of waypoint,
// puts the tray on the table it reaches, and takes it away again when it walks on.
TEST_F(WalkingLoop, ATrayGoesFromTheCounterToATableAndAwayAgain) {
    PlayLevel(3);
    AiLocomotionKid* kid = nullptr;
    for (auto& root : controller().AICafeKids)
        if (Kid(root) && Kid(root)->enabled() && Kid(root)->hitReaction()->isInCafe) kid = Kid(root);
    ASSERT_NE(kid, nullptr);
    KidHitReaction& body = *kid->hitReaction();
    // Two tables only, so the tray surely lands on one.
    std::vector<platform::Handle<WayPoint>> tables;
    for (auto& w : kid->wayPointsData)
        if (w && w->foodTray && tables.size() < 2) tables.push_back(w);
    ASSERT_EQ(tables.size(), 2u);
    kid->wayPointsData = tables;
    kid->isInQueue = true;
    kid->MoveToFoodCounter(engine->Find("CafeKids/WayPoints/Food Counter"));
    // The counter's queue point runs the leaving routine on itself.
    controller().StartRoutine(
        kid->MoveFromFoodCounter(0.5f, 0.5f, engine->Find("CafeKids/WayPoints/Table 1")));
    RunSeconds(1.1);
    EXPECT_EQ(kid->KidState, KidState::WalkingWithTray);
    EXPECT_TRUE(body.inHandTray->activeSelf());
    EXPECT_FLOAT_EQ(kid->NavAgent->speed, 1.0f);
    EXPECT_TRUE(kid->isInQueue);
    RunSeconds(1.5);
    EXPECT_FALSE(kid->isInQueue);
    kid->GetRandomWaypoint();  // a second choice on the way keeps the tray
    EXPECT_EQ(kid->KidState, KidState::WalkingWithTray);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(kid->NavAgent->speed, 1.0f);

    ASSERT_TRUE(RunUntil([&] { return kid->KidState == KidState::performTask; }, 30.0));
    WayPoint* table = kid->CurrentWayPoint();
    EXPECT_FALSE(body.inHandTray->activeSelf());
    EXPECT_TRUE(table->foodTray->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return kid->KidState != KidState::performTask; }, table->TaskTime + 1.0));
    EXPECT_FALSE(table->foodTray->activeSelf());
    EXPECT_EQ(kid->KidState, KidState::Walk);
    EXPECT_FLOAT_EQ(kid->NavAgent->speed, kid->navAgentSpeed);
}

// The kids feel the zone they stand in: the cafeteria kids are in the cafeteria, and a kid taken out of it
// is not any more.
TEST_F(WalkingLoop, KidsKnowWhetherTheyAreInTheCafeteria) {
    PlayLevel(3);
    RunSeconds(0.2);
    const auto& cafe = controller().AICafeKids;
    for (auto* kid : Kids()) {
        const bool cafeKid =
            std::find(cafe.begin(), cafe.end(),
                      platform::Handle<platform::SceneObject>(&kid->gameObject())) != cafe.end();
        EXPECT_EQ(kid->hitReaction()->isInCafe, cafeKid) << kid->gameObject().name;
    }
    AiLocomotionKid& kid = *Kid(cafe.front());
    kid.transform().SetPosition({0.0f, 0.0f, 0.0f});
    RunSeconds(0.1);
    EXPECT_FALSE(kid.hitReaction()->isInCafe);
}

// A kid due to walk on while the cat scratches stays where it is, and walks on once the scratch is over.
TEST_F(WalkingLoop, AKidWaitsOutTheCatsScratch) {
    PlayLevel(1);
    AiLocomotionKid& kid = *Kids().front();
    ASSERT_TRUE(RunUntil([&] { return kid.KidState == KidState::performTask; }, 60.0));
    auto* cat = engine->FindWithTag("Player");
    ASSERT_NE(cat, nullptr);
    auto* movement = cat->GetComponentInChildren<OurThirdPersonController>(true);
    ASSERT_NE(movement, nullptr);
    movement->isAttacking = true;
    ASSERT_TRUE(RunUntil([&] { return kid.KidState != KidState::performTask; }, 15.0));
    const glm::vec3 stood = kid.transform().position();
    RunSeconds(2.0);
    EXPECT_LT(glm::distance(kid.transform().position(), stood), 0.01f) << "walked during the scratch";
    EXPECT_EQ(kid.KidState, KidState::Walk);
    movement->isAttacking = false;
    // On its way to the next waypoint, or already at it (the draw may give it the one it stands on).
    EXPECT_TRUE(RunUntil(
        [&] {
            return kid.KidState == KidState::performTask ||
                   glm::distance(kid.transform().position(), stood) > 0.5f;
        },
        5.0))
        << "never walked on";
}

class PanicRun : public KidsFixture {
  public:
    // Run targets of the kid's own: a parent (never run to) and four points around the hallway.
    void GiveTargets(AiLocomotionKid& kid) {
        auto* parent = engine->CreateObject("TestRunTargets");
        const glm::vec3 points[] = {{-12, 0, 0}, {-4, 0, 0}, {4, 0, 0}, {12, 0, 0}};
        kid.wayPointsDataForRunning = {parent};
        for (auto& p : points) {
            auto* o = engine->CreateObject("Target", parent);
            o->transform().SetPosition(p);
            kid.wayPointsDataForRunning.emplace_back(o);
        }
    }
};

// A run without a target flag runs among the kid's last targets, never to the first entry, at 2 m/s,
// turning to a new target under 1 m from the current one; the end of the run gives the walk back.
TEST_F(PanicRun, ARunGoesFromTargetToTargetUntilItIsEnded) {
    PlayLevel(1);
    AiLocomotionKid& kid = *Kids().front();
    GiveTargets(kid);
    const auto targets = kid.wayPointsDataForRunning;
    kid.GetRandomWaypointForBurgerEndRun(false, false, false, false, false);
    EXPECT_TRUE(kid.isRandomRunning);
    EXPECT_EQ(kid.KidState, KidState::BurgerRun);
    EXPECT_EQ(kid.wayPointsDataForRunning, targets);
    std::set<platform::SceneObject*> visited;
    for (int tick = 0; tick < 40 * 60; ++tick) {
        engine->Tick();
        ASSERT_NE(kid.randomWaypoint.Get(), targets.front().Get()) << "ran to the targets' parent";
        visited.insert(kid.randomWaypoint.Get());
        EXPECT_FLOAT_EQ(kid.NavAgent->speed, 2.0f);
    }
    EXPECT_GE(visited.size(), 3u) << "the run stayed on one target";
    // A second start while running changes nothing.
    kid.GetRandomWaypointForBurgerEndRun(true, false, false, false, false);
    EXPECT_EQ(kid.wayPointsDataForRunning, targets);

    kid.AnimateOnHit();
    EXPECT_FALSE(kid.isRandomRunning);
    RunSeconds(0.2);
    EXPECT_EQ(StateOf(kid), "Walking");
}

// Once the level is won a run is never ended: the kids run through the celebration.
TEST_F(PanicRun, ARunEndedAfterTheLevelIsWonGoesOn) {
    PlayLevel(1);
    AiLocomotionKid& kid = *Kids().front();
    GiveTargets(kid);
    kid.GetRandomWaypointForBurgerEndRun(false, false, false, false, false);
    level()->allTasksCompleted = true;
    kid.AnimateOnHit();
    EXPECT_TRUE(kid.isRandomRunning);
    RunSeconds(3.0);
    EXPECT_TRUE(kid.NavAgent->velocity() != glm::vec3(0.0f));
}

// A ketchup run takes the cafeteria kids as its targets (the first of them never), a microwave run the
// microwave's blast points.
TEST_F(PanicRun, TheFlagsPickTheTargets) {
    PlayLevel(3);
    RunSeconds(0.2);
    auto& gm = controller();
    AiLocomotionKid& kid = *Kid(gm.AICafeKids[1]);
    kid.GetRandomWaypointForBurgerEndRun(true, false, false, false, false);
    EXPECT_EQ(kid.wayPointsDataForRunning, gm.AICafeKids);
    kid.AnimateOnHit();
    kid.GetRandomWaypointForBurgerEndRun(false, true, false, false, false);
    ASSERT_FALSE(gm.microwaveBlastWayPoints.empty());
    EXPECT_EQ(kid.wayPointsDataForRunning, gm.microwaveBlastWayPoints);
    kid.AnimateOnHit();
    // A later flag wins over an earlier one.
    kid.GetRandomWaypointForBurgerEndRun(true, false, true, false, false);
    EXPECT_EQ(kid.wayPointsDataForRunning, gm.sodaBlastWayPoints);
}

}  // namespace tabby::testing
