// Animators on a tiny model: reactions running to their end events, loops, triggers, Play, int branches,
// overrides, state behaviours, event arguments and order, and what is logged for names nobody has.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/InstallAnimation.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// Stands in for the game's event receivers (the teacher's animation handler, a kid's hit reaction).
struct Receiver : Component {
    // Must be set before the first event arrives, because Note follows it without a check.
    // MakeModel points it at the fixture's log; objects built by hand do it themselves.
    Log* log = nullptr;
    void Note(const std::string& what) {
        // The frame number is part of the entry, so the tests check when an event came as well as
        // that it came: "Lap@15" means the fifteenth tick.
        log->push_back(what + "@" + std::to_string(engine().clock().frameCount()));
    }
    void RotateTowardsPlayer() { Note(gameObject().name + ":RotateTowardsPlayer"); }
    void EndOfHit() { Note(gameObject().name + ":EndOfHit"); }
    void Step() { Note("Step"); }
    void Lap() { Note("Lap"); }
    void BunnyHop() { Note("BunnyHop"); }
    void PlaySlippingSounds(int i) { Note("PlaySlippingSounds(" + std::to_string(i) + ")"); }
    // std::to_string writes six decimals, which is why the expected entry for 0.5 reads
    // "SetVolume(0.500000)".
    void SetVolume(float v) { Note("SetVolume(" + std::to_string(v) + ")"); }
    void SetFartSound(bool on) { Note(std::string("SetFartSound(") + (on ? "true" : "false") + ")"); }
    void Say(std::string line) { Note("Say(" + line + ")"); }
    // A null object is a legal argument here: an event whose object path finds nothing still calls
    // the operation, and the log shows "Show(null)".
    void Show(SceneObject* o) { Note("Show(" + std::string(o ? o->name : "null") + ")"); }
    void PlayRun() {
        Note("PlayRun");
        // Calls Play while the animator is still in the middle of raising events, which is the
        // re-entrant case that PlayFromAnEventRestartsAtOnceAndDropsTheRestOfTheOldPass is about.
        gameObject().GetComponent<Animator>()->Play("Run");
    }
};

// Records the states its animator enters and leaves; its "tag" comes from the controller.
struct Recorder : StateBehaviour {
    // Static because the tests never hold a Recorder themselves: the animators get theirs through
    // the type name in the controller, so there is no instance to hand a pointer to. The fixture
    // sets and clears it.
    static inline Log* log = nullptr;
    std::string tag;
    // Counts per instance. Two animators on the same controller both log "#1", which shows they do
    // not share one behaviour object.
    int entered = 0;
    // Fills the tag from the "fields" object of the controller's behaviour entry. A new member
    // that controllers may set needs its own r.Field line ahead of CheckUnknown.
    void ReadFields(const json& fields, LoadContext& ctx, const std::string& pointer) override {
        StructReader<Recorder> r(fields, *this, ctx, pointer);
        r.Field("tag", &Recorder::tag);
        r.CheckUnknown();
    }
    void OnStateEnter(Animator& a) override {
        // Raised before the entry is written, so the first visit to a state is logged as #1.
        ++entered;
        log->push_back("enter " + a.currentState() + " " + tag + " #" + std::to_string(entered) + "@" +
                       std::to_string(a.engine().clock().frameCount()));
    }
    void OnStateExit(Animator& a) override {
        // While this runs, currentState() still names the state being left, so a hit that ends
        // logs "exit Hit" and not "exit Movement".
        log->push_back("exit " + a.currentState() + " " + tag + "@" +
                       std::to_string(a.engine().clock().frameCount()));
    }
};

