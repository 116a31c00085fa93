// The costume unlock filler on the level-complete screen.
#include "costumes/CostumeFillerManager.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "costumes/CostumeManager.h"
#include "costumes/CostumeProgress.h"
#include "platform/content/Registry.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace tabby {

using platform::SetActive;

namespace {
// Counts a completed level each time the screen is enabled with something left to win: OnEnable
// picks a costume and sets the images to its stored amount, LevelCompleted adds the step, and
// FillAnimation raises the images over the following frames. A full bar brings up the claim and
// refusal buttons; ClaimCostume asks for the advert, and CostumeReward, its callback, grants and
// wears the costume. A costume number is used directly as an index into costumeData, so an entry's
// number must equal its position. Changes to an entry go to CostumeProgress::Remember, which keeps
// them for later scenes.
constexpr float kFillPerLevel = 0.5f;                     // a costume fills in two completed levels
constexpr float kNoticeSeconds = 0.5f;                    // real seconds the "no advert" line stays
const glm::vec3 kTiktokTextPosition{50.0f, 45.0f, 0.0f};  // her picture is wider: the figure moves aside

bool Owned(const std::vector<int>& owned, int n) {
    return std::find(owned.begin(), owned.end(), n) != owned.end();
}
}  // namespace

// Has to come before OnEnable reads the fill amounts, so that a bar left at 0.5 in an earlier
// scene goes on from there and not from the content's value.
void CostumeFillerManager::Awake() {
    CostumeProgress::Adopt(costumeData);
}

void CostumeFillerManager::OnEnable() {
    purchasedCostumes = PrefManager::OwnedCostumes();
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    SetActive(celebrations, false);
    SetActive(adNotAvailable, false);
    // std::all_of is true for an empty list, so the first test keeps an empty catalogue from
    // counting as fully owned.
    const bool allOwned = !costumeData.empty() &&
                          std::all_of(costumeData.begin(), costumeData.end(), [&](const CostumeData& c) {
                              return Owned(purchasedCostumes, c.costumeNumber);
                          });
    if (costumeData.empty() || allOwned) {
        // Nothing left to win: the bar would only fill a costume she already has.
        if (costumeData.empty())
            engine().log().WarnOnce("filler-catalogue", "the costume filler has no catalogue");
        gameObject().SetActive(false);
        return;
    }
    Constant::LogDesignEvent("GamePlay:FillerScreen:Show");
    selectedCostume = GetFirstUnpurchasedCostume();
    // FillAnimation takes its starting point from the image itself, so the image must show the old
    // amount first. Left at a higher value from before, it would skip the count.
    if (CostumeData* c = Selected()) {
        if (auto* fill = costumeFillUI.Get()) fill->fillAmount = c->fillAmount;
        if (auto* bar = progressBar.Get()) bar->fillAmount = c->fillAmount;
    }
    LevelCompleted();
}

// Null for -1 or a number past the catalogue. The pointer goes into costumeData, so the list must
// not change size while a caller holds it.
CostumeData* CostumeFillerManager::Selected() {
    if (selectedCostume < 0 || static_cast<size_t>(selectedCostume) >= costumeData.size()) return nullptr;
    return &costumeData[static_cast<size_t>(selectedCostume)];
}

// Takes the first unowned costume in catalogue order whose bar is not full, or the last entry when
// all are owned. Ownership is read afresh, because purchasedCostumes dates from the screen's
// opening and a claim may have followed.
int CostumeFillerManager::GetFirstUnpurchasedCostume() {
    if (costumeData.empty()) return -1;
    const std::vector<int> owned = PrefManager::OwnedCostumes();
    std::vector<CostumeData*> unowned;
    for (CostumeData& c : costumeData)
        if (!Owned(owned, c.costumeNumber)) unowned.push_back(&c);
    if (unowned.empty()) return costumeData.back().costumeNumber;
    for (CostumeData* c : unowned)
        if (c->fillAmount < 1.0f) return c->costumeNumber;
    // Every bar left is full and unclaimed: the cycle starts again from empty bars.
    for (CostumeData* c : unowned) {
        if (c->isPurchased) return c->costumeNumber;
        // With costumes 2 and 3 unowned and both at 1.0, both drop to 0 and 2 is returned.
        // Remembering the zero stops a later Adopt from bringing the full bar back.
        c->fillAmount = 0.0f;
        CostumeProgress::Remember(*c);
    }
    return unowned.front()->costumeNumber;
}

