// Routines and delayed calls as timelines: advance the clock, expect these resumptions at these ticks.
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Holds the handles of the calls a case schedules, so they live as long as the host does.
struct Host : Component {
    // Dropping or overwriting one of these handles cancels its call, so a case that wants a call
    // to run has to store it here.
    DelayedCall first, second;
    DelayedCalls several;
};

// Routines and delayed calls keep a pointer or reference to the log, so it has to stay alive for
// as long as the engine is ticked.
struct Log {
    Engine* engine;
    std::vector<std::string> lines;
    // The stamp is the engine's frame count at the moment of logging. Before the first tick that
    // is 0, which is why a routine's first line reads "a:0@0".
    void Add(const std::string& what) { lines.push_back(what + "@" + std::to_string(engine->clock().frameCount())); }
};

// Scaled follows the clock's time scale and Real ignores it. Frame lasts until the next tick, and
// Until polls the flag given to the script.
enum class W { Scaled, Real, Frame, Until };
struct Wait {
    W kind;
    // Read for Scaled and Real only; Frame and Until leave it at 0.
    double seconds = 0;
};

// Logs "<name>:<k>" each time it gets past its k-th wait ("<name>:0" when it starts).
Routine Script(Log* log, std::string name, std::vector<Wait> waits, const bool* flag) {
    // This runs inside StartRoutine, before any tick. The name and the waits are taken by value so
    // that the suspended routine owns its copies; the log and the flag are pointers and have to
    // outlive it.
    log->Add(name + ":0");
    for (size_t k = 0; k < waits.size(); ++k) {
        switch (waits[k].kind) {
            case W::Scaled: co_await WaitSeconds(waits[k].seconds); break;
            case W::Real: co_await WaitRealSeconds(waits[k].seconds); break;
            case W::Frame: co_await NextFrame(); break;
            // The flag is read only here, so a script without an Until wait may be given a null
            // pointer.
            case W::Until: co_await WaitUntil([flag] { return *flag; }); break;
        }
        // The number is the count of waits passed: with waits {Frame, Scaled 1.0}, "b:1" is logged
        // after the frame and "b:2" would follow 60 ticks later.
        log->Add(name + ":" + std::to_string(k + 1));
    }
}

// One row of the table: what to start, what to do to it on the way, and the full log that has to
// come out.
struct Timeline {
    std::string name;
    // Routines to start at tick 0, by name.
    std::vector<std::pair<std::string, std::vector<Wait>>> routines;
    // Actions to run right after the given tick.
    std::map<int, std::function<void(Engine&, Host&, std::map<std::string, RoutineHandle>&, bool&)>> actions;
    // Chosen to run past the last expected resumption, so that one which should not happen has
    // time to show up in the log.
    int ticks;
    // Compared as a whole and in order, so a missing, extra, late or swapped line fails the row.
    std::vector<std::string> expected;
};

class RoutineTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(RoutineTimeline, ResumesAtTheExpectedTicks) {
    const Timeline& t = GetParam();
    Engine engine;
    Log log{&engine, {}};
    SceneObject* o = engine.CreateObject("host");
    Host* host = o->AddComponent<Host>();
    bool flag = false;
    std::map<std::string, RoutineHandle> handles;
    // Routines start in the order the row lists them, which decides ties: "b" listed before "a"
    // also resumes first when both are due in tick 6. The map only lets actions find a handle by
    // name.
    for (auto& [name, waits] : t.routines) handles[name] = host->StartRoutine(Script(&log, name, waits, &flag));
    for (int tick = 1; tick <= t.ticks; ++tick) {
        engine.Tick();
        // An action runs between two ticks, so the next tick is the first to feel it. A flag set
        // after tick 7 is seen in tick 8.
        if (auto it = t.actions.find(tick); it != t.actions.end()) it->second(engine, *host, handles, flag);
    }
    EXPECT_EQ(log.lines, t.expected);
}

