// The hint button's help.
#include "ui/tutorial/HintManager.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/HintTarget.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "platform/content/Registry.h"
#include "platform/graphics/Outline.h"
#include "platform/scene/Engine.h"
#include "ui/UIManager.h"

namespace tabby {

// Turns a tap on the hint button into one lit item with an arrow above it. TakeHint shows a
// rewarded advert, the reward calls InvokeHint, and after kHintDelay CheckForCustomizedHint
// chooses between an item of the current task and a random one. Both paths clear the old hint
// first, fill objectsToHighlight if it is empty, and then light at most one outline through
// Highlight.
void HintManager::Awake() {
    instance = this;
}

void HintManager::Start() {
    levelManager = LevelManager::Instance;
}

// A list that has entries is kept as it is, so its handles can outlive their items and the users
// check each one. A search that finds nothing leaves the list empty, and the next hint searches
// again.
void HintManager::GatherHighlights() {
    if (!objectsToHighlight.empty()) return;
    // The level's items come with the level template, placed after this scene was
    // built.
    for (auto* item : engine().FindObjectsOfType<HintTarget>(true))
        if (auto* effect = item->HintOutline()) objectsToHighlight.emplace_back(effect);
}

void HintManager::TakeHint() {
    Constant::LogDesignEvent("Gameplay:HintButton:rAd:Tap");
    Adverts* ads = Adverts::instance.Get();
    if (ads && ads->IsRewardedAdReady()) {
        Constant::LogDesignEvent("Gameplay:HintButton:rAd:Loaded");
        // The reward may come after this object is gone, so the callback keeps a handle and looks
        // the manager up again.
        platform::Handle<HintManager> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* h = self.Get()) h->InvokeHint();
            },
            [] {}, "HintButton");
        Constant::LogDesignEvent("Gameplay:HintButton:rAd:Displayed");
    } else {
        Constant::LogDesignEvent("Gameplay:HintButton:rAd:NotLoaded");
        // This tap gives no hint; the load is for a later one.
        if (ads) ads->LoadRewardedVideo();
    }
}

void HintManager::InvokeHint() {
    Invoke([this] { CheckForCustomizedHint(); }, kHintDelay);
}

void HintManager::CheckForCustomizedHint() {
    // Covers the case where no LevelManager was there yet when Start took its copy.
    LevelManager* loader = levelManager ? levelManager.Get() : LevelManager::Instance.Get();
    LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
    const Tasks* task = level ? level->CurrentTask() : nullptr;
    if (task && task->shouldUseCustomizedHint)
        ShowHintCustomized();
    else
        ShowHintGeneric();
}

void HintManager::Highlight(platform::Outline& effect) {
    effect.SetEnabled(true);
    currentHighlightedObject = &effect;
    if (auto* a = arrow.Get()) {
        a->transform().SetPosition(effect.transform().position() + glm::vec3(0.0f, kArrowHeight, 0.0f));
        a->SetActive(true);
    }
}

void HintManager::ShowHintCustomized() {
    DisableHintOnTakeAgain();
    GatherHighlights();
    LevelManager* loader = levelManager ? levelManager.Get() : LevelManager::Instance.Get();
    LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
    const Tasks* task = level ? level->CurrentTask() : nullptr;
    if (task) {
        for (auto& h : objectsToHighlight) {
            platform::Outline* effect = h.Get();
            if (!effect) continue;
            // The outline and the item's data sit on different objects, so the match with the task
            // goes through the parent.
            auto* item = effect->gameObject().GetComponentInParent<HintTarget>();
            if (item && item->Offers(task->hintPickableType)) {
                Highlight(*effect);
                break;
            }
        }
    }
    // Reached whether or not an item matched, so the toast can appear with no item lit.
    if (auto* ui = UIManager::instance.Get()) ui->ShowToastCustomHint();
}

void HintManager::ShowHintGeneric() {
    DisableHintOnTakeAgain();
    GatherHighlights();
    if (!objectsToHighlight.empty()) {
        // The pick is used as an index, so RangeInt has to leave out its upper bound: with 3
        // outlines the valid picks are 0, 1 and 2.
        int pick = engine().random().RangeInt(0, static_cast<int>(objectsToHighlight.size()));
        if (auto* effect = objectsToHighlight[static_cast<size_t>(pick)].Get()) Highlight(*effect);
    }
    if (auto* ui = UIManager::instance.Get()) ui->ShowToastCustomHint();
}

void HintManager::DisableHintOnTakeAgain() {
    if (auto* a = arrow.Get()) a->SetActive(false);
    for (auto& h : objectsToHighlight)
        if (auto* effect = h.Get()) effect->SetEnabled(false);
}

void HintManager::Register(platform::ContentRegistry& registry) {
    registry.Register<HintManager>("HintManager")
        .Field("objectsToHighlight", &HintManager::objectsToHighlight)
        .Field("arrow", &HintManager::arrow)
        .Op("TakeHint", &HintManager::TakeHint)
        .Op("InvokeHint", &HintManager::InvokeHint)
        .Op("DisableHintOnTakeAgain", &HintManager::DisableHintOnTakeAgain);
}

}  // namespace tabby
