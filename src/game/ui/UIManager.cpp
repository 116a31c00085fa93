// The gameplay scene's screen manager.
#include "ui/UIManager.h"

#include "core/Adverts.h"
#include "core/CatchVolume.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/Progression.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "core/Wardrobe.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "ui/FloatingJoystick.h"
#include "ui/ScreenFade.h"
#include "ui/tutorial/HintManager.h"

#include <algorithm>

namespace tabby {

namespace {
// Null when no advert object is alive, so each caller checks the result before using it.
Adverts* Ads() {
    return Adverts::instance.Get();
}

// No advert object counts as not ready.
bool InterstitialReady() {
    auto* ads = Ads();
    return ads && ads->IsInterstitialAdReady();
}

// "<prefix>:iAdLoaded" and "<prefix>:iAdShow" when an interstitial is ready, else "<prefix>:iAdNotLoaded".
void ReportInterstitial(const std::string& prefix) {
    // Only logs. Home asks for the interstitial itself, after this call.
    if (InterstitialReady()) {
        Constant::LogDesignEvent(prefix + ":iAdLoaded");
        Constant::LogDesignEvent(prefix + ":iAdShow");
    } else {
        Constant::LogDesignEvent(prefix + ":iAdNotLoaded");
    }
}

// An empty source is skipped, so the sliders work with whichever sources the sound bank has.
void SetVolume(const platform::Handle<platform::AudioSource>& source, float volume) {
    if (auto* s = source.Get()) s->volume = volume;
}

}  // namespace

// The one switch that most of the screens below go through. An empty handle is passed over in
// silence, so a scene may leave out panels it does not use.
void UIManager::Show(const ObjectHandle& o, bool on) {
    if (auto* obj = o.Get()) obj->SetActive(on);
}

void UIManager::Awake() {
    // The same object is published under two types, so code that knows only Hud can reach it
    // without knowing UIManager.
    instance = this;
    Hud::instance = this;
    isLevelStarted = false;
    // The loader's and the task protocol's events reach the screens here.
    levelStarted_ = LevelManager::started.Subscribe([this](const LevelStarted& e) { OnLevelStarted(e); });
    // The task protocol drives the objective display: progress writes the current objective, a
    // change plays the completed notice, and completion opens the level-complete panel. The
    // callbacks hold a bare `this`, so none of them may run once this manager is gone.
    taskProgress_ =
        TaskProtocol::progress.Subscribe([this](const TaskProgress& e) { ShowObjective(e.objective); });
    taskChanged_ = TaskProtocol::changed.Subscribe([this](const TaskChanged&) { ObjectiveCompletedUI(); });
    levelComplete_ =
        TaskProtocol::complete.Subscribe([this](const LevelCompleted&) { ShowLevelCompletePanel(); });
}

void UIManager::OnDestroy() {
    // A later scene's manager may already have taken over.
    if (instance.Get() == this) instance.Reset();
    // Checked apart from the handle above, because each of the two can have been taken over on its
    // own.
    if (Hud::instance.Get() == this) Hud::instance.Reset();
}

void UIManager::Start() {
    // Go by the branches, not the names: true leads to DelayedStart, with the top row and the
    // chapter card, and false to DelayedStartFirstTime, which hides the top row and plays at once.
    // PlayGame reads the same flag the same way when it decides on the power-up counter.
    if (PrefManager::IsTutorialLevel()) {
        Invoke([this] { DelayedStart(); }, kStartDelay);
    } else {
        Invoke([this] { DelayedStartFirstTime(); }, kStartDelay);
    }
}

// --- Start and play -----------------------------------------------------------------------------------

void UIManager::DelayedStartFirstTime() {
    // No chapter card on this path: play begins without a tap.
    ToggleHintAndPause(false);
    PlayGame();
}

void UIManager::DelayedStart() {
    ToggleHintAndPause(true);
    // The flag is static, so it outlives a scene load. After a restart it is still true and play
    // begins directly; Home and PauseHome clear it, which brings the chapter card back.
    if (Constant::isGameStarted) {
        Show(chapterPanel, false);
        PlayGame();
    } else {
        if (auto* text = chapterLevelText.Get())
            text->text = "Level " + std::to_string(LevelManager::PlayingLevelNumber());
        Show(chapterPanel, true);
        // Set as soon as the card is up, not when play begins, so reloading the scene from here
        // skips the card.
        Constant::isGameStarted = true;
    }
}

// Reached directly from both delayed starts and, as a registered operation, by name from the
// canvas. It hides the chapter panel itself, so a caller need not do it first.
void UIManager::PlayGame() {
    Constant::LogMissionProgression(GAProgressionStatus::Start);
    SoundBank::PlayButtonClick();
    Show(chapterPanel, false);
    Constant::isGameStarted = true;
    isLevelStarted = true;
    // A panel held back until play begins. The handle is emptied once it has been shown, so a
    // second PlayGame does not open it again.
    if (levelPanelAfterPlay) {
        Show(levelPanelAfterPlay, true);
        levelPanelAfterPlay.Reset();
    }
    // Here, as in Start, a true flag means the ordinary start with the chapter card; the other
    // start gets no power-up counter.
    if (PrefManager::IsTutorialLevel()) StartVGPCounter();
    PowerUpsChatBubble();
}

void UIManager::ToggleHintAndPause(bool show) {
    // The first tutorial has none of the top row: no hint or guide to buy, no pause.
    Show(hintButton, show);
    // Shown and hidden together with the hint and pause buttons, so the row is either complete or
    // gone.
    Show(footstepsButton, show);
    Show(pauseButton, show);
}

// --- HUD controls -------------------------------------------------------------------------------------

void UIManager::PickBtn(bool show) {
    Show(pickBtn, show);
}
void UIManager::ThrowBtn(bool show) {
    Show(throwBtn, show);
}
void UIManager::InteractionBtn(bool show) {
    Show(interactionButton, show);
}
void UIManager::EnvironmentInteractionBtn(bool show) {
    Show(environmentInteractionButton, show);
}

// Replaces whatever the button did before. An empty action therefore leaves it with no listener at
// all, which is how a caller takes an action back; the button stays visible, as showing it is a
// separate call.
void UIManager::SetButtonListener(const ObjectHandle& button, std::function<void()> action) {
    auto* object = button.Get();
    auto* b = object ? object->GetComponent<platform::UiButton>() : nullptr;
    if (!b) return;
    // Without this, each new target would add its action to the old ones, and one tap would run
    // them all.
    b->onClick.RemoveAllListeners();
    if (action) b->onClick.AddListener(std::move(action));
}

// PressPickButton looks at the listeners set here: after an empty action it reports that there was
// nothing to press.
void UIManager::SetPickButtonListener(std::function<void()> action) {
    SetButtonListener(pickBtn, std::move(action));
}
void UIManager::SetInteractButtonListener(std::function<void()> action) {
    SetButtonListener(interactionButton, std::move(action));
}
void UIManager::SetEnvironmentInteractionButtonListener(std::function<void()> action) {
    SetButtonListener(environmentInteractionButton, std::move(action));
}
void UIManager::SetAbilityButtonListener(std::function<void()> action) {
    SetButtonListener(AbilityButton, std::move(action));
}
void UIManager::SetFlyingInventoryButtonListener(std::function<void()> action) {
    // This handle holds the button itself and not its object, so it cannot go through
    // SetButtonListener; the replace rule is the same.
    auto* b = flyingInventoryButton.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (action) b->onClick.AddListener(std::move(action));
}

void UIManager::AddThrowButtonListener(std::function<void()> action) {
    // Adds instead of replacing, unlike the setters above: registering the same action twice makes
    // one tap run it twice.
    if (auto* b = throwBtn ? throwBtn->GetComponent<platform::UiButton>() : nullptr)
        b->onClick.AddListener(std::move(action));
}
void UIManager::AddSlapButtonListener(std::function<void()> action) {
    // Also adds to the listeners already there, so it should be called once per action.
    if (auto* b = slapBtn ? slapBtn->GetComponent<platform::UiButton>() : nullptr)
        b->onClick.AddListener(std::move(action));
}

// Presses the pick button from code under the conditions a finger would meet: it must be switched
// on, interactable and have something to do. The result tells the caller whether an action ran.
bool UIManager::PressPickButton() {
    platform::SceneObject* pick = pickBtn.Get();
    // Only the button's own switch is looked at, so a hidden parent does not stop the press.
    auto* button = pick && pick->activeSelf() ? pick->GetComponent<platform::UiButton>() : nullptr;
    if (!button || !button->interactable || button->onClick.listenerCount() == 0) return false;
    button->onClick.Invoke();
    return true;
}

void UIManager::ShowAbilityButton(bool show) {
    Show(AbilityButton, show);
}
void UIManager::ShowPowerUpAdvertButton(PickableTypes kind, bool show) {
    // Every kind other than the disco ball lands on the beehive button, so a third kind would need
    // a case of its own here.
    Show(kind == PickableTypes::DiscoBall ? discoBallVgpButton : beehiveVgpButton, show);
}

// SlapBtnSwitcher calls this pair: its object coming on hides the button, and going off shows it
// again. There is no count of who asked, so the last call decides.
void UIManager::EnableSlapButton() {
    Show(slapBtn, true);
}
void UIManager::DisableSlapButton() {
    Show(slapBtn, false);
}

void UIManager::ToggleFlyingInventory(const std::string& sprite, std::string_view label, bool show) {
    // The picture and the label are written whether the card is being shown or hidden, so a hiding
    // call replaces them too.
    Show(flyingInventory, show);
    // Without a picture the card names the item, rather than showing a blank tile.
    if (auto* icon = flyingInventoryIcon.Get()) {
        icon->sprite = sprite;
        icon->SetEnabled(!sprite.empty());
    }
    if (auto* text = flyingInventoryLabel.Get()) text->text = std::string(label);
}

void UIManager::EnableHurtOverlay() {
    Show(hurtOverlay, true);
}

void UIManager::PlayslapSound() {
    // Silent when no sound bank is alive.
    if (auto* bank = SoundBank::instance.Get())
        SoundBank::PlayOneShot(bank->genericAudioSource, bank->slapSound);
}

void UIManager::ShowCanvas(bool on) {
    auto* object = canvas.Get();
    if (!object) return;
    // The screen manager lives on the canvas: the canvas is hidden by switching its drawing and taps, never
    // its object, so this manager's routines and timers (the toasts, the level-complete sequence) run on
    // through a catch. The veil that ends a catch is a canvas of its own.
    if (auto* c = object->GetComponent<platform::Canvas>()) {
        // Returns here on success; the warning below is reached only when the object has no Canvas
        // component to switch.
        c->SetEnabled(on);
        return;
    }
    engine().log().Warning("screens: \"" + object->name + "\" has no canvas to " + (on ? "show" : "hide"));
}

void UIManager::TurnOnUI() {
    // TurnOnUI and TurnOffUI take no argument and are registered operations, so animation events
    // can call them; SetCanvasActive does the same for code that has a flag at hand.
    ShowCanvas(true);
}
void UIManager::TurnOffUI() {
    ShowCanvas(false);
}

// Tells whether a swipe on the look region should count. The canvas has to be asked as well,
// because ShowCanvas switches off the component and leaves the objects active: after TurnOffUI the
// region is still active in the hierarchy.
bool UIManager::IsCameraActive() const {
    auto* region = lookRegion.Get();
    if (!region || !region->activeInHierarchy()) return false;
    auto* c = region->GetComponentInParent<platform::Canvas>();
    // A region under no canvas has nothing that could hide it this way, so it counts as active.
    return !c || c->enabled();
}

bool UIManager::LookRegionShown() const {
    auto* region = lookRegion.Get();
    // Unlike IsCameraActive, this ignores the canvas switch and answers only for the region and
    // its parents.
    return region && region->activeInHierarchy();
}
void UIManager::ShowLookRegion(bool show) {
    Show(lookRegion, show);
}
void UIManager::ShowGameplayUI(bool show) {
    Show(gameplayUI, show);
}
void UIManager::ShowHudPanel(bool show) {
    Show(hud, show);
}
void UIManager::ShowPlayControls(bool on) {
    // Switched on here but never off: with `on` false the overlay keeps its state and merely
    // disappears with the canvas. DisableHud is what switches it off.
    if (on) Show(objectiveOverlay, true);
    Show(lookRegion, on);
    ShowCanvas(on);
}
void UIManager::SetCanvasActive(bool on) {
    ShowCanvas(on);
}

void UIManager::ShowPickHand(bool show) {
    Show(PickButtonHandTutorial, show);
}
void UIManager::ShowThrowHand(bool show) {
    Show(throwButtonHandTutorial, show);
}
void UIManager::ShowCameraSwipeHand(bool show) {
    Show(cameraSwipeTutorial, show);
}
void UIManager::ShowJoystickHand(bool show) {
    Show(JoystickHandTutorial, show);
}
void UIManager::ShowScratchHand(bool show) {
    Show(ScratchButtonHandTutorial, show);
}
bool UIManager::JoystickHandShown() const {
    auto* hand = JoystickHandTutorial.Get();
    // The hand's own switch, not what is on screen: it stays true while a parent is inactive or
    // the canvas is off.
    return hand && hand->activeSelf();
}
bool UIManager::ScratchHandShown() const {
    auto* hand = ScratchButtonHandTutorial.Get();
    return hand && hand->activeSelf();
}

void UIManager::OfferFailCamera(platform::SceneObject& camera) {
    // The first camera wins. One already set through the registered field, or offered earlier, is
    // kept, and later offers are ignored.
    if (!failCamera) failCamera = &camera;
}
void UIManager::ScreenFadeIn() {
    // Does nothing without a veil in the scene, and the veil itself ignores the request while a
    // fade is running.
    if (ScreenFade* fade = ScreenFade::instance.Get()) fade->FadeIn();
}
void UIManager::ResetJoystick() {
    FloatingJoystick::ResetHandle();
}
void UIManager::ShowOneEternityLater(bool show) {
    // The handle is to the image component, so its object is switched directly and not through
    // Show.
    if (auto* image = oneEternityLater.Get()) image->gameObject().SetActive(show);
}

void UIManager::DisableHud() {
    // Covers the objective overlay alone; the `hud` panel has its own switch in ShowHudPanel.
    Show(objectiveOverlay, false);
}
void UIManager::EnableFailCamera() {
    Show(failCamera, true);
}
void UIManager::DisableFailCamera() {
    Show(failCamera, false);
}
void UIManager::ToggleReviveScreen(bool show) {
    // Switching the screen on is what starts the countdown, since ReviveTimerScript begins a fresh
    // one in OnEnable if it sits on this screen.
    Show(reviveScreen, show);
}

void UIManager::TutorialObjective(bool status, const std::string& objective) {
    // Written before the prompt is switched on, so it never appears with the previous text. A
    // hiding call writes its text as well.
    if (auto* text = tutorialObjectiveTxt.Get()) text->text = objective;
    Show(tutorialObjective, status);
}

void UIManager::InteractionTutorial(bool show) {
    Show(interactionHandTutorial, show);
}

// Turns the kind of toast into the handle of its panel, then hands that panel to UIManagerToasts.
// There is no default case: a value outside the list leaves `which` null and ends in the warning.
void UIManager::ShowPropToast(PropToast toast) {
    const ObjectHandle* which = nullptr;
    switch (toast) {
        case PropToast::CustomHint:
            which = &customHintToast;
            break;
        case PropToast::CustomItemApplication:
            which = &customItemApplyToast;
            break;
        case PropToast::VendingMachine:
            which = &vendingMachineToast;
            break;
        case PropToast::ConfettiLauncher:
            which = &confettiLauncherToast;
            break;
        case PropToast::KeyApplication:
            which = &keyApplicationToast;
            break;
        case PropToast::Sandpit:
            which = &sandPitToast;
            break;
        case PropToast::Glue:
            // The glue toast lives in a field with another name; the pairing is made only here.
            which = &rockingHorseToast;
            break;
        case PropToast::Microwave:
            which = &microwaveToast;
            break;
        case PropToast::WaterSlide:
            which = &waterSlideToast;
            break;
    }
    // Two cases in one: no field belongs to the value, or the field is there but the scene left it
    // empty.
    if (!which || !*which) {
        // The number is part of the key, so each kind of toast is warned about once, not just the
        // first one missing.
        engine().log().WarnOnce("prop toast " + std::to_string(static_cast<int>(toast)),
                                "a prop asked for a toast the screens do not carry");
        return;
    }
    UIManagerToasts::Start(*this, *which);
}

void UIManager::FadeInOutOneEternityLater(float endValue, float time) {
    auto* image = oneEternityLater.Get();
    if (!image) return;
    // A card with a group fades as a whole, its caption with it.
    if (auto* group = image->gameObject().GetComponent<platform::UiAlphaGroup>())
        platform::ui::FadeAlpha(*group, endValue, time);
    else
        platform::ui::FadeAlpha(*image, endValue, time);
}

// --- Pause and settings ---------------------------------------------------------------------------------

void UIManager::OpenPausePanel() {
    // The button's way in: it logs the tap and then pauses. PauseGame can be called alone when the
    // pause did not come from a tap.
    Constant::LogDesignEvent("Gameplay:Pause:Tap");
    PauseGame();
}

void UIManager::PauseGame() {
    SoundBank::PlayButtonClick();
    Show(pausePanel, true);
    isGamePaused = true;
    // Stops everything that counts scaled time, such as the revive countdown and the fades. Each
    // way out of the pause has to set it back to 1: ClosePausePanel, PauseHome and Restart all do.
    engine().clock().SetTimeScale(0.0f);
}

void UIManager::ClosePausePanel() {
    SoundBank::PlayButtonClick();
    // Play resumes at once, while the panel stays up until TurnPausePanelOff runs
    // kPausePanelOffDelay later.
    engine().clock().SetTimeScale(1.0f);
    isGamePaused = false;
    Constant::LogDesignEvent("Gameplay:Resume:Tap");
    Invoke([this] { TurnPausePanelOff(); }, kPausePanelOffDelay);
}

void UIManager::TurnPausePanelOff() {
    Show(pausePanel, false);
}

void UIManager::OpenSettings() {
    SoundBank::PlayButtonClick();
    Show(settingsPanel, true);
    Constant::LogDesignEvent("MainMenu:Settings:Tap");
}

void UIManager::CloseSettings() {
    SoundBank::PlayButtonClick();
    Show(settingsPanel, false);
}

void UIManager::OpenStore() {
    Constant::LogDesignEvent("MainMenu:CharacterSelection:Tap");
    // The costume panel fills itself in when it opens.
    CostumeStore* store = nullptr;
    // The game manager holds the costume manager under a more general type, so the cast picks out
    // one that is a store. No game manager, an empty handle and another type all leave `store`
    // null.
    if (auto* gm = GameManager::instance.Get()) store = dynamic_cast<CostumeStore*>(gm->costumeManager.Get());
    if (store) {
        // The store fills its panel before the panel is switched on below. Without a store only
        // the warning differs: the panel still opens.
        store->OnEnablePanel();
    } else {
        WarnMissing(engine(), "costume store panel");
    }
    SoundBank::PlayButtonClick();
    Show(characterSelectionPanel, true);
    Constant::LogDesignEvent("MainMenu:CharacterSelectionPanel:Show");
    // Opening the store is what the shop tutorial asks for, so its prompt goes away here.
    if (shopTutorialPanel && shopTutorialPanel->activeSelf()) Show(shopTutorialPanel, false);
}

void UIManager::CloseStore() {
    SoundBank::PlayButtonClick();
    Show(characterSelectionPanel, false);
}

void UIManager::ChangeVolumeFromSlider() {
    auto* slider = backgroundMusicSlider.Get();
    auto* bank = SoundBank::instance.Get();
    // Moves the background music only; ChangeSound covers the effects and the voice. Nothing
    // happens unless both the slider and the bank are there.
    if (slider && bank) SetVolume(bank->bgAudioSource, slider->value());
}

void UIManager::ChangeSound() {
    auto* slider = SoundSlider.Get();
    if (!slider) return;
    float volume = slider->value();
    // The bank and the teacher are looked up separately, so one that is absent does not keep the
    // other from getting the new volume.
    if (auto* bank = SoundBank::instance.Get()) {
        SetVolume(bank->genericAudioSource, volume);
        SetVolume(bank->BreakSoundrAudioSource, volume);
        SetVolume(bank->CatIdleAudioSource, volume);
    }
    // The teacher speaks through the source on her own object.
    if (auto* gm = GameManager::instance.Get())
        if (auto* teacher = gm->teacher.Get())
            if (auto* voice = teacher->GetComponent<platform::AudioSource>()) voice->volume = volume;
}

void UIManager::OpenPrivacyPolicy() {
    SoundBank::PlayButtonClick();
    Constant::LogDesignEvent("SettingPopup:PrivacyPolicyOkPressed");
    // The browser service refuses anything but a web page (a file, a script, a program) with a warning.
    engine().services().browser().OpenURL(privacyPolicyUrl);
}

void UIManager::WithdrawConsent() {
    Constant::LogDesignEvent("SettingPopup:WithdrawConsentPressed");
}

void UIManager::ShowCrossPromotion() {
    SoundBank::PlayButtonClick();
    // Placed from the content library at each call, not switched on like the other panels, so the
    // scene need not carry it.
    if (!engine().content().Instantiate("Popups/CrossPromotion_Popup"))
        engine().log().Warning("the cross-promotion panel \"Popups/CrossPromotion_Popup\" could not be placed");
}

// --- The revive screen ----------------------------------------------------------------------------------

void UIManager::ReviveKid() {
    // Offers a revive for a rewarded video. Nothing is given back until the advert calls its first
    // callback, and that callback goes on to Revive.
    auto* ads = Ads();
    if (ads && ads->IsRewardedAdReady()) {
        Constant::LogDesignEvent("Gameplay:Revive:rAdLoaded");
        // The callback comes back after the video, when the scene and this manager may be gone.
        // The handle then gives null and the revive is dropped, where a bare `this` would dangle.
        platform::Handle<UIManager> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* ui = self.Get()) ui->Revive();
            },
            [] {}, "ReviveScreen");
    } else {
        Constant::LogDesignEvent("Gameplay:Revive:rAdNotLoaded");
        // No revive on this tap; a video is requested so that a later tap may find one ready.
        if (ads) ads->LoadRewardedVideo();
    }
}

