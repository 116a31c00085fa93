// The prank props on the real levels: the cat's scratch on Miss Krumb, the party balloons, the kids' slap
// volumes, the slip traps (the puddle, the pencils, the banana peel) and the emoji bubbles.
#include "../player/PlayerFixture.h"

#include "core/EmojiEvents.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Library.h"
#include "platform/graphics/Billboard.h"
#include "platform/graphics/MeshShape.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiText.h"
#include "props/AiInteraction.h"
#include "props/BurstBallon.h"
#include "props/DisableMeWithDelay.h"
#include "props/EnableDisableObjects.h"
#include "props/EmojiSpawner.h"
#include "props/PlayerKidReactions.h"
#include "props/SlipTrap.h"
#include "props/WaterPuddle.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class Props : public PlayerFixture {
  public:
    // A level as a player who has reached it, its slap and scratch tutorials behind them; the teacher
    // stands in the hallway and the kids stand still out of the way.
    void SetUpLevel(int number, bool kidsAside = true) {
        Launch();
        PrefManager::SetisSlapTutorialShown(true);
        PlayLevelKeepingStore(number);
        Teacher()->StopAI();
        Stand(Teacher()->gameObject(), {-10.0f, 0.0f, 0.0f});
        if (kidsAside)
            for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) {
                kid->SetEnabled(false);
                Stand(kid->gameObject(), {-15.0f, 0.0f, 8.0f});
            }
        PutCat({-18.0f, 0.0f, 0.0f});
    }
    static void Stand(platform::SceneObject& who, const glm::vec3& at) {
        if (auto* agent = who.GetComponent<platform::NavAgent>()) {
            agent->Warp(at);
            agent->speed = 0.0f;
            agent->isStopped = true;
        } else {
            who.transform().SetPosition(at);
        }
    }
    void Swing() {
        platform::InputCommand c;
        c.pressed = static_cast<uint32_t>(platform::Button::Slap);
        Tick(c);
    }
    // The level's task `index` made current, as the protocol leaves it after the earlier ones.
    void MakeTaskCurrent(int index) {
        level()->taskNo = index;
        LevelManager::Instance->CheckNextTask();
    }
    Tasks& CurrentTask() { return *level()->CurrentTask(); }
    std::string Objective() { return ui().objectiveText->text; }
    platform::Animator& TeacherAnimator() { return *Teacher()->animator.Get(); }
    void TicksFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * platform::kTicksPerSecond + 0.5); ++i) Tick();
    }
    // The emoji bubbles hanging below `o` (its direct children with a billboard).
    static int Bubbles(platform::SceneObject& o) {
        int n = 0;
        for (auto* child : o.children())
            if (child->GetComponent<platform::Billboard>() &&
                (child->name == "AngryEmoji" || child->name == "SteamEmoji" || child->name == "LaughEmoji"))
                ++n;
        return n;
    }
    AiLocomotionKid* SomeKid() {
        auto kids = engine->FindObjectsOfType<AiLocomotionKid>(true);
        return kids.empty() ? nullptr : kids.front();
    }
    KidHitReaction* ReactionOf(AiLocomotionKid& kid) {
        return kid.gameObject().GetComponentInChildren<KidHitReaction>(true);
    }
};

// --- The scratch ----------------------------------------------------------------------------------------

TEST_F(Props, AScratchOnMissKrumbPlaysCatScratchSetsHerAfterTheCatAndCountsOnce) {
    SetUpLevel(2);
    ASSERT_TRUE(CurrentTask().shouldScratchTeacher);
    PutCat({-10.0f, 0.0f, -0.6f}, 0.0f);  // facing her, a paw's length away
    Swing();
    TicksFor(0.3);
    EXPECT_TRUE(TeacherAnimator().IsInState("CatScratch"));
    EXPECT_TRUE(Teacher()->isHitByObjectByPlayer) << "a scratch gives her a cause to chase";
    platform::SceneObject* marks = Teacher()->NormalModel->FindInChildren("ScratchMarks");
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->activeSelf()) << "the paw's marks on her face";
    EXPECT_FALSE(GameManager::instance->slapByAI);
    EXPECT_EQ(CurrentTask().scratchTeacher, 1);
    EXPECT_EQ(Objective(), "Scratch Miss Krumb (1/2)");
    // A second swing while she reacts goes through her: her hit box rests.
    TicksFor(0.4);
    Swing();
    TicksFor(0.5);
    EXPECT_EQ(CurrentTask().scratchTeacher, 1);
    // Her angry bubble comes with the scratch clip and goes after its lifetime.
    TicksFor(0.5);
    platform::Handle<platform::SceneObject> bubble;
    for (auto* child : Teacher()->NormalModel->children())
        if (child->name == "AngryEmoji" || child->name == "SteamEmoji") bubble = child;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->GetComponent<platform::Billboard>());
    TicksFor(3.2);
    EXPECT_FALSE(bubble) << "gone after its lifetime";
    EXPECT_FALSE(marks->activeSelf()) << "and the marks fade";
}

