// The screen manager's power-up offers.
#include "ui/UIManagerPowerUps.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/PowerUpPickup.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "platform/character/CharacterController.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiButton.h"
#include "ui/FloatingJoystick.h"
#include "ui/UIManager.h"

#include <string>

namespace tabby {

using platform::SetActive;

namespace {
constexpr int kNoOfferLevel = 5;  // the microwave's level: no offer interrupts its tutorial
constexpr float kNoAdvertToastSeconds = 0.5f;
constexpr float kCloseAdvertSeconds = 1.0f;  // real seconds from the close to its interstitial
constexpr float kCloseHideSeconds = 0.25f;   // real seconds from the interstitial to the panel going

// The choice is two-way throughout: a kind other than DiscoBall is handled as the bee hive.
bool Disco(PickableTypes kind) {
    return kind == PickableTypes::DiscoBall;
}
// The result goes into the analytics event names and is also handed to ShowRewardedVideo, so
// changing a string here changes both.
std::string Name(PickableTypes kind) {
    return Disco(kind) ? "DiscoBall" : "Beehive";
}
void SetPlayerCamera(bool on) {
    if (auto* gm = GameManager::instance.Get()) SetActive(gm->playerCam, on);
}
void SetInteractable(const platform::Handle<platform::UiButton>& button, bool on) {
    if (auto* b = button.Get()) b->interactable = on;
}
}  // namespace

void UIManagerPowerUps::StartVGPCounter(UIManager& ui) {
    // Offers, rewards and closes all ask for a countdown. The flag drops the extra requests, so
    // two countdowns never overlap.
    if (ui.isVGPCounterRunning) return;
    ui.vgpCoroutine = ui.StartRoutine(Countdown(platform::Handle<UIManager>(&ui)));
}

platform::Routine UIManagerPowerUps::Countdown(platform::Handle<UIManager> ui) {
    if (auto* u = ui.Get()) u->isVGPCounterRunning = true;
    const float cooldown = ui ? ui->vgpCooldown : 60.0f;
    co_await platform::WaitSeconds(cooldown);
    if (auto* u = ui.Get()) {
        // The flag is still set while the offer opens, so the StartVGPCounter call at the end of
        // EnableVGP returns at once. The next countdown therefore starts when the panel is closed
        // or its reward is given, not while it is on screen.
        EnableVGP(*u);
        u->isVGPCounterRunning = false;
    }
}

void UIManagerPowerUps::EnableVGP(UIManager& ui) {
    GameManager* gm = GameManager::instance.Get();
    // These checks come before vgpOffersShown is advanced, so an offer that is held back does not
    // use up a turn and the same item stays due.
    const bool paused = ui.pausePanel && ui.pausePanel->activeSelf();
    if (paused || (gm && gm->isFoodFight) ||
        (PrefManager::LevelNumber() == kNoOfferLevel && !PrefManager::IsTutorialLevel()))
        return;
    if (gm)
        if (auto* cat = gm->playerControllerTP.Get())
            if (auto* controller = cat->GetComponent<platform::CharacterController>())
                controller->ZeroInput();
    FloatingJoystick::ResetHandle();
    // The disco ball and the hive take turns, the disco ball first: a draw from the game's one random
    // stream here would move every later choice of the kids and the teacher whenever an offer comes.
    const bool beehive = ui.vgpOffersShown++ % 2 == 1;
    SetActive(ui.discoBallVgpButton, false);
    SetActive(ui.beehiveVgpButton, false);
    // The camera stays off behind the panel until GetAfterRad, called for the panel, or CloseSteps
    // turns it on again.
    SetPlayerCamera(false);
    SetActive(ui.objectiveOverlay, false);
    SetActive(ui.hud, false);
    // Close leaves the tapped button disabled, so both are enabled again for the new offer.
    SetInteractable(ui.noThanksDiscoBall, true);
    SetInteractable(ui.noThanksBeehive, true);
    platform::SceneObject* item = nullptr;
    // The counter is read before it is incremented: 0 gives 0 % 2 = 0 and the disco ball, 1 gives
    // the bee hive, 2 the disco ball again.
    if (beehive) {
        Constant::LogDesignEvent("Gameplay:VGP:Beehive:Show");
        SetActive(ui.beehiveVgpUi, true);
        SetActive(ui.beehiveVgpObjects, true);
        item = gm ? gm->beeHive.Get() : nullptr;
    } else {
        Constant::LogDesignEvent("Gameplay:VGP:Discoball:Show");
        SetActive(ui.discoVGPUi, true);
        SetActive(ui.discoVgpObjects, true);
        item = gm ? gm->disco.Get() : nullptr;
    }
    // The object kept in vgpPickable is the one that carries the PowerUpPickup, not the item's
    // root, because RewardUser asks that very object for the component.
    auto* offer = item ? item->GetComponentInChildren<PowerUpPickup>(true) : nullptr;
    if (offer)
        ui.vgpPickable = &offer->gameObject();
    else
        WarnMissing(ui.engine(), beehive ? "bee hive to offer" : "disco ball to offer");
    StartVGPCounter(ui);
}

void UIManagerPowerUps::GetAfterRad(UIManager& ui, PickableTypes kind, bool inWorld) {
    // For example, the disco ball's panel tap is logged as Gameplay:VGP:DiscoBall:rAd:Tap, and its
    // in-world tap as Gameplay:PowerUp:DiscoBall:rAdButton:Tap.
    const std::string prefix = (inWorld ? "Gameplay:PowerUp:" : "Gameplay:VGP:") + Name(kind);
    // The bee hive's panel button reports itself under its own name.
    Constant::LogDesignEvent(prefix + (inWorld || !Disco(kind) ? ":rAdButton:Tap" : ":rAd:Tap"));
    Adverts* ads = Adverts::instance.Get();
    if (ads && ads->IsRewardedAdReady()) {
        Constant::LogDesignEvent(prefix + ":rAd:Loaded");
        // The reward arrives through a callback that may run after the screen manager is gone, so
        // it holds a handle and looks it up then instead of keeping the reference.
        platform::Handle<UIManager> self(&ui);
        ads->ShowRewardedVideo(
            [self, kind, inWorld] {
                if (auto* u = self.Get()) RewardUser(*u, kind, inWorld);
            },
            [] {}, Name(kind));
        Constant::LogDesignEvent(prefix + ":rAd:Displayed");
    } else {
        if (!ads) WarnMissing(ui.engine(), "advertising");
        Constant::LogDesignEvent(prefix + ":rAd:NotLoaded");
        ui.ShowToast("Ad Not Available.. Try Again!", kNoAdvertToastSeconds);
        // Asks for an advert now so that a later tap can find one ready. The panel stays open
        // meanwhile.
        if (ads) ads->LoadRewardedVideo();
    }
    // Runs whether or not an advert was ready. The in-world button skips it because only EnableVGP
    // had switched the camera off.
    if (!inWorld) SetPlayerCamera(true);
}

void UIManagerPowerUps::RewardUser(UIManager& ui, PickableTypes kind, bool inWorld) {
    ui.VGPUsed = true;
    platform::SceneObject* volume = ui.vgpPickable.Get();
    auto* pickup = volume ? volume->GetComponent<PowerUpPickup>() : nullptr;
    // A missing pickup costs only the item: the warning is logged and the panel below is still
    // taken down.
    if (pickup) {
        if (Disco(kind))
            pickup->PickItemDiscoBall();
        else
            pickup->PickItemBeehive();
    } else {
        WarnMissing(ui.engine(), "power-up on offer");
    }
    SetActive(Disco(kind) ? ui.discoVGPUi : ui.beehiveVgpUi, false);
    SetActive(Disco(kind) ? ui.discoVgpObjects : ui.beehiveVgpObjects, false);
    SetActive(Disco(kind) ? ui.discoBallVgpButton : ui.beehiveVgpButton, false);
    // The in-world button opened no panel, so the HUD and the objective were not hidden for it and
    // no new countdown is due.
    if (inWorld) return;
    SetActive(ui.hud, true);
    SetActive(ui.objectiveOverlay, true);
    StartVGPCounter(ui);
}

void UIManagerPowerUps::Close(UIManager& ui, PickableTypes kind) {
    // One close per offer: a second tap while the panel is still going would show a second interstitial
    // and count the next offer down twice.
    auto* button = (Disco(kind) ? ui.noThanksDiscoBall : ui.noThanksBeehive).Get();
    // A missing button does not block the close; only one that is present and already disabled
    // does.
    if (button && !button->interactable) return;
    SetInteractable(Disco(kind) ? ui.noThanksDiscoBall : ui.noThanksBeehive, false);
    const std::string prefix = "Gameplay:VGP:" + Name(kind) + ":Close:";
    Constant::LogDesignEvent(prefix + "Tap");
    Adverts* ads = Adverts::instance.Get();
    if (ads && ads->IsInterstitialAdReady()) {
        Constant::LogDesignEvent(prefix + "iAdLoaded");
        Constant::LogDesignEvent(prefix + "iAdShow");
        // The cover screen goes up only when an interstitial is ready, but CloseSteps takes it
        // down in either case.
        SetActive(ui.noThanksAdScreen, true);
    } else {
        Constant::LogDesignEvent(prefix + "iAdNotLoaded");
    }
    ui.StartRoutine(CloseSteps(platform::Handle<UIManager>(&ui), kind));
}

platform::Routine UIManagerPowerUps::CloseSteps(platform::Handle<UIManager> ui, PickableTypes kind) {
    // Both waits count real time, so a slowed or stopped game clock does not hold the panel open.
    // They add up to 1.0 + 0.25 = 1.25 seconds.
    co_await platform::WaitRealSeconds(kCloseAdvertSeconds);
    if (auto* ads = Adverts::instance.Get()) ads->ShowInterstitial(nullptr);
    if (auto* u = ui.Get()) SetActive(u->noThanksAdScreen, false);
    co_await platform::WaitRealSeconds(kCloseHideSeconds);
    // The handle is looked up again after each wait, because the screen manager may have been
    // destroyed in between.
    UIManager* u = ui.Get();
    if (!u) co_return;
    SetActive(Disco(kind) ? u->discoVGPUi : u->beehiveVgpUi, false);
    SetActive(Disco(kind) ? u->discoVgpObjects : u->beehiveVgpObjects, false);
    SetPlayerCamera(true);
    StartVGPCounter(*u);
    SetActive(u->objectiveOverlay, true);
    SetActive(u->hud, true);
}

}  // namespace tabby