// A tick is a sixtieth of a second, so 0.1 s is 6 ticks and 0.5 s is 30. In the time scale row,
// ticks 11 to 50 add no scaled time. In the stopping rows the proof is a line that stays away: the
// deactivated host's routine would have logged "a:2" at tick 31, and the one ended by
// StopAllRoutines "b:2" at tick 61.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineTimeline,
    ::testing::Values(
        Timeline{"HalfSecondIsThirtyTicks", {{"a", {{W::Scaled, 0.5}}}}, {}, 40, {"a:0@0", "a:1@30"}},
        Timeline{"FrameWaitIsOneTick", {{"a", {{W::Frame}, {W::Frame}, {W::Frame}}}}, {}, 5,
                 {"a:0@0", "a:1@1", "a:2@2", "a:3@3"}},
        Timeline{"ZeroSecondsWaitsForTheNextTick", {{"a", {{W::Scaled, 0.0}}}}, {}, 3, {"a:0@0", "a:1@1"}},
        Timeline{"DueTogetherResumeInTheOrderTheyBeganWaiting",
                 {{"b", {{W::Scaled, 0.1}}}, {"a", {{W::Scaled, 0.1}}}},
                 {},
                 10,
                 {"b:0@0", "a:0@0", "b:1@6", "a:1@6"}},
        Timeline{"StopOneLeavesTheOther",
                 {{"a", {{W::Scaled, 0.5}}}, {"b", {{W::Scaled, 0.5}}}},
                 {{10, [](Engine&, Host& h, auto& hs, bool&) { h.StopRoutine(hs["a"]); }}},
                 40,
                 {"a:0@0", "b:0@0", "b:1@30"}},
        Timeline{"StopAllEndsEveryRoutineOfTheHost",
                 {{"a", {{W::Scaled, 0.5}}}, {"b", {{W::Frame}, {W::Scaled, 1.0}}}},
                 {{10, [](Engine&, Host& h, auto&, bool&) { h.StopAllRoutines(); }}},
                 80,
                 {"a:0@0", "b:0@0", "b:1@1"}},
        Timeline{"DeactivatedHostEndsItsRoutinesForGood",
                 {{"a", {{W::Frame}, {W::Scaled, 0.5}}}},
                 {{5, [](Engine&, Host& h, auto&, bool&) { h.gameObject().SetActive(false); }},
                  {6, [](Engine&, Host& h, auto&, bool&) { h.gameObject().SetActive(true); }}},
                 60,
                 {"a:0@0", "a:1@1"}},
        Timeline{"TimeScaleZeroHoldsScaledWaitsButNotRealOnes",
                 {{"scaled", {{W::Scaled, 0.5}}}, {"real", {{W::Real, 0.5}}}, {"frame", {{W::Frame}, {W::Frame}}}},
                 {{10, [](Engine& e, Host&, auto&, bool&) { e.clock().SetTimeScale(0.0f); }},
                  {50, [](Engine& e, Host&, auto&, bool&) { e.clock().SetTimeScale(1.0f); }}},
                 80,
                 // 10 ticks of scaled time before the pause, 20 more after it: tick 70.
                 {"scaled:0@0", "real:0@0", "frame:0@0", "frame:1@1", "frame:2@2", "real:1@30", "scaled:1@70"}},
        Timeline{"UntilIsCheckedOnceATick",
                 {{"a", {{W::Until}}}},
                 {{7, [](Engine&, Host&, auto&, bool& f) { f = true; }}},
                 10,
                 {"a:0@0", "a:1@8"}}),
    [](const auto& info) { return info.param.name; });

// At half scale each tick adds half a sixtieth of a second of scaled time, so 0.5 s takes 60 ticks
// instead of 30.
TEST(Routines, HalfTimeScaleDoublesAScaledWait) {
    Engine engine;
    SceneObject* o = engine.CreateObject("host");
    Host* host = o->AddComponent<Host>();
    Log log{&engine, {}};
    engine.clock().SetTimeScale(0.5f);
    host->StartRoutine(Script(&log, "a", {{W::Scaled, 0.5}}, nullptr));
    for (int i = 0; i < 70; ++i) engine.Tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:0@0", "a:1@60"}));
}

Routine Child(Log* log) {
    co_await WaitSeconds(0.1);
    log->Add("child done");
}

// The child is started on the same host and runs to its own first wait before the parent begins
// waiting on its handle.
Routine Parent(Log* log, Host* host) {
    RoutineHandle child = host->StartRoutine(Child(log));
    // The parent resumes in the tick the child ends, after the child's last line: 0.1 s is 6
    // ticks, so both log at tick 6 and in that order.
    co_await WaitFor(child);
    log->Add("parent on");
}