void UIManager::TakeHint() {
    // Without an active hint system the tap does nothing but warn.
    if (auto* hints = FirstActiveOrWarn<HintManager>(engine(), "hint system for the hint button")) hints->TakeHint();
}

void UIManager::Revive() {
    // The teacher's catch volume puts the cat back into play, and that hides this screen.
    auto catches = engine().FindObjectsOfType<CatchVolume>(/*includeInactive=*/true);
    // Inactive volumes were included in the search, since the teacher may be switched off while
    // this screen is up.
    for (CatchVolume* c : catches) c->LevelFailed();
    if (catches.empty()) {
        Logger::LogWarning("revive: no teacher to put the cat back into play");
        // With no volume to do it, the screen would stay open over the game, so it is closed here.
        ToggleReviveScreen(false);
    }
}

void UIManager::NoThanksRevivePanel() {
    // Set before the load, so the level-end scene finds the flag in place. This is the same ending
    // as letting the countdown run out.
    PrefManager::SetIsLevelFailed(true);
    engine().LoadScene(kLevelEndScene);
}

// --- Leaving the scene ----------------------------------------------------------------------------------

void UIManager::Home() {
    // Takes back any zero scale a pause left, before the timer below is set.
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("LevelComplete:Home:Tap");
    ReportInterstitial("LevelComplete:Home");
    if (auto* ads = Ads()) {
        ads->ShowInterstitial(nullptr);
        // Keeps a second tap from asking for another interstitial during the delay before the
        // load.
        if (auto* b = homeButton.Get()) b->interactable = false;
    }
    // The gameplay scene is loaded again, and this makes its DelayedStart stop at the chapter card
    // instead of going straight into play.
    Constant::isGameStarted = false;
    // The delay leaves room between the tap and the load, which then runs asynchronously.
    Invoke([this] { engine().LoadScene(kGamePlayScene, /*async=*/true); }, kLoadDelay);
}

