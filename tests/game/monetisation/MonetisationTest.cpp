// The game's analytics, attribution, consent, notification, cross-promotion and canvas managers on the
// real splash scene or the least scene that shows each rule.
#include "game/GameFixture.h"

#include "monetisation/AdmobGA_Helper.h"
#include "monetisation/Analytics.h"
#include "monetisation/CCPAHandler.h"
#include "monetisation/CanvasManagerOnAds.h"
#include "monetisation/FirebaseMaxPaidEvents.h"
#include "monetisation/GameAnalyticsRemoteConfigs.h"
#include "monetisation/LocalNotificationManager.h"
#include "monetisation/PHCrossPromotionHandler.h"
#include "monetisation/SolarEngineObject.h"
#include "monetisation/UMPConsentManagerAppLovin.h"
#include "platform/ui/Canvas.h"

#include <nlohmann/json.hpp>

namespace tabby {
namespace {

using nlohmann::json;
using testing::GameFixture;

// Runs the game's service managers on the splash scene or on a small scene built by hand, then
// reads what they did from the engine's recorded events, its objects, its clock and the saved
// files. Lines picks one service's events out of the shared record, and the two counters build on
// it. Splash starts a new engine over the same saved data, which is how a test plays a second
// launch. Several managers are reached through static instances, and some listeners and flags are
// static too, so tests that change those put them back.
std::vector<json> Lines(platform::Engine& e, const std::string& svc) {
    std::vector<json> out;
    for (const auto& ev : e.services().events().events())
        if (ev["svc"] == svc) out.push_back(ev);
    return out;
}
int CountDesign(platform::Engine& e, const std::string& id) {
    int n = 0;
    // The comparison adds 0 or 1 for each event, so two matching design events give 2.
    for (const auto& ev : Lines(e, "game-analytics")) n += ev["type"] == "design" && ev["id"] == id;
    return n;
}
int CountAttribution(platform::Engine& e, const std::string& name) {
    int n = 0;
    // Attribution events need not have a name. value() then supplies an empty text, where [] on a
    // constant object requires the key to exist.
    for (const auto& ev : Lines(e, "attribution")) n += ev.value("name", "") == name;
    return n;
}

class Monetisation : public GameFixture {
  public:
    platform::Engine& Splash() {
        Launch();
        engine->LoadScene(0);
        // Three frames have to cover the whole start-up, since the tests expect its events as soon
        // as Splash returns.
        for (int i = 0; i < 3; ++i) engine->Tick();
        return *engine;
    }
};

TEST_F(Monetisation, FirstLaunchSendsFirstOpenOnceAndStartUpNeverWaits) {
    auto& e = Splash();
    EXPECT_EQ(CountDesign(e, "Solar:Init"), 1);
    EXPECT_EQ(CountDesign(e, "Solar:InitSuccess"), 1);
    EXPECT_EQ(CountAttribution(e, "firstOpen"), 1);
    EXPECT_EQ(CountAttribution(e, "firstAppOpen"), 1);
    ASSERT_TRUE(SolarEngineObject::instance);
    EXPECT_TRUE(SolarEngineObject::instance->isSolarEngineInitialized);
    // The consent request is only noted; the splash goes on to the gameplay scene on its own time.
    UMPConsentManagerAppLovin::Instance->GetConsent();
    // Enough time for the splash to move on by itself, even though nobody has answered the consent
    // request.
    e.RunFor(1.5);
    EXPECT_EQ(e.activeScene()->name(), "GamePlay");
    EXPECT_EQ(e.services().consent().requests(), 1);
    EXPECT_TRUE(SolarEngineObject::instance) << "the attribution object survives the load";
    // A restart back to the splash in the same run starts nothing again.
    e.LoadScene(0);
    // The reloaded splash brings its own attribution object, and these frames give it time to
    // leave. One object and one Solar:Init must remain.
    for (int i = 0; i < 3; ++i) e.Tick();
    EXPECT_EQ(CountDesign(e, "Solar:Init"), 1);
    EXPECT_EQ(e.FindObjectsOfType<SolarEngineObject>(true).size(), 1u);

    // The new engine has a fresh event record, so InitSuccess counts 1 again. The first-open
    // events count 0 because the saved data remembers the earlier launch.
    auto& again = Splash();
    EXPECT_EQ(CountDesign(again, "Solar:InitSuccess"), 1);
    EXPECT_EQ(CountAttribution(again, "firstOpen"), 0);
    EXPECT_EQ(CountAttribution(again, "firstAppOpen"), 0);
}

TEST_F(Monetisation, BadAttributionKeySendsInitFailedAndTracksNoImpressions) {
    auto& e = Splash();
    auto* solar = SolarEngineObject::instance.Get();
    // Splash has already started the service with a good key. Clearing the flag puts the object
    // back to "not started" before it tries the bad one.
    solar->isSolarEngineInitialized = false;
    solar->appKey = "not-a-key";
    solar->InitSolarSDK();
    EXPECT_EQ(CountDesign(e, "Solar:InitFailed"), 1);
    // Counts the events of all services, so an impression sent to any of them would be noticed.
    const size_t before = e.services().events().events().size();
    solar->TrackSolarEngineAdImpression("Rewarded", {"Net", 0.01, "exact", "unit", "REWARDED"});
    EXPECT_EQ(e.services().events().events().size(), before);
}

TEST_F(Monetisation, RewardedRevenueSendsAdImpressionAndAnAttributionImpression) {
    auto& e = Splash();
    auto* paid = e.FindObjectOfType<FirebaseMaxPaidEvents>();
    ASSERT_TRUE(paid);
    paid->RewardedAd_OnPaidEvent("unit-r", {"Vungle", 0.02, "exact", "unit-r", "REWARDED"});
    auto app = Lines(e, "app-analytics");
    // Exactly one line also shows that start-up itself sends nothing to this service.
    ASSERT_EQ(app.size(), 1u);
    EXPECT_EQ(app[0]["name"], "ad_impression");
    // The parameters are arrays of pairs, so their order is part of the comparison.
    EXPECT_EQ(
        app[0]["params"],
        json::parse(
            R"([["ad_platform","AppLovin"],["ad_source","Vungle"],["ad_unit_name","unit-r"],["ad_format","REWARDED"],["value",0.02],["currency","USD"]])"));
    // The list is a temporary, so the last event is copied out of it before it goes.
    auto imp = Lines(e, "attribution").back();
    EXPECT_EQ(imp["type"], "ad_impression");
    EXPECT_EQ(imp["adType"], 1);
    // Revenue per thousand impressions: 0.02 for one advert times 1000 is 20.
    EXPECT_DOUBLE_EQ(imp["ecpm"].get<double>(), 20.0);
    EXPECT_EQ(imp["mediation"], "max");
    paid->InterstitialAd_OnPaidEvent("unit-i", {"Vungle", 0.001, "exact", "unit-i", "INTER"});
    // The type number follows the format: 1 for the rewarded advert above, 3 for an interstitial.
    EXPECT_EQ(Lines(e, "attribution").back()["adType"], 3);
}

TEST_F(Monetisation, AdvertStepsSendTheirTextsAndTheBannerStepsNothing) {
    auto& e = Splash();
    const size_t before = e.services().events().events().size();
    AdmobGA_Helper::GA_Log(AdmobGA_Events::BannerAdWillDisplay);
    AdmobGA_Helper::GA_Log(AdmobGA_Events::BannerAd_FailToShow);
    // A step passed by bare number must be as silent as the two banner steps.
    AdmobGA_Helper::GA_Log(static_cast<AdmobGA_Events>(63));
    EXPECT_EQ(e.services().events().events().size(), before);
    const std::vector<std::pair<AdmobGA_Events, const char*>> cases = {
        {AdmobGA_Events::RewardedAdReward, "AppLovin:rAd:Reward"},
        {AdmobGA_Events::LoadInterstitialAd, "AppLovin:iAd:Request"},
        {AdmobGA_Events::Initializing, "AppLovin:Initializing"},
        {AdmobGA_Events::LoadingInterstitialAdPaidEvent, "AppLovin:iAdOnLoading:LoadingPaidEvent"},
        {AdmobGA_Events::AppOpenAd_FailToShow, "AppLovin:AppOpenAd:FailToShow"},
        {AdmobGA_Events::AdMobNotInitialized, "AppLovin:iAd:RequestStatus:AdmobNotInitialized"},
    };
    for (auto [step, text] : cases) {
        AdmobGA_Helper::GA_Log(step);
        // Looks at the newest event only, so each step has to send its text last.
        EXPECT_EQ(e.services().events().events().back()["id"], text);
    }
    Analytics::LogDesignEvent("Gameplay:VGP:DiscoBall:Close:Tap");
    EXPECT_EQ(e.services().events().events().back()["id"], "Gameplay:VGP:DiscoBall:Close:Tap");
}

TEST_F(Monetisation, RemoteConfigurationIsReadyOnTheSplashWithoutAFile) {
    auto& e = Splash();
    auto* rc = e.FindObjectOfType<GameAnalyticsRemoteConfigs>();
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->updates, 1);
    EXPECT_TRUE(e.services().remoteConfig().ready());
    EXPECT_TRUE(e.services().analytics().initialized());
}

TEST_F(Monetisation, TheCCPAChoiceSurvivesARelaunch) {
    Splash();
    EXPECT_FALSE(CCPAHandler::CheckCCPAStatus());
    // Of the values tried here, 1 reads back as true and 2 as false, and a choice never made reads
    // as false.
    CCPAHandler::SetCCPAStatus(1);
    EXPECT_TRUE(CCPAHandler::CheckCCPAStatus());
    // Writes the choice out before the engine is replaced, so that the relaunch can read it.
    engine->store().Save();
    Splash();
    EXPECT_TRUE(CCPAHandler::CheckCCPAStatus());
    CCPAHandler::SetCCPAStatus(2);
    EXPECT_FALSE(CCPAHandler::CheckCCPAStatus());
}

TEST_F(Monetisation, SplashItemsWaitForTheAdvertsAndASecondHandlerDestroysItself) {
    Launch();
    auto& e = *engine;
    auto* loading = e.CreateObject("Loading");
    // The last argument holds back Awake until Awaken is called, so the component's fields are
    // filled in before any of its code runs. The handlers below are built the same way.
    auto* consentHost = e.CreateObject("Consent", nullptr, true);
    consentHost->AddComponent<UMPConsentManagerAppLovin>()->loadingScreen = loading;
    e.Awaken(*consentHost);
    auto* a = e.CreateObject("ItemA");
    auto* b = e.CreateObject("ItemB");
    a->SetActive(false);
    b->SetActive(false);
    auto* host = e.CreateObject("CCPA", nullptr, true);
    auto* handler = host->AddComponent<CCPAHandler>();
    handler->splashItems = {a, b};
    e.Awaken(*host);
    e.Tick();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf()) << "the rest wait for the advertising network";
    EXPECT_TRUE(loading->activeSelf());
    // Shows the remaining items, hides the loading screen held by the consent manager and empties
    // the list.
    handler->ShowSplashItems();
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(handler->splashItems.empty());