// The teacher's kind of controller, cut down: a walk, a hit reaction that ends in an event, dances picked
// by an int, a looping run, a slip.
const json kTeacher = json::parse(R"({
  "parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Dance", "type": "trigger"},
                 {"name": "Slip", "type": "trigger"}, {"name": "DanceIndex", "type": "int"},
                 {"name": "Speed", "type": "float", "default": 1}, {"name": "Angry", "type": "bool"}],
  "clips": {"Walk": {"length": 1.0, "loop": true, "pose": {"bob": {"sine": 0.05, "cycles": 2}}}},
  "states": [
    {"name": "Movement", "clip": "Walk"},
    {"name": "Hit", "clip": {"length": 1.0, "pose": {"eulerX": {"ramp": [0, -20]}},
                             "events": [{"time": 1.0, "name": "EndOfHit"}, {"time": 0.5, "name": "RotateTowardsPlayer"}]},
     "behaviours": [{"type": "Recorder", "fields": {"tag": "hit"}}]},
    {"name": "DanceA", "clip": {"length": 2.0, "loop": true}},
    {"name": "DanceB", "clip": {"length": 2.0, "loop": true}},
    {"name": "Run", "clip": {"length": 0.5, "loop": true,
                             "events": [{"time": 0, "name": "Step"}, {"time": 0.25, "name": "Lap"}]},
     "speedParameter": "Speed"},
    {"name": "Slip", "clip": {"length": 0.5, "events": [{"time": 0.1, "name": "PlaySlippingSounds", "int": 1},
                                                        {"time": 0.2, "name": "SetVolume", "float": 0.5},
                                                        {"time": 0.3, "name": "SetFartSound", "bool": true},
                                                        {"time": 0.3, "name": "Say", "string": "Ouch"},
                                                        {"time": 0.4, "name": "Show", "object": "Props/Water"},
                                                        {"time": 0.4, "name": "Show", "object": "."},
                                                        {"time": 0.4, "name": "Show", "object": "/School/Bucket"},
                                                        {"time": 0.4, "name": "Show", "object": "Nowhere"},
                                                        {"time": 0.45, "name": "NobodyListens"}]}}
  ],
  "defaultState": "Movement",
  "transitions": [
    {"from": "Any", "to": "Hit", "trigger": "Hit", "priority": 1},
    {"from": "Hit", "to": "Movement", "exitTime": 1.0},
    {"from": "Any", "to": "DanceA", "trigger": "Dance", "int": {"param": "DanceIndex", "equals": 0}},
    {"from": "Any", "to": "DanceB", "trigger": "Dance", "int": {"param": "DanceIndex", "equals": 1}},
    {"from": "Any", "to": "Slip", "trigger": "Slip", "priority": 2},
    {"from": "Slip", "to": "Movement", "exitTime": 1.0}
  ]
})");

// Each test gets a fresh engine, log and one model running the Teacher controller. Time moves only
// through Ticks, and the expected frames follow from 60 ticks to a second: an event at time t of a
// state entered on tick n is due on tick n - 1 + 60t, so 0.5 s into a hit entered on tick 6 falls
// on tick 35.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        engine.log().echo = false;
        // Has to come before the first call of system(), which dereferences the engine's
        // AnimatorSystem.
        InstallAnimation(engine);
        // The names given to Op are the ones the clips' events use. A handler added to Receiver
        // also needs a line here before an event can reach it.
        engine.registry()
            .Register<Receiver>("Receiver")
            .Op("RotateTowardsPlayer", &Receiver::RotateTowardsPlayer)
            .Op("EndOfHit", &Receiver::EndOfHit)
            .Op("Step", &Receiver::Step)
            .Op("Lap", &Receiver::Lap)
            .Op("BunnyHop", &Receiver::BunnyHop)
            .Op("PlaySlippingSounds", &Receiver::PlaySlippingSounds)
            .Op("SetVolume", &Receiver::SetVolume)
            .Op("SetFartSound", &Receiver::SetFartSound)
            .Op("Say", &Receiver::Say)
            .Op("Show", &Receiver::Show)
            .Op("PlayRun", &Receiver::PlayRun);
        // Registered ahead of AddController, since the Teacher controller names the type
        // "Recorder" on its Hit state.
        system().RegisterBehaviour<Recorder>("Recorder");
        Recorder::log = &log;
        // AddController returns its complaints as strings. Comparing with an empty vector makes a
        // mistake in kTeacher fail with its messages printed, not just a false.
        EXPECT_EQ(system().AddController("Teacher", kTeacher), std::vector<std::string>{});
        model = MakeModel("Model");
        animator = model->GetComponent<Animator>();
    }
    // The log belongs to this fixture and dies with it, so the static pointer must not outlive the
    // test.
    ~AnimatorTest() override { Recorder::log = nullptr; }

    AnimatorSystem& system() { return *engine.system<AnimatorSystem>(); }
    // The controller's name is filled in after AddComponent has returned, so the animator has to
    // look its controller up later than that. Any name is accepted here, including one that no
    // controller has.
    SceneObject* MakeModel(const std::string& name, const std::string& controller = "Teacher") {
        SceneObject* o = engine.CreateObject(name);
        o->AddComponent<Receiver>()->log = &log;
        o->AddComponent<Animator>()->controller.name = controller;
        return o;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick();
    }
    int Frame() const { return static_cast<int>(engine.clock().frameCount()); }
    // Warnings in the debug log that mention `text`.
    int Warnings(const std::string& text) const {
        // Counts the lines that hold both "warning" and the text. Tests pass names with their
        // quotes, so that "Hit" does not also match "Hitt".
        const auto& lines = const_cast<Engine&>(engine).log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("warning") != std::string::npos && l.find(text) != std::string::npos;
        }));
    }

    Engine engine;
    Log log;
    SceneObject* model = nullptr;
    Animator* animator = nullptr;
};