TEST_F(Props, ASwingThatMissesCountsNothing) {
    SetUpLevel(2);
    PutCat({-10.0f, 0.0f, -0.6f}, 180.0f);  // her back to the cat's tail
    Swing();
    TicksFor(0.5);
    EXPECT_FALSE(TeacherAnimator().IsInState("CatScratch"));
    EXPECT_EQ(CurrentTask().scratchTeacher, 0);
}

TEST_F(Props, AScratchBurstsAPartyBalloonOnceAndCountsIt) {
    SetUpLevel(2);
    MakeTaskCurrent(1);
    ASSERT_TRUE(CurrentTask().shouldBurstBallon);
    platform::SceneObject* balloon = Named("Balloon 1");
    ASSERT_NE(balloon, nullptr);
    ASSERT_EQ(balloon->tag, "Ballon");
    const glm::vec3 at = balloon->transform().position();
    PutCat({at.x, 0.0f, at.z - 0.45f}, 0.0f);
    Swing();
    TicksFor(0.1);
    EXPECT_FALSE(balloon->GetComponent<platform::BoxCollider>()->enabled()) << "a balloon bursts once";
    EXPECT_FALSE(balloon->GetComponent<platform::MeshShape>()->visible);
    EXPECT_TRUE(balloon->FindInChildren("Pop")->activeSelf()) << "the burst's particles";
    EXPECT_EQ(CurrentTask().BallonsToBurst, 1);
    EXPECT_EQ(Objective(), "Burst the party balloons (1/3)");
    TicksFor(0.6);
    EXPECT_FALSE(balloon->activeSelf());
    Swing();
    TicksFor(0.5);
    EXPECT_EQ(CurrentTask().BallonsToBurst, 1);
}

TEST_F(Props, AScratchOnAKidSlapsItAndCountsForTheKidScratchTask) {
    SetUpLevel(6, false);
    MakeTaskCurrent(1);
    ASSERT_TRUE(CurrentTask().shouldScratchKid);
    AiLocomotionKid* kid = SomeKid();
    ASSERT_NE(kid, nullptr);
    kid->SetEnabled(false);
    Stand(kid->gameObject(), {-4.0f, 0.0f, 0.0f});
    PutCat({-4.0f, 0.0f, -0.55f}, 0.0f);
    Swing();
    TicksFor(0.5);
    EXPECT_EQ(CurrentTask().scratchKid, 1);
    auto* paw = Cat()->FindInChildren("SlapTrigger")->GetComponent<BurstBallon>();
    EXPECT_EQ(paw->kid.Get(), &kid->gameObject());
}

// --- The kids' slap volumes -------------------------------------------------------------------------------