TEST(Routines, WaitingForAnotherRoutineGoesOnInTheTickItEnds) {
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    Log log{&engine, {}};
    host->StartRoutine(Parent(&log, host));
    for (int i = 0; i < 10; ++i) engine.Tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"child done@6", "parent on@6"}));
}

TEST(Routines, ARoutineBelongsToTheHostItWasStartedOn) {
    Engine engine;
    Host* a = engine.CreateObject("a")->AddComponent<Host>();
    Host* b = engine.CreateObject("b")->AddComponent<Host>();
    Log log{&engine, {}};
    // a's code, b's routine: stopping a's routines leaves it running.
    b->StartRoutine(Script(&log, "x", {{W::Scaled, 0.2}}, nullptr));
    // Neither this nor destroying a's object may touch the routine, which belongs to b. Its 0.2 s
    // still ends at tick 12.
    a->StopAllRoutines();
    engine.Destroy(&a->gameObject());
    for (int i = 0; i < 20; ++i) engine.Tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"x:0@0", "x:1@12"}));
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    Engine engine;
    SceneObject* o = engine.CreateObject("host");
    Host* host = o->AddComponent<Host>();
    o->SetActive(false);
    Log log{&engine, {}};
    // The script has no waits, so had it started it would have logged "a:0" at once. The refusal
    // shows both as an empty handle and as an empty log.
    RoutineHandle h = host->StartRoutine(Script(&log, "a", {}, nullptr));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.lines.empty());
}

Routine StopsItself(Log* log, Host* host) {
    log->Add("before");
    // The routine is still running when it stops its own host, so the call returns here and the
    // code goes on as far as the wait below.
    host->StopAllRoutines();
    co_await NextFrame();
    log->Add("after");  // never: the stop takes effect at the wait
}

TEST(Routines, StoppingAllFromInsideEndsTheRoutineAtItsNextWait) {
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    Log log{&engine, {}};
    RoutineHandle h = host->StartRoutine(StopsItself(&log, host));
    for (int i = 0; i < 3; ++i) engine.Tick();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"before@0"}));
    // The stopped routine has to be gone from the scheduler too, not merely left suspended.
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

// The counterpart of Timeline for delayed calls: setup schedules them before the first tick, so
// their delays count from tick 0.
struct CallCase {
    std::string name;
    std::function<void(Host&, Log&)> setup;
    std::map<int, std::function<void(Engine&, Host&)>> actions;
    int ticks;
    std::vector<std::string> expected;
};

// Inside this namespace the plain name now means the fixture and hides the type of the same name
// that Host uses for its set of calls.
class DelayedCalls : public ::testing::TestWithParam<CallCase> {};

TEST_P(DelayedCalls, RunAtTheExpectedTicks) {
    const CallCase& c = GetParam();
    Engine engine;
    Log log{&engine, {}};
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    c.setup(*host, log);
    for (int tick = 1; tick <= c.ticks; ++tick) {
        engine.Tick();
        if (auto it = c.actions.find(tick); it != c.actions.end()) it->second(engine, *host);
    }
    EXPECT_EQ(log.lines, c.expected);
}

