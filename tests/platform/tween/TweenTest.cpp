// Tweens on tiny scenes: when callbacks fire (tick by tick), loops, clocks, delays, sequences, kills,
// and tweens ending quietly with their targets.
#include "platform/scene/Engine.h"
#include "platform/tween/InstallTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Runs tweens on a small engine and checks where the target is and on which tick each callback
// fires. The fixture installs the tween system before a test creates its first tween, then the
// test builds tweens, moves time on with Ticks and compares the log that Note's callbacks fill. At
// time scale 1 a tick is a sixtieth of a second, so 0.5 s is 30 ticks and 0.25 s is 15; the
// expected tick numbers follow from that. Order in the log matters too, since several callbacks
// can fall on the same tick.
class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        InstallTweens(engine);
        box = engine.CreateObject("Box");
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick();
    }
    // The count has already advanced when tweens are stepped, so a callback in the nth tick reads
    // n: a tween of 30 ticks logs "@30".
    int Frame() const { return static_cast<int>(engine.clock().frameCount()); }
    // A callback that writes "<what>@<tick>" to the log.
    std::function<void()> Note(const std::string& what) {
        // The text is captured by copy because the callback runs long after the argument is gone.
        // The tick is read when the callback fires, not when it is made.
        return [this, what] { log.push_back(what + "@" + std::to_string(Frame())); };
    }
    float X(SceneObject* o) const { return o->transform().localPosition().x; }

    Engine engine;
    SceneObject* box;
    std::vector<std::string> log;
};

// No ease is set, so this also pins the default, out-quad: at half time 1 - 0.5 * 0.5 = 0.75,
// which is 7.5 of 10.
TEST_F(TweenTest, MoveEasesOutAndCompletesOnTheTickItsTimeRunsOut) {
    Tween t = Tween::MoveLocal(box->transform(), {10, 0, 0}, 0.5f).OnComplete(Note("done"));
    Ticks(15);
    EXPECT_NEAR(X(box), 7.5f, 1e-4f);  // out-quad: three quarters of the way at half time
    // Brings the total to 29 ticks, one short of the end, to show that completion does not come
    // early.
    Ticks(14);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.IsActive());
    Ticks(5);
    EXPECT_EQ(log, std::vector<std::string>{"done@30"});
    EXPECT_FLOAT_EQ(X(box), 10.0f);
    EXPECT_FALSE(t.IsActive());
}

// One looping set-up with its expected outcome. All cases share a linear move from 0 to 1 that
// takes 15 ticks a loop.
struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    // Total ticks to run; must be at least 20, because the test stops at tick 20 for its first
    // position check.
    int ticks;
    // Tick 20 is 5 ticks into the second loop: a restarting loop is at 5/15, a yoyo on its way
    // back is at 10/15.
    float xAtTick20;
    float xAtEnd;
    bool activeAtEnd;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoopCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, CallEveryLoopEndAndCompleteAfterTheLast) {
    const LoopCase& c = GetParam();
    // 15 ticks a loop.
    Tween t = Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.25f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete(Note("step"))
                  .OnComplete(Note("done"));
    Ticks(20);
    EXPECT_NEAR(X(box), c.xAtTick20, 1e-4f);
    Ticks(c.ticks - 20);
    EXPECT_NEAR(X(box), c.xAtEnd, 1e-4f);
    EXPECT_EQ(t.IsActive(), c.activeAtEnd);
    EXPECT_EQ(log, c.expected);
}

