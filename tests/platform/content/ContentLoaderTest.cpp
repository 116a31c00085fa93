// Content files: objects and templates built from JSON, references, overrides, copies, and the messages
// a designer gets for a broken file.
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

enum class Mood { Calm = 0, Angry = 1, Dancing = 2 };

// Holds one field for each kind of value the loader is tested with: numbers, an enum, a layer
// mask, object and component handles, a list of handles and a template name. hits is not
// registered as a field, so content can change it only through the Hit operation.
struct Teacherish : Component {
    float chaseTime = 0;
    int lives = 0;
    Mood mood = Mood::Calm;
    LayerMask targets;
    Handle<SceneObject> hips;
    std::vector<Handle<SceneObject>> wayPoints;
    // A handle to a component, although content names an object: the loader looks up a component
    // of this type on the object the reference finds.
    Handle<Teacherish> partner;
    TemplateRef burger;
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

// A specialization has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed around it. It also has to come before Boot registers the mood field, which needs the
// names.
template <>
struct platform::EnumNames<Mood> {
    static constexpr std::array<std::pair<std::string_view, Mood>, 3> values{
        {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Dancing", Mood::Dancing}}};
};

namespace {

class Content : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running in parallel out of each other's folders.
        // A parameterized test's name contains a slash, which simply adds one more folder level.
        dir = fs::path(TABBY_TEST_TMP) / ("content-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so a stale template
        // cannot slip into the check.
        fs::remove_all(dir);
        fs::create_directories(dir / "templates");
        // A minimal valid index. Layers 8 and 9 are the ones the teacher template names as Player
        // and Kid; a test can write this file again to replace it.
        Write("resources.json", R"({"layers": {"8": "Player", "9": "Kid"}, "scenes": []})");
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it. An existing file is overwritten.
        std::ofstream(dir / rel) << text;
    }
    // Tests write their files first and call this last. The component type is registered before
    // any template is built, since a type the registry does not know is reported as an error.
    std::unique_ptr<Engine> Boot() {
        auto e = std::make_unique<Engine>(EngineOptions{.contentDir = dir});
        // Only the echo is switched off; messages still collect in the log's lines, which tests
        // print when a build fails.
        e->log().echo = false;
        e->registry()
            .Register<Teacherish>("Teacherish")
            .Field("chaseTime", &Teacherish::chaseTime)
            .Field("lives", &Teacherish::lives)
            .Field("mood", &Teacherish::mood)
            .Field("targets", &Teacherish::targets)
            .Field("hips", &Teacherish::hips)
            .Field("wayPoints", &Teacherish::wayPoints)
            .Field("partner", &Teacherish::partner)
            .Field("burger", &Teacherish::burger)
            .Op("Hit", &Teacherish::Hit);
        std::vector<std::string> errors;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return the engine. The list may be empty on failure, hence the check before front().
        EXPECT_TRUE(e->content().LoadIndex(errors)) << (errors.empty() ? "" : errors.front());
        return e;
    }
    fs::path dir;
};

// Reference paths start at the object that carries the component: "." is the teacher itself,
// "./Model/Hips" a grandchild. WP2 is inactive on purpose, and the position of WP1 is relative to
// the teacher.
const char* kTeacher = R"({
  "name": "Teacher", "tag": "MissKrumb", "layer": "Player",
  "transform": {"position": [1, 0, 2]},
  "components": [{"type": "Teacherish", "fields": {
      "chaseTime": 8, "lives": 3, "mood": "Angry", "targets": ["Player", "Kid"],
      "hips": {"ref": "./Model/Hips"}, "wayPoints": [{"ref": "./WP1"}, {"ref": "./WP2"}],
      "partner": {"ref": "."}, "burger": "Burger"}}],
  "children": [
    {"name": "Model", "children": [{"name": "Hips"}]},
    {"name": "WP1", "transform": {"position": [5, 0, 0]}},
    {"name": "WP2", "active": false}
  ]})";

TEST_F(Content, BuildsATemplateWithItsFieldsAndReferences) {
    Write("templates/Teacher.json", kTeacher);
    Write("templates/Burger.json", R"({"name": "Burger"})");
    auto engine = Boot();
    SceneObject* t = engine->content().Instantiate("Teacher");
    ASSERT_NE(t, nullptr) << engine->log().lines().back();
    auto* c = t->GetComponent<Teacherish>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(t->tag, "MissKrumb");
    // The name Player becomes number 8 through the layers table of the index.
    EXPECT_EQ(t->layer, 8);
    EXPECT_FLOAT_EQ(c->chaseTime, 8.0f);
    EXPECT_EQ(c->mood, Mood::Angry);
    // A list of layer names turns into one bit for each layer: bits 8 and 9, that is 256 + 512 =
    // 768.
    EXPECT_EQ(c->targets.bits, (1u << 8) | (1u << 9));
    EXPECT_EQ(c->hips.Get(), t->Find("Model/Hips"));
    ASSERT_EQ(c->wayPoints.size(), 2u);
    EXPECT_EQ(c->wayPoints[1].Get(), t->Find("WP2")) << "references reach inactive objects";
    // The reference "." names the teacher object, and the typed handle picks out its Teacherish,
    // which is this very component.
    EXPECT_EQ(c->partner.Get(), c);
    EXPECT_EQ(c->burger.name, "Burger");
    // World position: the parent's x of 1 plus the child's local 5.
    EXPECT_FLOAT_EQ(t->Find("WP1")->transform().position().x, 6.0f);
    // The result is the number of components that answered, not a value returned by Hit.
    EXPECT_EQ(engine->registry().CallOperation(*t, "Hit"), 1);
    EXPECT_EQ(c->hits, 1);
}

TEST_F(Content, AnInstanceTakesOverridesAndFieldsPointInsideEachCopy) {
    Write("templates/Teacher.json", kTeacher);
    Write("templates/Burger.json", R"({"name": "Burger"})");
    // Overrides are keyed by object path, then component type, then field. "." is the root of the
    // instance, so only the copy named Krumb gets nine lives.
    Write("templates/Class.json", R"({"name": "Class", "children": [
        {"instance": "Teacher", "name": "Krumb", "overrides": {".": {"Teacherish": {"lives": 9}}}},
        {"instance": "Teacher", "name": "Other"}]})");
    auto engine = Boot();
    SceneObject* cls = engine->content().Instantiate("Class");
    ASSERT_NE(cls, nullptr);
    auto* krumb = cls->Find("Krumb")->GetComponent<Teacherish>();
    auto* other = cls->Find("Other")->GetComponent<Teacherish>();
    EXPECT_EQ(krumb->lives, 9);
    // The other instance keeps the template's three, so an override must not leak into the shared
    // template.
    EXPECT_EQ(other->lives, 3);
    EXPECT_EQ(krumb->hips.Get(), cls->Find("Krumb/Model/Hips"));
    EXPECT_EQ(other->hips.Get(), cls->Find("Other/Model/Hips"));

    // A copy of a live object: its references inside point at the copy's own objects.
    SceneObject* copy = engine->content().Copy(*cls->Find("Krumb"));
    auto* copied = copy->GetComponent<Teacherish>();
    // The copy takes the live object's value, 9, not the 3 its template holds.
    EXPECT_EQ(copied->lives, 9);
    EXPECT_EQ(copied->hips.Get(), copy->Find("Model/Hips"));
    EXPECT_EQ(copied->partner.Get(), copied);
}

