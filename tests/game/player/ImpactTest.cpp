// What a thrown item does to what it strikes: the teacher, a kid, the bully, the floor; the puddle and the
// pencils; the hit tasks' counters and the delayed ones of ketchup, plunger and fart bomb.
#include "PlayerFixture.h"
#include "core/PropReactions.h"

#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/UiText.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Counts the calls a level's bully receives.
struct BullyProbe : BullyReactions {
    int hits = 0;
    void OnHitReaction() override { ++hits; }
};

// Sets up a level with everyone parked out of the way, so that the contact a test arranges is the
// one that counts. Most tests put an item in flight by hand with Launch; the two about break tasks
// use the cat's real pick and throw, because those count at the throw. Launch with arguments hides
// the fixture's plain Launch() in this class and those derived from it.
class Impact : public PlayerFixture {
  public:
    void SetUpLevel(int number) {
        PlayLevel(number);
        // Stopped before she is moved, so that her own behaviour does not walk her out of the
        // place she is given.
        Teacher()->StopAI();
        Stand(Teacher()->gameObject(), {15.0f, 0.0f, 0.0f});
        // All the kids go to one distant spot with their walking switched off; a test then brings
        // forward the one it needs.
        for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) {
            kid->SetEnabled(false);
            Stand(kid->gameObject(), {3.0f, 0.0f, 8.0f});
        }
        PutCat({-19.0f, 0.0f, -1.0f});
    }
    // Level 1 set up, with its first book standing in for an item of another kind (tag and offered kind),
    // the level's floor props named as the scene has them.
    PickableItem* ItemDressedAs(const std::string& tag, PickableTypes kind) {
        SetUpLevel(1);
        GameManager::instance->waterPuddle = {"WaterPuddle"};
        GameManager::instance->pencilsStack = {"PencilsStack"};
        PickableItem* item = LevelItem("Book 1");
        item->gameObject().tag = tag;
        item->pickableItemNew->itemType = kind;
        return item;
    }
    static void Stand(platform::SceneObject& who, const glm::vec3& at) {
        // An agent is warped, stopped and given no speed, so that it stays where a test puts it.
        // Anyone without an agent is simply moved.
        if (auto* agent = who.GetComponent<platform::NavAgent>()) {
            agent->Warp(at);
            agent->speed = 0.0f;
            agent->isStopped = true;
        } else {
            who.transform().SetPosition(at);
        }
    }
    // An item in flight as the throw leaves it: flagged as thrown with a task check pending, armed to
    // break, moving at `velocity` from `from`.
    void Launch(PickableItem& item, const glm::vec3& from, const glm::vec3& velocity) {
        auto* rb = item.gameObject().GetComponent<platform::Rigidbody>();
        item.transform().SetPosition(from);
        // An item resting in its place can be kinematic, as the bottle is once it is back, and the
        // velocity set next would not carry such a body.
        rb->SetKinematic(false);
        rb->SetVelocity(velocity);
        item.isThrownByPlayer = true;
        item.checkTask = true;
        item.isBreakItem = true;
    }
    // At someone standing at `at`: from 0.8 m in front of their chest.
    void LaunchAt(PickableItem& item, const glm::vec3& at) {
        // At 5 m/s the 0.8 m take 0.16 s at most, and contact comes sooner because the body has
        // some width. The tests can therefore look after half a second or less.
        Launch(item, at + glm::vec3(0.0f, 1.0f, -0.8f), {0.0f, 0.0f, 5.0f});
    }
    // Dropped on the floor at `at`.
    void DropOnFloor(PickableItem& item, const glm::vec3& at) {
        // Falling 0.4 m from a start of 3 m/s takes a little over 0.1 s.
        Launch(item, at + glm::vec3(0, 0.4f, 0), {0, -3, 0});
    }
    // Follows the pointer without a test, so it is for use only while a task is current. After the
    // last task the tests index level()->tasks instead.
    Tasks& CurrentTask() { return *level()->CurrentTask(); }
    std::string Objective() { return ui().objectiveText->text; }
    // A plain task of one kind for the test's current task.
    void MakeCurrentTask(bool Tasks::*flag, int Tasks::*target, int count) {
        // The flag and the target must belong to the same kind. The task is built new, so all its
        // counters begin at zero.
        Tasks fresh;
        fresh.taskDescription = "Test task";
        fresh.*flag = true;
        fresh.*target = count;
        // Overwrites the task in place: taskNo and the number of tasks stay as they are.
        level()->tasks[static_cast<size_t>(level()->taskNo)] = fresh;
    }
    platform::SceneObject* Kid() {
        return &engine->FindObjectsOfType<AiLocomotionKid>().front()->gameObject();
    }
};

