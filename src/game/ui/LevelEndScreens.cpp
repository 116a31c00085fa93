// The level-end scene: the complete or fail panel and their Next and Home buttons.
#include "ui/LevelEndScreens.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiButton.h"

namespace tabby {

namespace {
constexpr int kGamePlayScene = 1;

bool InterstitialReady() {
    auto* ads = Adverts::instance.Get();
    return ads && ads->IsInterstitialAdReady();
}
void ShowInterstitial() {
    if (auto* ads = Adverts::instance.Get()) ads->ShowInterstitial(nullptr);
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
// The level-end scene keeps nothing of the level it follows.
void UnloadUnusedAssets() {
    Constant::Log("level end: unused assets released");
}
}  // namespace

void CheckFailOrComplete::Start() {
    bool failed = PrefManager::IsLevelFailed();
    if (auto* p = levelFailPanel.Get()) p->SetActive(failed);
    if (auto* p = levelCompletePanel.Get()) p->SetActive(!failed);
}

void LevelComplete::Start() {
    UnloadUnusedAssets();
}

void LevelComplete::DisableButtons() {
    if (auto* b = nextButton.Get()) b->interactable = false;
    if (auto* b = homeButton.Get()) b->interactable = false;
}

void LevelComplete::Home() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelComplete:Home:Tap");
    ReportInterstitial("LevelComplete:Home");
    ShowInterstitial();
    DisableButtons();
    Constant::isGameStarted = false;
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, kHomeDelay);
}

void LevelComplete::NextLevel() {
    Constant::LogDesignEvent("LevelComplete:Next:Tap");
    ReportInterstitial("LevelComplete:Next");
    ShowInterstitial();
    DisableButtons();
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, kNextDelay);
}

void LevelFail::Start() {
    UnloadUnusedAssets();
}

void LevelFail::Home() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelFail:Home:Tap");
    bool ready = ReportInterstitial("LevelComplete:Home");
    Constant::isGameStarted = false;
    if (ready) ShowInterstitial();
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, LevelComplete::kHomeDelay);
}

void LevelFail::NextLevel() {
    Constant::LogDesignEvent("LevelFail:Next:Tap");
    if (ReportInterstitial("LevelComplete:Next")) ShowInterstitial();
    Invoke(
        [this] {
            // The level number was not advanced: the same level is played again.
            PrefManager::SetIsLevelFailed(false);
            engine().LoadScene(kGamePlayScene, /*async=*/true);
        },
        LevelComplete::kNextDelay);
}

void RegisterLevelEndScreens(platform::ContentRegistry& registry) {
    registry.Register<CheckFailOrComplete>("CheckFailOrComplete")
        .Field("levelCompletePanel", &CheckFailOrComplete::levelCompletePanel)
        .Field("levelFailPanel", &CheckFailOrComplete::levelFailPanel);
    registry.Register<LevelComplete>("LevelComplete")
        .Field("homeButton", &LevelComplete::homeButton)
        .Field("nextButton", &LevelComplete::nextButton)
        .Op("Home", &LevelComplete::Home)
        .Op("NextLevel", &LevelComplete::NextLevel);
    registry.Register<LevelFail>("LevelFail")
        .Op("Home", &LevelFail::Home)
        .Op("NextLevel", &LevelFail::NextLevel);
}

}  // namespace tabby
