// The lines at the cafeteria's counters on the real school: the caller, the kids walking up, the head
// served with a tray or a soda, the line closing up one place at a time, and the kids a line never calls.
#include "KidsFixture.h"

#include "core/AreaFetcherScript.h"
#include "kids/FoodCounterQueueManager.h"
#include "kids/QueueManager.h"
#include "kids/QueuePoints.h"
#include "platform/physics/BoxCollider.h"

#include <map>
#include <set>

namespace tabby::testing {

namespace {

class Queues : public KidsFixture {
  public:
    AreaFetcherScript* Area() {
        auto* cafe = controller().mainCafeteria.Get();
        return cafe ? cafe->GetComponentInChildren<AreaFetcherScript>(true) : nullptr;
    }
    FoodCounterQueueManager* Line(bool vending) {
        AreaFetcherScript* area = Area();
        if (!area) return nullptr;
        return dynamic_cast<FoodCounterQueueManager*>(vending ? area->vendingMachine.Get()
                                                              : area->foodCounterOne.Get());
    }
    QueueManager* Caller() {
        auto* cafe = controller().mainCafeteria.Get();
        return cafe ? cafe->GetComponentInChildren<QueueManager>(true) : nullptr;
    }
    // Who stands given each place of a line, by place index.
    static std::vector<AiLocomotionKid*> Places(FoodCounterQueueManager& line) {
        std::vector<AiLocomotionKid*> out;
        for (auto& p : line.queuePoints)
            out.push_back(p && p->isOccupied ? p->currentPointKid.Get() : nullptr);
        return out;
    }
};

// What happened at one line over a run: each kid given each place, and each head served.
struct LineLog {
    std::map<AiLocomotionKid*, std::set<int>> placesGiven;
    std::vector<std::pair<int, int>> moves;  // a kid given a place nearer the counter: from, to
    std::set<AiLocomotionKid*> servedHeads;  // a head seen walking off with its tray or soda
    std::map<AiLocomotionKid*, int> lastPlace;
    std::set<AiLocomotionKid*> heads;

