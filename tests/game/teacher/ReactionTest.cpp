// Miss Krumb's reactions on the real content, each from the prank that sets it off to the animation event
// that ends it, and then the chase or the patrol that the reaction calls for.
#include "EventProbe.h"
#include "TeacherFixture.h"

#include <functional>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Together with kLegInterval this gives the 0.7 s that the tests expect between the end of a
// reaction, or the report of a broken item, and the first chase leg.
constexpr double kReactionEndDelay = 0.5;  // from the end event to the end of the reaction
constexpr double kLegInterval = 0.2;       // from the start of the chase loop to its first leg

// One row of the table test: how to set a reaction off, how to recognise its start and its end,
// and what must follow. The prank receives the fixture itself, so it can reach the teacher and her
// animator through the fixture's public accessors.
struct ReactionCase {
    const char* name;
    // Sets the chase cause the prank sets and sets the reaction off.
    std::function<void(TeacherFixture&)> prank;
    const char* firstState;  // the animator state the reaction enters
    const char* endEvent;    // the event that hands her back
    // Selects the branch checked after the end event: true expects a first chase leg with a cause
    // still set, false expects the patrol with every cause cleared.
    bool chase;
    // How many times endEvent must be raised before the reaction counts as over. Rows that leave
    // it out end at the first one.
    int laps = 1;  // run reactions end at the twelfth lap of their run
};

// Only sets the cause. The reaction has to be set off separately, and the cause must be there
// first because the chase that follows depends on it.
void ThrownHit(TeacherFixture& f) {
    f.teacher().isHitByObjectByPlayer = true;
}
void PowerUp(TeacherFixture& f, const char* trigger) {
    // A power-up stops her, sets its cause and fires its trigger.
    f.teacher().hitByAbility = true;
    // The trigger goes straight to the animator, past the teacher's own methods, so the speed has
    // to be zeroed here for the standing-still check to hold.
    f.teacher().SetNavMeshSpeed(0.0f);
    f.animator().SetTrigger(trigger);
}

// The two flags of DistractedMissKrumbByPropSound choose the animation: both false gives Hit, the
// first gives Dance, the second gives BeeHive. The row names become test names, so they must be
// unique and made of letters and digits.
const ReactionCase kReactions[] = {
    {"ThrownHit",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().DistractedMissKrumbByPropSound(false, false);
     },
     "Hit", "MovementStartAgain", true},
    {"DiscoBall",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().DistractedMissKrumbByPropSound(true, false);
     },
     "Dance", "MovementStartAgain", true},
    {"BeeHive",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().DistractedMissKrumbByPropSound(false, true);
     },
     "BeeHive", "MovementStartAgain", true},
    {"FartBomb",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().PlayMissKrumbFartLaunch();
     },
     "FartBomb", "MovementStartAgain", true},
    {"Banana",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().MakeMissKrumbBananaSlipping();
     },
     "BananaSlip", "RestartMissKrumb", true},
    {"WaterPuddle",
     [](auto& f) {
         // This row's cause is the broken item rather than a thrown hit, which shows that either
         // one is enough for a chase.
         f.teacher().IsBreakingItem = true;
         f.teacher().MakeMissKrumbSlip(&f.teacher().gameObject());
     },
     "WaterSlip", "RestartMissKrumb", true},
    {"Scratch",
     [](auto& f) {
         ThrownHit(f);
         // Fired directly at the animator like the power-ups, so the stop is again made by hand.
         f.teacher().SetNavMeshSpeed(0.0f);
         f.animator().SetTrigger("CatScratch");
     },
     "CatScratch", "MovementStartAgain", true},
    {"Ketchup",
     [](auto& f) {
         // The thrown-hit cause is set here too, yet the row expects no chase: the end of the run
         // must clear it. The plunger row works the same way.
         ThrownHit(f);
         f.teacher().PlayMissKrumbKetchupHitReaction();
     },
     "KetchupReaction", "PlayKetchupRunAnimation", false, 12},
    {"Plunger",
     [](auto& f) {
         ThrownHit(f);
         f.teacher().PlayMissKrumbPlungerReaction();
     },
     "PlungerHit", "PlayPlungerRunAnimation", false, 12},
    {"BalloonPowerUp", [](auto& f) { PowerUp(f, "BalloonAbility"); }, "BalloonAbility",
     "EndofAbilityAnimationUsedAsPerNeed", false},
    {"CakePowerUp", [](auto& f) { PowerUp(f, "CakeAbility"); }, "CakeAbility",
     "EndofAbilityAnimationUsedAsPerNeed", false},
    {"IronPowerUp", [](auto& f) { PowerUp(f, "IronAbility"); }, "IronAbility",
     "EndofAbilityAnimationUsedAsPerNeed", false},
    {"BurgerPowerUp", [](auto& f) { PowerUp(f, "BurgerAbility"); }, "BurgerAbility", "PlayRunGPAnimation",
     false, 12},
};