TEST_F(Props, ASlapVolumeOnAKidSlapsWhoeverWalksIn) {
    SetUpLevel(6, false);
    MakeTaskCurrent(1);
    auto volumes = engine->FindObjectsOfType<AiInteraction>();
    ASSERT_FALSE(volumes.empty()) << "the cafeteria's counter kids carry slap volumes";
    AiInteraction& volume = *volumes.front();
    platform::SceneObject& slapper = *volume.kidPosition.Get();
    slapper.GetComponent<AiLocomotionKid>()->SetEnabled(false);
    Stand(slapper, {30.0f, 0.0f, -6.0f});
    slapper.transform().SetRotation(platform::QuatFromEuler({0.0f, 0.0f, 0.0f}));
    auto* hand = volume.boxCollider->GetComponent<BurstBallon>();
    ASSERT_TRUE(hand->isAI);

    // Miss Krumb walks in: the kid slaps her, she reacts as to a scratch and goes after the kid.
    Stand(Teacher()->gameObject(), {30.0f, 0.0f, -5.5f});
    TicksFor(0.1);
    EXPECT_TRUE(volume.once);
    EXPECT_TRUE(volume.boxCollider->activeSelf());
    EXPECT_EQ(GameManager::instance->kidPos.Get(), &slapper);
    TicksFor(0.2);
    EXPECT_TRUE(TeacherAnimator().IsInState("CatScratch"));
    EXPECT_TRUE(GameManager::instance->slapByAI) << "she is after the kid, not the cat";
    TicksFor(0.3);
    EXPECT_FALSE(volume.boxCollider->activeSelf()) << "the hand's volume is on for timeToReset";
    EXPECT_FALSE(volume.once);
    EXPECT_EQ(CurrentTask().scratchKid, 0) << "a kid's slap is no scratch of the cat's";

    // Back in while she is still after it: it does not dare slap her again.
    Stand(Teacher()->gameObject(), {10.0f, 0.0f, 0.0f});
    TicksFor(0.5);
    ASSERT_TRUE(Teacher()->HasChaseCause());
    Stand(Teacher()->gameObject(), {30.0f, 0.0f, -5.5f});
    TicksFor(0.2);
    EXPECT_FALSE(volume.once);

    // Another kid walks in: it is slapped.
    Stand(Teacher()->gameObject(), {10.0f, 0.0f, 0.0f});
    TicksFor(0.5);
    AiLocomotionKid* other = nullptr;
    for (auto* k : engine->FindObjectsOfType<AiLocomotionKid>())
        if (&k->gameObject() != &slapper) other = k;
    ASSERT_NE(other, nullptr);
    other->SetEnabled(false);
    Stand(other->gameObject(), {30.0f, 0.0f, -5.5f});
    TicksFor(0.2);
    EXPECT_EQ(hand->kid.Get(), &other->gameObject());
}

// --- Slip traps -------------------------------------------------------------------------------------------

TEST_F(Props, APuddleLuresKidsAndTheTeachersSlipInItCountsOnceThenItDriesUp) {
    SetUpLevel(4, false);
    MakeTaskCurrent(1);
    ASSERT_TRUE(CurrentTask().throwBottle);
    const glm::vec3 at{-2.0f, 0.0f, 0.0f};
    platform::SceneObject* puddle = engine->content().Instantiate("WaterPuddle", at, glm::quat(1, 0, 0, 0));
    ASSERT_NE(puddle, nullptr);
    Tick();
    auto* trap = puddle->GetComponent<WaterPuddle>();
    ASSERT_FALSE(trap->kidsForPuddle.empty()) << "a new puddle lures kids";
    for (auto& h : trap->kidsForPuddle) {
        auto* reaction = dynamic_cast<KidHitReaction*>(h.Get());
        ASSERT_NE(reaction, nullptr);
        EXPECT_TRUE(reaction->kidLocomotion->IsDistracted);
        EXPECT_LT(glm::length(reaction->Agent()->destination() - at), 0.6f);
    }
    std::vector<platform::Handle<platform::Component>> lured = trap->kidsForPuddle;

    Stand(Teacher()->gameObject(), at);
    TicksFor(0.2);
    EXPECT_TRUE(TeacherAnimator().IsInState("WaterSlip"));
    // A kid slips in it too before it counts: the puddle counts once.
    AiLocomotionKid* kid = dynamic_cast<KidHitReaction*>(lured.front().Get())->kidLocomotion.Get();
    Stand(kid->gameObject(), at + glm::vec3(0.2f, 0.0f, 0.0f));
    TicksFor(2.0);
    EXPECT_EQ(CurrentTask().noOfBottleThrow, 1);
    EXPECT_EQ(Objective(), "Make someone slip (1/2)");
    TicksFor(3.0);
    EXPECT_EQ(CurrentTask().noOfBottleThrow, 1);
    EXPECT_EQ(Named("WaterPuddle"), nullptr) << "the puddle dries up after the slip";
}