// Game code that sets a trigger in its Update at a given tick.
struct Driver : Component {
    // Compared for equality, so act runs in just one tick. Ticks count from 1, and the default 0
    // means it does not fire during them.
    int frame = 0;
    std::function<void(Animator&)> act;
    void Update() override {
        // act must be set whenever frame can be reached, since calling an empty std::function
        // throws.
        if (static_cast<int>(engine().clock().frameCount()) == frame)
            act(*gameObject().GetComponent<Animator>());
    }
};

// Covers a whole reaction. Entered on tick 6, the clip also advances in that tick, so its 30th
// tick is 35 and its 60th is 65. The end event is logged before the state exit, and the 120
// further ticks show that nothing repeats.
TEST_F(AnimatorTest, AHitSetInUpdateRunsToItsEndEventOnceAndGoesBackToMovement) {
    auto* driver = model->AddComponent<Driver>();
    driver->frame = 6;
    driver->act = [](Animator& a) { a.SetTrigger("Hit"); };
    Ticks(5);
    EXPECT_EQ(animator->currentState(), "Movement");
    Ticks(1);
    EXPECT_EQ(animator->currentState(), "Hit");  // the trigger of this tick's Update, seen in this tick
    EXPECT_FALSE(animator->IsTriggerSet("Hit"));
    // Ticks 7 to 64, which leaves the clip at 59/60 of its length, one tick short of the end.
    Ticks(58);
    EXPECT_EQ(animator->currentState(), "Hit");
    Ticks(1);
    // 60 ticks of the one-second clip: the end event and the exit to Movement in the same tick.
    EXPECT_EQ(animator->currentState(), "Movement");
    Ticks(120);
    EXPECT_EQ(log, (Log{"enter Hit hit #1@6", "Model:RotateTowardsPlayer@35", "Model:EndOfHit@65",
                        "exit Hit hit@65"}));
}

// An event at time 0 fires in the first tick and again whenever the half-second clip wraps, at
// ticks 30, 60, 90 and 120. Lap at 0.25 s falls halfway between, at 15, 45, 75 and 105.
TEST_F(AnimatorTest, ALoopingRunRaisesEachEventOncePerPass) {
    animator->Play("Run");
    Ticks(120);
    EXPECT_EQ(log, (Log{"Step@1", "Lap@15", "Step@30", "Lap@45", "Step@60", "Lap@75", "Step@90", "Lap@105",
                        "Step@120"}));
}