// The same sixtieth of a second applies: 1.5 s is tick 90, and a repeat of 0.25 s after a first
// 0.5 s falls on ticks 30, 45 and 60. That row cancels after tick 70, before the next repeat at
// 75.
INSTANTIATE_TEST_SUITE_P(
    Calls, DelayedCalls,
    ::testing::Values(
        CallCase{"OnceAfterTheDelay", [](Host& h, Log& l) { h.Invoke([&l] { l.Add("x"); }, 1.5f); }, {}, 100, {"x@90"}},
        CallCase{"RepeatingAfterAFirstDelay",
                 [](Host& h, Log& l) { h.InvokeRepeating([&l] { l.Add("r"); }, 0.5f, 0.25f); },
                 {{70, [](Engine&, Host& h) { h.CancelInvoke(); }}},
                 100,
                 {"r@30", "r@45", "r@60"}},
        CallCase{"CancellingAHandleKeepsTheOthers",
                 [](Host& h, Log& l) {
                     h.first = h.After(0.5, [&l] { l.Add("keep"); });
                     h.second = h.After(0.5, [&l] { l.Add("drop"); });
                 },
                 {{10, [](Engine&, Host& h) { h.second.Cancel(); }}},
                 40,
                 {"keep@30"}},
        CallCase{"AHandleLetGoAtOnceNeverFires",
                 [](Host& h, Log& l) { (void)h.After(0.5, [&l] { l.Add("x"); }); },
                 {},
                 40,
                 {}},
        CallCase{"AssigningOverAHandleCancelsTheOldCall",
                 [](Host& h, Log& l) {
                     h.first = h.After(0.5, [&l] { l.Add("old"); });
                     // This fires at tick 6 and replaces the handle while the old call is still
                     // waiting. The old one, due at 30, is cancelled, and the new one is due at 6
                     // + 30 = 36.
                     h.second = h.After(0.1, [&h, &l] { h.first = h.After(0.5, [&l] { l.Add("new"); }); });
                 },
                 {},
                 45,
                 {"new@36"}},
        CallCase{"ResettingAHandleAfterItRanChangesNothing",
                 [](Host& h, Log& l) {
                     h.first = h.After(0.5, [&l] { l.Add("x"); });
                     // Still waiting when the spent first handle is cancelled after tick 35, so it
                     // shows that such a cancel does not hit another call.
                     h.second = h.After(0.75, [&l] { l.Add("y"); });
                 },
                 {{35, [](Engine&, Host& h) { h.first.Cancel(); }}},
                 50,
                 {"x@30", "y@45"}},
        CallCase{"ARepeatingHandleStopsWhenCancelled",
                 [](Host& h, Log& l) { h.first = h.Every(0.5, 0.25, [&l] { l.Add("r"); }); },
                 {{50, [](Engine&, Host& h) { h.first.Cancel(); }}},
                 100,
                 {"r@30", "r@45"}},
        CallCase{"RealTimeHandlesRunAtTimeScaleZero",
                 [](Host& h, Log& l) {
                     h.first = h.AfterRealTime(0.5, [&l] { l.Add("real"); });
                     // Ten ticks count before the pause and none from 11 to 100, so the remaining
                     // 20 bring it to tick 120.
                     h.second = h.After(0.5, [&l] { l.Add("scaled"); });
                 },
                 {{10, [](Engine& e, Host&) { e.clock().SetTimeScale(0.0f); }},
                  {100, [](Engine& e, Host&) { e.clock().SetTimeScale(1.0f); }}},
                 140,
                 {"real@30", "scaled@120"}},
        CallCase{"ASetOfCallsIsCancelledTogether",
                 [](Host& h, Log& l) {
                     // The set takes over the handle, so the call lives until CancelAll. The call
                     // kept in first is outside the set and still runs at tick 42.
                     h.several.Add(h.After(0.5, [&l] { l.Add("a"); }));
                     h.several.Add(h.After(0.6, [&l] { l.Add("b"); }));
                     h.first = h.After(0.7, [&l] { l.Add("other"); });
                 },
                 {{10, [](Engine&, Host& h) { h.several.CancelAll(); }}},
                 60,
                 {"other@42"}},
        CallCase{"CancelInvokeLeavesHandledCalls",
                 [](Host& h, Log& l) {
                     // Invoke gives the host no handle to keep, and CancelInvoke ends just such
                     // calls; the one made with After is left to its handle.
                     h.Invoke([&l] { l.Add("plain"); }, 0.5f);
                     h.first = h.After(0.5, [&l] { l.Add("handled"); });
                 },
                 {{10, [](Engine&, Host& h) { h.CancelInvoke(); }}},
                 40,
                 {"handled@30"}},
        CallCase{"StopAllRoutinesLeavesDelayedCalls",
                 [](Host& h, Log& l) { h.Invoke([&l] { l.Add("x"); }, 0.5f); },
                 {{10, [](Engine&, Host& h) { h.StopAllRoutines(); }}},
                 40,
                 {"x@30"}},
        CallCase{"DestroyedHostCancelsItsCalls",
                 [](Host& h, Log& l) { h.Invoke([&l] { l.Add("x"); }, 0.5f); },
                 {{10, [](Engine& e, Host& h) { e.Destroy(&h.gameObject()); }}},
                 40,
                 {}},
        CallCase{"TimeScaleZeroHoldsThem",
                 [](Host& h, Log& l) { h.Invoke([&l] { l.Add("x"); }, 0.5f); },
                 {{10, [](Engine& e, Host&) { e.clock().SetTimeScale(0.0f); }},
                  {100, [](Engine& e, Host&) { e.clock().SetTimeScale(1.0f); }}},
                 140,
                 {"x@120"}}),
    [](const auto& info) { return info.param.name; });

