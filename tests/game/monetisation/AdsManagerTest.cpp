// The ad manager on the local advertising network and the game clock: loads and their back-off, the
// ready flags and states, the order of the steps it reports, and who gets a reward and when.
#include "game/GameFixture.h"

#include "monetisation/ApplovinAdsManager.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tabby {
namespace {

using nlohmann::json;
using testing::GameFixture;
using End = Adverts::RewardedEnd;

constexpr const char* kInter = "unit-inter";
constexpr const char* kReward = "unit-rewarded";

// A window's test advert as a test drives it: it stays up until the test closes it.
class HeldPresenter : public platform::AdPresenter {
  public:
    void Present(const platform::ShownAd& ad) override { shown.push_back(ad.placement); }
    std::vector<std::string> shown;
};

class AdsManager : public GameFixture {
  public:
    // The least scene: the manager alone, with its two ad units, on a network with this fill plan.
    ApplovinAdsManager& Start(const std::string& plan, double loadSeconds = 0.5) {
        ads.fill = *platform::AdFillPlan::Parse(plan);
        ads.loadSeconds = loadSeconds;
        Launch();
        auto* o = engine->CreateObject("AdsManager", nullptr, /*deferAwake=*/true);
        manager = o->AddComponent<ApplovinAdsManager>();
        manager->LovinInters1st = kInter;
        manager->LovinReward = kReward;
        engine->Awaken(*o);
        return *manager;
    }
    platform::LocalAdNetwork& Network() { return *engine->services().localAds(); }

    // What the manager has put on the wire since `from`: its advert steps ("iAd:Request") and advertising
    // events ("ad Request Interstitial Applovin interstitial").
    std::vector<std::string> Wire(size_t from = 0) const {
        std::vector<std::string> out;
        const auto& events = engine->services().events().events();
        for (size_t i = from; i < events.size(); ++i) {
            const json& e = events[i];
            if (e["type"] == "design" && e["id"].get<std::string>().rfind("AppLovin:", 0) == 0)
                out.push_back(e["id"].get<std::string>().substr(9));
            else if (e["type"] == "ad")
                out.push_back("ad " + e["action"].get<std::string>() + " " + e["adType"].get<std::string>() +
                              " " + e["sdk"].get<std::string>() + " " + e["placement"].get<std::string>());
        }
        return out;
    }
    size_t Mark() const { return engine->services().events().events().size(); }
    // Game times (real, seconds) of the wire events with this advert step.
    std::vector<double> TimesOf(const std::string& step) const {
        std::vector<double> out;
        for (const auto& e : engine->services().events().events())
            if (e["type"] == "design" && e["id"] == "AppLovin:" + step) out.push_back(e["t"].get<double>());
        return out;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine->Tick();
    }

    ApplovinAdsManager* manager = nullptr;
};

TEST_F(AdsManager, StartsTheNetworkThenKeepsOneAdvertOfEachFormatLoaded) {
    auto& m = Start("fill");
    std::vector<std::string> notices;
    auto note = [&](const char* what) { return [&notices, what](const auto&) { notices.push_back(what); }; };
    auto s1 = ApplovinAdsManager::OnApplovinInitializeEvent.Subscribe(note("started"));
    auto s2 = ApplovinAdsManager::InterstitialAdLoadedEvent.Subscribe(note("iAd loaded"));
    auto s3 = ApplovinAdsManager::RewardedAdLoadedEvent.Subscribe(note("rAd loaded"));
    auto s4 = ApplovinAdsManager::onIadOnLoadingScreenClosed_Event.Subscribe(note("iAd closed"));
    EXPECT_EQ(Wire(), std::vector<std::string>{}) << "the manager starts before its first frame";
    engine->Tick();  // Start: the network is asked to start
    EXPECT_EQ(Adverts::instance.Get(), &m);
    EXPECT_EQ(Wire(), std::vector<std::string>{"Initializing"});
    EXPECT_FALSE(m.isApplovinInitialized);
    engine->Tick();  // the network has started: both formats ask for an advert
    EXPECT_TRUE(m.isApplovinInitialized);
    EXPECT_EQ(Wire(),
              (std::vector<std::string>{"Initializing", "Initialized", "iAd:Request",
                                        "ad Request Interstitial Applovin interstitial", "rAd:Request",
                                        "ad Request RewardedVideo Applovin rewarded"}));
    // Requested: the flags are up, nothing is ready yet.
    EXPECT_TRUE(m.iadRequestSent());
    EXPECT_TRUE(m.radRequestSent());
    EXPECT_EQ(m.rAdStatus, AdLoadingStatus::Loading);
    EXPECT_FALSE(m.IsInterstitialAdReady());
    EXPECT_FALSE(m.IsRewardedAdReady());
    size_t mark = Mark();
    engine->RunFor(0.5);
    // Loaded: the flags stay up while the adverts wait to be shown.
    EXPECT_EQ(Wire(mark),
              (std::vector<std::string>{"iAd:Loaded", "ad Loaded Interstitial Applovin interstitial",
                                        "rAd:Loaded", "ad Loaded RewardedVideo Applovin rewarded"}));
    EXPECT_TRUE(m.IsInterstitialAdReady());
    EXPECT_TRUE(m.IsRewardedAdReady());
    EXPECT_EQ(m.iAdStatus, AdLoadingStatus::Loaded);
    EXPECT_EQ(m.rAdStatus, AdLoadingStatus::Loaded);
    EXPECT_TRUE(m.iadRequestSent());
    EXPECT_TRUE(m.radRequestSent());

    // Shown and closed: the interstitial's close runs its callback once and a new one is asked for at once.
    int closed = 0;
    mark = Mark();
    m.ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Wire(mark), (std::vector<std::string>{"iAd:ShowCall", "iAd:WillDisplay"}));
    EXPECT_TRUE(m.IsShowingAd());
    engine->Tick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Wire(mark), (std::vector<std::string>{"iAd:ShowCall", "iAd:WillDisplay",
                                                    "ad Show Interstitial interstitial Unknown",
                                                    "iAd:Displayed", "iAd:Closed", "iAd:Request",
                                                    "ad Request Interstitial Applovin interstitial"}));
    EXPECT_EQ(m.iAdStatus, AdLoadingStatus::NotLoaded);
    EXPECT_TRUE(m.iadRequestSent()) << "the next one is already asked for";
    EXPECT_FALSE(m.IsShowingAd());
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "iAd loaded", "rAd loaded", "iAd closed"}));
}