// The picture list is matched by position to the costume number. An entry without a sprite name
// leaves the image's present sprite in place.
void CostumeFillerManager::ShowTarget(const CostumeData& c) {
    for (size_t i = 0; i < costumePictures.size(); ++i)
        SetActive(costumePictures[i], static_cast<int>(i) == c.costumeNumber);
    if (auto* fill = costumeFillUI.Get(); fill && !c.costumeFillImage.empty())
        fill->sprite = c.costumeFillImage;
    if (auto* bg = costumeBgUI.Get(); bg && !c.costumeFillImageBG.empty()) bg->sprite = c.costumeFillImageBG;
}

void CostumeFillerManager::LevelCompleted() {
    CostumeData* c = Selected();
    // After OnEnable the chosen bar is normally below full and this is passed over. It matters
    // when the operation is called again on a filled bar: the next costume is chosen and the
    // images go back to its amount.
    if (!c || c->fillAmount >= 1.0f) {
        selectedCostume = GetFirstUnpurchasedCostume();
        c = Selected();
        if (!c) return;
        ShowTarget(*c);
        if (auto* fill = costumeFillUI.Get()) fill->fillAmount = c->fillAmount;
        if (auto* bar = progressBar.Get()) bar->fillAmount = c->fillAmount;
    }
    if (c->coustumeType == CoustumeTypes::TiktokGranny)
        if (auto* text = progressText.Get())
            if (auto* rect = text->gameObject().GetComponent<platform::UiRect>())
                rect->anchoredPosition = glm::vec2(kTiktokTextPosition);
    if (auto* source = audioSource.Get(); source && ProgressBarSound) source->PlayOneShot(ProgressBarSound);
    // The entry jumps to its new amount at once, 0 to 0.5 or 0.5 to 1.0, and only the images lag
    // behind. Leaving the screen during the animation therefore loses no progress.
    c->fillAmount = std::clamp(c->fillAmount + kFillPerLevel, 0.0f, 1.0f);
    CostumeProgress::Remember(*c);
    ShowTarget(*c);
    filling_ = true;
    StartRoutine(FillAnimation(c->fillAmount));
}

// Each frame adds fillSpeed times the frame's length, so half a bar at 0.3 per second takes about
// 1.7 seconds. fillSpeed must be above zero for the count to reach its target.
platform::Routine CostumeFillerManager::FillAnimation(float target) {
    auto shown = [this] { return costumeFillUI ? costumeFillUI->fillAmount : 0.0f; };
    while (shown() < target) {
        const float step = fillSpeed * engine().clock().deltaTime();
        const float next = std::clamp(shown() + step, 0.0f, target);
        if (auto* fill = costumeFillUI.Get()) fill->fillAmount = next;
        if (auto* bar = progressBar.Get()) bar->fillAmount = next;
        // The cast cuts off the fraction, so 0.499 reads 49%.
        if (auto* text = progressText.Get())
            text->text = std::to_string(static_cast<int>(next * 100.0f)) + "%";
        // Without the image shown() stays 0 and the loop would not end by itself; the bar then
        // goes straight to the target below.
        if (!costumeFillUI) break;
        co_await platform::NextFrame();
    }
    if (auto* fill = costumeFillUI.Get()) fill->fillAmount = target;
    if (auto* bar = progressBar.Get()) bar->fillAmount = target;
    filling_ = false;
    CostumeData* c = Selected();
    // The entry decides here, not the target passed in, as its flag is about to be changed too.
    if (c && c->fillAmount >= 1.0f) {
        if (auto* source = audioSource.Get(); source && ClaimSound) source->PlayOneShot(ClaimSound);
        if (auto* text = progressText.Get()) text->gameObject().SetActive(false);
        SetActive(rewardButton, true);
        SetActive(noThanksButton, true);
        // CostumeManager::SetButtons asks for this flag before it offers the costume for purchase,
        // so a costume refused here can still be bought in the wardrobe once its level is reached.
        c->isUnlocked = true;
        CostumeProgress::Remember(*c);
        SetActive(celebrations, true);
    } else {
        SetActive(rewardButton, false);
        SetActive(noThanksButton, false);
        SetActive(continueButton, true);
    }
}

