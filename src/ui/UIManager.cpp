// The gameplay scene's screen manager.
#include "ui/UIManager.h"

#include "core/Constant.h"
#include "core/PrefManager.h"
#include "monetisation/ApplovinAdsManager.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
// Drives the gameplay scene from its opening to the scene load that ends it. Start picks one of
// two delayed openings, which either go straight into play or wait behind the chapter panel.
// Pausing works through the engine's time scale, and the exits that can follow a pause set it back
// to 1 before loading. Constant::isGameStarted and the stored preferences carry state across scene
// loads: the first decides whether the chapter panel appears again, the others hold the level, the
// counters and the failed flag that the level-end scene reads.
constexpr int kGamePlayScene = 1;
constexpr int kLevelEndScene = 2;
constexpr int kSplashScene = 0;

// With no adverts manager present the answer is false, the same as for an advert that has not
// loaded.
bool InterstitialReady() {
    auto* ads = ApplovinAdsManager::Instance.Get();
    return ads && ads->IsInterstitialAdReady();
}
}  // namespace

// An empty handle is skipped, so a scene may leave out panels it does not use.
void UIManager::Show(const platform::Handle<platform::SceneObject>& o, bool on) {
    if (auto* obj = o.Get()) obj->SetActive(on);
}

void UIManager::Awake() {
    instance = this;
    isLevelStarted = false;
}

void UIManager::Start() {
    // The flag is set once the opening level has been completed, in ShowLevelCompleteWithDelay.
    // Until then play starts at once, with the hint and pause buttons hidden and no wait at the
    // chapter panel.
    if (PrefManager::IsTutorialLevel()) {
        Invoke([this] { DelayedStart(); }, 0.05f, "DelayedStart");
    } else {
        Invoke([this] { DelayedStartFirstTime(); }, 0.05f, "DelayedStartFirstTime");
    }
}

void UIManager::DelayedStartFirstTime() {
    ToggleHintAndPause(false);
    PlayGame();
}

void UIManager::DelayedStart() {
    ToggleHintAndPause(true);
    // After a restart the flag is still set and play resumes directly. After Home or PauseHome it
    // is false, so the chapter panel is shown and play waits for PlayGame.
    if (Constant::isGameStarted) {
        Show(chapterPanel, false);
        PlayGame();
    } else {
        Show(chapterPanel, true);
        Constant::isGameStarted = true;
    }
}

void UIManager::PlayGame() {
    Constant::LogMissionProgression(GAProgressionStatus::Start);
    Show(chapterPanel, false);
    Constant::isGameStarted = true;
    isLevelStarted = true;
}

void UIManager::ToggleHintAndPause(bool show) {
    Show(hintButton, show);
    Show(pauseButton, show);
}

void UIManager::DisableHud() { Show(objectiveOverlay, false); }

void UIManager::OpenPausePanel() {
    Constant::LogDesignEvent("Gameplay:Pause:Tap");
    PauseGame();
}

void UIManager::PauseGame() {
    Show(pausePanel, true);
    isGamePaused = true;
    engine().clock().SetTimeScale(0.0f);
}

void UIManager::ClosePausePanel() {
    engine().clock().SetTimeScale(1.0f);
    isGamePaused = false;
    Constant::LogDesignEvent("Gameplay:Resume:Tap");
    // Play is already running again while the panel stays up for this last 0.1 s.
    Invoke([this] { TurnPausePanelOff(); }, 0.1f, "TurnPausePanelOff");
}

void UIManager::TurnPausePanelOff() { Show(pausePanel, false); }

void UIManager::Home() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelComplete:Home:Tap");
    // Readiness only selects which events are logged; the advert is requested below in either
    // case.
    if (InterstitialReady()) {
        Constant::LogDesignEvent("LevelComplete:Home:iAdLoaded");
        Constant::LogDesignEvent("LevelComplete:Home:iAdShow");
    } else {
        Constant::LogDesignEvent("LevelComplete:Home:iAdNotLoaded");
    }
    if (auto* ads = ApplovinAdsManager::Instance.Get()) ads->ShowInterstitial(nullptr);
    Constant::isGameStarted = false;
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, 0.25f, "DelayedSceneLoading");
}