struct BadCase {
    const char* name;
    const char* templateText;
    // Compared as a prefix only, so a case can leave out the parser's own wording or the upper
    // limit of a range.
    const char* expected;  // the message after the file name (its start, for parser messages)
};
// Content is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadContent : public Content, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContent, NamesTheFileThePointerAndWhatIsWrong) {
    // A valid Burger exists so that the cases which do not concern it produce no second error
    // about a missing template.
    Write("templates/Burger.json", R"({"name": "Burger"})");
    Write("templates/Broken.json", GetParam().templateText);
    auto engine = Boot();
    auto errors = engine->content().CheckAll();
    ASSERT_FALSE(errors.empty());
    std::string expected = std::string("templates/Broken.json: ") + GetParam().expected;
    // substr stops at the end of a shorter message, so one that is cut off counts as a mismatch
    // and does not throw.
    EXPECT_EQ(errors.front().substr(0, expected.size()), expected);
    EXPECT_EQ(engine->content().Instantiate("Broken"), nullptr) << "a broken template is not placed";
}

// Numbers go past three different limits. 1000000000000 is beyond a 32-bit int (2147483647). 1e39
// fits a double but not a float (about 3.4e38), so it is reported with its pointer. 1e400 does not
// even fit a double, so the parser refuses the file and no pointer can be given. Pointers count
// list entries from 0.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadContent,
    ::testing::Values(
        BadCase{"BadReference",
                R"({"components": [{"type": "Teacherish", "fields": {"hips": {"ref": "./Model/Hipz"}}}]})",
                "/components/0/fields/hips: reference \"./Model/Hipz\" names no object"},
        BadCase{"UnknownField", R"({"components": [{"type": "Teacherish", "fields": {"chaseTim": 8}}]})",
                "/components/0/fields/chaseTim: unknown field \"chaseTim\" of Teacherish"},
        BadCase{"UnknownEnumName", R"({"components": [{"type": "Teacherish", "fields": {"mood": "Grumpy"}}]})",
                "/components/0/fields/mood: unknown name \"Grumpy\""},
        BadCase{"UnknownType", R"({"children": [{"components": [{"type": "Teachrish"}]}]})",
                "/children/0/components/0/type: unknown component type \"Teachrish\""},
        BadCase{"WrongValueType", R"({"components": [{"type": "Teacherish", "fields": {"lives": "three"}}]})",
                "/components/0/fields/lives: expected a whole number"},
        BadCase{"UnknownLayer", R"({"components": [{"type": "Teacherish", "fields": {"targets": ["Cats"]}}]})",
                "/components/0/fields/targets/0: unknown layer \"Cats\""},
        BadCase{"UnknownTemplate", R"({"components": [{"type": "Teacherish", "fields": {"burger": "Pizza"}}]})",
                "/components/0/fields/burger: unknown template \"Pizza\""},
        BadCase{"WrongComponentInReference",
                R"({"children": [{"name": "A"}], "components": [{"type": "Teacherish", "fields": {"partner": {"ref": "./A"}}}]})",
                "/components/0/fields/partner: \"./A\" has no component of the field's type"},
        BadCase{"UnknownObjectKey", R"({"name": "x", "colour": "red"})", "/colour: unknown key \"colour\""},
        BadCase{"ComponentNameNotText",
                R"({"components": [{"type": "Teacherish", "fields": {"partner": {"ref": ".", "comp": 5}}}]})",
                "/components/0/fields/partner/comp: expected a component type name"},
        BadCase{"WholeNumberBeyondInt", R"({"components": [{"type": "Teacherish", "fields": {"lives": 1000000000000}}]})",
                "/components/0/fields/lives: the whole number 1000000000000 is out of range"},
        BadCase{"NumberBeyondFloat", R"({"components": [{"type": "Teacherish", "fields": {"chaseTime": 1e39}}]})",
                "/components/0/fields/chaseTime: the number 1e+39 is outside the range of a float"},
        BadCase{"PositionBeyondFloat", R"({"transform": {"position": [0, -1e39, 0]}})",
                "/transform/position/1: the number -1e+39 is outside the range of a float"},
        BadCase{"NumberBeyondDouble", R"({"components": [{"type": "Teacherish", "fields": {"chaseTime": 1e400}}]})",
                "not valid JSON"},
        BadCase{"NotJson", R"({"name": )", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two overrides may name one object by two paths; the second list read replaces the first, whose
// references are still waiting to be fixed up.
TEST_F(Content, TwoOverridesOfOneListOnOneObjectKeepTheLastAndTouchNoFreedStorage) {
    Write("templates/Teacher.json", kTeacher);
    Write("templates/Burger.json", R"({"name": "Burger"})");
    Write("templates/Pair.json", R"({"name": "Pair", "children": [{"instance": "Teacher", "name": "Krumb"}]})");
    // "./Krumb" and "Krumb" reach the same object. The first list has one entry and the second
    // five, so the vector has to grow while references of the first list are still pending.
    Write("templates/Level.json", R"({"children": [{"instance": "Pair", "overrides": {
        "./Krumb": {"Teacherish": {"wayPoints": [{"ref": "./WP1"}]}},
        "Krumb": {"Teacherish": {"wayPoints": [{"ref": "./WP2"}, {"ref": "./WP1"}, {"ref": "./WP2"},
                                               {"ref": "./WP1"}, {"ref": "./WP2"}]}}}}]})");
    auto engine = Boot();
    EXPECT_TRUE(engine->content().CheckAll().empty());
    SceneObject* level = engine->content().Instantiate("Level");
    ASSERT_NE(level, nullptr);
    // The instance in Level gives no name of its own, so the child keeps the name Pair from its
    // template.
    SceneObject* krumb = level->Find("Pair/Krumb");
    ASSERT_NE(krumb, nullptr);
    auto* c = krumb->GetComponent<Teacherish>();
    ASSERT_EQ(c->wayPoints.size(), 5u);
    // WP2 comes first only in the second list; if the first had won, this would be WP1 and the
    // size 1.
    EXPECT_EQ(c->wayPoints[0].Get(), krumb->Find("WP2"));
    EXPECT_EQ(c->wayPoints[1].Get(), krumb->Find("WP1"));
    EXPECT_EQ(c->wayPoints[4].Get(), krumb->Find("WP2"));
}

