// The screens' tests: the real content, entered the way a player gets there, and taps by path.
#pragma once

#include "../GameFixture.h"

#include "core/PrefManager.h"
#include "monetisation/ApplovinAdsManager.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <string>

namespace tabby::testing {

class ScreensFixture : public GameFixture {
  public:
    // A player past the tutorials who has already seen the chapter panel in this process: play starts
    // at once, with no tutorial panel over the HUD. Through the splash, so the sound bank is there as in
    // the game.
    void PlayLevel(int level = 6) {
        Launch();
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(level);
        PrefManager::SetFirstGameLaunch(false);
        PrefManager::SetTutorialShown(true);
        PrefManager::SetisObjectiveTutorialShown(true);
        PrefManager::SetisUITutorialShown(true);
        PrefManager::SetisSwipeTutorialShown(true);
        PrefManager::SetisTaskTutorialShown(true);
        PrefManager::SetisSlapTutorialShown(true);
        PrefManager::SetisInteractionTutorialShown(true);
        PrefManager::SetisScratchTutorialShown(true);
        PrefManager::SetisTeacherThrowTutorial(true);
        PrefManager::SetIsTutorialCostumePanelUsed(true);
        PrefManager::SetCafeArea(true);
        Constant::isGameStarted = true;
        engine->LoadScene(0);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
        RunSeconds(0.3);
        ASSERT_TRUE(UIManager::instance);
        ASSERT_TRUE(UIManager::instance->isLevelStarted);
    }

    // The level-end scene straight away, with the stored outcome.
    void OpenLevelEnd(bool failed) {
        Launch();
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetIsLevelFailed(failed);
        engine->LoadScene(2);
        RunSeconds(0.1);
    }

    // A tap on the control at `path`, handled in the next tick as a player's would be.
    void Tap(const std::string& path) {
        platform::ui::PressButton(*engine, path);
        engine->Tick();
    }

    // The game's advert manager: the splash's, kept across scene loads (how it fills is `ads`, set before
    // the launch).
    ApplovinAdsManager* AddAdvertManager() { return ApplovinAdsManager::Instance.Get(); }

    bool Active(const std::string& path) const { return engine->Find(path) != nullptr; }
    platform::SceneObject* Object(const std::string& path) const {
        platform::SceneObject* found = nullptr;
        engine->VisitObjects(true, [&](platform::SceneObject& o) {
            if (!found && o.scene() == engine->activeScene() && PathOf(o) == path) found = &o;
            return found == nullptr;
        });
        return found;
    }
    float GroupAlpha(const std::string& path) const {
        auto* o = Object(path);
        auto* g = o ? o->GetComponent<platform::UiAlphaGroup>() : nullptr;
        return g ? g->alpha : -1.0f;
    }
    bool HasEvent(const std::string& id) const {
        auto ids = DesignEvents();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    int CountEvent(const std::string& id) const {
        auto ids = DesignEvents();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    bool LogHas(const std::string& text) const {
        for (auto& line : engine->log().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

  private:
    static std::string PathOf(const platform::SceneObject& o) {
        return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
    }
};

}  // namespace tabby::testing