TEST_F(AdsManager, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinuteAndOneFillStartsTheSeriesAgain) {
    // The count of failures is shared by both formats: the rewarded advert loads once and then stays
    // loaded, so from the interstitial's second load on the count is the interstitial's own.
    auto& m = Start("fill", 0.5);
    Network().SetUnitPlan(kInter,
                          *platform::AdFillPlan::Parse("fill,fail,fail,fail,fail,fail,fail,fail,fill,fail"));
    engine->RunFor(1.0);
    ASSERT_TRUE(m.IsInterstitialAdReady());
    m.ShowInterstitial(nullptr);  // its close asks for the next one, which fails
    engine->RunFor(400.0);
    std::vector<double> requests = TimesOf("iAd:Request");
    ASSERT_EQ(requests.size(), 9u);
    // Each request is answered 0.5 s later; a failure waits 2^min(6, failures) s before the next one.
    // clang-format off
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    // clang-format on
    for (size_t k = 0; k < std::size(waits); ++k)
        EXPECT_NEAR(requests[k + 2] - requests[k + 1], 0.5 + waits[k], 1.5 / 60) << "after failure " << k + 1;
    EXPECT_EQ(TimesOf("iAd:NoInventory").size(), 7u);
    // The ninth load fills and starts the series again: the next failure waits 2 s.
    EXPECT_EQ(m.retryAttempt, 0);
    EXPECT_TRUE(m.IsInterstitialAdReady());
    m.ShowInterstitial(nullptr);
    engine->RunFor(2.9);
    requests = TimesOf("iAd:Request");
    ASSERT_EQ(requests.size(), 11u);
    EXPECT_NEAR(requests[10] - requests[9], 0.5 + 2, 1.5 / 60);
    EXPECT_EQ(m.retryAttempt, 1);
    EXPECT_EQ(ApplovinAdsManager::RetryDelay(1), 2.0f);
    EXPECT_EQ(ApplovinAdsManager::RetryDelay(6), 64.0f);
    EXPECT_EQ(ApplovinAdsManager::RetryDelay(40), 64.0f);
}

TEST_F(AdsManager, ARewardedAdvertGrantsItsRewardOnceBeforeItClosesAndTellsItsAskerHowItEnded) {
    auto& m = Start("fill", 0.0);
    Ticks(3);
    ASSERT_TRUE(m.IsRewardedAdReady());
    std::vector<std::string> calls;
    size_t mark = Mark();
    m.ShowRewardedVideo(
        [&] { calls.push_back("reward"); }, [&] { calls.push_back("displayed"); }, "HintButton", false,
        [&](End end) { calls.push_back(end == End::Rewarded ? "end:rewarded" : "end:other"); });
    EXPECT_TRUE(calls.empty()) << "nothing is granted inside the call";
    EXPECT_EQ(Wire(mark), (std::vector<std::string>{"rAd:ShowCall", "rAd:WillDisplay"}));
    engine->Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed", "reward", "end:rewarded"}));
    EXPECT_EQ(Wire(mark),
              (std::vector<std::string>{
                  "rAd:ShowCall", "rAd:WillDisplay", "ad Show RewardedVideo HintButton Unknown",
                  "rAd:Displayed", "ad RewardReceived RewardedVideo Applovin HintButton", "rAd:Reward",
                  "rAd:Closed", "rAd:Request", "ad Request RewardedVideo Applovin HintButton"}))
        << "the placement of the shown advert stays for the next request";
    EXPECT_FALSE(ApplovinAdsManager::NotifyReward) << "spent";
    Ticks(60);
    EXPECT_EQ(calls.size(), 3u) << "exactly once";
    EXPECT_TRUE(m.IsRewardedAdReady()) << "and the next one is loaded";
}