TEST_F(AnimatorTest, AClipPassingSeveralLoopsInOneTickRaisesEveryPass) {
    animator->Play("Run");
    // Speed multiplies the state's clip time: 60 times 1/60 s is 1 s, or two passes of 0.5 s.
    // Events lie at 0, 0.25, 0.5, 0.75 and 1.0, and the one that lands exactly on the end of the
    // step counts, hence the third Step.
    animator->SetFloat("Speed", 60.0f);  // one second of clip a tick: two passes
    Ticks(1);
    EXPECT_EQ(log, (Log{"Step@1", "Lap@1", "Step@1", "Lap@1", "Step@1"}));
}

TEST_F(AnimatorTest, PlaybackSpeedAndTheStatesSpeedParameterScaleClipTime) {
    animator->speed = 2.0f;
    animator->SetFloat("Speed", 2.0f);
    animator->Play("Run");
    // The two factors multiply, 2 times 2. Lap is due after 3.75 ticks and comes on tick 4; the
    // wrap is due after 7.5 and comes on tick 8. The next Lap, at 11.25, lies beyond the ten
    // ticks.
    Ticks(10);  // four times as fast: a quarter second of clip every 3.75 ticks
    EXPECT_EQ(log, (Log{"Step@1", "Lap@4", "Step@8"}));
}

struct PriorityCase {
    std::string name;
    std::vector<std::string> triggers;
    std::string state;
    // Triggers that must still be set afterwards. A trigger that lost to a higher priority is not
    // thrown away but stays pending for a later tick.
    std::vector<std::string> leftSet;
};

