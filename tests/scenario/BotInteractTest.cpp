// The bot on the levels of the operated props: levels 4 (the vending machine), 5 (the microwave and its
// interaction tutorial) and 7 (both) play through on several seeds, each with its props' interactions in
// the event log, and one seed plays each of them the same way twice.
#include "scenario/ProgramRun.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "player/ThrowObject.h"
#include "props/MicrowaveBlastReaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tabby::testing::Events;
using tabby::testing::GameRun;
using tabby::testing::RunGame;

struct LevelRun {
    const char* level;
    int seed;
    const char* tasks;
    std::vector<std::string> interactions;  // design events the level's props log, once each, in order
};

void PrintTo(const LevelRun& r, std::ostream* os) {
    *os << "level " << r.level << " seed " << r.seed;
}

const std::vector<std::string> kVending = {"Gameplay:VendingMachine:Interact"};
const std::vector<std::string> kMicrowaveFirstTime = {
    "InteractionTutorial:Start",       "InteractionTutorial:Step1:Start", "InteractionTutorial:Step1:End",
    "InteractionTutorial:Step2:Start", "InteractionTutorial:Step2:End",   "InteractionTutorial:Step3:Start",
    "InteractionTutorial:Step3:End",   "InteractionTutorial:Step4:Start", "InteractionTutorial:Step4:End",
    "InteractionTutorial:End",         "Gameplay:Microwave:Interact"};
const std::vector<std::string> kBoth = {"Gameplay:VendingMachine:Interact", "Gameplay:Microwave:Interact"};

class BotInteract : public ::testing::TestWithParam<LevelRun> {};

GameRun Play(const LevelRun& r, const fs::path& dir) {
    return RunGame("--data-dir " + dir.string() + " --headless --autoplay --levels " + r.level + " --seed " +
                   std::to_string(r.seed));
}

// The props' design events of the played level, in order (the next level's start is left out).
std::vector<std::string> Interactions(const fs::path& log) {
    std::vector<std::string> ids;
    for (auto& e : Events(log)) {
        if (e.value("type", "") == "progression" && e.value("status", "") == "Complete") break;
        const std::string id = e.value("id", "");
        // The power-up offers come on their own clock and are no prop's doing.
        if (id.rfind("Gameplay:VGP:", 0) == 0) continue;
        if (id.rfind("InteractionTutorial:", 0) == 0 || id.rfind("Gameplay:", 0) == 0) ids.push_back(id);
    }
    return ids;
}

TEST_P(BotInteract, TheLevelPlaysThroughOnThisSeedWithItsPropsSetOffOnce) {
    const LevelRun& r = GetParam();
    const fs::path dir =
        tabby::testing::FreshDir("interact", std::string(r.level) + "-" + std::to_string(r.seed));
    GameRun run = Play(r, dir);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind(std::string("bot: ") + r.level + ": completed in ", 0), 0u) << run.lines[0];
    EXPECT_NE(run.lines[0].find(r.tasks), std::string::npos) << run.lines[0];
    EXPECT_EQ(Interactions(dir / "events.jsonl"), r.interactions);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, BotInteract,
    ::testing::Values(LevelRun{"4", 1, "tasks 3/3", kVending}, LevelRun{"4", 2, "tasks 3/3", kVending},
                      LevelRun{"4", 3, "tasks 3/3", kVending},
                      // The seed whose cat, sliding in a puddle onto a slipped kid, fell through the floor.
                      LevelRun{"4", 4, "tasks 3/3", kVending},
                      LevelRun{"5", 1, "tasks 3/3", kMicrowaveFirstTime},
                      LevelRun{"5", 2, "tasks 3/3", kMicrowaveFirstTime},
                      LevelRun{"5", 3, "tasks 3/3", kMicrowaveFirstTime},
                      LevelRun{"7", 1, "tasks 4/4", kBoth}, LevelRun{"7", 2, "tasks 4/4", kBoth},
                      LevelRun{"7", 3, "tasks 4/4", kBoth}),
    [](const ::testing::TestParamInfo<LevelRun>& info) {
        return std::string("Level") + info.param.level + "Seed" + std::to_string(info.param.seed);
    });

TEST(BotInteractRepeat, OneSeedPlaysLevelsFourFiveAndSevenTheSameWayTwice) {
    for (const char* level : {"4", "5", "7"}) {
        SCOPED_TRACE(level);
        const LevelRun r{level, 1, "", {}};
        fs::path a = tabby::testing::FreshDir("interact", std::string("again-a-") + level);
        fs::path b = tabby::testing::FreshDir("interact", std::string("again-b-") + level);
        GameRun first = Play(r, a), second = Play(r, b);
        ASSERT_EQ(first.exitCode, 0);
        EXPECT_EQ(first.lines, second.lines);
        auto one = Events(a / "events.jsonl"), two = Events(b / "events.jsonl");
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one, two);
    }
}

// Level 7's cafeteria has the microwave on the way to the vending machine, and the interaction button shows
// in either prop's volume: the cat that carries the screwdriver and finds itself at the oven walks on to the
// machine rather than pressing the oven's button for good (the long run stood there for 200 s).
TEST(BotInteractPastTheMicrowave, TheScrewdriverCarriedIntoTheOvensVolumeGoesOnToTheVendingMachine) {
    using namespace tabby;
    Constant::ResetForNewProcess();
    std::vector<std::string> errors;
    platform::EngineOptions options;
    options.dataDir = tabby::testing::FreshDir("interact", "past-the-oven");
    options.seed = 1;
    auto engine = CreateGameEngine(options, errors);
    ASSERT_TRUE(errors.empty());
    engine->log().echo = false;
    const BotEntry entry = *ParseBotEntry("7");
    PrepareStoreFor(entry);
    Bot bot(entry);
    engine->LoadScene(0);
    auto jammed = [&] {
        for (const auto& e : engine->services().events().events())
            if (e.value("id", "") == "Gameplay:VendingMachine:Interact") return true;
        return false;
    };
    double placedAt = -1.0;
    while (engine->clock().time() < 300.0 && bot.outcome() == Bot::Outcome::Playing && !jammed()) {
        engine->SetInput(bot.Next(*engine));
        engine->Tick();
        GameManager* gm = GameManager::instance.Get();
        platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
        auto* paw = cat ? cat->GetComponent<ThrowObject>() : nullptr;
        if (placedAt >= 0.0 || !paw || !paw->handObject || !paw->handObject->activeSelf() ||
            paw->currentPickable != PickableTypes::Screwdriver)
            continue;
        // The screwdriver in the paw: the cat is stood in the middle of the oven's volume.
        auto ovens = engine->FindObjectsOfType<MicrowaveBlastReaction>();
        ASSERT_FALSE(ovens.empty());
        const platform::ColliderBounds volume =
            ovens.front()->gameObject().GetComponent<platform::Collider>()->bounds();
        cat->transform().SetPosition({volume.center().x, 0.0f, volume.center().z});
        placedAt = engine->clock().time();
    }
    ASSERT_GE(placedAt, 0.0) << "the bot never carried the screwdriver";
    EXPECT_TRUE(jammed()) << "still at the oven " << engine->clock().time() - placedAt << " s later";
    EXPECT_LT(engine->clock().time() - placedAt, 30.0);
}

}  // namespace