void UIManager::PauseHome() {
    // This leaves from the pause panel, where PauseGame has set the scale to 0.
    engine().clock().SetTimeScale(1.0f);
    Constant::LogDesignEvent("PauseScreen:Home:Tap");
    ReportInterstitial("PauseScreen:Home");
    // The stored flag is set right after the event, so the event is logged once and not again on
    // later visits.
    if (!PrefManager::isFirstTimeAd()) {
        Constant::LogDesignEvent("AppLovin:iAd:FirstTimeAdNotShown");
        PrefManager::SetisFirstTimeAd(true);
    }
    Constant::isGameStarted = false;
    // Loads at once, without the delay and the asynchronous load that Home uses.
    engine().LoadScene(kGamePlayScene);
}

void UIManager::LevelComplete() {
    Constant::LogDesignEvent("LevelComplete:Next:Tap");
    // Only reloads the gameplay scene after the delay; nothing here picks the next level.
    Invoke([this] { engine().LoadScene(kGamePlayScene); }, kLoadDelay);
}

void UIManager::Restart() {
    SoundBank::PlayButtonClick();
    // Also reachable from a pause, so the scale is restored first. isGameStarted is left true,
    // which makes the reloaded scene skip the chapter card.
    engine().clock().SetTimeScale(1.0f);
    engine().LoadScene(kGamePlayScene);
}