TEST_F(Impact, ThePlainItemOnTheTeacherStartlesHerAndCountsOneHitOfTheTeacherTask) {
    SetUpLevel(1);
    ASSERT_TRUE(CurrentTask().throwItemsOnTeacher);
    PickableItem* book = LevelItem("Book 1");
    const glm::vec3 at{-6.0f, 0.0f, 0.0f};
    Stand(Teacher()->gameObject(), at);
    Tick();
    LaunchAt(*book, at);
    RunSeconds(0.5);
    EXPECT_TRUE(Teacher()->isHitByObjectByPlayer);
    // The hit takes the flag away, so a later touch by the same book is no longer a throw.
    EXPECT_FALSE(book->isThrownByPlayer);
    EXPECT_EQ(CurrentTask().itemsToBeThrownOnTeacher, 1) << "once: the book is no listed item";
    EXPECT_EQ(Objective(), "Hit Miss Krumb (1/2)");
    EXPECT_FALSE(Has(DesignEvents(), "GamePlay:TeacherActivity:GetHit"))
        << "the reaction already took the hit";
}

// A ketchup bottle (a burger tagged as one) thrown on the teacher during a ketchup task.
class KetchupOnTheTeacher : public Impact {
  public:
    void HitHer() {
        SetUpLevel(1);
        MakeCurrentTask(&Tasks::ketchup, &Tasks::totalNoOfKetchup, 2);
        bottle = LevelItem("Burger 1");
        bottle->gameObject().tag = "Ketchup";
        const glm::vec3 at{-6.0f, 0.0f, 0.0f};
        Stand(Teacher()->gameObject(), at);
        Tick();
        LaunchAt(*bottle, at);
        hitAt = engine->clock().time();
        RunUntil([&] { return !bottle->gameObject().activeSelf(); }, 1.0);
        // The bottle vanishing marks the contact, and the clock is read again here so that the
        // delay is measured from the hit and not from the launch.
        hitAt = engine->clock().time();
    }
    // Counts from the hit and runs only the rest, so calls must give rising times: 4.9 and then
    // 5.1 runs 0.2 s the second time.
    void RunUntilSinceHit(double seconds) { RunSeconds(hitAt + seconds - engine->clock().time()); }
    PickableItem* bottle = nullptr;
    double hitAt = 0.0;
};

TEST_F(KetchupOnTheTeacher, CountsFiveSecondsAfterTheHit) {
    HitHer();
    EXPECT_FALSE(bottle->gameObject().activeSelf()) << "a ketchup bottle is used up on the hit";
    // 4.9 and 5.1 s enclose the delay of 5 s, showing that the count comes neither at once nor
    // early.
    RunUntilSinceHit(4.9);
    EXPECT_EQ(CurrentTask().noOfKetchup, 0);
    RunUntilSinceHit(5.1);
    EXPECT_EQ(CurrentTask().noOfKetchup, 1);
    EXPECT_EQ(Objective(), "Test task (1/2)");
}

TEST_F(KetchupOnTheTeacher, CountsNothingWhenItsTaskHasChangedMeanwhile) {
    HitHer();
    // The task is swapped while the ketchup's count is still waiting. When the 5 s are over the
    // current task is of another kind, and the hit is dropped and not credited to it.
    MakeCurrentTask(&Tasks::plungerTask, &Tasks::totalNoOfPlunger, 1);
    RunUntilSinceHit(5.5);
    EXPECT_EQ(CurrentTask().noOfKetchup, 0);
    EXPECT_EQ(CurrentTask().noOfPlunger, 0);
}