void CostumeFillerManager::ClaimCostume() {
    CostumeData* c = Selected();
    if (!c) return;
    Constant::LogDesignEvent("GamePlay:FillerScreen:" + c->costumeName + ":Claim:Tap");
    Adverts* ads = Adverts::instance.Get();
    if (ads && ads->IsRewardedAdReady()) {
        // The advert's callbacks may come after this screen is gone, so they hold a handle and
        // look it up instead of keeping a bare pointer.
        platform::Handle<CostumeFillerManager> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* filler = self.Get()) filler->CostumeReward();
            },
            [self] {
                if (auto* filler = self.Get()) filler->OnCostumeAdShown();
            },
            "FillerScreen");
        return;
    }
    if (!ads) WarnMissing(engine(), "advertising");
    Constant::LogDesignEvent("GamePlay:FillerScreen:" + c->costumeName + ":Claim:rAdNotLoaded");
    SetActive(adNotAvailable, true);
    // A copy of the handle lets the delayed call hide the line without reaching back into this
    // object.
    platform::Handle<platform::SceneObject> notice = adNotAvailable;
    hideNotice_ = AfterRealTime(kNoticeSeconds, [notice] { SetActive(notice, false); });
    if (ads) ads->LoadRewardedVideo();
}

// Grants in three places: the run's progress, the stored list of owned costumes, and the worn
// number. The catalogue's size goes along so that PurchaseCostume can tell when the set is
// complete.
void CostumeFillerManager::CostumeReward() {
    CostumeData* c = Selected();
    if (!c) return;
    c->isPurchased = true;
    CostumeProgress::Remember(*c);
    CostumeManager::PurchaseCostume(c->costumeNumber, static_cast<int>(costumeData.size()));
    // This is the wardrobe's highlighted costume; Wear sets the worn one, which is a separate
    // number.
    PrefManager::SetSelectCostumeNumber(c->costumeNumber);
    // A costume won on the bar is put on at once: the next level's Miss Krumb wears it.
    CostumeManager::Wear(c->costumeNumber);
    PrefManager::Save();
    Constant::LogDesignEvent("GamePlay:FillerScreen:" + c->costumeName + ":Claim:Rewarded");
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    SetActive(continueButton, true);
}

void CostumeFillerManager::OnCostumeAdShown() {
    if (CostumeData* c = Selected())
        Constant::LogDesignEvent("GamePlay:FillerScreen:" + c->costumeName + ":Claim:rAdDisplayed");
}

// Refusing leaves the entry full and unlocked, so the next search passes over it until no unfilled
// costume remains.
void CostumeFillerManager::NoThanks() {
    Constant::LogDesignEvent("GamePlay:FillerScreen:NoThanks:Tap");
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    SetActive(celebrations, false);
    SetActive(continueButton, true);
}

void CostumeFillerManager::Register(platform::ContentRegistry& registry) {
    using F = CostumeFillerManager;
    registry.Register<CostumeFillerManager>("CostumeFillerManager")
        .Field("costumeData", &F::costumeData)
        .Field("costumePictures", &F::costumePictures)
        .Field("costumeFillUI", &F::costumeFillUI)
        .Field("costumeBgUI", &F::costumeBgUI)
        .Field("progressBar", &F::progressBar)
        .Field("progressText", &F::progressText)
        .Field("rewardButton", &F::rewardButton)
        .Field("continueButton", &F::continueButton)
        .Field("noThanksButton", &F::noThanksButton)
        .Field("celebrations", &F::celebrations)
        .Field("adNotAvailable", &F::adNotAvailable)
        .Field("audioSource", &F::audioSource)
        .Field("ProgressBarSound", &F::ProgressBarSound)
        .Field("ClaimSound", &F::ClaimSound)
        .Field("fillSpeed", &F::fillSpeed)
        .Op("LevelCompleted", &F::LevelCompleted)
        .Op("ClaimCostume", &F::ClaimCostume)
        .Op("NoThanks", &F::NoThanks);
}

}  // namespace tabby