void UIManager::RestartLevelComplete() {
    // Logged before the load, while the level it belongs to is still the current one.
    Constant::LogMissionProgression(GAProgressionStatus::Fail);
    engine().LoadScene(kGamePlayScene);
}

void UIManager::NextLevel() {
    // The same load as the three restarts below. They remain separate methods because each is
    // registered under its own name for a button to call.
    engine().LoadScene(kGamePlayScene);
}
void UIManager::RestartWithIad() {
    engine().LoadScene(kGamePlayScene);
}
void UIManager::RestartOnLevelFailHelpPanel() {
    engine().LoadScene(kGamePlayScene);
}
void UIManager::OkButtonHintPanel() {
    engine().LoadScene(kGamePlayScene);
}
void UIManager::RestartLevelFail() {
    // The one restart that goes back to the splash scene instead of straight to the gameplay
    // scene.
    engine().LoadScene(kSplashScene);
}

void UIManager::Register(platform::ContentRegistry& registry) {
    using U = UIManager;
    // The strings are what content and buttons use to find a member. A C++ member can be renamed
    // freely, but a changed string cuts off whatever refers to it. Members not listed, such as
    // levelPanelAfterPlay, cannot be filled in by name and have to be set from code.
    registry
        .Register<UIManager>("UIManager")
        // Screens.
        .Field("chapterPanel", &U::chapterPanel)
        .Field("chapterLevelText", &U::chapterLevelText)
        .Field("characterSelectionPanel", &U::characterSelectionPanel)
        .Field("settingsPanel", &U::settingsPanel)
        .Field("pausePanel", &U::pausePanel)
        .Field("reviveScreen", &U::reviveScreen)
        .Field("levelCompleteCutscene", &U::levelCompleteCutscene)
        // HUD.
        .Field("canvas", &U::canvas)
        .Field("hud", &U::hud)
        .Field("gameplayUI", &U::gameplayUI)
        .Field("lookRegion", &U::lookRegion)
        .Field("objectiveOverlay", &U::objectiveOverlay)
        .Field("objectiveText", &U::objectiveText)
        .Field("mainObjective", &U::mainObjective)
        .Field("objectiveCompleted", &U::objectiveCompleted)
        .Field("tick", &U::tick)
        .Field("hintButton", &U::hintButton)
        .Field("pauseButton", &U::pauseButton)
        .Field("footstepsButton", &U::footstepsButton)
        .Field("hurtOverlay", &U::hurtOverlay)
        // Action buttons.
        .Field("pickBtn", &U::pickBtn)
        .Field("throwBtn", &U::throwBtn)
        .Field("interactionButton", &U::interactionButton)
        .Field("environmentInteractionButton", &U::environmentInteractionButton)
        .Field("slapBtn", &U::slapBtn)
        .Field("AbilityButton", &U::AbilityButton)
        .Field("flyingInventory", &U::flyingInventory)
        .Field("flyingInventoryIcon", &U::flyingInventoryIcon)
        .Field("flyingInventoryLabel", &U::flyingInventoryLabel)
        .Field("flyingInventoryButton", &U::flyingInventoryButton)
        .Field("homeButton", &U::homeButton)
        .Field("discoBallVgpButton", &U::discoBallVgpButton)
        .Field("beehiveVgpButton", &U::beehiveVgpButton)
        .Field("discoVGPUi", &U::discoVGPUi)
        .Field("discoVgpObjects", &U::discoVgpObjects)
        .Field("beehiveVgpUi", &U::beehiveVgpUi)
        .Field("beehiveVgpObjects", &U::beehiveVgpObjects)
        .Field("noThanksDiscoBall", &U::noThanksDiscoBall)
        .Field("noThanksBeehive", &U::noThanksBeehive)
        .Field("noThanksAdScreen", &U::noThanksAdScreen)
        .Field("vgpCooldown", &U::vgpCooldown)
        .Op("StartVGPCounter", &U::StartVGPCounter)
        .Op("EnableVGP", &U::EnableVGP)
        .Op("GetDiscoBallAfterRad", &U::GetDiscoBallAfterRad)
        .Op("GetBeehiveAfterRad", &U::GetBeehiveAfterRad)
        .Op("GetDiscoBallAfterRadInGame", &U::GetDiscoBallAfterRadInGame)
        .Op("GetBeehiveAfterRadInGame", &U::GetBeehiveAfterRadInGame)
        .Op("RewardUserDiscoBall", &U::RewardUserDiscoBall)
        .Op("RewardUserBeehive", &U::RewardUserBeehive)
        .Op("RewardUserDiscoBallIngame", &U::RewardUserDiscoBallIngame)
        .Op("RewardUserBeehiveInGame", &U::RewardUserBeehiveInGame)
        .Op("CloseVGPDiscoBall", &U::CloseVGPDiscoBall)
        .Op("CloseVGPBeehive", &U::CloseVGPBeehive)
        .Op("OnAdShownDiscoBall", &U::OnAdShownDiscoBall)
        .Op("OnAdShownBeehive", &U::OnAdShownBeehive)
        // Prompts and toasts.
        .Field("tutorialObjective", &U::tutorialObjective)
        .Field("tutorialObjectiveTxt", &U::tutorialObjectiveTxt)
        .Field("interactionHandTutorial", &U::interactionHandTutorial)
        .Field("customHintToast", &U::customHintToast)
        .Field("customItemApplyToast", &U::customItemApplyToast)
        .Field("vendingMachineToast", &U::vendingMachineToast)
        .Field("confettiLauncherToast", &U::confettiLauncherToast)
        .Field("keyApplicationToast", &U::keyApplicationToast)
        .Field("sandPitToast", &U::sandPitToast)
        .Field("rockingHorseToast", &U::rockingHorseToast)
        .Field("microwaveToast", &U::microwaveToast)
        .Field("waterSlideToast", &U::waterSlideToast)
        .Field("tutorialImage", &U::tutorialImage)
        .Field("TaskTutorail", &U::TaskTutorail)
        .Field("SlapTutorial", &U::SlapTutorial)
        .Field("JoystickHandTutorial", &U::JoystickHandTutorial)
        .Field("cameraSwipeTutorial", &U::cameraSwipeTutorial)
        // Cameras and effects.
        .Field("failCamera", &U::failCamera)
        .Field("oneEternityLater", &U::oneEternityLater)
        // Settings.
        .Field("backgroundMusicSlider", &U::backgroundMusicSlider)
        .Field("SoundSlider", &U::SoundSlider)
        .Field("privacyPolicyUrl", &U::privacyPolicyUrl)
        // Operations the canvas's buttons, sliders and animation events call by name.
        .Op("PlayGame", &U::PlayGame)
        .Op("OpenPausePanel", &U::OpenPausePanel)
        .Op("ClosePausePanel", &U::ClosePausePanel)
        .Op("OpenSettings", &U::OpenSettings)
        .Op("CloseSettings", &U::CloseSettings)
        .Op("OpenStore", &U::OpenStore)
        .Op("CloseStore", &U::CloseStore)
        .Op("ChangeVolumeFromSlider", &U::ChangeVolumeFromSlider)
        .Op("ChangeSound", &U::ChangeSound)
        .Op("OpenPrivacyPolicy", &U::OpenPrivacyPolicy)
        .Op("WithdrawConsent", &U::WithdrawConsent)
        .Op("ShowCrossPromotion", &U::ShowCrossPromotion)
        .Op("ReviveKid", &U::ReviveKid)
        .Op("TakeHint", &U::TakeHint)
        .Op("Revive", &U::Revive)
        .Op("NoThanksRevivePanel", &U::NoThanksRevivePanel)
        .Op("Home", &U::Home)
        .Op("PauseHome", &U::PauseHome)
        .Op("LevelComplete", &U::LevelComplete)
        .Op("Restart", &U::Restart)
        .Op("RestartLevelComplete", &U::RestartLevelComplete)
        .Op("NextLevel", &U::NextLevel)
        .Op("RestartWithIad", &U::RestartWithIad)
        .Op("RestartOnLevelFailHelpPanel", &U::RestartOnLevelFailHelpPanel)
        .Op("OkButtonHintPanel", &U::OkButtonHintPanel)
        .Op("RestartLevelFail", &U::RestartLevelFail)
        .Op("ShowLevelCompletePanel", &U::ShowLevelCompletePanel)
        .Op("FillerScreenContinuePressed", &U::FillerScreenContinuePressed)
        .Op("EnableLevelCompleteCutscene", &U::EnableLevelCompleteCutscene)
        .Op("ObjectiveCompletedUI", &U::ObjectiveCompletedUI)
        .Op("EnableHurtOverlay", &U::EnableHurtOverlay)
        .Op("PlayslapSound", &U::PlayslapSound)
        .Op("TurnOnUI", &U::TurnOnUI)
        .Op("TurnOffUI", &U::TurnOffUI)
        .Op("DisableHud", &U::DisableHud)
        .Op("EnableFailCamera", &U::EnableFailCamera)
        .Op("DisableFailCamera", &U::DisableFailCamera)
        .Op("ToggleReviveScreen", &U::ToggleReviveScreen)
        .Op("InteractionTutorial", &U::InteractionTutorial)
        .Op("EnableSlapButton", &U::EnableSlapButton)
        .Op("DisableSlapButton", &U::DisableSlapButton)
        .Op("ShowToastCustomHint", &U::ShowToastCustomHint)
        .Op("ShowToastCustomItemApplication", &U::ShowToastCustomItemApplication)
        .Op("ShowToastVendingMachine", &U::ShowToastVendingMachine)
        .Op("ShowToastConfettiLauncher", &U::ShowToastConfettiLauncher)
        .Op("ShowToastKeyApplication", &U::ShowToastKeyApplication)
        .Op("ShowToastSandpit", &U::ShowToastSandpit)
        .Op("ShowToastGlue", &U::ShowToastGlue)
        .Op("ShowToastMicrowave", &U::ShowToastMicrowave)
        .Op("ShowToastWaterSlide", &U::ShowToastWaterSlide)
        // The tutorial screens and steps.
        .Field("LetterPanel", &UIManager::LetterPanel)
        .Field("objectiveTutorialPanel", &UIManager::objectiveTutorialPanel)
        .Field("shopTutorialPanel", &UIManager::shopTutorialPanel)
        .Field("PickButtonHandTutorial", &UIManager::PickButtonHandTutorial)
        .Field("throwButtonHandTutorial", &UIManager::throwButtonHandTutorial)
        .Field("ScratchButtonHandTutorial", &UIManager::ScratchButtonHandTutorial)
        .Field("CostumeFillerTutorial", &UIManager::CostumeFillerTutorial)
        .Field("cutSceneRender", &UIManager::cutSceneRender)
        .Field("introCutScene", &UIManager::introCutScene)
        .Field("introCinematicObject", &UIManager::introCinematicObject)
        .Op("EnableTutorialUI", &UIManager::EnableTutorialUI)
        .Op("ActiveObjectAfterTutorial", &UIManager::ActiveObjectAfterTutorial)
        .Op("TutorialsAfterVideo", &UIManager::TutorialsAfterVideo)
        .Op("DisableCutscene", &UIManager::DisableCutscene)
        .Op("TaskTutorialComplete", &UIManager::TaskTutorialComplete)
        .Op("SlapTutorialComplete", &UIManager::SlapTutorialComplete)
        .Op("EnableScratchImage", &UIManager::EnableScratchImage)
        .Op("PowerUpsChatBubble", &UIManager::PowerUpsChatBubble)
        .Op("HideBullDogInstructions", &UIManager::HideBullDogInstructions);
}

}  // namespace tabby