TEST(DelayedCalls, AHandleSaysWhetherItsCallIsStillToCome) {
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    int runs = 0;
    DelayedCall once = host->After(0.1, [&] { ++runs; });
    DelayedCall repeating = host->Every(0.1, 0.1, [&] { ++runs; });
    EXPECT_TRUE(once.pending());
    // Both calls are due at tick 6 and the repeating one next at 12, so seven ticks give two runs
    // in all.
    for (int i = 0; i < 7; ++i) engine.Tick();
    EXPECT_FALSE(once.pending());
    EXPECT_TRUE(repeating.pending());
    // IsInvoking also counts calls held by a handle, although CancelInvoke leaves those alone.
    EXPECT_TRUE(host->IsInvoking());
    repeating.Cancel();
    EXPECT_FALSE(repeating.pending());
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_EQ(runs, 2);
}

// A handle kept outside the scene outlives its engine without harm.
TEST(DelayedCalls, AHandleOutlivingItsEngineIsHarmless) {
    // Declared outside the block so that it is still there after the engine has been destroyed.
    DelayedCall kept;
    {
        Engine engine;
        Host* host = engine.CreateObject("host")->AddComponent<Host>();
        kept = host->After(1.0, [] {});
        EXPECT_TRUE(kept.pending());
    }
    // With the engine gone the call can no longer run, so the handle has to say so, and cancelling
    // it does nothing.
    EXPECT_FALSE(kept.pending());
    kept.Cancel();
}

TEST(DelayedCalls, ACallMadeByADueCallWaitsForALaterTick) {
    Engine engine;
    Log log{&engine, {}};
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    host->Invoke(
        [&] {
            log.Add("first");
            // Even with no delay the new call waits for the next tick. If it ran in the same one,
            // a call that keeps scheduling itself with zero delay would never let the tick end.
            host->Invoke([&] { log.Add("second"); }, 0.0f);
        },
        0.1f);
    for (int i = 0; i < 10; ++i) engine.Tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first@6", "second@7"}));
}

}  // namespace

namespace {

Routine NoteTwoFrames(Log* log) {
    log->Add("begin");
    co_await NextFrame();
    log->Add("next");
    // A wait of zero seconds still gives up the rest of the tick, just as NextFrame does.
    co_await WaitSeconds(0.0);
    log->Add("zero");
}

// A routine started from Start or Update waits a whole tick for its next frame, like one started between
// ticks.
struct StartsRoutines : Component {
    // Set by the test after AddComponent, which is early enough because Start runs in the first
    // tick.
    Log* log = nullptr;
    bool fromUpdate = false;
    // Update runs each tick; without this a new routine would begin every time and add its own
    // lines.
    bool started = false;
    void Start() override {
        if (!fromUpdate) StartRoutine(NoteTwoFrames(log));
    }
    void Update() override {
        if (fromUpdate && !started) {
            started = true;
            StartRoutine(NoteTwoFrames(log));
        }
    }
};

// Start and Update both run within tick 1, so "begin" is stamped 1. A frame wait that ended later
// in that same tick would give "next@1" instead of "next@2".
TEST(Routines, AFrameWaitBegunInStartOrUpdateLastsAWholeTick) {
    for (bool fromUpdate : {false, true}) {
        Engine engine;
        Log log{&engine, {}};
        auto* c = engine.CreateObject("host")->AddComponent<StartsRoutines>();
        c->log = &log;
        c->fromUpdate = fromUpdate;
        for (int i = 0; i < 5; ++i) engine.Tick();
        EXPECT_EQ(log.lines, (std::vector<std::string>{"begin@1", "next@2", "zero@3"}))
            << (fromUpdate ? "from Update" : "from Start");
    }
}

}  // namespace
