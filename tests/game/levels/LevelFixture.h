// Plays into the gameplay scene at a chosen level, as a player who reached it would have the store.
#pragma once

#include "../GameFixture.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/ui/UiText.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

#include <string>

namespace tabby::testing {

class LevelFixture : public GameFixture {
  public:
    // Loads the gameplay scene and stops right after its objects are awake, before any Start has run, so a
    // test can put in the objects later subsystems will bring (the cat, the teacher).
    void OpenLevel(int levelNumber, bool tutorialDone = true) {
        Launch();
        PrefManager::SetIsTutorialLevel(tutorialDone);
        PrefManager::SetLevelNumber(levelNumber);
        Constant::isGameStarted = true;
        engine->LoadScene(1);
        engine->Tick();
        ASSERT_EQ(SceneName(), "GamePlay");
        ProvideTutorialPanels();
    }
    // The tutorial panels belong to the screens' own work; where the canvas has none yet, plain hidden
    // objects stand in so the loader's switching shows.
    void ProvideTutorialPanels() {
        UIManager& screens = ui();
        for (auto* panel :
             {&screens.tutorialImage, &screens.TaskTutorail, &screens.SlapTutorial,
              &screens.JoystickHandTutorial, &screens.cameraSwipeTutorial, &screens.tutorialObjective}) {
            if (*panel) continue;
            platform::SceneObject* stand = engine->CreateObject("StandInPanel");
            stand->SetActive(false);
            *panel = stand;
        }
    }
    // Opens the level and runs until its kids are placed (the spawns wait one frame after the loader).
    void PlayLevel(int levelNumber, bool tutorialDone = true) {
        OpenLevel(levelNumber, tutorialDone);
        engine->Tick();
        engine->Tick();
    }

    // Seconds of game time until `done` holds (ticking), or -1 when `maxSeconds` pass first.
    double SecondsUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
        const double start = engine->clock().time();
        return RunUntil(done, maxSeconds) ? engine->clock().time() - start : -1.0;
    }
    static constexpr double kTick = 1.0 / 60;

    GameManager& controller() { return *GameManager::instance.Get(); }
    LevelManager& loader() { return *LevelManager::Instance.Get(); }
    UIManager& ui() { return *UIManager::instance.Get(); }
    LevelData* level() {
        return LevelManager::Instance ? LevelManager::Instance->currentLevel.Get() : nullptr;
    }
    std::string Objective() {
        auto* text = ui().objectiveText.Get();
        return text ? text->text : "<no objective text>";
    }
    bool Shown(const platform::Handle<platform::SceneObject>& o) { return o && o->activeInHierarchy(); }
    bool Shown(const char* path) {
        auto* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    // The message the HUD's toast shows now ("" once it has faded or when nothing was toasted).
    std::string ToastShown() {
        Toast* toast = Toast::current.Get();
        if (!toast || toast->alpha() <= 0.0f || !toast->toast_Text) return "";
        return toast->toast_Text->text;
    }
    int LogLinesWith(const std::string& part) {
        int n = 0;
        for (auto& line : engine->log().lines()) n += line.find(part) != std::string::npos;
        return n;
    }
    int Count(const std::vector<std::string>& events, const std::string& id) {
        return static_cast<int>(std::count(events.begin(), events.end(), id));
    }
};

}  // namespace tabby::testing