// An even number of yoyo loops ends at the start value and an odd number at the target. The
// endless case runs 62 ticks: four loops end by tick 60 and the fifth is 2 ticks out, at 2/15. On
// the last loop the step callback comes before the complete callback.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"RestartJumpsBackEachLoop",
                                                    3,
                                                    LoopType::Restart,
                                                    60,
                                                    5.0f / 15,
                                                    1.0f,
                                                    false,
                                                    {"step@15", "step@30", "step@45", "done@45"}},
                                           LoopCase{"YoyoOfTwoEndsWhereItStarted",
                                                    2,
                                                    LoopType::Yoyo,
                                                    60,
                                                    10.0f / 15,
                                                    0.0f,
                                                    false,
                                                    {"step@15", "step@30", "done@30"}},
                                           LoopCase{"YoyoOfThreeEndsAtTheTarget",
                                                    3,
                                                    LoopType::Yoyo,
                                                    60,
                                                    10.0f / 15,
                                                    1.0f,
                                                    false,
                                                    {"step@15", "step@30", "step@45", "done@45"}},
                                           LoopCase{"EndlessYoyoNeverCompletes",
                                                    -1,
                                                    LoopType::Yoyo,
                                                    62,
                                                    10.0f / 15,
                                                    2.0f / 15,
                                                    true,
                                                    {"step@15", "step@30", "step@45", "step@60"}}),
                         [](const auto& info) { return info.param.name; });

// With the time scale at 0, only the tween set to real time moves. The other loses nothing: it
// waits 40 ticks, then needs its full 30, so it ends at tick 70.
TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsPausedAndAScaledOneWaits) {
    SceneObject* other = engine.CreateObject("Other");
    Tween scaled = Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f).OnComplete(Note("scaled"));
    Tween real =
        Tween::MoveLocal(other->transform(), {1, 0, 0}, 0.5f).SetUpdate(true).OnComplete(Note("real"));
    engine.clock().SetTimeScale(0.0f);
    Ticks(40);
    EXPECT_EQ(log, std::vector<std::string>{"real@30"});
    EXPECT_EQ(X(box), 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    engine.clock().SetTimeScale(1.0f);
    Ticks(30);
    EXPECT_EQ(log, (std::vector<std::string>{"real@30", "scaled@70"}));
}

// The start value is read when the delay ends, not when the tween is made. The delay takes 30
// ticks, so at tick 37 the move has run 7 of its 15 ticks from 5 towards 1, and it completes at 30
// + 15 = 45.
TEST_F(TweenTest, DelayWaitsThenStartsFromWhereTheTargetIsThen) {
    Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.25f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete(Note("done"));
    Ticks(20);
    EXPECT_EQ(X(box), 0.0f);
    box->transform().SetLocalPosition({5, 0, 0});  // moved by someone else during the delay
    Ticks(17);                                     // 7 ticks past the delay
    EXPECT_NEAR(X(box), 5.0f + (1.0f - 5.0f) * 7.0f / 15.0f, 1e-4f);
    Ticks(10);
    EXPECT_EQ(log, std::vector<std::string>{"done@45"});
    EXPECT_FLOAT_EQ(X(box), 1.0f);
}

// Queues its own object for destruction from inside Update, in the middle of a tick, which a test
// cannot do from between ticks.
struct Host : Component {
    void Update() override {
        if (destroyAtFrame && static_cast<int>(engine().clock().frameCount()) == destroyAtFrame)
            engine().Destroy(&gameObject());
    }
    // Zero means the object does not destroy itself.
    int destroyAtFrame = 0;
};

// The target goes after 10 ticks, before the first loop would end at tick 30, so neither callback
// may fire in the 60 ticks that follow. The active count shows that the tween itself was dropped,
// not just muted.
TEST_F(TweenTest, DestroyingTheTargetEndsTheTweenWithoutCallbacks) {
    Tween t = Tween::MoveLocal(box->transform(), {10, 0, 0}, 0.5f)
                  .SetLoops(2)
                  .OnStepComplete(Note("step"))
                  .OnComplete(Note("done"));
    Ticks(10);
    engine.Destroy(box);
    Ticks(60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// Host queues the destruction during Update of tick 10. Tweens step after that in the same tick,
// so the setter must already be skipped although the object has only been queued: the last write
// is from tick 9.
TEST_F(TweenTest, ATargetQueuedForDestructionIsNotTouchedInItsLastTick) {
    std::vector<int> writes;
    box->AddComponent<Host>()->destroyAtFrame = 10;
    Tween::To<float>(
        box, [] { return 0.0f; }, [&](const float&) { writes.push_back(Frame()); }, 1.0f, 1.0f)
        .OnComplete(Note("done"));
    Ticks(20);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), 9);
    EXPECT_TRUE(log.empty());
}

