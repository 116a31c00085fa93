// The costume tutorial's free-costume screen.
#include "costumes/FreeCostumeScreen.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/Hud.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "costumes/CostumeManager.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
// Offers one costume in exchange for a rewarded advert. Claim either shows the advert, whose
// callbacks lead to CostumeReward and OnAdShown, or tells the player none is ready and requests
// one. CostumeReward and Close both finish through Leave, which hands control back to the Hud.
constexpr float kNoAdvertToastSeconds = 0.5f;
}

void FreeCostumeScreen::Claim() {
    Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Claim:Tap");
    Adverts* ads = Adverts::instance.Get();
    if (ads && ads->IsRewardedAdReady()) {
        // The advert's callbacks can run long after this call, so they hold a handle instead of a
        // bare pointer. If the screen is gone by then, they do nothing.
        platform::Handle<FreeCostumeScreen> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* screen = self.Get()) screen->CostumeReward();
            },
            [self] {
                if (auto* screen = self.Get()) screen->OnAdShown();
            },
            "FreeCostume");
        return;
    }
    if (!ads) WarnMissing(engine(), "advertising");
    Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:rAd:NotLoaded");
    if (Hud* hud = Hud::instance.Get())
        hud->ShowToast("Ad Not Available.. Try Again!", kNoAdvertToastSeconds);
    // The screen stays open on this path, so the player can tap Claim again once an advert has
    // loaded.
    if (ads) ads->LoadRewardedVideo();
}

void FreeCostumeScreen::CostumeReward() {
    // Costume numbers count from zero: 1 is the second of the catalogue's 4.
    CostumeManager::PurchaseCostume(costumeNumber, catalogueSize);
    PrefManager::SetSelectCostumeNumber(costumeNumber);
    // Hers from the next level on.
    CostumeManager::Wear(costumeNumber);
    // Saved after the selection is set and before leaving, so the choice is part of what is
    // written.
    PrefManager::Save();
    Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Claim:Rewarded");
    Leave();
}

void FreeCostumeScreen::OnAdShown() {
    Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Claim:rAdDisplayed");
}

void FreeCostumeScreen::Close() {
    Constant::LogDesignEvent("GamePlay:FreeCostumeScreen:Close:Tap");
    Leave();
}

void FreeCostumeScreen::Leave() {
    if (Hud* hud = Hud::instance.Get())
        hud->EndFreeCostumeScreen();
    else
        WarnMissing(engine(), "gameplay screens");
}

void FreeCostumeScreen::Register(platform::ContentRegistry& registry) {
    registry.Register<FreeCostumeScreen>("FreeCostumeScreen")
        .Field("costumeNumber", &FreeCostumeScreen::costumeNumber)
        .Field("catalogueSize", &FreeCostumeScreen::catalogueSize)
        .Op("Claim", &FreeCostumeScreen::Claim)
        .Op("Close", &FreeCostumeScreen::Close);
}

}  // namespace tabby