TEST_F(Props, TheCatSlipsOnEachTrapAndGetsUpAgain) {
    struct Case {
        const char* trap;
        bool goesWithTheCat;  // the cat wipes a puddle away; pencils and peels stay
    };
    for (const Case& c : {Case{"WaterPuddle", true}, Case{"PencilsStack", false}, Case{"BananaPeel", false}}) {
        SCOPED_TRACE(c.trap);
        SetUpLevel(2);
        const glm::vec3 at{-16.0f, 0.0f, 0.0f};
        ASSERT_NE(engine->content().Instantiate(c.trap, at, glm::quat(1, 0, 0, 0)), nullptr);
        Tick();
        PutCat(at);
        TicksFor(0.1);
        auto* reactions = Cat()->GetComponent<PlayerKidReactions>();
        auto* controller = Cat()->GetComponent<platform::CharacterController>();
        EXPECT_TRUE(reactions->IsSlipping());
        EXPECT_TRUE(controller->inputLocked());
        EXPECT_EQ(Named(c.trap) == nullptr, c.goesWithTheCat);
        TicksFor(0.6);
        EXPECT_GT(std::abs(reactions->slipBody->transform().localEulerAngles().z), 45.0f) << "on its side";
        TicksFor(2.0);
        EXPECT_FALSE(reactions->IsSlipping());
        EXPECT_FALSE(controller->inputLocked());
        EXPECT_EQ(CurrentTask().noOfBottleThrow, 0) << "the cat's own slip counts nothing";
    }
}

// A puddle lies where its bottle broke, which may be a little into the floor or up against a kid or a
// wall: the cat slides into it along the floor, and gets up standing on the floor, never inside or under it.
TEST_F(Props, TheCatSlipsIntoAPuddleAlongTheFloorWhereverThePuddleWasLeft) {
    for (float height : {-0.15f, 0.0f, 0.6f}) {
        SCOPED_TRACE(height);
        SetUpLevel(2);
        const glm::vec3 at{-16.0f, height, 0.0f};
        ASSERT_NE(engine->content().Instantiate("WaterPuddle", at, glm::quat(1, 0, 0, 0)), nullptr);
        Tick();
        PutCat({-16.3f, 0.0f, 0.0f});
        TicksFor(0.1);
        auto* reactions = Cat()->GetComponent<PlayerKidReactions>();
        ASSERT_TRUE(reactions->IsSlipping());
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 60 * 4; ++i) {
            Tick();
            lowest = std::min(lowest, Cat()->transform().position().y);
            highest = std::max(highest, Cat()->transform().position().y);
        }
        EXPECT_FALSE(reactions->IsSlipping());
        EXPECT_GT(lowest, -0.05f) << "never into the floor";
        EXPECT_LT(highest, 0.3f) << "never lifted to the puddle's height";
        EXPECT_NEAR(Cat()->transform().position().x, -16.0f, 0.1f) << "slid into the puddle";
    }
}