// GoogleTest finds this by argument type and uses it to print the parameter, which otherwise would
// show as raw bytes.
void PrintTo(const PriorityCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPriority : public AnimatorTest, public ::testing::WithParamInterface<PriorityCase> {};

// In kTeacher Slip has priority 2, Hit has 1 and the dances give none. With Hit and Slip both set,
// Slip is entered and Hit remains set, in whichever order the two were set.
TEST_P(TriggerPriority, TheHighestPriorityWinsAndOnlyItsTriggerIsUsedUp) {
    const PriorityCase& c = GetParam();
    Ticks(1);
    for (auto& t : c.triggers) animator->SetTrigger(t);
    Ticks(1);
    EXPECT_EQ(animator->currentState(), c.state);
    // Checks all three triggers, not just those of the case, so one that was set or cleared by
    // mistake also fails.
    for (const char* t : {"Hit", "Slip", "Dance"}) {
        bool expected = std::find(c.leftSet.begin(), c.leftSet.end(), t) != c.leftSet.end();
        EXPECT_EQ(animator->IsTriggerSet(t), expected) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerPriority,
    ::testing::Values(PriorityCase{"SlipOutranksHit", {"Hit", "Slip"}, "Slip", {"Hit"}},
                      PriorityCase{"OrderOfSettingDoesNotMatter", {"Slip", "Hit"}, "Slip", {"Hit"}},
                      PriorityCase{"HitOutranksDance", {"Dance", "Hit"}, "Hit", {"Dance"}},
                      PriorityCase{"AloneItFires", {"Dance"}, "DanceA", {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnimatorTest, PlayRestartsTheCurrentStateFromItsStart) {
    animator->SetTrigger("Hit");
    Ticks(40);  // 0.67 s into the hit, past its first event
    EXPECT_NEAR(animator->normalizedTime(), 40.0f / 60, 1e-4f);
    // Only a request at this point. The exit and the new entry both come on tick 41, and that tick
    // already advances the new pass to 1/60.
    animator->Play("Hit");
    EXPECT_EQ(animator->currentState(), "Hit");  // takes effect in the next animator phase
    Ticks(1);
    EXPECT_NEAR(animator->normalizedTime(), 1.0f / 60, 1e-4f);
    // Runs on to tick 111. The restarted pass began on 41, so its half is at 70 and its end at
    // 100. The first pass leaves no EndOfHit, having been cut off at 40 of 60 ticks.
    Ticks(70);
    EXPECT_EQ(log, (Log{"enter Hit hit #1@1", "Model:RotateTowardsPlayer@30", "exit Hit hit@41",
                        "enter Hit hit #2@41", "Model:RotateTowardsPlayer@70", "Model:EndOfHit@100",
                        "exit Hit hit@100"}));
}

// PlayRun and Lap share the time 0.25, with PlayRun listed first. Its Play("Run") discards what is
// left of the old pass, so Lap does not appear at all, and the new pass reaches PlayRun again 15
// ticks later.
TEST_F(AnimatorTest, PlayFromAnEventRestartsAtOnceAndDropsTheRestOfTheOldPass) {
    ASSERT_TRUE(
        system()
            .AddController("Runner", json::parse(R"({"states": [{"name": "Run", "clip": {"length": 0.5,
                        "events": [{"time": 0.25, "name": "PlayRun"}, {"time": 0.25, "name": "Lap"}]}}]})"))
            .empty());
    SceneObject* runner = MakeModel("Runner", "Runner");
    Ticks(31);
    EXPECT_EQ(log, (Log{"PlayRun@15", "PlayRun@30"}));
    EXPECT_EQ(runner->GetComponent<Animator>()->currentState(), "Run");
}

struct BranchCase {
    int danceIndex;
    std::string state;
    // Whether the Dance trigger is still set after the tick. A transition uses up its trigger only
    // when it is taken.
    bool triggerLeft;
};

void PrintTo(const BranchCase& c, std::ostream* os) {
    *os << "DanceIndex " << c.danceIndex;
}

class IntBranch : public AnimatorTest, public ::testing::WithParamInterface<BranchCase> {};

// The trigger and the int condition must both hold. Index 2 matches neither dance transition, so
// the model stays in Movement with the trigger still waiting.
TEST_P(IntBranch, TheIntParameterPicksTheDance) {
    animator->SetInteger("DanceIndex", GetParam().danceIndex);
    animator->SetTrigger("Dance");
    Ticks(1);
    EXPECT_EQ(animator->currentState(), GetParam().state);
    EXPECT_EQ(animator->IsTriggerSet("Dance"), GetParam().triggerLeft);
}

INSTANTIATE_TEST_SUITE_P(Dances, IntBranch,
                         ::testing::Values(BranchCase{0, "DanceA", false}, BranchCase{1, "DanceB", false},
                                           BranchCase{2, "Movement", true}));

// The override replaces the clip and leaves the state as it is: the Recorder still hears it and
// its count carries on to #2. Exit time 1.0 is a fraction of the clip in use, so with the 0.5 s
// clip the hit ends on tick 30 instead of 60.
TEST_F(AnimatorTest, AnOverrideSwapsTheHitClipForItsOwnLengthAndEvents) {
    ASSERT_TRUE(
        system()
            .AddOverride("Bunny", json::parse(R"({"controller": "Teacher", "clips": {"Hit": {"length": 0.5,
                        "events": [{"time": 0.25, "name": "BunnyHop"}, {"time": 0.5, "name": "EndOfHit"}]}}})"))
            .empty());
    animator->SetOverride("Bunny");
    animator->SetTrigger("Hit");
    Ticks(30);
    EXPECT_EQ(animator->currentState(), "Movement");
    EXPECT_EQ(log, (Log{"enter Hit hit #1@1", "BunnyHop@15", "Model:EndOfHit@30", "exit Hit hit@30"}));
    log.clear();
    animator->SetOverride("");
    animator->SetTrigger("Hit");
    // The second hit starts on tick 31 with the controller's own clip, so its events are due at 60
    // and 90.
    Ticks(60);
    EXPECT_EQ(log, (Log{"enter Hit hit #2@31", "Model:RotateTowardsPlayer@60", "Model:EndOfHit@90",
                        "exit Hit hit@90"}));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndTheyHearTheirStateEachTime) {
    SceneObject* second = MakeModel("Second");
    animator->SetTrigger("Hit");
    second->GetComponent<Animator>()->SetTrigger("Hit");
    Ticks(1);
    // The Any transition to Hit also applies while Hit is the current state, so the model logs an
    // exit and a second entry. The other animator hears nothing of it and gets no further entry.
    animator->SetTrigger("Hit");  // a second hit during the first restarts the reaction
    Ticks(1);
    EXPECT_EQ(log, (Log{"enter Hit hit #1@1", "enter Hit hit #1@1", "exit Hit hit@2", "enter Hit hit #2@2"}));
}

