// The local advertising network on the game clock: fill plans, load latency, readiness, and the order and
// tick of every callback.
#include "platform/scene/Engine.h"
#include "platform/services/Advertising.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Every callback as "<tick> <what> <unit>", the tick counted from the recorder's start.
class Recorder : public AdListener {
  public:
    explicit Recorder(Engine& e) : engine(e) {}
    // The number is the engine's frame count when the callback arrives. An empty unit adds no
    // trailing space, so a refused load with no unit reads "2 failed:InvalidRequest".
    void Note(const std::string& what, const std::string& unit) {
        lines.push_back(std::to_string(engine.clock().frameCount()) + " " + what +
                        (unit.empty() ? "" : " " + unit));
    }
    void OnAdsInitialized() override { Note("initialized", ""); }
    void OnAdLoaded(AdFormat, const std::string& u, const AdInfo&) override { Note("loaded", u); }
    void OnAdLoadFailed(AdFormat, const std::string& u, const std::string& e) override {
        Note("failed:" + e, u);
    }
    void OnAdDisplayed(AdFormat, const std::string& u, const AdInfo&) override { Note("displayed", u); }
    void OnAdDisplayFailed(AdFormat, const std::string& u, const std::string& e, const AdInfo&) override {
        Note("displayFailed:" + e, u);
    }
    void OnAdClicked(AdFormat, const std::string& u, const AdInfo&) override { Note("clicked", u); }
    // The format's name comes from the advert's info rather than from the enum, so the lines also
    // check that text, such as "revenue:INTER i".
    void OnAdRevenuePaid(AdFormat, const std::string& u, const AdInfo& info) override {
        Note("revenue:" + info.adFormat, u);
    }
    void OnAdRewardReceived(const std::string& u, const std::string&, int, const AdInfo&) override {
        Note("reward", u);
    }
    void OnAdHidden(AdFormat, const std::string& u, const AdInfo&) override { Note("hidden", u); }
    Engine& engine;
    std::vector<std::string> lines;
};

// A window's test advert as a test drives it: it only remembers what went up.
class HeldPresenter : public AdPresenter {
  public:
    // It never closes the advert, so the advert stays up until the test calls Close.
    void Present(const ShownAd& ad) override { shown.push_back(ad.unit + "@" + ad.placement); }
    std::vector<std::string> shown;
};

class Advertising : public ::testing::Test {
  protected:
    // Gets the network ready for a test. The listener is added before Initialize so that it hears
    // the start, and one tick is spent here, so the first answers to a test's own calls carry tick
    // 2. The plan text has to be a valid one, since the parsed result is used unchecked.
    void Start(const std::string& plan, double loadSeconds) {
        network = engine.services().localAds();
        ASSERT_NE(network, nullptr);
        network->Configure({*AdFillPlan::Parse(plan), loadSeconds});
        network->AddListener(&rec);
        network->Initialize();
        EXPECT_TRUE(rec.lines.empty()) << "nothing is told inside the call";
        engine.Tick();
        ASSERT_EQ(rec.lines, std::vector<std::string>{"1 initialized"});
        rec.lines.clear();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick();
    }
    void TearDown() override {
        // The recorder is destroyed before the engine that owns the network, so it has to leave
        // first. The pointer is still null if a test never called Start.
        if (network) network->RemoveListener(&rec);
    }
    Engine engine;
    // Built from the engine, so it has to be declared after it.
    Recorder rec{engine};
    LocalAdNetwork* network = nullptr;
};

TEST(AdFillPlanText, NamesItsPlansAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<bool> firstFive;
    };
    // clang-format off
    const Case cases[] = {
        {"fill",           true,  {true, true, true, true, true}},
        {"always",         true,  {true, true, true, true, true}},
        {"never",          true,  {false, false, false, false, false}},
        {"fill,fail,fill", true,  {true, false, true, true, false}},
        {"fail,fill",      true,  {false, true, false, true, false}},
        {"",               false, {}},
        {"fill,,fail",     false, {}},
        {"fill,maybe",     false, {}},
        {"FILL",           false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Plan names are matched in lower case, and one empty or unknown step refuses the whole
        // text.
        auto plan = AdFillPlan::Parse(c.text);
        ASSERT_EQ(plan.has_value(), c.valid) << c.text;
        if (!plan) continue;
        // The index is the number of the load, and a list starts over at its end: with
        // "fill,fail,fill", load 3 takes step 0 and fills, and load 4 takes step 1 and fails.
        for (size_t i = 0; i < c.firstFive.size(); ++i)
            EXPECT_EQ(plan->Fills(i), c.firstFive[i]) << c.text << " #" << i;
    }
}

