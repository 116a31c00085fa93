// Animator content: the messages a designer gets for a broken controller, the content check's findings,
// and controllers and overrides loaded from the content folder through component fields.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/InstallAnimation.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Feeds animation content to the engine and checks the messages for broken content and the
// behaviour of what loads. The parameterised suite hands one faulty controller text at a time
// straight to AnimatorSystem and expects one exact message. The AnimatorContent tests instead
// write a small content folder to disk, and Boot builds an engine on it. One then runs the check
// over the whole folder, and the other instantiates a template and plays its animation. Some of
// the files are faulty on purpose, and the number of messages expected depends on them.
struct BrokenCase {
    std::string name;
    std::string controller;
    std::string error;
};

// GoogleTest finds this overload by argument type and prints the case's name in its output instead
// of a dump of the object.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenController : public ::testing::TestWithParam<BrokenCase> {};

// The whole list is compared, so a second message caused by the same fault would fail too. A
// refused controller must also not be left registered under its name.
TEST_P(BrokenController, IsRefusedWithAMessageNamingThePlace) {
    Engine engine;
    engine.log().echo = false;
    InstallAnimation(engine);
    // The animator system can be fetched only once InstallAnimation has added it to the engine.
    AnimatorSystem& system = *engine.system<AnimatorSystem>();
    std::vector<std::string> errors = system.AddController("T", json::parse(GetParam().controller));
    EXPECT_EQ(errors, std::vector<std::string>{"animators/T.json: " + GetParam().error});
    EXPECT_EQ(system.Controller("T"), nullptr);
}

// Each text holds a single fault. The message gives its place as a path of keys and zero-based
// indexes, so of two states named "A" the second, /states/1/name, is blamed. "Any" is accepted as
// a source without being a listed state. The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Controllers, BrokenController,
    ::testing::Values(
        BrokenCase{"TransitionToAnUnknownState",
                   R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                   "/transitions/0/to: unknown state \"B\""},
        BrokenCase{"TransitionFromAnUnknownState",
                   R"({"states": [{"name": "A"}], "transitions": [{"from": "C", "to": "A", "exitTime": 1}]})",
                   "/transitions/0/from: unknown state \"C\""},
        BrokenCase{"ConditionOnAnUnknownParameter",
                   R"({"states": [{"name": "A"}],
                       "transitions": [{"from": "Any", "to": "A", "int": {"param": "Index", "equals": 0}}]})",
                   "/transitions/0/int/param: unknown parameter \"Index\""},
        BrokenCase{"TriggerThatIsAFloat",
                   R"({"parameters": [{"name": "Speed", "type": "float"}], "states": [{"name": "A"}],
                       "transitions": [{"from": "Any", "to": "A", "trigger": "Speed"}]})",
                   "/transitions/0/trigger: no trigger parameter \"Speed\""},
        BrokenCase{
            "FloatComparedExactly",
            R"({"parameters": [{"name": "Speed", "type": "float"}], "states": [{"name": "A"}, {"name": "B"}],
                       "transitions": [{"from": "A", "to": "B", "float": {"param": "Speed", "equals": 1}}]})",
            "/transitions/0/float/equals: cannot compare a float parameter this way"},
        BrokenCase{"AnyStateTransitionWithoutACondition",
                   R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A"}]})",
                   "/transitions/0: a transition needs a trigger, a condition or an exit time"},
        BrokenCase{
            "EventAfterTheClipEnds",
            R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 1.5, "name": "X"}]}}]})",
            "/states/0/clip/events/0/time: outside the clip (0 to 1 s)"},
        BrokenCase{"UnknownPoseChannel", R"({"states": [{"name": "A", "clip": {"pose": {"wobble": 1}}}]})",
                   "/states/0/clip/pose/wobble: unknown pose channel \"wobble\""},
        BrokenCase{"TwoStatesOfOneName", R"({"states": [{"name": "A"}, {"name": "A"}]})",
                   "/states/1/name: a second state named \"A\""},
        BrokenCase{"MisspeltKey", R"({"states": [{"name": "A", "clips": {}}]})",
                   "/states/0/clips: unknown key \"clips\""},
        BrokenCase{"SharedClipThatIsNotThere", R"({"states": [{"name": "A", "clip": "Run"}]})",
                   "/states/0/clip: no clip \"Run\" in \"clips\""},
        BrokenCase{"UnknownDefaultState", R"({"states": [{"name": "A"}], "defaultState": "B"})",
                   "/defaultState: expected the name of a state"},
        BrokenCase{"NoStates", R"({"states": []})",
                   "/states: a controller needs a list of at least one state"}),
    [](const auto& info) { return info.param.name; });

// Stands in for a game component that a clip event calls by operation name. The count shows how
// often the event fired.
struct KidReaction : Component {
    int restarts = 0;
    void KidWalkRestart() { ++restarts; }
};