// One event for each argument type. The object paths show three ways to look up: "Props/Water"
// from the model down, "." for the model itself, and a leading slash from the top of the scene. A
// path that finds nothing passes null, and the event is still raised.
TEST_F(AnimatorTest, EventArgumentsReachTheOperations) {
    SceneObject* props = engine.CreateObject("Props", model);
    engine.CreateObject("Water", props);
    SceneObject* school = engine.CreateObject("School");
    engine.CreateObject("Bucket", school);
    animator->SetTrigger("Slip");
    Ticks(30);
    EXPECT_EQ(log,
              (Log{"PlaySlippingSounds(1)@6", "SetVolume(0.500000)@12", "SetFartSound(true)@18",
                   "Say(Ouch)@18", "Show(Water)@24", "Show(Model)@24", "Show(Bucket)@24", "Show(null)@24"}));
}

TEST_F(AnimatorTest, AnEventNoComponentListensToIsLoggedOncePerName) {
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Slip");
        // 40 ticks cover the 30 of the slip and the return to Movement, so each round raises the
        // unheard event again while the warning count stays at one.
        Ticks(40);
    }
    EXPECT_EQ(Warnings("\"NobodyListens\""), 1);
    EXPECT_EQ(Warnings("reached no component on \"Model\""), 1);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreLoggedOnceAndIgnored) {
    animator->SetTrigger("Hitt");
    animator->SetTrigger("Hitt");
    // Using a parameter as the wrong type is handled like an unknown name: one warning, which also
    // names the call, and no effect. The model is still in Movement two ticks later, so the
    // trigger was not set by it.
    animator->SetFloat("Hit", 1.0f);  // a trigger, not a float
    animator->Play("Nowhere");
    animator->Play("Nowhere");
    Ticks(2);
    EXPECT_EQ(animator->currentState(), "Movement");
    EXPECT_EQ(Warnings("\"Hitt\""), 1);
    EXPECT_EQ(Warnings("SetFloat \"Hit\""), 1);
    EXPECT_EQ(Warnings("\"Nowhere\""), 1);
}

TEST_F(AnimatorTest, AnimatorsTickInCreationOrderWhateverOrderTheyWokeIn) {
    // The third argument holds back waking until Awaken is called. This makes the two orders
    // differ: created as Model, First, Second, but woken as Model, Second, First.
    SceneObject* first = engine.CreateObject("First", nullptr, true);  // filled in before it wakes
    first->AddComponent<Receiver>()->log = &log;
    first->AddComponent<Animator>()->controller.name = "Teacher";
    SceneObject* second = MakeModel("Second");
    engine.Awaken(*first);
    // Triggers are set in reverse order of creation too, so the order in the log can come from
    // neither waking nor setting.
    for (SceneObject* o : {second, first, model}) o->GetComponent<Animator>()->SetTrigger("Hit");
    Ticks(30);
    EXPECT_EQ(log, (Log{"enter Hit hit #1@1", "enter Hit hit #1@1", "enter Hit hit #1@1",
                        "Model:RotateTowardsPlayer@30", "First:RotateTowardsPlayer@30",
                        "Second:RotateTowardsPlayer@30"}));
}

