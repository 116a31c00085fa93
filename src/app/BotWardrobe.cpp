// The bot's costume and power-up screens: the unlock filler on the level-complete panel, the costume
// tutorial's free-costume screen and the power-up offers.
#include "app/Bot.h"

#include "costumes/CostumeFillerManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSelectable.h"
#include "ui/UIManager.h"

namespace tabby {

namespace {
constexpr int kTapGapTicks = 6;  // between two screen taps, like a player's fingers

bool Shown(const platform::SceneObject* o) {
    return o && o->activeInHierarchy();
}

std::string PathOf(const platform::SceneObject& o) {
    std::string path = o.name;
    for (const platform::SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}
}  // namespace

bool Bot::TapOnce(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject* control) {
    if (!Shown(control)) return false;
    if (engine.clock().frameCount() <= lastTapFrame_ + kTapGapTicks) return true;
    if (auto* selectable = control->GetComponent<platform::UiSelectable>();
        selectable && !selectable->IsInteractable())
        return true;
    if (!DoneReading(engine, *control)) return true;
    command.uiClicks.push_back(PathOf(*control));
    lastTapFrame_ = engine.clock().frameCount();
    return true;
}

bool Bot::AnswerCostumeFiller(platform::Engine& engine, platform::InputCommand& command) {
    platform::SceneObject* screen = engine.Find("LevelEndCanvas/LevelCompletePanel/CostumeFiller");
    if (!Shown(screen)) return false;
    auto* filler = screen->GetComponent<CostumeFillerManager>();
    // The bar is watched to its end, as a player waits to see whether a costume is won.
    if (filler && filler->IsFilling()) return true;
    platform::SceneObject* claim = screen->FindInChildren("ClaimButton");
    if (!Shown(claim)) return false;
    if (!claimTried_) {
        if (TapOnce(engine, command, claim) && !command.uiClicks.empty()) claimTried_ = true;
        return true;
    }
    // The advert did not come: the costume is let go.
    return TapOnce(engine, command, screen->FindInChildren("NoThanksButton"));
}

bool Bot::AnswerFreeCostumeScreen(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    platform::SceneObject* screen = ui ? ui->CostumeFillerTutorial.Get() : nullptr;
    if (!Shown(screen)) return false;
    if (!freeCostumeTried_) {
        if (TapOnce(engine, command, screen->FindInChildren("ClaimButton")) && !command.uiClicks.empty())
            freeCostumeTried_ = true;
        return true;
    }
    return TapOnce(engine, command, screen->FindInChildren("CloseButton"));
}

bool Bot::AnswerPowerUpOffer(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return false;
    for (auto* panel : {&ui->discoVGPUi, &ui->beehiveVgpUi})
        if (Shown(panel->Get())) {
            TapOnce(engine, command, (*panel)->FindInChildren("NoThanksButton"));
            // The panel stays up a moment after the tap while its interstitial comes and goes.
            return true;
        }
    return false;
}

}  // namespace tabby