// The kid gets up whatever becomes of the item meanwhile: picked up again, it is out of the scene in the paw,
// and a kid left to the item's own clock lay where it fell for the rest of the level.
TEST_F(Impact, APaperBallThrowsAKidAsARagDollThatGetsUpFourSecondsLaterAndCountsForTheKidTask) {
    for (const bool pickedAgain : {false, true}) {
        SCOPED_TRACE(pickedAgain ? "the cat picks the ball up again at once" : "the ball lies where it fell");
        SetUpLevel(2);
        MakeCurrentTask(&Tasks::throwItemsOnKid, &Tasks::NoOfItemsThrownOnKid, 2);
        platform::SceneObject* kid = Kid();
        const glm::vec3 at{-6.0f, 0.0f, 0.0f};
        Stand(*kid, at);
        Tick();
        PickableItem* ball = LevelItem("PaperBall 1");
        LaunchAt(*ball, kid->transform().position());
        RunSeconds(0.5);
        auto* agent = kid->GetComponent<platform::NavAgent>();
        auto* capsule = kid->GetComponent<platform::CapsuleCollider>();
        EXPECT_FALSE(agent->enabled()) << "a rag doll walks nowhere";
        EXPECT_FALSE(capsule->enabled());
        EXPECT_EQ(CurrentTask().itemsToBeThrownOnKid, 1);
        EXPECT_EQ(Objective(), "Test task (1/2)");
        if (pickedAgain) {
            PutItem(*ball, {-8.0f, 0.1f, 0.0f});
            RunSeconds(0.5);
            CatTo(*ball);
            ASSERT_TRUE(PickOffered());
            Tap(kPickButton);
            Tick();
            ASSERT_TRUE(PawFull());
            ASSERT_FALSE(ball->gameObject().activeInHierarchy()) << "in the paw, out of the scene";
            RunSeconds(3.5);
        } else {
            RunSeconds(4.0);
        }
        EXPECT_TRUE(agent->enabled());
        EXPECT_TRUE(capsule->enabled());
    }
}

TEST_F(Impact, OnTheBullysLevelAnyItemTouchingAKidSetsTheBullyOffAndNothingElse) {
    SetUpLevel(3);
    auto* probe = engine->CreateObject("Bully")->AddComponent<BullyProbe>();
    level()->bully = probe;
    platform::SceneObject* kid = Kid();
    Stand(*kid, {-6.0f, 0.0f, 0.0f});
    Tick();
    PickableItem* item = engine->content().Instantiate("Book")->GetComponent<PickableItem>();
    Tick();
    // Not even a throw: an item that merely rolls into a kid.
    LaunchAt(*item, kid->transform().position());
    item->isThrownByPlayer = false;
    RunSeconds(0.5);
    EXPECT_GE(probe->hits, 1);
    EXPECT_TRUE(kid->GetComponent<platform::NavAgent>()->enabled()) << "no rag doll";
}

// A kid on its round that walks into an item lying on the floor (a power-up in a classroom) has not been
// hit, nor by the item rolling on from its kick: on the bully's level that would start the food fight with
// the cat nowhere near. The same item then thrown into a kid sets him off.
TEST_F(Impact, OnTheBullysLevelAKidWalkingIntoAnItemLyingStillIsNoHit) {
    SetUpLevel(3);
    auto* probe = engine->CreateObject("Bully")->AddComponent<BullyProbe>();
    level()->bully = probe;
    platform::SceneObject* kid = Kid();
    Stand(*kid, {-6.0f, 0.0f, 0.0f});
    Tick();
    // The disco ball of the power-ups, as it waits on a classroom floor.
    PickableItem* item = engine->content().Instantiate("DiscoBall")->GetComponent<PickableItem>();
    Tick();
    const glm::vec3 lying{-4.5f, 0.15f, 0.0f};
    item->transform().SetPosition(lying);
    item->gameObject().GetComponent<platform::Rigidbody>()->SetKinematic(false);
    RunSeconds(1.0);  // settled on the floor
    auto* agent = kid->GetComponent<platform::NavAgent>();
    agent->speed = 0.75f;
    agent->isStopped = false;
    agent->SetDestination({-2.0f, 0.0f, 0.0f});
    RunSeconds(6.0);
    EXPECT_GT(glm::distance(item->transform().position(), lying), 0.5f) << "the kid never kicked it";
    EXPECT_EQ(probe->hits, 0);

    Stand(*kid, kid->transform().position());
    LaunchAt(*item, kid->transform().position());
    item->isThrownByPlayer = false;
    RunSeconds(0.5);
    EXPECT_GE(probe->hits, 1);
}