    void Sample(FoodCounterQueueManager& line, bool vending) {
        auto places = Queues::Places(line);
        for (int i = 0; i < static_cast<int>(places.size()); ++i) {
            AiLocomotionKid* kid = places[static_cast<size_t>(i)];
            if (!kid) continue;
            placesGiven[kid].insert(i);
            auto last = lastPlace.find(kid);
            if (last != lastPlace.end() && i < last->second) moves.emplace_back(last->second, i);
            if (last == lastPlace.end() || i < last->second) lastPlace[kid] = i;
            if (i == 0) heads.insert(kid);
        }
        for (AiLocomotionKid* kid : heads) {
            KidHitReaction* body = kid->hitReaction();
            auto& held = vending ? body->inHandSoda : body->inHandTray;
            const bool walkingOff =
                vending ? kid->KidState == KidState::Walk : kid->KidState == KidState::WalkingWithTray;
            if (held && held->activeSelf() && walkingOff && !kid->NavAgent->isStopped)
                servedHeads.insert(kid);
        }
        // A kid no longer in any place starts afresh next time.
        for (auto it = lastPlace.begin(); it != lastPlace.end();)
            if (std::find(places.begin(), places.end(), it->first) == places.end())
                it = lastPlace.erase(it);
            else
                ++it;
    }
};

}  // namespace

TEST_F(Queues, TheCafeteriaHasBothLinesAndACallerOnItsLevels) {
    PlayLevel(3);
    ASSERT_NE(Area(), nullptr);
    ASSERT_NE(Line(false), nullptr);
    ASSERT_NE(Line(true), nullptr);
    ASSERT_NE(Caller(), nullptr);
    EXPECT_EQ(controller().foodCounterOne.Get(), Line(false));
    EXPECT_EQ(controller().vendingMachine.Get(), Line(true));
    EXPECT_EQ(Line(false)->GetQueuePointType(), QueuePointTypes::FoodCounter);
    EXPECT_EQ(Line(true)->GetQueuePointType(), QueuePointTypes::VendingMachine);
    // No line holds more kids than it has places.
    for (bool vending : {false, true}) {
        EXPECT_LE(Line(vending)->kidsInQueueCount, Line(vending)->NoOfPoint());
        EXPECT_EQ(Line(vending)->queuePoints.size(), Line(vending)->queuePointsForKids.size());
    }
}

TEST_F(Queues, TheLastTwoCafeteriaKidsAreNeverCalled) {
    PlayLevel(3);
    RunSeconds(0.1);
    const auto& cafe = controller().AICafeKids;
    ASSERT_GT(cafe.size(), 2u);
    for (bool vending : {false, true}) {
        FoodCounterQueueManager* line = Line(vending);
        ASSERT_EQ(line->allKids.size(), cafe.size() - 2);
        for (size_t i = 0; i < line->allKids.size(); ++i)
            EXPECT_EQ(&line->allKids[i]->gameObject(), cafe[i].Get());
    }
}

TEST_F(Queues, ACallSendsOneKidAPlaceATenthOfASecondApartAndNoSecondCallStartsMeanwhile) {
    PlayLevel(3);
    RunSeconds(0.1);
    QueueManager* caller = Caller();
    caller->CancelInvoke();  // the repeating call is made by hand here
    FoodCounterQueueManager* food = Line(false);
    FoodCounterQueueManager* vending = Line(true);
    Constant::randomKid = 0;
    caller->TryToCallForQueue();
    FoodCounterQueueManager* drawn = caller->randomArea == 1 ? vending : food;
    FoodCounterQueueManager* other = drawn == food ? vending : food;
    EXPECT_TRUE(caller->Calling());
    EXPECT_EQ(drawn->kidsInQueue.size(), 1u);
    // A second call while the first runs starts nothing at either line.
    caller->TryToCallForQueue();
    EXPECT_EQ(drawn->kidsInQueue.size(), 1u);
    EXPECT_TRUE(other->kidsInQueue.empty());
    // As many calls as places, each a kid until the line holds its capacity.
    for (int called = 2; called <= drawn->NoOfPoint(); ++called) {
        RunSeconds(0.1);
        EXPECT_EQ(static_cast<int>(drawn->kidsInQueue.size()), std::min(called, drawn->kidsInQueueCount));
    }
    RunSeconds(0.15);
    EXPECT_FALSE(caller->Calling());
    // The round robin went on from kid 0, one kid a place, each walking to its own place; a call on a full
    // line calls nobody and leaves the round where it was.
    EXPECT_EQ(Constant::randomKid, drawn->kidsInQueueCount);
    auto places = Places(*drawn);
    for (int i = 0; i < drawn->NoOfPoint(); ++i) {
        auto* placed = places[static_cast<size_t>(i)];
        auto* volume =
            drawn->queuePoints[static_cast<size_t>(i)]->gameObject().GetComponent<platform::BoxCollider>();
        if (i >= drawn->kidsInQueueCount) {
            EXPECT_EQ(placed, nullptr);
            EXPECT_FALSE(volume->enabled());
            continue;
        }
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed, drawn->allKids[static_cast<size_t>(i)].Get());
        EXPECT_TRUE(placed->isInQueue);
        EXPECT_TRUE(volume->enabled());
    }
}

TEST_F(Queues, TheTwoLinesShareOneRoundOfKids) {
    PlayLevel(3);
    RunSeconds(0.1);
    Caller()->CancelInvoke();
    Constant::randomKid = 0;
    FoodCounterQueueManager* food = Line(false);
    FoodCounterQueueManager* vending = Line(true);
    food->AssignPointToKid();
    food->AssignPointToKid();
    vending->AssignPointToKid();
    EXPECT_EQ(Constant::randomKid, 3);
    EXPECT_EQ(Places(*vending)[0], vending->allKids[2].Get());
}

