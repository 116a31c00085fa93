// Sends of named operations from code: who answers on an object, a subtree, the first or every component of
// a type, and the one warning a send nobody answers leaves in the log.
#include "platform/content/OperationCall.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Notes each "Ring" it hears in a list shared by the scene, as "<object>:<bell>".
struct Bell : Component {
    // Has to be set before the first Ring, which uses it unchecked; School::Add does so for each
    // component it creates.
    std::vector<std::string>* heard = nullptr;
    void Ring() { heard->push_back(gameObject().name + ":bell"); }
};
// A second type answering the same operation name, so the tests can tell a send by name from one
// limited to a type.
struct Chime : Component {
    std::vector<std::string>* heard = nullptr;
    void Ring() { heard->push_back(gameObject().name + ":chime"); }
};

// hall (bell) ─┬─ left (chime) ── deep (bell)
//              └─ right (nothing, inactive)  ── hidden (bell)
struct School {
    Engine engine;
    std::vector<std::string> heard;
    SceneObject *hall, *left, *deep, *right, *hidden;
    School() {
        engine.log().echo = false;
        engine.registry().Register<Bell>("Bell").Op("Ring", &Bell::Ring);
        engine.registry().Register<Chime>("Chime").Op("Ring", &Chime::Ring);
        hall = engine.CreateObject("hall");
        left = engine.CreateObject("left", hall);
        deep = engine.CreateObject("deep", left);
        right = engine.CreateObject("right", hall);
        hidden = engine.CreateObject("hidden", right);
        Add<Bell>(hall);
        Add<Chime>(left);
        Add<Bell>(deep);
        Add<Bell>(hidden);
        // Switched off after the components are in place. hidden is itself active but sits below
        // an inactive parent, so sends that still reach it show that activity is not asked for.
        right->SetActive(false);
    }
    template <class T>
    void Add(SceneObject* o) {
        // Points the new component at the shared list, so the order of entries across objects is
        // the order in which they answered.
        auto* c = o->AddComponent<T>();
        c->heard = &heard;
    }
    size_t Warnings(const std::string& part) const {
        // The const_cast gives a const method access to the engine's log; the lines are only read.
        // A line counts once, however often the text occurs in it.
        auto& lines = const_cast<Engine&>(engine).log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

struct SendCase {
    std::string name;
    // Takes the school as an argument because the table is built before any school exists; each
    // case runs on a fresh one.
    std::function<int(School&)> send;
    // The number of components that ran the operation. A count of 0 also makes the test expect a
    // warning.
    int answered;
    std::vector<std::string> heard;
};

class Sends : public ::testing::TestWithParam<SendCase> {};

TEST_P(Sends, ReachWhoTheySay) {
    const SendCase& c = GetParam();
    School s;
    EXPECT_EQ(c.send(s), c.answered);
    EXPECT_EQ(s.heard, c.heard);
    // Ties the warning to the count: exactly one when nobody answered and none otherwise, so a
    // partly answered subtree stays quiet.
    EXPECT_EQ(s.Warnings("found no taker"), c.answered == 0 ? 1u : 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Operations, Sends,
    ::testing::Values(
        SendCase{"ObjectOnly",            [](School& s) { return SendToObject(*s.left, "Ring"); },               1, {"left:chime"}},
        SendCase{"OneComponent",          [](School& s) { return int(SendToComponent(*s.deep->components()[0], "Ring")); }, 1, {"deep:bell"}},
        SendCase{"SubtreeRootFirst",      [](School& s) { return SendToSubtree(*s.hall, "Ring"); },              4, {"hall:bell", "left:chime", "deep:bell", "hidden:bell"}},
        SendCase{"FirstInSubtreeStops",   [](School& s) { return SendToFirstInSubtree(*s.left, "Ring"); },       1, {"left:chime"}},
        SendCase{"FirstOfTypeInOrder",    [](School& s) { return SendToFirstOfType(s.engine, "Bell", "Ring"); }, 1, {"hall:bell"}},
        SendCase{"EveryOfTypeInactiveToo",[](School& s) { return SendToEveryOfType(s.engine, "Bell", "Ring"); }, 3, {"hall:bell", "deep:bell", "hidden:bell"}},
        SendCase{"UnknownOperation",      [](School& s) { return SendToSubtree(*s.hall, "Whistle"); },           0, {}},
        SendCase{"NoObjectAnswers",       [](School& s) { return SendToObject(*s.right, "Ring"); },              0, {}},
        SendCase{"UnknownType",           [](School& s) { return SendToFirstOfType(s.engine, "Gong", "Ring"); }, 0, {}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Sends, AnUnansweredSendLogsOnceHoweverOftenItIsMade) {
    School s;
    // Five rounds of two different failing sends have to leave two lines, not ten and not one:
    // what was already told is remembered by receiver as well as by operation.
    for (int i = 0; i < 5; ++i) {
        SendToFirstOfType(s.engine, "Gong", "Ring");
        SendToObject(*s.right, "Ring");
    }
    EXPECT_EQ(s.Warnings("\"Ring\" found no taker on any Gong in the scene"), 1u);
    EXPECT_EQ(s.Warnings("\"Ring\" found no taker on \"right\""), 1u);
    // Another receiver is another fault, told once too.
    SendToObject(*s.hidden, "Whistle");
    EXPECT_EQ(s.Warnings("\"Whistle\" found no taker on \"hidden\""), 1u);
}

// A content binding (a button's or a scene event's call) goes through the same sends.
TEST(Sends, AContentCallNamingAMissingComponentIsLoggedOnce) {
    School s;
    // Naming Bell limits the call to that type. left has only a Chime, so the call fails even
    // though the Chime has a Ring of its own.
    OperationCall call{s.left, "Ring", "Bell", nullptr};
    EXPECT_FALSE(call.Run(s.engine));
    // Still returns false the second time; only the log message is held back, not the result.
    EXPECT_FALSE(call.Run(s.engine));
    EXPECT_EQ(s.Warnings("it has no Bell"), 1u);
    OperationCall chime{s.left, "Ring", "Chime", nullptr};
    EXPECT_TRUE(chime.Run(s.engine));
    // One entry only, so neither of the failed calls fell through to the Chime.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"left:chime"}));
}

}  // namespace