TEST_F(Impact, AWaterBottleLeavesAPuddleWhereItLandsAndIsBackInItsPlaceOneAndAQuarterSecondsLater) {
    PickableItem* bottle = ItemDressedAs("WaterBottle", PickableTypes::WaterBottle);
    // Read before the drop, while the bottle still stands in its place.
    const glm::vec3 home = bottle->transform().position();
    DropOnFloor(*bottle, {-8.0f, 0.0f, 0.5f});
    RunSeconds(0.3);
    platform::SceneObject* puddle = Named("WaterPuddle");
    ASSERT_NE(puddle, nullptr);
    const glm::vec3 p = puddle->transform().position();
    EXPECT_NEAR(p.y, 0.0f, 0.02f) << "on the floor, at the first contact";
    // Only the distance across the floor is measured here, as the height has its own check above.
    EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(-8.0f, 0.5f)), 0.2f);
    EXPECT_FALSE(bottle->isThrownByPlayer);
    // 1.55 s since the drop. The landing came at a little over 0.1 s, so the 1.25 s counted from
    // it have passed.
    RunSeconds(1.25);
    EXPECT_LT(glm::distance(bottle->transform().position(), home), 0.01f);
    EXPECT_TRUE(bottle->gameObject().GetComponent<platform::Rigidbody>()->isKinematic);
}

TEST_F(Impact, AWaterBottleThatHitsAKidFirstStaysThrownAndStillLeavesAPuddleOnTheFloor) {
    PickableItem* bottle = ItemDressedAs("WaterBottle", PickableTypes::WaterBottle);
    platform::SceneObject* kid = Kid();
    Stand(*kid, {-6.0f, 0.0f, 0.0f});
    Tick();
    LaunchAt(*bottle, kid->transform().position());
    // Short enough that the bottle, launched 1 m up, is still in the air, so the floor has played
    // no part yet.
    RunSeconds(0.15);
    EXPECT_FALSE(kid->GetComponent<platform::NavAgent>()->enabled()) << "the kid is down";
    // A fall of 1 m takes about 0.45 s, which leaves time for the landing and the puddle.
    RunSeconds(1.0);
    EXPECT_NE(Named("WaterPuddle"), nullptr);
}

TEST_F(Impact, AGeometryBoxScattersPencilsOnTheFloorAndGoesBack) {
    PickableItem* box = ItemDressedAs("GeometryBox", PickableTypes::GeometryBox);
    const glm::vec3 home = box->transform().position();
    DropOnFloor(*box, {-8.0f, 0.0f, 0.5f});
    // The box is home within the same 0.3 s in which the pencils appear; unlike the water bottle
    // it does not wait 1.25 s.
    RunSeconds(0.3);
    EXPECT_NE(Named("PencilsStack"), nullptr);
    EXPECT_LT(glm::distance(box->transform().position(), home), 0.01f);
}