// Covers two lifetimes other than the moved object's: the owner passed to a value tween, and a
// linked component. Only the component is destroyed, while box and the owner object live on, so
// the link alone must stop the second tween.
TEST_F(TweenTest, AValueTweenEndsWithItsOwnerAndALinkedTweenWithItsLink) {
    auto element = std::make_unique<Lifetime>();  // a canvas element, say
    float alpha = 1.0f;
    Tween fade = Tween::To<float>(
                     element.get(), [&] { return alpha; }, [&](const float& a) { alpha = a; }, 0.0f, 0.5f)
                     .OnComplete(Note("fade"));
    SceneObject* owner = engine.CreateObject("Owner");
    Host* host = owner->AddComponent<Host>();
    Tween linked =
        Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f).SetLink(*host).OnComplete(Note("linked"));
    Ticks(5);
    // Both tweens are 5 ticks into 30 here. The value must stay exactly at this point, since
    // ending with the owner does not jump to the target.
    float alphaThen = alpha;
    element.reset();
    engine.Destroy(host);
    Ticks(40);
    EXPECT_EQ(alpha, alphaThen);
    EXPECT_LT(X(box), 1.0f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(log.empty());
}

// Layout in seconds: a runs from 0 to 0.25, b joins it at 0 and runs to 0.5, and c sits at 0.1 to
// 0.2. Appended items go after the latest end so far, so "call" lands at 0.5 and, after the
// interval, "end" at 0.75. In ticks that gives 12, 15, 30 and 45. On a shared tick the child's
// callback comes first, then the sequence's own.
TEST_F(TweenTest, SequencePlacesAppendJoinInsertCallbacksAndIntervals) {
    SceneObject* a = engine.CreateObject("A");
    SceneObject* b = engine.CreateObject("B");
    SceneObject* c = engine.CreateObject("C");
    Tween seq = Tween::Sequence();
    seq.Append(Tween::MoveLocal(a->transform(), {1, 0, 0}, 0.25f).OnComplete(Note("a")))
        .Join(Tween::MoveLocal(b->transform(), {1, 0, 0}, 0.5f).OnComplete(Note("b")))
        .Insert(0.1f, Tween::MoveLocal(c->transform(), {1, 0, 0}, 0.1f).OnComplete(Note("c")))
        .AppendCallback(Note("call"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("end"))
        .OnComplete(Note("seq"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    // Six ticks are exactly 0.1 s, the moment c is due; it has not moved yet.
    Ticks(6);
    EXPECT_EQ(X(c), 0.0f);  // inserted at 0.1 s: not started yet
    EXPECT_GT(X(a), 0.0f);
    EXPECT_GT(X(b), 0.0f);
    Ticks(60);
    EXPECT_EQ(log, (std::vector<std::string>{"c@12", "a@15", "b@30", "call@30", "end@45", "seq@45"}));
    EXPECT_FLOAT_EQ(X(a), 1.0f);
    EXPECT_FLOAT_EQ(X(b), 1.0f);
    EXPECT_FLOAT_EQ(X(c), 1.0f);
}

TEST_F(TweenTest, RestartLoopsOfASequenceBeginEachLoopFromTheFirstStartValues) {
    // A prop's build-up squash: three scale steps, five times over.
    Transform& t = box->transform();
    // One loop is 0.1 + 0.1 + 0.05 = 0.25 s, or 6 + 6 + 3 = 15 ticks.
    Tween seq = Tween::Sequence(box);
    seq.Append(Tween::Scale(t, {1.2f, 0.8f, 1.0f}, 0.1f))
        .Append(Tween::Scale(t, {0.8f, 1.2f, 1.0f}, 0.1f))
        .Append(Tween::Scale(t, {1.0f, 1.0f, 1.0f}, 0.05f))
        .SetLoops(5)
        .OnStepComplete(Note("loop"))
        .OnComplete(Note("done"));
    // Tick 9 is halfway through the second step: out-quad gives 0.75, so x is 1.2 - 0.4 * 0.75 =
    // 0.9.
    Ticks(9);
    EXPECT_LT(t.localScale().x, 1.0f);  // in the second step
    // Reaches tick 16, where the expected x is about 1 + 0.2 * 0.3056 = 1.061.
    Ticks(7);
    // One tick into the second loop: out-quad at 1/6 of the first step, from (1, 1, 1) again.
    EXPECT_NEAR(t.localScale().x, 1.0f + 0.2f * (1.0f / 6) * (2.0f - 1.0f / 6), 1e-4f);
    Ticks(70);
    EXPECT_EQ(log,
              (std::vector<std::string>{"loop@15", "loop@30", "loop@45", "loop@60", "loop@75", "done@75"}));
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(t.localScale().y, 1.0f, 1e-6f);
}

// The way back undoes the second move first and then the first one. At tick 37 the second child
// has gone back 7 of its 15 ticks, to 2 - 7/15; at tick 52 the first has done the same, to 1 -
// 7/15 = 8/15. The step callback fires once for each 30-tick leg of the whole sequence, not for
// each child.
TEST_F(TweenTest, YoyoSequencePlaysItsChildrenBackwardInReverseOrder) {
    Transform& t = box->transform();
    Tween seq = Tween::Sequence();
    seq.Append(Tween::MoveLocal(t, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::MoveLocal(t, {2, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(Note("leg"))
        .OnComplete(Note("done"));
    struct Expect {
        int tick;
        float x;
    };
    for (Expect e : {Expect{15, 1.0f}, Expect{30, 2.0f}, Expect{37, 2.0f - 7.0f / 15}, Expect{45, 1.0f},
                     Expect{52, 8.0f / 15}, Expect{60, 0.0f}}) {
        // Runs only the ticks still missing, so the entries must be in ascending order of tick.
        Ticks(e.tick - Frame());
        EXPECT_NEAR(X(box), e.x, 1e-4f) << "tick " << e.tick;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"leg@30", "leg@60", "done@60"}));
}

// A callback at time 0 must wait for the delay as well: 30 ticks, then 6 more for the interval.
// The handle is not kept, which shows that a sequence plays on without one.
TEST_F(TweenTest, SequenceDelayHoldsBackItsFirstCallback) {
    Tween::Sequence()
        .AppendCallback(Note("first"))
        .AppendInterval(0.1f)
        .AppendCallback(Note("second"))
        .SetDelay(0.5f);
    Ticks(40);
    EXPECT_EQ(log, (std::vector<std::string>{"first@30", "second@36"}));
}

// A plain kill leaves the value where it is and calls nothing. Killing with completion writes the
// end value and fires OnComplete at once, even though this tween is still inside its 60-tick
// delay. The repeated call must not fire it a second time.
TEST_F(TweenTest, KillStopsInPlaceAndKillWithCompleteJumpsToTheEnd) {
    SceneObject* other = engine.CreateObject("Other");
    Tween stopped = Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f).OnComplete(Note("stopped"));
    Tween finished =
        Tween::MoveLocal(other->transform(), {1, 0, 0}, 0.5f).SetDelay(1.0f).OnComplete(Note("finished"));
    Ticks(10);
    float x = X(box);
    stopped.Kill();
    finished.Kill(true);
    finished.Kill(true);
    Ticks(60);
    EXPECT_EQ(X(box), x);
    EXPECT_FLOAT_EQ(X(other), 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"finished@10"});
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, AnEndlessTweenKilledFromItsOwnLoopCallbackStopsThere) {
    // Declared before it is assigned so that the loop callback can capture the handle by reference
    // and kill the tween it belongs to.
    Tween t;
    int steps = 0;
    t = Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.25f).SetLoops(-1).OnComplete(Note("done"));
    // An endless tween has no last loop, so completing it from here ends it at the target of the
    // current one. The log shows "done" on tick 45, right after the third "step", and no step at
    // 60.
    t.OnStepComplete([&] {
        Note("step")();
        if (++steps == 3) t.Kill(true);
    });
    Ticks(90);
    EXPECT_EQ(log, (std::vector<std::string>{"step@15", "step@30", "step@45", "done@45"}));
    EXPECT_FLOAT_EQ(X(box), 1.0f);
    EXPECT_FALSE(t.IsActive());
}

// Restart writes the start value back at once, without waiting for a tick. The whole 30 ticks then
// run again from tick 10, which puts the only completion at 40.
TEST_F(TweenTest, RestartGoesBackToTheStartValueAndPlaysTheWholeTimeAgain) {
    box->transform().SetLocalPosition({3, 0, 0});
    Tween t = Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f).OnComplete(Note("done"));
    Ticks(10);
    t.Restart();
    EXPECT_FLOAT_EQ(X(box), 3.0f);
    Ticks(40);
    EXPECT_EQ(log, std::vector<std::string>{"done@40"});
}

// A sequence is killed as a whole when any child has the target, even a child that has not begun:
// the scale starts at 0.5 s and only 3 ticks have passed. The result counts the sequence once, so
// own plus seq make 2. The object and its transform count as the same target.
TEST_F(TweenTest, KillByTargetFindsTheTargetInsideSequences) {
    SceneObject* other = engine.CreateObject("Other");
    Tween own = Tween::MoveLocal(box->transform(), {1, 0, 0}, 1.0f);
    Tween seq = Tween::Sequence();
    seq.Append(Tween::MoveLocal(other->transform(), {1, 0, 0}, 0.5f))
        .Append(Tween::Scale(box->transform(), 2.0f, 0.5f));
    Tween unrelated = Tween::MoveLocal(other->transform(), {0, 1, 0}, 1.0f);
    Ticks(3);
    EXPECT_TRUE(Tweens::IsTweening(*box));
    EXPECT_EQ(Tweens::KillByTarget(box->transform()), 2);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(*box));
}