    auto* c = e.CreateObject("ItemC");
    c->SetActive(false);
    auto* second = e.CreateObject("CCPA2", nullptr, true);
    second->AddComponent<CCPAHandler>()->splashItems = {c};
    e.Awaken(*second);
    // The second handler still shows its own item before it goes, and the static instance keeps
    // pointing at the first.
    e.Tick();
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(e.Find("CCPA2"), nullptr);
    EXPECT_EQ(CCPAHandler::Instance.Get(), handler);
}

TEST_F(Monetisation, MissingPopupTemplatesAreWarnedAbout) {
    auto& e = Splash();
    // Only lines written after this point count, so an older line that names the popup cannot
    // satisfy the test.
    const size_t before = e.log().lines().size();
    CCPAHandler::Instance->ShowCCPAPopup();
    bool warned = false;
    for (size_t i = before; i < e.log().lines().size(); ++i)
        warned |= e.log().lines()[i].find("Popups/CCPA_Popup") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(Monetisation, ConsentAnswersReachListenersOnTheNextFrameOnly) {
    auto& e = Splash();
    auto* consent = UMPConsentManagerAppLovin::Instance.Get();
    ASSERT_TRUE(consent);
    std::vector<int> got, updated;
    // Assigning a whole list drops earlier listeners. These ones hold references to local vectors,
    // so they must not outlive the test.
    UMPConsentManagerAppLovin::consentCallback = {[&](int v) { got.push_back(v); }};
    UMPConsentManagerAppLovin::consentUpdatedCallback = {[&](int v) { updated.push_back(v); }};
    // Delivery takes both a value and a raised flag. Setting them calls nobody; the next Tick
    // does, and then resets the value to -1.
    consent->_consentValue = 2;
    consent->canInvokeCallback = true;
    EXPECT_TRUE(got.empty());
    e.Tick();
    EXPECT_EQ(got, std::vector<int>{2});
    EXPECT_EQ(consent->_consentValue, -1);
    consent->canInvokeCallback = true;  // no value: nobody is called
    e.Tick();
    EXPECT_EQ(got.size(), 1u);
    consent->_consentValue = 1;
    // This flag sends the value to the other list, so got keeps its single entry.
    consent->canInvokeWithdrawCallback = true;
    e.Tick();
    EXPECT_EQ(updated, std::vector<int>{1});
    EXPECT_TRUE(UMPConsentManagerAppLovin::consentUpdatedCallback.empty())
        << "withdraw listeners are dropped";
    // The manager empties only the withdraw list by itself. This one would otherwise keep
    // references to vectors that are gone.
    UMPConsentManagerAppLovin::consentCallback.clear();
}

// Pauses at a local time of day through the engine's device clock.
class Notifications : public Monetisation {
  public:
    void PauseAt(int hour, int minute) {
        // The second number is the time of day in seconds: 8:59 gives 8 * 3600 + 59 * 60 = 32340.
        // The clock is set first because the pause reads it to work out the delays.
        clock->Set({1'800'000'000, hour * 3600 + minute * 60});
        engine->SetApplicationPaused(true);
    }
    void SetUpClock() {
        Splash();
        auto c = std::make_unique<platform::FixedDeviceClock>(platform::LocalMoment{});
        // The raw pointer is taken before the move, which leaves c empty. The services own the
        // clock from then on, so the pointer is good only while they keep it, and a relaunch needs
        // SetUpClock again.
        clock = c.get();
        engine->services().SetDeviceClock(std::move(c));
    }
    std::vector<platform::PendingNotification> OnDisk() {
        std::vector<platform::PendingNotification> out;
        // Reads the file rather than the list in memory, so the tests check what was really
        // written on pause.
        EXPECT_TRUE(platform::LocalNotifications::ReadFile(dataDir / "notifications.json", out));
        return out;
    }
    platform::FixedDeviceClock* clock = nullptr;
};

TEST_F(Notifications, BeforeNineEightAfterNineSeven) {
    SetUpClock();
    PauseAt(8, 59);
    auto list = OnDisk();
    ASSERT_EQ(list.size(), 8u);
    // From 8:59 to nine o'clock is 60 seconds. That one comes first, and entry i after it waits i
    // whole days, up to 7 * 86400 seconds for the last.
    EXPECT_EQ(list[0].notification.delaySeconds, 60);
    EXPECT_EQ(list[0].notification.message, "Its time to tease Miss Krumb.!");
    EXPECT_EQ(list[1].notification.delaySeconds, 86400);
    EXPECT_EQ(list[7].notification.delaySeconds, 7 * 86400);
    EXPECT_EQ(list[7].notification.message, "Are You scared of Miss Krumb ");
    EXPECT_EQ(list[3].notification.message, "Miss Krumb is cranky right now. Check her!");
    EXPECT_EQ(list[0].notification.title, "Tabby Riot  Recess Rampage");
    EXPECT_EQ(list[0].notification.icon, platform::NotificationIcon::Star);
    EXPECT_FLOAT_EQ(list[0].notification.color[1], 0.6f);
    engine->SetApplicationPaused(false);
    EXPECT_TRUE(OnDisk().empty());

    PauseAt(9, 1);
    list = OnDisk();
    // Nine has passed, so today's entry is left out and the list begins with tomorrow's, one day
    // after 9:01.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].notification.delaySeconds, 86400) << "later days keep the time of the pause";
}

TEST_F(Notifications, TwoPausesScheduleTheWeekTwiceAndOneResumeCancelsAll) {
    SetUpClock();
    PauseAt(10, 0);
    PauseAt(10, 5);
    // A pause does not clear what an earlier one scheduled. Both fall after nine, so 7 + 7 = 14
    // entries wait.
    EXPECT_EQ(OnDisk().size(), 14u);
    engine->SetApplicationPaused(false);
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_TRUE(engine->services().notifications().pending().empty());
}

TEST_F(Notifications, WithNotificationsOffNothingIsScheduledOrCancelled) {
    SetUpClock();
    PauseAt(7, 0);
    Constant::canNotify = false;
    PauseAt(7, 0);
    // The first pause, before nine, left 8 entries. A second one that still scheduled would have
    // made 16.
    EXPECT_EQ(OnDisk().size(), 8u);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(OnDisk().size(), 8u);
    // The flag is static, so it is put back for the tests that run after this one.
    Constant::canNotify = true;
}

TEST_F(Monetisation, CrossPromotionFreezesTheGameWhileShown) {
    Launch();
    auto* panel = engine->CreateObject("CrossPromo", nullptr, true);
    panel->AddComponent<PHCrossPromotionHandler>();
    engine->Awaken(*panel);
    // Waking the panel is enough to stop the clock, and hiding it below sets the speed back to 1.
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
    panel->SetActive(false);
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
}

TEST_F(Monetisation, FullScreenAdvertsHideTheVisibleCanvasesAndBringBackExactlyThose) {
    Launch();
    auto& e = *engine;
    auto make = [&](const char* name) {
        auto* o = e.CreateObject(name);
        return o->AddComponent<platform::Canvas>();
    };
    auto* shown = make("Shown");
    auto* off = make("Disabled");
    // Already off before the advert, so it must not be recorded and must still be off afterwards.
    off->SetEnabled(false);
    auto* hiddenObj = make("Hidden");
    hiddenObj->gameObject().SetActive(false);
    auto* gone = make("Gone");
    auto* host = e.CreateObject("Ads");
    auto* manager = host->AddComponent<CanvasManagerOnAds>();
    e.Tick();
    EXPECT_EQ(CanvasManagerOnAds::_instance.Get(), manager);
    manager->DisableAllActiveCanvases();
    EXPECT_FALSE(shown->enabled());
    EXPECT_FALSE(gone->enabled());
    // Of the four canvases only Shown and Gone were visible, so only those two are remembered.
    EXPECT_EQ(manager->activeCanvases.size(), 2u);
    // Destroys a remembered canvas while the advert is up, and the tick lets the removal happen.
    // Bringing the canvases back must then pass over the dead entry.
    e.Destroy(&gone->gameObject());
    e.Tick();
    manager->EnablePreviouslyDisabledCanvases();
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(off->enabled());
    // The canvas's own enabled flag is separate from its object's active state: it stays on
    // throughout, while the object stays hidden.
    EXPECT_TRUE(hiddenObj->enabled()) << "a canvas on an inactive object was never touched";
    EXPECT_FALSE(hiddenObj->gameObject().activeSelf());
}

}  // namespace
}  // namespace tabby