class Reaction : public TeacherFixture, public ::testing::WithParamInterface<ReactionCase> {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(1);
        // Far from her, so a chase never reaches the cat while the test watches.
        PlaceCat({-18.0f, 0.0f, 12.0f});
        RunSeconds(2.0);
        // The probe must be on the model before the prank, since it counts only events raised
        // after it was added, and the run reactions need all twelve laps counted.
        probe = &EventProbe::On(*engine, *teacher().NormalModel.Get());
    }
    EventProbe* probe = nullptr;
};

TEST_P(Reaction, RunsFromItsTriggerToItsEndEventThenChasesOrPatrolsAsItsRowSays) {
    const ReactionCase& row = GetParam();
    row.prank(*this);
    ASSERT_GE(SecondsUntil([&] { return animator().IsInState(row.firstState); }, 1.0), 0.0)
        << "the reaction's animation starts";
    EXPECT_FLOAT_EQ(agent().speed, 0.0f) << "she stands still for the reaction";
    ASSERT_GE(SecondsUntil([&] { return probe->Count(row.endEvent) >= row.laps; }, 20.0), 0.0)
        << "the reaction ends";
    // Takes the time noted when the deciding event was raised, not the time the wait returned. For
    // a twelve-lap row that is index 11, for the others index 0.
    const double ended = probe->raised[row.endEvent][static_cast<size_t>(row.laps - 1)];

    if (row.chase) {
        ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 2.0),
                  0.0);
        // For example, an end event at 10.0 s puts the first leg at 10.7 s, give or take one and a
        // half ticks.
        EXPECT_NEAR(Now() - ended, kReactionEndDelay + kLegInterval, 1.5 * kTick) << "the chase's first leg";
        EXPECT_FLOAT_EQ(agent().speed, 1.6f);
        EXPECT_TRUE(teacher().HasChaseCause());
    } else {
        // One frame after the end she patrols again, every cause cleared: no chase, so no catch.
        ASSERT_GE(
            SecondsUntil(
                [&] { return teacher().TeacherState == TeacherState::Walk && !teacher().HasChaseCause(); },
                1.0),
            0.0);
        EXPECT_LE(Now() - ended, 2.5 * kTick) << "a frame after the end";
        EXPECT_FALSE(teacher().HasChaseCause());
        EXPECT_FLOAT_EQ(agent().speed, 0.75f);
        // A chase would show its first leg 0.7 s after the end, so watching for 3 s leaves ample
        // room to see one that should not come.
        EXPECT_FALSE(RunUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 3.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Reaction, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves the cat where the level puts it, so each test moves it far away before giving a cause;
// otherwise a catch could end the chase early.
class Chase : public TeacherFixture {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(1);
        RunSeconds(2.0);
    }
};

TEST_F(Chase, ThatNeverReachesTheCatEndsChaseTimeAndATenthAfterItsFirstLegAndSheWalksAgain) {
    PlaceCat({-18.0f, 0.0f, 12.0f});
    teacher().IsBreakingItem = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 2.0), 0.0);
    const double firstLeg = Now();
    ASSERT_GE(SecondsUntil([&] { return teacher().TeacherState != TeacherState::ChasePropSound; }, 20.0),
              0.0);
    // The time runs from the first leg, not from the report, so the 0.7 s before that leg is not
    // part of it.
    EXPECT_NEAR(Now() - firstLeg, teacher().chaseTime + 0.1, 1.5 * kTick);
    EXPECT_EQ(teacher().TeacherState, TeacherState::Walk);
    EXPECT_FLOAT_EQ(agent().speed, 0.75f);
    EXPECT_FALSE(teacher().HasChaseCause());
    // Leaving the chase state could also mean a catch; this and the Walk check rule that out.
    EXPECT_FALSE(controller().isPlayerCaught);
}