TEST_F(AnimatorTest, SwitchedOffAndOnItStartsOverUnlessToldToKeepItsPlace) {
    animator->SetTrigger("Hit");
    Ticks(10);
    animator->SetEnabled(false);
    Ticks(10);
    // Disabling freezes the state and its time where they were; the start over happens on
    // enabling, at once and without a tick in between.
    EXPECT_EQ(animator->currentState(), "Hit");
    EXPECT_NEAR(animator->normalizedTime(), 10.0f / 60, 1e-4f);  // no time passes while off
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentState(), "Movement");

    animator->keepStateOnDisable = true;
    animator->SetTrigger("Hit");
    Ticks(10);
    // Deactivating the whole object is a second way to switch the animator off, and
    // keepStateOnDisable covers it as well.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Hit");
}

// Both animators play the same clip for 15 ticks. The one on scaled time does not move at all,
// while the one on real time gains 15/60 = 0.25 s.
TEST_F(AnimatorTest, AnimatorsStopAtTimeScaleZeroUnlessOnRealTime) {
    SceneObject* menu = MakeModel("Menu");
    menu->GetComponent<Animator>()->unscaledTime = true;
    engine.clock().SetTimeScale(0.0f);
    animator->Play("Run");
    menu->GetComponent<Animator>()->Play("Run");
    Ticks(15);
    EXPECT_EQ(animator->stateTime(), 0.0f);
    EXPECT_NEAR(menu->GetComponent<Animator>()->stateTime(), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, ThePoseFollowsTheClipsCurvesAfterAShortBlend) {
    Ticks(15);  // a quarter into the walk: the bob is at its top
    EXPECT_NEAR(animator->pose().bob, 0.05f * std::sin(2 * 3.14159265f * 2 * 0.25f), 1e-4f);
    animator->SetTrigger("Hit");
    Ticks(1);
    EXPECT_GT(std::abs(animator->pose().bob), 0.0f);  // still blending out of the walk
    // With the tick before, this makes 30 of the hit's 60 ticks. The eulerX ramp from 0 to -20 is
    // then at -10, and the blend is over, so the bob of the walk is gone completely.
    Ticks(29);
    EXPECT_NEAR(animator->pose().euler.x, -10.0f, 1e-3f);
    EXPECT_EQ(animator->pose().bob, 0.0f);
}

// The search goes deeper than direct children: Hips sits below Armature. A name that is not found
// gives null, which callers have to expect.
TEST_F(AnimatorTest, BonesAreFoundByNameBelowTheModel) {
    SceneObject* armature = engine.CreateObject("Armature", model);
    SceneObject* hips = engine.CreateObject("Hips", armature);
    EXPECT_EQ(animator->GetBoneTransform("Hips"), &hips->transform());
    EXPECT_EQ(animator->GetBoneTransform("Head"), nullptr);
    EXPECT_EQ(animator->GetBoneTransform("Model"), nullptr);  // the model itself is no bone
}

TEST_F(AnimatorTest, ACopyKeepsTheSettingsAndStartsAfresh) {
    animator->speed = 0.5f;
    animator->SetTrigger("Hit");
    Ticks(5);
    SceneObject* copy = engine.CreateObject("Copy");
    copy->AddComponent<Receiver>()->log = &log;
    // The copy is made while the original is in Hit. Public settings such as the controller's name
    // and the speed come along, but the clone begins in the default state.
    auto* clone = static_cast<Animator*>(copy->AddComponent(std::make_unique<Animator>(*animator)));
    EXPECT_EQ(clone->controller.name, "Teacher");
    EXPECT_EQ(clone->speed, 0.5f);
    EXPECT_EQ(clone->currentState(), "Movement");
}

TEST_F(AnimatorTest, WithoutAUsableControllerItDoesNothingAndSaysSoOnce) {
    // A controller name that leads nowhere, written like a path. Triggers, Play and ticks must all
    // be harmless on such an animator, and together they produce a single warning.
    SceneObject* broken = MakeModel("Broken", "../../secrets");
    Animator* a = broken->GetComponent<Animator>();
    a->SetTrigger("Hit");
    a->Play("Hit");
    Ticks(3);
    EXPECT_EQ(a->currentState(), "");
    EXPECT_EQ(Warnings("no usable controller"), 1);
}

}  // namespace