// The index of the content folder: a list or a number of the wrong kind is an error naming where, never
// an exception.
TEST_F(Content, AnIndexOfTheWrongShapeIsReportedWithItsPointer) {
    struct Case {
        const char* index;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"scenes": {"index": 0}})", "resources.json: /scenes: expected a list"},
        {R"({"scenes": "Splash"})", "resources.json: /scenes: expected a list"},
        {R"({"scenes": 3})", "resources.json: /scenes: expected a list"},
        {R"({"scenes": [{"index": 99999999999, "name": "A", "file": "a.json"}]})",
         "resources.json: /scenes/0/index: a scene index is a whole number from 0 to"},
        {R"({"scenes": [{"index": -1, "name": "A", "file": "a.json"}]})",
         "resources.json: /scenes/0/index: a scene index is a whole number from 0 to"},
        {R"({"layers": [1, 2]})", "resources.json: /layers: expected"},
        {R"({"resources": "Level 1"})", "resources.json: /resources: expected"},
        {R"([])", "resources.json: /: expected"},
    };
    for (const Case& c : cases) {
        // Replaces the index written by SetUp. Each case then gets a fresh engine of its own,
        // since Boot expects the index to load.
        Write("resources.json", c.index);
        Engine engine(EngineOptions{.contentDir = dir});
        engine.log().echo = false;
        std::vector<std::string> errors;
        EXPECT_FALSE(engine.content().LoadIndex(errors)) << c.index;
        // Exactly one message is asked for, and ASSERT keeps errors[0] below from being read when
        // the list is empty.
        ASSERT_EQ(errors.size(), 1u) << c.index;
        EXPECT_EQ(errors[0].substr(0, std::string(c.expected).size()), c.expected) << errors[0];
    }
}

