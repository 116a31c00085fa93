// The bot and the costume screens: with adverts that always fill it claims the costume the unlock filler
// offers, and Miss Krumb wears it on the next level; with no adverts at all the bot's tutorial and first two
// levels still play through, the level-2 free-costume screen included.
#include "scenario/ProgramRun.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "audio/GameplayBgMusic.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "costumes/CostumeProgress.h"
#include "game/FakeAdverts.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace tabby {
namespace {

// What the next level showed of Miss Krumb a few seconds in.
struct Seen {
    // True only when the bunny outfit is on and the default one is off.
    bool bunnyWorn = false;
    // Name of the animator's override controller. While it is empty, PlayEntry takes the level as
    // not sampled yet.
    std::string override;
    bool bunnyMusic = false;
};

// The runner's loop for one entry, in this process, with adverts that always fill.
Bot::Outcome PlayEntry(const fs::path& dir, const std::string& name, std::vector<std::string>& designIds,
                       Seen* seen) {
    // Each call stands for a new launch, but the process lives on between calls, so static state
    // left by the previous entry has to be reset first.
    Constant::ResetForNewProcess();
    std::vector<std::string> errors;
    platform::EngineOptions options;
    // Calls that share a folder share progress: what one entry saves at its end is what the next
    // one starts from.
    options.dataDir = dir;
    options.seed = 3;
    auto engine = CreateGameEngine(options, errors);
    EXPECT_TRUE(errors.empty());
    engine->log().echo = false;
    // The parse result is dereferenced unchecked, so the name must be one the parser accepts, such
    // as "tutorial" or "2".
    BotEntry entry = *ParseBotEntry(name);
    // This comes after the engine is created and before scene 0 loads, so the scene starts up on a
    // store already prepared for the entry.
    PrepareStoreFor(entry);
    Bot bot(entry);
    engine->LoadScene(0);
    platform::SceneObject* holder = engine->CreateObject("Adverts that fill");
    // The loop below uses the adverts component through a raw pointer on every tick, so its object
    // has to outlive scene changes.
    engine->DontDestroyOnLoad(holder);
    auto* ads = holder->AddComponent<testing::FakeAdverts>();
    double levelStart = -1.0;
    // The limit of 400 game seconds ends a stuck run. The outcome is then still Playing, which
    // fails the caller's check for Completed.
    while (engine->clock().time() < 400.0 && bot.outcome() == Bot::Outcome::Playing) {
        // Set again before every tick, so that an instance put in place during the last tick, by a
        // loading scene for example, does not replace the fake one.
        Adverts::instance = ads;
        // The bot decides from the state the last tick left, and the tick that follows plays that
        // input.
        engine->SetInput(bot.Next(*engine));
        engine->Tick();
        auto* gm = GameManager::instance.Get();
        if (!seen || !gm || !engine->activeScene() || engine->activeScene()->name() != "GamePlay") continue;
        // The clock runs on through the menus, so the level's start is noted on the first tick
        // that finds a GameManager in the GamePlay scene; -1 means not noted yet.
        if (levelStart < 0) levelStart = engine->clock().time();
        // Samples once, at least four seconds in: a level first seen at 10.0 s is looked at from
        // 14.0 s on. A sample that finds an empty override name is taken again on the next tick.
        if (engine->clock().time() - levelStart < 4.0 || !seen->override.empty()) continue;
        platform::SceneObject* model = gm->teacher ? gm->teacher->FindInChildren("NormalModel") : nullptr;
        if (!model) continue;
        seen->bunnyWorn = model->FindInChildren("Costume Bunny")->activeSelf() &&
                          !model->FindInChildren("Costume Default")->activeSelf();
        seen->override = model->GetComponent<platform::Animator>()->overrideController.name;
        // The size test guards the index: the entry at position 1 is the one compared, and a
        // shorter list leaves the flag false.
        if (auto* music = FirstActive<GameplayBgMusic>(*engine); music && music->bgMusics.size() > 1)
            seen->bunnyMusic = music->selectedMusic == music->bgMusics[1];
    }
    // The events are copied out while the engine still exists, since it is destroyed on return.
    // Ids keep their logged order and are appended to whatever the caller's list holds.
    for (auto& e : engine->services().events().events())
        if (e.value("type", "") == "design") designIds.push_back(e.value("id", ""));
    // Saved by hand so that the next entry, with a new engine on the same folder, finds this one's
    // progress.
    engine->store().Save();
    // The adverts object belongs to the engine that goes away on return, while the static instance
    // stays, so it is cleared first.
    Adverts::instance.Reset();
    return bot.outcome();
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(BotWardrobe, TheBotClaimsTheFirstCostumeTheFillerOffersAndTheNextLevelShowsItWorn) {
    // PlayEntry does not reset this state, so it is cleared once here, before the first of the
    // three entries.
    CostumeProgress::ForgetForNewProcess();
    fs::path dir = testing::FreshDir("bot-wardrobe", "claim");
    std::vector<std::string> tutorial, one, two;
    ASSERT_EQ(PlayEntry(dir, "tutorial", tutorial, nullptr), Bot::Outcome::Completed);
    EXPECT_TRUE(Has(tutorial, "GamePlay:FillerScreen:Show"));
    EXPECT_FALSE(Has(tutorial, "GamePlay:FillerScreen:Bunny:Claim:Tap")) << "half a bar after one level";

    ASSERT_EQ(PlayEntry(dir, "1", one, nullptr), Bot::Outcome::Completed);
    // The claim leaves three marks: the tap, the advert shown and the reward given. Their presence
    // is checked, not their order.
    EXPECT_TRUE(Has(one, "GamePlay:FillerScreen:Bunny:Claim:Tap"));
    EXPECT_TRUE(Has(one, "GamePlay:FillerScreen:Bunny:Claim:rAdDisplayed"));
    EXPECT_TRUE(Has(one, "GamePlay:FillerScreen:Bunny:Claim:Rewarded"));

    // Only level 2 is sampled, since the costume is claimed at the end of level 1 and can be seen
    // worn no earlier.
    Seen seen;
    ASSERT_EQ(PlayEntry(dir, "2", two, &seen), Bot::Outcome::Completed);
    EXPECT_TRUE(seen.bunnyWorn) << "her outfit";
    EXPECT_EQ(seen.override, "teacherBunny") << "her reactions and voice";
    EXPECT_TRUE(seen.bunnyMusic) << "the music";
    EXPECT_FALSE(Has(two, "GamePlay:FreeCostumeScreen:Show")) << "the bunny is already hers";
}

TEST(BotWardrobe, WithoutAdvertsTheTutorialAndTwoLevelsPlayThroughNothingGrantedNothingStuck) {
    fs::path d = testing::FreshDir("bot-wardrobe", "no-adverts");
    auto run = testing::RunGame("--data-dir " + d.string() +
                                " --headless --autoplay --levels tutorial,1,2 --seed 3 --ads never");
    ASSERT_EQ(run.exitCode, 0);
    // The program prints one line for each entry, so index 2 below is level 2's line.
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_NE(run.lines[2].find("2: completed"), std::string::npos) << run.lines[2];
    auto events = testing::Events(d / "events.jsonl");
    std::vector<std::string> ids;
    for (auto& e : events)
        if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
    EXPECT_TRUE(Has(ids, "GamePlay:FillerScreen:NoThanks:Tap"));
    EXPECT_TRUE(Has(ids, "GamePlay:FreeCostumeScreen:Show"));
    EXPECT_TRUE(Has(ids, "GamePlay:FreeCostumeScreen:Close:Tap"));
    EXPECT_FALSE(Has(ids, "GamePlay:FillerScreen:Bunny:Claim:Rewarded"));
    std::ifstream settings(d / "settings.json");
    auto stored = nlohmann::json::parse(settings);
    // The default equals the expected value, so a key that was never written passes just as a
    // stored "0" does.
    EXPECT_EQ(stored["strings"].value("PurchaseCostumeNumber", "0"), "0");
    EXPECT_EQ(stored["ints"].value("SelectedCostumeNumber", 0), 0);
}

// The program itself on the test advertising network: the claim is a real rewarded advert, and the store
// ends with the won costume owned, chosen, worn and applied.
TEST(BotWardrobe, OnTheTestNetworkTheProgramsBotWinsTheBunnyAndTheStoreSaysSo) {
    fs::path d = testing::FreshDir("bot-wardrobe", "test-network");
    auto run = testing::RunGame("--data-dir " + d.string() +
                                " --headless --autoplay --levels tutorial,1,2 --seed 3 --ads fill");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    std::ifstream settings(d / "settings.json");
    auto stored = nlohmann::json::parse(settings);
    // Here the default differs from the expected value, so the key must really be stored. The list
    // holds the numbers of the owned costumes: 0, and 1 for the bunny won on the way.
    EXPECT_EQ(stored["strings"].value("PurchaseCostumeNumber", ""), "0,1");
    EXPECT_EQ(stored["ints"].value("SelectCostumeNumber", -1), 1);
    EXPECT_EQ(stored["ints"].value("SelectedCostumeNumber", -1), 1);
    EXPECT_EQ(stored["ints"].value("CurrentSelectedCostumeNumber", -1), 1)
        << "the show dressed her on level 2";
    EXPECT_EQ(stored["ints"].value("PreviousCostumeNumber", -1), 0);
    EXPECT_EQ(stored["ints"].value("IsAllCostumePurchased", 0), 0);
    EXPECT_EQ(stored["ints"].value("CostumeChanged", 0), 0) << "only the wardrobe's Select sets it";
}

}  // namespace
}  // namespace tabby
