// The props that take over a step of a kid's reaction, found by their type in core: the first active one
// answers; a scene without one says so once in the log however often the kids reach for it.
#include "core/PropReactions.h"
#include "kids/KidLinks.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace tabby;

namespace {

// Runs the KidLinks lookups on a bare engine, once in scenes that lack the prop and once in a
// scene that holds it. The stub props only supply the overrides their bases ask for, so that they
// can be attached as components. Lookups are judged by the pointer they return and by the lines
// they leave in the engine's log, which each test reads from its own engine.
struct Horse : RockingHorseProp {
    int throws = 0;
    void ThrowKid() override { ++throws; }
};
struct Launcher : ConfettiLauncherProp {
    void ThrowKid() override {}
};
struct BagPacks : BagPackPair {
    void DisableOtherKid(platform::SceneObject&) override {}
    void EnablePassedKid(platform::SceneObject&) override {}
};

// Counts matching lines, not occurrences: a line holding the text twice adds one.
size_t Lines(platform::Engine& engine, const std::string& text) {
    auto& lines = engine.log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

struct MissingCase {
    // Becomes the test's name suffix, so it must be unique and hold only characters gtest accepts
    // there.
    std::string name;
    std::function<bool(platform::Engine&)> lookUp;  // true when something was found
    std::string warning;
};

class MissingProps : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingProps, AreLoggedOnceAndSkipped) {
    platform::Engine engine;
    engine.log().echo = false;
    engine.CreateObject("Kid");
    // The emoji case returns false whatever happens, so for it only the log count below proves
    // anything.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(GetParam().lookUp(engine));
    // Four lookups on one engine must leave exactly one line: 0 means a silent miss, 4 a warning
    // on every call.
    EXPECT_EQ(Lines(engine, GetParam().warning), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kids, MissingProps,
    ::testing::Values(
        MissingCase{"RockingHorse",     [](platform::Engine& e) { return KidLinks::RockingHorse(e) != nullptr; },     "no rocking horse in the scene"},
        MissingCase{"ConfettiLauncher", [](platform::Engine& e) { return KidLinks::ConfettiLauncher(e) != nullptr; }, "no confetti launcher in the scene"},
        MissingCase{"BagPackKids",      [](platform::Engine& e) { return KidLinks::BagPackKids(e) != nullptr; },      "no bag-pack kids in the scene"},
        MissingCase{"EmojiSpawner",     [](platform::Engine& e) { KidLinks::SpawnEmoji(*e.CreateObject("k"), true); return false; }, "no emoji spawner in the scene"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(PropLinks, TheFirstActiveEnabledPropAnswersAndNothingIsLogged) {
    platform::Engine engine;
    engine.log().echo = false;
    // Both unusable horses are created before the good one, so a lookup that ignored the object's
    // active flag or the component's enabled flag could return the wrong pointer.
    auto* off = engine.CreateObject("HorseInStore")->AddComponent<Horse>();
    off->gameObject().SetActive(false);
    auto* disabled = engine.CreateObject("BrokenHorse")->AddComponent<Horse>();
    disabled->SetEnabled(false);
    auto* horse = engine.CreateObject("Horse")->AddComponent<Horse>();
    engine.CreateObject("Launcher")->AddComponent<Launcher>();
    engine.CreateObject("BagPacks")->AddComponent<BagPacks>();
    EXPECT_EQ(KidLinks::RockingHorse(engine), horse);
    EXPECT_NE(KidLinks::ConfettiLauncher(engine), nullptr);
    EXPECT_NE(KidLinks::BagPackKids(engine), nullptr);
    // This tail is common to all four warnings, so one count covers every lookup.
    EXPECT_EQ(Lines(engine, "in the scene"), 0u);
}

}  // namespace
