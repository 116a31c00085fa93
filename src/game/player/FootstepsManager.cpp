// The footstep guide's offer and reward.
#include "player/FootstepsManager.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/SceneLinks.h"
#include "player/NavmeshDrawFootsteps.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"

namespace tabby {

// Trades a rewarded advert for a trail to the next target. The canvas button calls
// GenerateFootSteps, which shows an advert if one is ready and otherwise asks for one; the reward
// calls ShowFootsteps, which moves a marker to the target and has the generator draw towards it.
// isPicker and isPlacer choose the target list and are spent one at a time, so a trail needs one
// of them set. DisableFootSteps hides the trail again.
Adverts* FootstepsManager::Ads() {
    if (auto* ads = Adverts::instance.Get()) return ads;
    return FirstActiveOrWarn<Adverts>(engine(), "advert manager for the footstep guide");
}

void FootstepsManager::Start() {
    auto* button = footstepsButton ? footstepsButton->GetComponent<platform::UiButton>() : nullptr;
    if (!button) {
        engine().log().Warning(gameObject().name + ": the footstep guide has no button to offer it");
        return;
    }
    platform::Handle<FootstepsManager> self(this);
    button->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->GenerateFootSteps();
    });
}

void FootstepsManager::GenerateFootSteps() {
    Adverts* ads = Ads();
    if (!ads || !ads->IsRewardedAdReady()) {
        fromAd = false;
        if (!ads) return;
        ads->LoadRewardedVideo();
        // The load has already been asked for; these branches only choose which reason is logged.
        // If an advert has become ready by now, none is.
        if (!ads->IsApplovinInitialized())
            Constant::LogDesignEvent("AppLovin:rAd:AdNotShown:AppLovinNotInitialized");
        else if (ads->IsRadRequestSent())
            Constant::LogDesignEvent("AppLovin:rAd:AdNotShown:AlreadyRequested");
        else if (!ads->IsRewardedAdReady())
            Constant::LogDesignEvent("AppLovin:rAd:AdNotShown:AdNotLoaded");
        return;
    }
    // Set before the advert is shown, so that ShowFootsteps finds it even if the reward is called
    // back at once.
    fromAd = true;
    Constant::LogDesignEvent("Gameplay:FootStepsButton:Tap");
    platform::Handle<FootstepsManager> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (auto* s = self.Get()) s->ShowFootsteps();
        },
        [self] {
            if (auto* s = self.Get()) s->OnAdShownFootsteps();
        },
        "FootStepsRewardedAdPlacement");
    footstepsTaken = true;
}

void FootstepsManager::OnAdShownFootsteps() {
    Constant::LogDesignEvent("FootstepsButton:RadShowCall");
}

void FootstepsManager::ShowFootsteps() {
    // ShowFootsteps can also be called by name from content. Without an advert only this event is
    // skipped, and the guide is still laid.
    if (fromAd) {
        Constant::LogDesignEvent("Gameplay:FootStepsButton:RadDisplayed");
        fromAd = false;
    }
    std::vector<platform::Handle<platform::SceneObject>>* list = nullptr;
    bool* flag = nullptr;
    // With both flags set, the first call takes the picker's list, the second the placer's, and a
    // third finds neither and only logs. The pointer to the flag lets both exits below clear the
    // one that was used.
    if (isPicker) {
        list = &pickerFootstepsObjects;
        flag = &isPicker;
    } else if (isPlacer) {
        list = &placerFootstepsObjects;
        flag = &isPlacer;
    } else {
        Constant::Log("footstep guide: no target list left to guide to");
        return;
    }
    isFootstepsGenerated = true;
    NavmeshDrawFootsteps* generator = footStepsGenerator.Get();
    platform::SceneObject* marker = genericFootstepPoint.Get();
    // Only the first entry of the list is ever the target.
    platform::SceneObject* target = list->empty() ? nullptr : (*list)[0].Get();
    if (!generator || !marker || !target) {
        engine().log().Warning(gameObject().name + ": the footstep guide lacks its trail, marker or target");
        *flag = false;
        return;
    }
    // DisableFootSteps leaves the trail's object inactive, so it is switched on again before
    // drawing.
    generator->gameObject().SetActive(true);
    glm::vec3 to = target->transform().position();
    // The marker keeps its own height: for a target at (4, 2, 7) and a marker at height 0.1 it
    // moves to (4, 0.1, 7).
    marker->transform().SetPosition({to.x, marker->transform().position().y, to.z});
    generator->destination = marker;
    generator->Draw();
    *flag = false;
}

void FootstepsManager::DisableFootSteps() {
    if (NavmeshDrawFootsteps* generator = footStepsGenerator.Get()) {
        generator->gameObject().SetActive(false);
        generator->destination = {};
    }
}

platform::Routine FootstepsManager::FootstepsDisablerCoroutine() {
    // The component may be destroyed during the wait, so it is looked up again through the handle
    // afterwards.
    platform::Handle<FootstepsManager> self(this);
    co_await platform::WaitSeconds(kGuideSeconds);
    if (auto* s = self.Get()) s->DisableFootSteps();
}

void FootstepsManager::Register(platform::ContentRegistry& r) {
    using F = FootstepsManager;
    r.Register<F>("FootstepsManager")
        .Field("footStepsGenerator", &F::footStepsGenerator)
        .Field("isPicker", &F::isPicker)
        .Field("isPlacer", &F::isPlacer)
        .Field("genericFootstepPoint", &F::genericFootstepPoint)
        .Field("pickerFootstepsObjects", &F::pickerFootstepsObjects)
        .Field("placerFootstepsObjects", &F::placerFootstepsObjects)
        .Field("footstepsButton", &F::footstepsButton)
        .Op("GenerateFootSteps", &F::GenerateFootSteps)
        .Op("ShowFootsteps", &F::ShowFootsteps)
        .Op("OnAdShownFootsteps", &F::OnAdShownFootsteps)
        .Op("DisableFootSteps", &F::DisableFootSteps);
}

}  // namespace tabby