TEST_F(Props, ATrapThatGoesHandsItsLuredKidsBackToTheirRounds) {
    SetUpLevel(4, false);
    platform::SceneObject* pencils =
        engine->content().Instantiate("PencilsStack", {-2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    Tick();
    std::vector<platform::Handle<platform::Component>> lured = pencils->GetComponent<SlipTrap>()->kidsForPuddle;
    ASSERT_FALSE(lured.empty());
    engine->Destroy(pencils);
    TicksFor(0.1);
    for (auto& h : lured) {
        auto* reaction = dynamic_cast<KidHitReaction*>(h.Get());
        ASSERT_NE(reaction, nullptr);
        EXPECT_FALSE(reaction->kidLocomotion->IsDistracted) << "back on its round";
    }
}

// The scene goes with the traps and their lured kids in it: the kids are not handed back into a scene
// that is being taken down.
TEST_F(Props, TrapsStillLyingAroundWhenTheLevelEndsGoWithTheScene) {
    SetUpLevel(4, false);
    for (const char* trap : {"WaterPuddle", "PencilsStack", "BananaPeel"})
        engine->content().Instantiate(trap, {-2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    TicksFor(0.5);
    engine->LoadScene(2);
    TicksFor(0.5);
    EXPECT_EQ(SceneName(), "LevelEnd");
    EXPECT_EQ(Named("WaterPuddle"), nullptr);
}

TEST_F(Props, PencilsTripTheTeacherAndCountNothing) {
    SetUpLevel(4, false);
    MakeTaskCurrent(1);
    const glm::vec3 at{-6.0f, 0.0f, 0.0f};
    engine->content().Instantiate("PencilsStack", at, glm::quat(1, 0, 0, 0));
    Tick();
    Stand(Teacher()->gameObject(), at);
    TicksFor(0.2);
    EXPECT_TRUE(TeacherAnimator().IsInState("BananaSlip"));
    TicksFor(3.0);
    EXPECT_EQ(CurrentTask().noOfBottleThrow, 0);
}

// --- Emojis -----------------------------------------------------------------------------------------------

TEST_F(Props, EmojiBubblesAppearOverAKidAndGoAfterTheirLifetime) {
    SetUpLevel(2);
    AiLocomotionKid* kid = SomeKid();
    ASSERT_NE(kid, nullptr);
    platform::SceneObject& model = ReactionOf(*kid)->gameObject();
    EmojiEvents::Raise(model, EmojiKind::Angry);
    EmojiEvents::Raise(model, EmojiKind::Laugh);
    Tick();
    EXPECT_EQ(Bubbles(model), 2);
    const float lifetime = EmojiSpawner::instance->emojiLifetime;
    TicksFor(lifetime - 0.2);
    EXPECT_EQ(Bubbles(model), 2);
    TicksFor(0.4);
    EXPECT_EQ(Bubbles(model), 0);
}

TEST_F(Props, AnEmojiWithNoSpawnerInTheSceneIsAWarning) {
    SetUpLevel(2);
    engine->Destroy(&EmojiSpawner::instance->gameObject());
    Tick();
    AiLocomotionKid* kid = SomeKid();
    EmojiEvents::Raise(ReactionOf(*kid)->gameObject(), EmojiKind::Angry);
    int warnings = 0;
    for (auto& line : engine->log().lines()) warnings += line.find("no emoji spawner in the scene") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace

namespace {

// --- Small scene behaviours ------------------------------------------------------------------------------

// An effect that switches itself off does so on the real clock, so a paused game (time scale 0) still loses
// it; one that destroys itself waits for game time.
TEST_F(Props, AnEffectSwitchesItselfOffOnTheRealClockAndDestroysItselfOnGameTime) {
    Launch();
    engine->clock().SetTimeScale(0.0f);
    struct Case {
        bool shouldDestroy;
        bool goneWhilePaused;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.shouldDestroy ? "destroy" : "switch off");
        platform::SceneObject* effect = engine->CreateObject("Effect");
        platform::Handle<platform::SceneObject> handle(effect);
        effect->SetActive(false);
        auto* timer = effect->AddComponent<DisableMeWithDelay>();
        timer->delayBeforeDisable = 0.5f;
        timer->shouldDestroy = c.shouldDestroy;
        effect->SetActive(true);
        TicksFor(0.7);
        const bool gone = !handle || !handle->activeSelf();
        EXPECT_EQ(gone, c.goneWhilePaused);
    }
    engine->clock().SetTimeScale(1.0f);
}

// The timed switches run from the start each time the component comes on when they are meant to.
TEST_F(Props, TimedSwitchesRunEachTimeTheComponentComesOn) {
    Launch();
    platform::SceneObject* holder = engine->CreateObject("Holder");
    platform::SceneObject* mark = engine->CreateObject("Mark", holder);
    mark->SetActive(false);
    auto* switches = holder->AddComponent<EnableDisableObjects>();
    switches->IsActiveOnEnable = true;
    switches->objectsToEnable = {mark};
    switches->objectsEnableTime = {0.2f};
    switches->objectsToDisable = {mark};
    switches->objectsDisableTime = {1.0f};
    switches->SetEnabled(false);
    switches->SetEnabled(true);
    TicksFor(0.3);
    EXPECT_TRUE(mark->activeSelf());
    TicksFor(0.8);
    EXPECT_FALSE(mark->activeSelf());
    switches->SetEnabled(false);
    switches->SetEnabled(true);
    TicksFor(0.3);
    EXPECT_TRUE(mark->activeSelf()) << "again from the start";
}

}  // namespace
