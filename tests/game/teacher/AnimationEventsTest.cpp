// The teacher's animation events on the real content: the run reactions' lap counters, the looping sniff,
// and the content check that keeps every reaction ending as her state machine expects.
#include "TeacherFixture.h"

#include "../ControllerEdits.h"

#include "audio/SoundManager.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "teacher/TeacherContentCheck.h"

#include <fstream>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Puts the teacher in the state a run reaction starts from, with no animation clip needed to get
// there: the tests call the handler's methods themselves, one call for each lap event, and read
// its counters and her state after each.
class RunLaps : public TeacherFixture {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(1);
        PlaceCat({-18.0f, 0.0f, 12.0f});
        RunSeconds(1.0);
        // A power-up's run, as its trigger leaves her.
        teacher().hitByAbility = true;
        // Standing still at the start makes the later check of speed 3 meaningful: only the run
        // itself can have set it.
        teacher().SetNavMeshSpeed(0.0f);
        teacher().IsDistracted = true;
    }
};

TEST_F(RunLaps, TheEleventhLapOfABurgerRunStillRunsAndTheTwelfthEndsTheReactionWithoutAChase) {
    for (int lap = 1; lap <= 11; ++lap) {
        handler().PlayRunGPAnimation();
        // The handler's counter changes within the call, but the animator's state is read only
        // after a tick has let it act on the request.
        engine->Tick();
        EXPECT_TRUE(animator().IsInState("Run")) << "lap " << lap;
        EXPECT_EQ(handler().playCountGP, lap);
    }
    EXPECT_TRUE(teacher().isRandomRunning) << "the first lap started the run";
    EXPECT_EQ(teacher().TeacherState, TeacherState::BurgerRun);
    EXPECT_FLOAT_EQ(agent().speed, 3.0f);

    // The twelfth call is the one that ends the run: the count goes from 11 back to 0 and the
    // running flag drops at once, before any tick.
    handler().PlayRunGPAnimation();
    EXPECT_EQ(handler().playCountGP, 0);
    EXPECT_FALSE(teacher().isRandomRunning);
    engine->Tick();
    EXPECT_TRUE(animator().IsInState("Movement"));
    ASSERT_GE(
        SecondsUntil([&] { return teacher().TeacherState == TeacherState::Walk && !teacher().IsDistracted; },
                     0.5),
        0.0);
    EXPECT_FALSE(teacher().HasChaseCause());
    // Watching two more seconds catches a chase that would start late, which the single look at
    // the cause above would miss.
    EXPECT_FALSE(RunUntil([&] { return teacher().TeacherState == TeacherState::ChasePropSound; }, 2.0));
}

TEST_F(RunLaps, TheFireBurgerRunsTwiceThenBlastsAndStartsOver) {
    const char* expected[] = {"Run", "Run", "Blast", "Run"};
    for (const char* state : expected) {
        handler().PlayRunningAnimation();
        engine->Tick();
        EXPECT_TRUE(animator().IsInState(state))
            << "expected " << state << ", in " << animator().currentState();
    }
    // After four calls the count is 1, not 4, so the blast restarted it and the last run counts as
    // a first lap.
    EXPECT_EQ(handler().playCount, 1);
}

TEST_F(RunLaps, AKetchupRunNeverTargetsTheFirstKid) {
    std::vector<platform::SceneObject*> kids;
    for (int i = 0; i < 4; ++i) kids.push_back(&Kid({-12.0f + 2.5f * i, 0.0f, i % 2 ? 1.0f : -1.0f}));
    // The level's own list is replaced so that the entry at index 0 is known to be kids[0], the
    // one she must not pick.
    controller().AIKids.clear();
    for (auto* k : kids) controller().AIKids.emplace_back(k);
    std::set<platform::SceneObject*> targets;
    teacher().GetRandomWaypointForBurgerEndRun(true);
    ASSERT_TRUE(teacher().isRandomRunning);
    for (int i = 0; i < 60 * 20; ++i) {
        engine->Tick();
        // Her target is sampled after every tick, since it changes as she runs; ticks without a
        // target add nothing to the set.
        if (auto* t = teacher().randomWaypoint.Get()) targets.insert(t);
    }
    EXPECT_EQ(targets.count(kids[0]), 0u);
    // Without this the test could pass on an empty set, which holds no first kid and gives the
    // loop below nothing to check.
    EXPECT_GE(targets.size(), 2u) << "she runs from kid to kid";
    for (auto* t : targets) EXPECT_TRUE(std::find(kids.begin(), kids.end(), t) != kids.end());
}

