// The bot's level 1 on each fill plan of the test advertising network: the level plays the same, the
// level end's interstitial shows only when one filled, and no plan leaves the run waiting.
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> DesignIds(const fs::path& events) {
    std::vector<std::string> ids;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::json::parse(line);
        if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
    }
    return ids;
}
int Count(const std::vector<std::string>& ids, const std::string& id) {
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

TEST(AdsRun, EveryFillPlanPlaysLevelOneThroughAndShowsTheLevelEndsInterstitialOnlyWhenOneFilled) {
    struct Case {
        const char* plan;
        bool interstitialShown;
    };
    // clang-format off
    const Case cases[] = {
        {"fill",      true},
        {"never",     false},
        {"fail,fill", true},   // the first load fails, its retry 2 s later fills
    };
    // clang-format on
    std::string botLine;
    for (const Case& c : cases) {
        fs::path d = tabby::testing::FreshDir("ads-run", std::string("plan-") + c.plan);
        auto run = tabby::testing::RunGame("--data-dir " + d.string() +
                                           " --headless --autoplay --levels 1 --seed 2 --ads " + c.plan);
        ASSERT_EQ(run.exitCode, 0) << c.plan;
        ASSERT_FALSE(run.lines.empty());
        if (botLine.empty()) botLine = run.lines.back();
        EXPECT_EQ(run.lines.back(), botLine) << c.plan << ": the adverts change nothing of the play";
        auto ids = DesignIds(d / "events.jsonl");
        EXPECT_EQ(Count(ids, "LevelComplete:Next:iAdShow"), c.interstitialShown ? 1 : 0) << c.plan;
        EXPECT_EQ(Count(ids, "LevelComplete:Next:iAdNotLoaded"), c.interstitialShown ? 0 : 1) << c.plan;
        EXPECT_EQ(Count(ids, "AppLovin:iAd:Displayed"), c.interstitialShown ? 1 : 0) << c.plan;
        EXPECT_EQ(Count(ids, "AppLovin:iAd:Closed"), Count(ids, "AppLovin:iAd:Displayed")) << c.plan;
        EXPECT_EQ(Count(ids, "AppLovin:rAd:Reward"), 0) << c.plan << ": the bot asks for no rewarded advert";
    }
}

}  // namespace