TEST_F(AdsManager, ARewardedAdvertClosedEarlyGrantsNothingAndTheNextShowGrantsOnlyItsOwnReward) {
    auto& m = Start("fill", 0.0);
    HeldPresenter presenter;
    Network().SetPresenter(&presenter);
    Ticks(3);
    int first = 0, second = 0;
    std::vector<End> ends;
    m.ShowRewardedVideo([&] { ++first; }, nullptr, "ReviveScreen", false, [&](End e) { ends.push_back(e); });
    Ticks(1);
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"ReviveScreen"});
    EXPECT_TRUE(m.IsShowingAd());
    EXPECT_FALSE(m.IsRewardedAdReady());
    Ticks(60);
    size_t mark = Mark();
    Network().Close(/*watchedToEnd=*/false);
    Ticks(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ends, std::vector<End>{End::ClosedEarly});
    EXPECT_EQ(Wire(mark), (std::vector<std::string>{"rAd:Closed", "rAd:Request",
                                                    "ad Request RewardedVideo Applovin ReviveScreen"}));
    EXPECT_TRUE(ApplovinAdsManager::NotifyReward) << "kept until the next show replaces it";

    Ticks(1);
    m.ShowRewardedVideo([&] { ++second; }, nullptr, "HintButton", false, [&](End e) { ends.push_back(e); });
    Ticks(1);
    Network().Close(/*watchedToEnd=*/true);
    Ticks(1);
    EXPECT_EQ(first, 0) << "the first asker's reward never runs";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ends, (std::vector<End>{End::ClosedEarly, End::Rewarded}));
    Network().SetPresenter(nullptr);
}

TEST_F(AdsManager, AShowWithNothingReadySendsTheNotLoadedEventsAndGrantsNothing) {
    struct Case {
        const char* name;
        bool startFirst;  // false: asked before the network has started
        std::vector<std::string> interstitialWire;
    };
    // clang-format off
    const Case cases[] = {
        {"no fill",          true,  {"iAd:ShowCall", "ad FailedShow Interstitial interstitial Unknown"}},
        {"before the start", false, {"iAd:ShowCall", "ad FailedShow Interstitial interstitial Unknown"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto& m = Start("never", 0.5);
        if (c.startFirst) engine->RunFor(1.0);  // started, both loads failed, their retries wait
        int closed = 0, rewarded = 0;
        std::vector<End> ends;
        size_t mark = Mark();
        m.ShowInterstitial([&] { ++closed; });
        EXPECT_EQ(Wire(mark), c.interstitialWire) << c.name;
        mark = Mark();
        m.ShowRewardedVideo([&] { ++rewarded; }, nullptr, "FlyingInventory", false,
                            [&](End e) { ends.push_back(e); });
        std::vector<std::string> rewardedWire = {"rAd:ShowCall",
                                                 "ad FailedShow RewardedVideo rewarded Unknown"};
        if (c.startFirst)  // a rewarded show that finds nothing asks for a load
            rewardedWire.insert(rewardedWire.end(),
                                {"rAd:Request", "ad Request RewardedVideo Applovin rewarded"});
        EXPECT_EQ(Wire(mark), rewardedWire) << c.name;
        EXPECT_TRUE(ends.empty()) << "told on a later tick, never inside the call";
        engine->RunFor(5.0);
        EXPECT_EQ(closed, 0) << c.name;
        EXPECT_EQ(rewarded, 0) << c.name;
        EXPECT_EQ(ends, std::vector<End>{End::NotShown}) << c.name;
        EXPECT_FALSE(m.IsShowingAd());
    }
}

TEST_F(AdsManager, ASecondManagerInALaterSceneLeavesAndTheFirstKeepsItsAdverts) {
    auto& m = Start("fill", 0.0);
    Ticks(3);
    auto* o = engine->CreateObject("AdsManager 2");
    o->AddComponent<ApplovinAdsManager>();
    engine->LoadScene(0);
    Ticks(3);
    EXPECT_EQ(engine->FindObjectsOfType<ApplovinAdsManager>(true).size(), 1u);
    EXPECT_EQ(ApplovinAdsManager::Instance.Get(), &m);
    EXPECT_TRUE(m.IsInterstitialAdReady());
    EXPECT_EQ(TimesOf("Initializing").size(), 1u) << "the splash's own manager left before its start";
}

}  // namespace
}  // namespace tabby