TEST_F(Advertising, EachUnitWalksTheFillPlanAndAnswersAfterTheLatency) {
    // 0.5 s is 30 ticks: a load asked between ticks 1 and 2 is answered in tick 31.
    Start("fill,fail", 0.5);
    network->Load(AdFormat::Interstitial, "i");
    // Both units get the plan's first step. If they shared one place in it, this second load would
    // take "fail".
    network->Load(AdFormat::Rewarded, "r");
    EXPECT_FALSE(network->IsReady("i")) << "loading";
    Ticks(29);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_FALSE(network->IsReady("i"));
    Ticks(1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"31 loaded i", "31 loaded r"}));
    EXPECT_TRUE(network->IsReady("i"));
    EXPECT_TRUE(network->IsReady("r"));
    rec.lines.clear();

    // A loaded unit answers a second load at once, without spending a step of its plan.
    network->Load(AdFormat::Interstitial, "i");
    // One tick is enough here, against 30 for a real load: the latency is not waited out again.
    Ticks(1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"32 loaded i"});
    rec.lines.clear();

    // Shown and closed, the unit's next load is its plan's second step: no fill.
    network->Show(AdFormat::Interstitial, "i", "p");
    Ticks(1);
    // Asked after tick 33, so the 30 ticks of latency put the answer in tick 63.
    network->Load(AdFormat::Interstitial, "i");
    Ticks(30);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"33 displayed i", "33 revenue:INTER i", "33 hidden i",
                                                   "63 failed:NoFill i"}));
    EXPECT_FALSE(network->IsReady("i"));
    EXPECT_TRUE(network->IsReady("r")) << "the other unit keeps its own advert and its own place in the plan";
}

TEST_F(Advertising, ALoadAlreadyUnderWayOrOfNoUnitOrBeforeTheStartIsAnsweredOrDroppedWithAWarning) {
    // A second network that is never initialized, ticked by hand. It writes to the engine's log,
    // so its warning counts in the total below.
    LocalAdNetwork early(engine.log());
    early.AddListener(&rec);
    early.Load(AdFormat::Interstitial, "i");
    // The tick passed in is one past the frame count, as the next tick would be. The engine itself
    // has not ticked, so the recorder still stamps 0.
    early.Tick(engine.clock().frameCount() + 1, engine.clock().realNow());
    EXPECT_EQ(rec.lines, std::vector<std::string>{"0 failed:NotInitialized i"});
    rec.lines.clear();

    Start("fill", 0.0);
    network->Load(AdFormat::Rewarded, "");
    network->Load(AdFormat::Rewarded, "r");
    network->Load(AdFormat::Rewarded, "r");  // dropped: one load per unit at a time
    Ticks(1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"2 failed:InvalidRequest", "2 loaded r"}));
    int warnings = 0;
    for (auto& line : engine.log().lines()) warnings += line.find("warning: ads:") != std::string::npos;
    // One each for the load before the start, the load with no unit and the repeated load.
    EXPECT_EQ(warnings, 3);
}

TEST_F(Advertising, AShownAdvertCompletesAtOnceHeadlessInAFixedOrderOnTheNextTick) {
    struct Case {
        AdFormat format;
        std::vector<std::string> expected;
    };
    // clang-format off
    const Case cases[] = {
        {AdFormat::Interstitial, {"displayed u", "revenue:INTER u", "hidden u"}},
        {AdFormat::Rewarded,     {"displayed u", "revenue:REWARDED u", "reward u", "hidden u"}},
    };
    // clang-format on
    Start("fill", 0.0);
    for (const Case& c : cases) {
        // Both cases use the same unit, which the first one leaves spent, so each has to load
        // again before it can show.
        network->Load(c.format, "u");
        Ticks(1);
        rec.lines.clear();
        network->Show(c.format, "u", "HintButton");
        // The network counts as showing from the call itself, although the listeners hear of it
        // only in the next tick.
        EXPECT_TRUE(network->showing());
        EXPECT_FALSE(network->IsReady("u")) << "an advert on screen is not ready";
        EXPECT_TRUE(rec.lines.empty()) << "nothing is told inside the call";
        // Worked out before ticking: all of an advert's callbacks have to carry this one tick.
        const std::string tick = std::to_string(engine.clock().frameCount() + 1) + " ";
        Ticks(1);
        std::vector<std::string> expected;
        for (auto& e : c.expected) expected.push_back(tick + e);
        EXPECT_EQ(rec.lines, expected);
        EXPECT_FALSE(network->showing());
        EXPECT_FALSE(network->IsReady("u")) << "spent";
        rec.lines.clear();
        Ticks(3);
        EXPECT_TRUE(rec.lines.empty()) << "and nothing more";
    }
}