void UIManager::PauseHome() {
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("PauseScreen:Home:Tap");
    if (InterstitialReady()) {
        Constant::LogDesignEvent("PauseScreen:Home:iAdLoaded");
        Constant::LogDesignEvent("PauseScreen:Home:iAdShow");
    } else {
        Constant::LogDesignEvent("PauseScreen:Home:iAdNotLoaded");
    }
    // Storing the flag here keeps this event from being logged again on later visits.
    if (!PrefManager::isFirstTimeAd()) {
        Constant::LogDesignEvent("AppLovin:iAd:FirstTimeAdNotShown");
        PrefManager::SetisFirstTimeAd(true);
    }
    Constant::isGameStarted = false;
    engine().LoadScene(kGamePlayScene);
}

void UIManager::LevelComplete() {
    Constant::LogDesignEvent("LevelComplete:Next:Tap");
    Invoke([this] { engine().LoadScene(kGamePlayScene); }, 0.25f, "LoadScene");
}

void UIManager::Restart() {
    engine().clock().SetTimeScale(1.0f);
    engine().LoadScene(kGamePlayScene);
}

void UIManager::RestartLevelComplete() {
    Constant::LogMissionProgression(GAProgressionStatus::Fail);
    engine().LoadScene(kGamePlayScene);
}

void UIManager::NextLevel() { engine().LoadScene(kGamePlayScene); }
void UIManager::RestartWithIad() { engine().LoadScene(kGamePlayScene); }
void UIManager::RestartOnLevelFailHelpPanel() { engine().LoadScene(kGamePlayScene); }
void UIManager::OkButtonHintPanel() { engine().LoadScene(kGamePlayScene); }
void UIManager::RestartLevelFail() { engine().LoadScene(kSplashScene); }

void UIManager::NoThanksRevivePanel() {
    // Must be stored before the load: CheckFailOrComplete reads it in Start to choose the fail
    // panel.
    PrefManager::SetIsLevelFailed(true);
    engine().LoadScene(kLevelEndScene);
}

void UIManager::ShowLevelCompletePanel() {
    Show(lookRegion, false);
    Show(gameplayUI, false);
    Show(hud, false);
    Show(objectiveOverlay, false);
    // The named method stores the progress, so a scene change before this delay is over must not
    // be added lightly: the level would not be counted if the call were lost.
    Invoke([this] { ShowLevelCompleteWithDelay(); }, 2.5f, "ShowLevelCompleteWithDelay");
}

void UIManager::ShowLevelCompleteWithDelay() {
    Constant::LogDesignEvent("LevelComplete:Show");
    // The phase is the level's own: the counter moves on only afterwards.
    Constant::LogMissionProgression(GAProgressionStatus::Complete);
    PrefManager::SetCompletedLevels(PrefManager::CompletedLevels() + 1);
    if (PrefManager::IsTutorialLevel()) {
        PrefManager::SetLevelNumber(PrefManager::LevelNumber() + 1);
    } else {
        // Finishing the opening level does not advance the number: it goes to 1, and the flag set
        // next makes later completions count upwards.
        PrefManager::SetLevelNumber(1);
        PrefManager::SetIsTutorialLevel(true);
        Constant::LogDesignEvent("Tutorial1:End");
    }
    // Past the last level a random one is drawn. If totalLevels were 30, finishing level 30 would
    // give 31 and trigger the draw, while the completed and progression counters simply keep
    // rising.
    if (PrefManager::LevelNumber() > Constant::totalLevels)
        PrefManager::SetLevelNumber(engine().random().RangeInt(1, Constant::totalLevels + 1));
    DisableHud();
    PrefManager::SetCurrentLevelForProgression(PrefManager::GetCurrentLevelForProgression() + 1);
    engine().LoadScene(kLevelEndScene);
}

}  // namespace tabby
