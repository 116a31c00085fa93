// The level-end scene: the complete or fail panel and their Next and Home buttons.
#include "ui/LevelEndScreens.h"

#include "core/Constant.h"
#include "core/PrefManager.h"
#include "monetisation/ApplovinAdsManager.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
// Picks the complete or fail panel from the saved result, then lets its buttons lead back to the
// gameplay scene. Each button handler logs the tap, reports whether an interstitial is ready, may
// ask for one, and schedules the scene load after a short delay. The two panels share the
// reporting helpers and the delays, but differ in when they ask for the ad.
constexpr int kGamePlayScene = 1;

bool InterstitialReady() {
    auto* ads = ApplovinAdsManager::Instance.Get();
    return ads && ads->IsInterstitialAdReady();
}
void ShowInterstitial() {
    if (auto* ads = ApplovinAdsManager::Instance.Get()) ads->ShowInterstitial(nullptr);
}
// "<screen>:<button>:iAdLoaded" and "...:iAdShow", or "...:iAdNotLoaded"; true when one is ready.
bool ReportInterstitial(const std::string& prefix) {
    bool ready = InterstitialReady();
    if (ready) {
        Constant::LogDesignEvent(prefix + ":iAdLoaded");
        Constant::LogDesignEvent(prefix + ":iAdShow");
    } else {
        Constant::LogDesignEvent(prefix + ":iAdNotLoaded");
    }
    return ready;
}
}  // namespace

void CheckFailOrComplete::Start() {
    bool failed = PrefManager::IsLevelFailed();
    // Both panels are set explicitly, so the result does not depend on which one the scene had
    // active.
    if (auto* p = levelFailPanel.Get()) p->SetActive(failed);
    if (auto* p = levelCompletePanel.Get()) p->SetActive(!failed);
}

void LevelComplete::Home() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelComplete:Home:Tap");
    ReportInterstitial("LevelComplete:Home");
    ShowInterstitial();
    buttonsInteractable = false;
    Constant::isGameStarted = false;
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, 0.5f);
}

void LevelComplete::NextLevel() {
    Constant::LogDesignEvent("LevelComplete:Next:Tap");
    ReportInterstitial("LevelComplete:Next");
    ShowInterstitial();
    buttonsInteractable = false;
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, 0.25f);
}

// The fail panel reports under the complete panel's event names and shows an advert only when ready.
void LevelFail::Home() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelFail:Home:Tap");
    bool ready = ReportInterstitial("LevelComplete:Home");
    Constant::isGameStarted = false;
    if (ready) ShowInterstitial();
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, 0.5f);
}

void LevelFail::NextLevel() {
    Constant::LogDesignEvent("LevelFail:Next:Tap");
    if (ReportInterstitial("LevelComplete:Next")) ShowInterstitial();
    Invoke(
        [this] {
            PrefManager::SetIsLevelFailed(false);
            engine().LoadScene(kGamePlayScene, /*async=*/true);
        },
        0.25f);
}

}  // namespace tabby