// Gives each test its own content folder, written before the test and deleted after it.
class AnimatorContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // folders.
        dir = fs::path(TABBY_TEST_TMP) / ("anim-content-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name, since a stray file would
        // change what the check finds.
        fs::remove_all(dir);
        Write("resources.json", R"({"scenes": [], "resources": {"Kid": "templates/Kid.json",
            "Ghost": "templates/Ghost.json", "Sneaky": "templates/Sneaky.json"}})");
        Write("templates/Kid.json", R"({"name": "Kid", "components": [{"type": "KidReaction"},
            {"type": "Animator", "fields": {"controller": "Kid", "overrideController": "Sleepy"}}]})");
        // Names a controller for which no file is written, so that the check has to report the
        // failed load at the template's field.
        Write("templates/Ghost.json", R"({"name": "Ghost", "components": [{"type": "Animator",
            "fields": {"controller": "Ghost"}}]})");
        // This name is a path leading out of the folder. It has to be refused for its characters
        // alone.
        Write("templates/Sneaky.json", R"({"name": "Sneaky", "components": [{"type": "Animator",
            "fields": {"controller": "../../secrets"}}]})");
        // Sound enough to load and play, but the check must find two things in it: no component
        // offers SpawnAngryEmojii, and the behaviour type is not registered. The walk calls
        // KidWalkRestart at 0.5 s and the cry calls it at once.
        Write("animators/Kid.json", R"({
            "parameters": [{"name": "KidCry0", "type": "trigger"}],
            "states": [{"name": "Movement", "clip": {"name": "Walk", "length": 1, "loop": true,
                                                    "events": [{"time": 0.5, "name": "KidWalkRestart"}]}},
                       {"name": "Cry", "clip": {"length": 2, "events": [{"time": 0, "name": "KidWalkRestart"},
                                                                        {"time": 1, "name": "SpawnAngryEmojii"}]},
                        "behaviours": ["TaskAnimationPropHandler"]}],
            "transitions": [{"from": "Any", "to": "Cry", "trigger": "KidCry0"}]})");
        // Overrides are keyed by clip name, so "Walk" replaces the clip of the state Movement.
        // "Sleeep" matches neither a clip nor a state, and nothing offers "Yawn".
        Write("animators/overrides/Sleepy.json", R"({"controller": "Kid", "clips": {
            "Walk": {"length": 2, "loop": true, "events": [{"time": 1, "name": "Yawn"},
                                                           {"time": 1.5, "name": "KidWalkRestart"}]},
            "Sleeep": {"length": 1}}})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before an engine reads it.
        std::ofstream(dir / rel) << text;
    }
    // Called by the tests themselves, after SetUp has written the files the index refers to. The
    // caller owns the engine.
    std::unique_ptr<Engine> Boot() {
        auto e = std::make_unique<Engine>(EngineOptions{.contentDir = dir});
        e->log().echo = false;
        InstallAnimation(*e);
        // Clip events find the method by this operation name. Without it the check would also
        // report KidWalkRestart, and the restarts would not be counted.
        e->registry().Register<KidReaction>("KidReaction").Op("KidWalkRestart", &KidReaction::KidWalkRestart);
        std::vector<std::string> errors;
        EXPECT_TRUE(e->content().LoadIndex(errors)) << ::testing::PrintToString(errors);
        return e;
    }
    fs::path dir;
};

TEST_F(AnimatorContent, TheCheckListsUnknownOperationsBehavioursOverrideKeysAndControllers) {
    auto engine = Boot();
    std::vector<std::string> errors = engine->content().CheckAll();
    // Returns how many messages contain the text, not just whether one does, so a finding reported
    // twice fails the test as well.
    auto has = [&](const std::string& text) {
        return std::count_if(errors.begin(), errors.end(),
                             [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_EQ(has("animators/Kid.json: /states/1/clip/events/1/name: no component type has the operation "
                  "\"SpawnAngryEmojii\""),
              1);
    EXPECT_EQ(has("animators/Kid.json: /states/1/behaviours/0: no state behaviour type "
                  "\"TaskAnimationPropHandler\" "
                  "is registered"),
              1);
    EXPECT_EQ(
        has("animators/overrides/Sleepy.json: /clips/Walk/events/0/name: no component type has the operation "
            "\"Yawn\""),
        1);
    EXPECT_EQ(has("animators/overrides/Sleepy.json: /clips/Sleeep: \"Kid\" has no clip or state \"Sleeep\""),
              1);
    EXPECT_EQ(
        has("templates/Ghost.json: /components/0/fields/controller: animator controller \"Ghost\" cannot be "
            "used: animators/Ghost.json: cannot open the file"),
        1);
    EXPECT_EQ(
        has("animator controller \"../../secrets\" cannot be used: animator controller \"../../secrets\": a "
            "name holds only letters, digits, spaces, '_' and '-'"),
        1);
    // Used by three events in the two animator files but registered in Boot, so it must not be
    // reported.
    EXPECT_EQ(has("KidWalkRestart"), 0);
    // Two findings from Kid, two from Sleepy and one each from Ghost and Sneaky. The total catches
    // any message the checks above do not name.
    EXPECT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
}

TEST_F(AnimatorContent, ATemplatesAnimatorLoadsItsControllerAndOverrideFromTheContentFolder) {
    auto engine = Boot();
    SceneObject* kid = engine->content().Instantiate("Kid");
    ASSERT_NE(kid, nullptr);
    Animator* animator = kid->GetComponent<Animator>();
    ASSERT_NE(animator->runtimeController(), nullptr);
    // The override's two-second walk restarts the kid once every two seconds, at 1.5 s into each pass.
    for (int i = 0; i < 240; ++i) engine->Tick();
    // 240 ticks are four seconds, or two passes of the override's walk, with restarts at 1.5 and
    // 3.5 s. The controller's own one-second walk would have given four, so the count also proves
    // that the override is in use.
    EXPECT_EQ(kid->GetComponent<KidReaction>()->restarts, 2);
    animator->SetOverride("");
    animator->SetTrigger("KidCry0");
    engine->Tick();
    EXPECT_EQ(animator->currentState(), "Cry");
    // The cry's event lies at time 0 and fires in the very tick that enters the state, taking the
    // count from 2 to 3.
    EXPECT_EQ(kid->GetComponent<KidReaction>()->restarts, 3);
}

}  // namespace
