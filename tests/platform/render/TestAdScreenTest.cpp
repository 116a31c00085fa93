// The window's test advert without a window: what it takes from the game while it is up and gives back,
// its countdown, its close button and Escape, and whether a rewarded advert's reward is earned.
#include "platform/audio/AudioSystem.h"
#include "platform/render/TestAdScreen.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/RecordingDrawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Heard : AdListener {
    void OnAdRewardReceived(const std::string&, const std::string&, int, const AdInfo&) override {
        lines.push_back("reward");
    }
    void OnAdClicked(AdFormat, const std::string&, const AdInfo&) override { lines.push_back("clicked"); }
    void OnAdHidden(AdFormat, const std::string&, const AdInfo&) override { lines.push_back("hidden"); }
    std::vector<std::string> lines;
};

class TestAdScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallAudio(engine);
        network = engine.services().localAds();
        network->Configure({*AdFillPlan::Parse("fill"), 0.0});
        network->AddListener(&heard);
        network->Initialize();
        engine.Tick();
    }
    void TearDown() override { network->RemoveListener(&heard); }
    // Loads and shows one advert; it is up after the next tick.
    void ShowOne(AdFormat format) {
        network->Load(format, "u");
        engine.Tick();
        network->Show(format, "u", "HintButton");
        engine.Tick();
    }
    void RunSeconds(double s) { engine.RunFor(s); }
    float TimeScale() const { return engine.clock().timeScale(); }
    bool SoundPaused() { return engine.system<AudioSystem>()->listenerPaused(); }

    Engine engine;
    LocalAdNetwork* network = nullptr;
    Heard heard;
    const glm::ivec2 screen{1280, 720};
};

TEST_F(TestAdScreenFixture, TheGameWaitsUnderTheAdvertAndGetsBackWhatItHad) {
    struct Case {
        const char* name;
        AdFormat format;
        double countdown;
        std::vector<std::string> heard;
    };
    // clang-format off
    const Case cases[] = {
        {"interstitial", AdFormat::Interstitial, TestAdScreen::kInterstitialSeconds, {"hidden"}},
        {"rewarded",     AdFormat::Rewarded,     TestAdScreen::kRewardedSeconds,     {"reward", "hidden"}},
    };
    // clang-format on
    TestAdScreen screenAd(engine);
    screenAd.closesItself = true;  // a watched run
    for (const Case& c : cases) {
        heard.lines.clear();
        engine.clock().SetTimeScale(0.5f);  // the game's own pace, whatever it was
        ShowOne(c.format);
        ASSERT_TRUE(screenAd.up()) << c.name;
        EXPECT_EQ(TimeScale(), 0.0f) << c.name;
        EXPECT_TRUE(SoundPaused()) << c.name;
        for (int i = 0; i < static_cast<int>(c.countdown * 60) - 2; ++i) {
            engine.Tick();
            screenAd.Update();
        }
        EXPECT_TRUE(screenAd.up()) << c.name << ": the countdown runs on real time while the game waits";
        EXPECT_GT(screenAd.SecondsLeft(), 0.0) << c.name;
        for (int i = 0; i < 4; ++i) {
            engine.Tick();
            screenAd.Update();
        }
        EXPECT_FALSE(screenAd.up()) << c.name;
        EXPECT_EQ(TimeScale(), 0.5f) << c.name;
        EXPECT_FALSE(SoundPaused()) << c.name;
        engine.Tick();
        EXPECT_EQ(heard.lines, c.heard) << c.name;
    }
}

TEST_F(TestAdScreenFixture, EscapeClosesItEarlyForNoRewardAndTheCloseButtonWaitsForTheCountdown) {
    TestAdScreen screenAd(engine);
    RecordingDrawer drawer;
    const glm::vec2 closeCentre = TestAdScreen::CloseButton(screen).centre();

    // Early: a tap where the close button will be is a click on the advert; Escape ends it unrewarded.
    ShowOne(AdFormat::Rewarded);
    screenAd.Draw(drawer, screen);
    EXPECT_NE(drawer.FindText("Reward in 5"), nullptr);
    EXPECT_EQ(drawer.FindText("Reward earned!"), nullptr);
    screenAd.PointerDown(closeCentre);
    EXPECT_TRUE(screenAd.up());
    RunSeconds(1.0);
    screenAd.EscapePressed();
    EXPECT_FALSE(screenAd.up());
    EXPECT_EQ(TimeScale(), 1.0f);
    engine.Tick();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clicked", "hidden"}));

    // Watched: once the countdown is over, the reward line and the close button show, and it rewards.
    heard.lines.clear();
    ShowOne(AdFormat::Rewarded);
    RunSeconds(TestAdScreen::kRewardedSeconds + 0.1);
    EXPECT_TRUE(screenAd.up()) << "the player's advert waits for the player";
    drawer.ops.clear();
    screenAd.Draw(drawer, screen);
    EXPECT_NE(drawer.FindText("Reward earned!"), nullptr);
    screenAd.PointerDown(closeCentre);
    EXPECT_FALSE(screenAd.up());
    engine.Tick();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(TestAdScreenFixture, WithoutTheScreenAnAdvertCompletesAtOnceAgain) {
    { TestAdScreen screenAd(engine); }
    ShowOne(AdFormat::Rewarded);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"reward", "hidden"}));
    EXPECT_FALSE(network->showing());
}

}  // namespace