// Sounds need the sound bank, which the splash scene brings.
class Sniff : public TeacherFixture {
  protected:
    // The stored level and flags are written before the scene loads, because the splash scene goes
    // on to gameplay by itself and the level starts from what it finds there.
    void SetUp() override {
        TeacherFixture::SetUp();
        Launch();
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(1);
        PrefManager::SetFirstGameLaunch(false);
        Constant::isGameStarted = true;
        engine->LoadScene(0);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
        RunSeconds(0.3);
        ASSERT_TRUE(SoundManager::instance && SoundManager::instance->genericAudioSource);
    }
};

TEST_F(Sniff, TheBurgersSniffLoopsUntilACleanUpStopsTheGenericSource) {
    platform::AudioSource& generic = *SoundManager::instance->genericAudioSource.Get();
    handler().BurgerEatSound(3);
    EXPECT_EQ(generic.clip, handler().BurgerSniffingSound);
    EXPECT_TRUE(generic.loop);
    RunSeconds(10.0);
    // Checked after ten seconds, as a sound played just once would also be playing right after its
    // start.
    EXPECT_TRUE(generic.isPlaying());
    handler().ResetBurgerAnimation();
    EXPECT_FALSE(generic.isPlaying());
    EXPECT_FALSE(generic.loop);
}

// The content check on the real controller, and on copies of it broken the ways a designer might.
struct Breakage {
    // Also the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(platform::json&)> edit;
    const char* complaint;  // "" for none
};

// The first row changes nothing and must raise no complaint, which shows that the complaints in
// the other rows come from their edits.
const Breakage kBreakages[] = {
    {"TheShippedController", [](platform::json&) {}, ""},
    {"AnAngryFitWithoutItsEnd", [](platform::json& c) { DropEvent(c, "HitAngry1", "MovementStartAgain"); },
     "reaction \"Hit\""},
    {"AnEndAfterTheStateIsLeft",
     [](platform::json& c) {
         // Only the Dance exits that go by time are moved, to 0.5, so the state is left before its
         // end event is reached.
         for (auto& t : c["transitions"])
             if (t["from"] == "Dance" && t.contains("exitTime")) t["exitTime"] = 0.5;
     },
     "reaction \"Dance\""},
    {"AGrabWithoutEndOfHit", [](platform::json& c) { DropEvent(c, "HeldKid", "EndOfHit"); },
     "reaction \"HeldKid\""},
    {"ARunLapThatDoesNotLoop", [](platform::json& c) { State(c, "KetchupRun")["clip"]["loop"] = false; },
     "does not loop"},
    {"AMissingParameter",
     [](platform::json& c) {
         platform::json kept = platform::json::array();
         for (auto& p : c["parameters"])
             if (p["name"] != "AngryReaction") kept.push_back(p);
         c["parameters"] = kept;
         // Transitions with an "int" key go too, whichever parameter they name, so none is left
         // testing the removed one.
         platform::json transitions = platform::json::array();
         for (auto& t : c["transitions"])
             if (!t.contains("int")) transitions.push_back(t);
         c["transitions"] = transitions;
     },
     "\"AngryReaction\""},
    {"AMissingTaskState",
     [](platform::json& c) {
         platform::json kept = platform::json::array();
         for (auto& s : c["states"])
             if (s["name"] != "Task7") kept.push_back(s);
         c["states"] = kept;
     },
     "\"Task7\""},
};

class ContentCheck : public GameFixture, public ::testing::WithParamInterface<Breakage> {};

TEST_P(ContentCheck, NamesWhatWouldLeaveTheTeacherStuck) {
    Launch();
    // The edited controller has to be in place before the check runs, and an edit that could not
    // be applied stops the test here.
    ASSERT_TRUE(ReplaceController(*engine, TeacherContentCheck::kController, GetParam().edit).empty());
    std::vector<std::string> errors;
    TeacherContentCheck::Run(*engine->system<platform::AnimatorSystem>(), engine->content(), errors);
    const std::string complaint = GetParam().complaint;
    if (complaint.empty()) {
        // The message reads the first error only when the expectation fails, so the list is not
        // empty then.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    // One edit may cause several errors; it is enough that the expected one is among them.
    EXPECT_TRUE(Mentions(errors, complaint))
        << "expected a complaint about " << complaint << "; got " << errors.size() << " errors"
        << (errors.empty() ? "" : ", first: " + errors.front());
}

INSTANTIATE_TEST_SUITE_P(Breakages, ContentCheck, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