// A tree nested hundreds deep (within one file or through templates) is refused where it passes the limit.
TEST_F(Content, ObjectsNestedTooDeepAreReportedNotBuilt) {
    std::string deep;
    // Each round opens an object and a list, so 200 objects make 401 nested JSON levels. That is
    // past the limit of 64 objects but below the 512 levels allowed for plain values, so it is the
    // object limit that answers.
    for (int i = 0; i < 200; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 200; ++i) deep += "]}";
    Write("templates/Deep.json", deep);
    auto engine = Boot();
    auto errors = engine->content().CheckAll();
    // One error for the whole tree: the check stops at the limit and does not report each level
    // below it.
    ASSERT_EQ(errors.size(), 1u);
    // The failure text is cut to 200 characters because the pointer to so deep an object can be
    // very long.
    EXPECT_NE(errors.front().find("nest deeper than 64 levels"), std::string::npos) << errors.front().substr(0, 200);
}

// A value nested deeper than any content would overflow the code that copies or prints it: the file is
// refused when it is read.
TEST_F(Content, AValueNestedThousandsDeepIsRefusedWhenTheFileIsRead) {
    // The brackets balance, so this is well-formed JSON whose only extreme is its depth. The
    // unknown key x inside the reference does not matter, as the file is refused before its fields
    // are read.
    Write("templates/DeepValue.json", R"({"components": [{"type": "Teacherish", "fields": {"hips": {"ref": ".", "x": )" +
                                          std::string(100000, '[') + std::string(100000, ']') + "}}}]}");
    auto engine = Boot();
    auto errors = engine->content().CheckAll();
    ASSERT_EQ(errors.size(), 1u);
    // The pointer is the root, because the whole file is refused on reading and not one field of
    // it.
    EXPECT_EQ(errors.front(), "templates/DeepValue.json: /: lists and objects nest deeper than 512 levels");
}

TEST_F(Content, AnInstanceCycleIsReportedNotFollowedForever) {
    Write("templates/Loop.json", R"({"children": [{"instance": "Loop"}]})");
    auto engine = Boot();
    auto errors = engine->content().CheckAll();
    ASSERT_FALSE(errors.empty());
    // The cycle runs into the same nesting limit as a deep tree, which is why the message speaks
    // of depth and not of a loop.
    EXPECT_NE(errors.front().find("nest deeper"), std::string::npos) << errors.front();
}

}  // namespace