TEST_F(Impact, ABreakTaskCountsAtTheThrowAndTheLastOneEndsTheLevelAtTheItemsLanding) {
    SetUpLevel(1);
    // Jumps over the teacher task by moving the index; the check on the next line confirms that a
    // break task is then current.
    level()->taskNo = 1;
    ASSERT_TRUE(CurrentTask().throwOrBrakeItems);
    // With a target of 1, a single throw finishes the level's last task.
    CurrentTask().NoOfBreakableOrThrownItems = 1;
    PickableItem* vase = LevelItem("Vase 1");
    CatTo(*vase);
    Tap(kPickButton);
    // The cat stays where it is and only turns, to throw with a heading of 90 degrees.
    PutCat(Cat()->transform().position(), 90.0f);
    Tap(kThrowButton);
    EXPECT_EQ(level()->tasks[1].itemsToBrakeOrThrown, 1) << "counted at the throw, before any landing";
    // The level has two tasks, so index 2 is past the end. The level is not complete yet, though,
    // because that waits for the delay.
    EXPECT_EQ(level()->taskNo, 2);
    EXPECT_FALSE(level()->allTasksCompleted);
    RunSeconds(3.0);
    EXPECT_TRUE(level()->allTasksCompleted) << "the vase's landing finds no task left";
    RunSeconds(3.0);
    EXPECT_EQ(SceneName(), "LevelEnd");
}

TEST_F(Impact, AThrowThatMissesCountsNothingWhenTheTeacherLaterWalksIntoTheItem) {
    SetUpLevel(1);
    PickableItem* book = LevelItem("Book 1");
    DropOnFloor(*book, {-8.0f, 0.0f, 0.5f});
    RunSeconds(1.0);
    ASSERT_FALSE(book->isThrownByPlayer);
    // She comes past where it lies.
    Stand(Teacher()->gameObject(), book->transform().position() + glm::vec3(0.0f, 0.0f, -0.1f));
    // She stands 0.1 m from the book, near enough to touch it. Its thrown flag went at the
    // landing, so the contact neither counts nor startles her.
    RunSeconds(0.5);
    EXPECT_EQ(CurrentTask().itemsToBeThrownOnTeacher, 0);
    EXPECT_FALSE(Teacher()->isHitByObjectByPlayer);
}

TEST_F(Impact, TheLastBreakEndsTheLevelEvenWhenTheItemNeverLands) {
    SetUpLevel(1);
    level()->taskNo = 1;
    CurrentTask().NoOfBreakableOrThrownItems = 1;
    PickableItem* vase = LevelItem("Vase 1");
    CatTo(*vase);
    Tap(kPickButton);
    PutCat(Cat()->transform().position(), 90.0f);
    Tap(kThrowButton);
    // Out of the school: nothing to land on.
    for (auto* c : vase->gameObject().GetComponents<platform::Collider>()) c->SetEnabled(false);
    // 1.4 s and then 1.6 s after the throw enclose the 1.5 s delay. With its colliders off the
    // vase touches nothing, so the throw alone must have started that wait.
    RunSeconds(1.4);
    EXPECT_FALSE(level()->allTasksCompleted);
    RunSeconds(0.2);
    EXPECT_TRUE(level()->allTasksCompleted);
}

// A banana (a book tagged as one) startles her without the reaction taking the hit, so the teacher-hit
// record counts a listed item first and the thrown-hit count after it: one throw, two hits.
TEST_F(Impact, AListedItemTheReactionLeavesToTheRecordCountsTwiceForTheTeacherTask) {
    SetUpLevel(1);
    PickableItem* book = LevelItem("Book 1");
    book->gameObject().tag = "Banana";
    CurrentTask().thrownItemName = {book->itemName};
    const glm::vec3 at{-6.0f, 0.0f, 0.0f};
    Stand(Teacher()->gameObject(), at);
    Tick();
    LaunchAt(*book, at);
    RunSeconds(0.5);
    EXPECT_TRUE(Has(DesignEvents(), "GamePlay:TeacherActivity:GetHit"));
    EXPECT_EQ(level()->tasks[0].itemsToBeThrownOnTeacher, 2);
    EXPECT_EQ(level()->taskNo, 1);
    EXPECT_EQ(Objective(), "Break vases, mugs and pots (0/3)");
}

}  // namespace