TEST_F(Queues, KidsQueueAndTheHeadLeavesWithItsTrayOrSodaWhileTheOthersMoveUp) {
    PlayLevel(3, 2);
    LineLog food, vending;
    for (int i = 0; i < 90 * 60; ++i) {
        engine->Tick();
        food.Sample(*Line(false), false);
        vending.Sample(*Line(true), true);
    }
    for (auto* log : {&food, &vending}) {
        EXPECT_GE(log->servedHeads.size(), 2u);
        EXPECT_GE(log->moves.size(), 2u);
        // Moving up is one place at a time.
        for (auto& [from, to] : log->moves) EXPECT_EQ(to, from - 1);
    }
}

TEST_F(Queues, AKidTakenOutOfTheLineFreesItsPlaceAndTheLineClosesUp) {
    PlayLevel(3);
    RunSeconds(0.1);
    Caller()->CancelInvoke();
    Constant::randomKid = 0;
    FoodCounterQueueManager* food = Line(false);
    for (int i = 0; i < 3; ++i) food->AssignPointToKid();
    AiLocomotionKid* first = Places(*food)[0];
    AiLocomotionKid* second = Places(*food)[1];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second kid waits on its place; the first is pulled out by a reaction before it is served.
    ASSERT_TRUE(RunUntil(
        [&] {
            return glm::distance(second->transform().position(),
                                 food->queuePointsForKids[1]->transform().position()) < 0.3f;
        },
        30.0));
    first->hitReaction()->LeaveQueue();
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(food->queuePoints[0]->isOccupied);
    EXPECT_EQ(food->RemoveKidsFromQueue(*first->hitReaction()), -1);
    // 0.75 s later the kid behind is given the head's place.
    RunSeconds(0.7);
    EXPECT_NE(Places(*food)[0], second);
    RunSeconds(0.1);
    EXPECT_EQ(Places(*food)[0], second);
}

// A kid whose round is restarted on its way up (a blast's clean-up puts every kid back on its round) is out
// of the line: its place is let go and the next call can fill it, rather than the line waiting for good on
// a kid that went back to its waypoints.
TEST_F(Queues, AKidRestartedOnItsWayToTheLineGivesUpItsPlace) {
    PlayLevel(3);
    RunSeconds(0.1);
    Caller()->CancelInvoke();
    Constant::randomKid = 0;
    FoodCounterQueueManager* food = Line(false);
    food->AssignPointToKid();
    AiLocomotionKid* called = Places(*food)[0];
    ASSERT_NE(called, nullptr);
    RunSeconds(0.5);
    ASSERT_TRUE(called->isInQueue);
    ASSERT_TRUE(food->queuePoints[0]->isOccupied) << "still on its way, not yet standing on the place";
    called->hitReaction()->RestartKidAI();
    EXPECT_FALSE(called->isInQueue);
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(food->queuePoints[0]->isOccupied);
    EXPECT_EQ(food->RemoveKidsFromQueue(*called->hitReaction()), -1);
    // The next call gives the head's place to another kid.
    food->AssignPointToKid();
    AiLocomotionKid* next = Places(*food)[0];
    EXPECT_NE(next, nullptr);
    EXPECT_NE(next, called);
}

}  // namespace tabby::testing

namespace tabby::testing {

// A line of the slide's kind: its head is put onto the slide instead of being served.
TEST_F(Queues, TheHeadOfASlideLineIsPutOntoTheSlide) {
    PlayLevel(3);
    RunSeconds(0.1);
    Caller()->CancelInvoke();
    FoodCounterQueueManager* line = Line(false);
    line->queueType = QueuePointTypes::Slide;
    platform::SceneObject* top = controller().slidePoint.Get();
    ASSERT_NE(top, nullptr);
    Constant::randomKid = 0;
    line->AssignPointToKid();
    AiLocomotionKid* kid = Places(*line)[0];
    ASSERT_NE(kid, nullptr);
    ASSERT_TRUE(RunUntil([&] { return kid->isInWaterPuddle; }, 40.0)) << "held on its way up the slide";
    EXPECT_FALSE(kid->hitReaction()->inHandTray->activeSelf()) << "no tray at a slide";
    const float before = glm::distance(kid->transform().position(), top->transform().position());
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(kid->transform().position(), top->transform().position()), before);
}

}  // namespace tabby::testing