// From 0 to 350 degrees the short way is -10, so half time is at -5; the long way round would be
// at 175. Forward is +z at rest, which makes its x the sine of the angle and its z the cosine.
TEST_F(TweenTest, RotateTakesTheShorterWayToTheTarget) {
    Tween::Rotate(box->transform(), glm::vec3(0, 350, 0), 0.5f).SetEase(Ease::Linear);
    Ticks(15);
    glm::vec3 f = box->transform().forward();
    EXPECT_NEAR(f.x, std::sin(glm::radians(-5.0f)), 1e-3f);
    EXPECT_NEAR(f.z, std::cos(glm::radians(-5.0f)), 1e-3f);
    Ticks(20);
    Tween::Rotate(box->transform(), LookRotation({1, 0, 0}), 0.25f);
    Ticks(20);
    EXPECT_NEAR(box->transform().forward().x, 1.0f, 1e-4f);
}

// A handle that refers to no tween still accepts chained calls, so a caller need not test it
// first.
TEST_F(TweenTest, AnEmptyHandleIgnoresEverything) {
    Tween none;
    none.SetEase(Ease::InQuad)
        .SetLoops(3)
        .Append(Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.1f))
        .Kill(true);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);
}

// The path of a shake as a list of local positions, one a tick.
std::vector<glm::vec3> ShakePath(uint64_t seed) {
    // Each call builds its own engine, so the path depends only on the seed and not on random
    // numbers drawn elsewhere.
    Engine engine({.seed = seed});
    InstallTweens(engine);
    SceneObject* o = engine.CreateObject("Machine");
    o->transform().SetLocalPosition({1, 2, 3});
    Tween::ShakePosition(o->transform(), 0.3f, 0.1f, 10, 90.0f, false, true);
    std::vector<glm::vec3> path;
    // The shake lasts 0.3 s, or 18 ticks, so the last entries are from after its end.
    for (int i = 0; i < 20; ++i) {
        engine.Tick();
        path.push_back(o->transform().localPosition());
    }
    return path;
}

// The strength limits each axis separately, not the length of the offset. The "moved" flag keeps a
// shake that does nothing from passing the limit check. The last position is compared exactly,
// because the shake must end on its start value with no drift left over.
TEST(TweenShake, StaysWithinItsStrengthReturnsHomeAndRepeatsWithTheSeed) {
    std::vector<glm::vec3> path = ShakePath(7);
    bool moved = false;
    for (auto& p : path) {
        glm::vec3 d = p - glm::vec3(1, 2, 3);
        EXPECT_LE(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.1f + 1e-5f);
        moved = moved || glm::length(d) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(path.back(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ShakePath(7), path);
    EXPECT_NE(ShakePath(8), path);
}

}  // namespace