TEST_F(Chase, OfABrokenItemStartsHalfASecondAfterTheReportWithoutAHitAnimation) {
    PlaceCat({-18.0f, 0.0f, 12.0f});
    teacher().IsBreakingItem = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    bool hitPlayed = false;
    const double leg = SecondsUntil([&] {
        // Latches inside the wait's condition, so a Hit state that came and went before the first
        // leg is still noticed.
        hitPlayed = hitPlayed || animator().IsInState("Hit");
        return teacher().TeacherState == TeacherState::ChasePropSound;
    });
    // The chase loop starts 0.5 s after the report; its first leg follows 0.2 s later.
    EXPECT_NEAR(leg, kReactionEndDelay + kLegInterval, 1.5 * kTick);
    EXPECT_FALSE(hitPlayed);
}

TEST_F(Chase, DoesNotStartWhenTheLastTaskIsDoneDuringTheReaction) {
    PlaceCat({-18.0f, 0.0f, 12.0f});
    // This fixture has no probe of its own, so the test adds one before the hit to catch the
    // reaction's end event.
    auto* probe = &EventProbe::On(*engine, *teacher().NormalModel.Get());
    teacher().isHitByObjectByPlayer = true;
    teacher().DistractedMissKrumbByPropSound(false, false);
    // Far enough in for the reaction to be under way, but before its end event, so the flag
    // changes while the chase is still pending.
    RunSeconds(0.3);
    LevelData* level = LevelManager::Instance->currentLevel.Get();
    ASSERT_NE(level, nullptr);
    level->allTasksCompleted = true;
    // The reaction still plays to its end; only what would follow it is dropped.
    ASSERT_GE(SecondsUntil([&] { return probe->Raised("MovementStartAgain"); }, 5.0), 0.0);
    EXPECT_FALSE(RunUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 3.0));
    EXPECT_NE(teacher().TeacherState, TeacherState::Walk) << "nothing restarts her patrol either";
    EXPECT_FLOAT_EQ(agent().speed, 0.0f);
}

TEST_F(Chase, AfterAPowerUpTheHitBoxIsBackTwoSecondsAfterTheEndWhileThePatrolRestartsAFrameAfterIt) {
    PlaceCat({-18.0f, 0.0f, 12.0f});
    auto* box = teacher().NormalModel->GetComponent<platform::BoxCollider>();
    teacher().hitByAbility = true;
    // Calls the end of a power-up directly, with no animation before it, so the time read next is
    // the end that both delays are measured from.
    teacher().AnimateOnHitNoChase();
    const double end = Now();
    // No tick has run since the call, so the hit box must go off within the call itself.
    EXPECT_FALSE(box->enabled());
    ASSERT_GE(
        SecondsUntil([&] { return teacher().TeacherState == TeacherState::Walk && !teacher().IsDistracted; },
                     1.0),
        0.0);
    EXPECT_LE(Now() - end, 2.5 * kTick);
    EXPECT_FALSE(box->enabled()) << "the restart does not bring the hit box back early";
    ASSERT_GE(SecondsUntil([&] { return box->enabled(); }, 3.0), 0.0);
    // Measured from the same end as the patrol's restart: she walks again within 2.5 ticks, but
    // can be hit again only at about 2 s.
    EXPECT_NEAR(Now() - end, 2.0, 1.5 * kTick);
}

}  // namespace