TEST_F(Advertising, AShowWithNothingReadyOnlyFailsToDisplay) {
    Start("never", 0.0);
    network->Load(AdFormat::Rewarded, "r");
    Ticks(1);
    network->Show(AdFormat::Rewarded, "r", "ReviveScreen");
    // A unit that was never loaded fails just like one whose load found no advert, and the
    // failures arrive in the order of the calls.
    network->Show(AdFormat::Interstitial, "never-loaded", "interstitial");
    EXPECT_FALSE(network->showing());
    Ticks(1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"2 failed:NoFill r", "3 displayFailed:AdNotReady r",
                                                   "3 displayFailed:AdNotReady never-loaded"}));
}

TEST_F(Advertising, AWindowsAdvertStaysUpUntilClosedAndOnlyAWatchedRewardedOneRewards) {
    struct Case {
        bool watchedToEnd;
        std::vector<std::string> afterClose;
    };
    // clang-format off
    const Case cases[] = {
        {false, {"hidden r"}},
        {true,  {"reward r", "hidden r"}},
    };
    // clang-format on
    HeldPresenter presenter;
    Start("fill", 0.0);
    // The presenter makes the difference from the headless case: the network hands it the advert
    // and waits for Close instead of finishing by itself.
    network->SetPresenter(&presenter);
    for (const Case& c : cases) {
        presenter.shown.clear();
        network->Load(AdFormat::Rewarded, "r");
        Ticks(1);
        rec.lines.clear();
        network->Show(AdFormat::Rewarded, "r", "HintButton");
        EXPECT_TRUE(presenter.shown.empty()) << "it goes up once the game has heard it is displayed";
        Ticks(1);
        EXPECT_EQ(presenter.shown, std::vector<std::string>{"r@HintButton"});
        Ticks(120);  // two seconds on screen
        EXPECT_TRUE(network->showing());
        // This and the calls below are only noted now and told together in the next tick, in the
        // order they were made. The refused advert does not disturb the one on screen.
        network->Show(AdFormat::Interstitial, "other", "p");  // one advert at a time
        network->Click();
        network->Close(c.watchedToEnd);
        // In the unwatched case this would earn the reward if the later call could override the
        // first.
        network->Close(true);  // a second close changes nothing
        // The advert was displayed 120 ticks ago. In the first case that is tick 3, and the
        // callbacks after the close come in tick 124.
        const std::string shownTick = std::to_string(engine.clock().frameCount() - 120) + " ";
        const std::string tick = std::to_string(engine.clock().frameCount() + 1) + " ";
        Ticks(1);
        std::vector<std::string> expected = {shownTick + "displayed r", shownTick + "revenue:REWARDED r",
                                             tick + "displayFailed:AlreadyShowing other", tick + "clicked r"};
        for (auto& e : c.afterClose) expected.push_back(tick + e);
        EXPECT_EQ(rec.lines, expected) << "watched to the end: " << c.watchedToEnd;
        EXPECT_FALSE(network->showing());
    }
    // The presenter is local to the test while the network lives on in the engine, so it has to be
    // taken out before it goes.
    network->SetPresenter(nullptr);
}

TEST_F(Advertising, ACallbackThatAsksAgainIsAnsweredOnALaterTickAndAListenerMayLeaveInsideOne) {
    // The game's manager loads again from inside the hidden callback, and a listener can go from inside one.
    struct Reloader : AdListener {
        LocalAdNetwork* network = nullptr;
        // The advert is already spent when this is called, so the load is a new one and is not
        // dropped.
        void OnAdHidden(AdFormat f, const std::string& u, const AdInfo&) override { network->Load(f, u); }
    } reloader;
    struct Leaver : AdListener {
        LocalAdNetwork* network = nullptr;
        int calls = 0;
        void OnAdDisplayed(AdFormat, const std::string&, const AdInfo&) override {
            ++calls;
            // Leaves while the network is still telling its listeners. The others still have to
            // hear the rest, or the reload from the hidden callback would not happen.
            network->RemoveListener(this);
        }
    } leaver;
    Start("fill", 0.0);
    reloader.network = leaver.network = network;
    network->AddListener(&reloader);
    network->AddListener(&leaver);
    network->Load(AdFormat::Interstitial, "i");
    Ticks(1);
    network->Show(AdFormat::Interstitial, "i", "p");
    Ticks(1);
    EXPECT_EQ(leaver.calls, 1);
    // Shown and hidden in tick 3. Even with zero latency, the load asked in that tick is answered
    // in tick 4.
    EXPECT_FALSE(network->IsReady("i"));
    Ticks(1);
    EXPECT_TRUE(network->IsReady("i")) << "the load asked inside the hidden callback, answered a tick later";
    EXPECT_EQ(rec.lines.back(), "4 loaded i");
    // The reloader is local and has to leave before it goes out of scope; the leaver has already
    // removed itself.
    network->RemoveListener(&reloader);
}

}  // namespace
