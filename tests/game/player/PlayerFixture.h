// Plays the real gameplay scene with the cat in it, and drives the cat the way a player does: the stick,
// the camera and the canvas's buttons pressed by path.
#pragma once

#include "../GameFixture.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/input/InputCommand.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiSystem.h"
#include "player/ObjectPicker.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"
#include "teacher/AiLocomotion.h"
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace tabby::testing {

class PlayerFixture : public GameFixture {
  public:
    static constexpr const char* kPickButton = "Canvas/GameplayUI/PickButton";
    static constexpr const char* kThrowButton = "Canvas/GameplayUI/ThrowButton";

    // The gameplay scene at a level, as a player who finished the first tutorial has the store; runs until
    // the level is placed and play has begun.
    void PlayLevel(int levelNumber) {
        Launch();
        PlayLevelKeepingStore(levelNumber);
    }
    // The same without a new launch, so the flags a test set before it hold.
    void PlayLevelKeepingStore(int levelNumber) {
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetisSwipeTutorialShown(true);
        PrefManager::SetTutorialShown(true);
        PrefManager::SetisTaskTutorialShown(true);
        PrefManager::SetisObjectiveTutorialShown(true);
        PrefManager::SetisUITutorialShown(true);
        PrefManager::SetisScratchTutorialShown(true);
        PrefManager::SetisTeacherThrowTutorial(true);
        PrefManager::SetLevelNumber(levelNumber);
        Constant::isGameStarted = true;
        engine->LoadScene(1);
        RunSeconds(0.2);
        ASSERT_EQ(SceneName(), "GamePlay");
        SkipIntroFilm();
    }
    // The first tutorial, for a player past its letter and objective panels: the film skipped, the
    // tutorial image up and waiting for its tap.
    void PlayTutorial() {
        Launch();
        PrefManager::SetisObjectiveTutorialShown(true);
        PrefManager::SetisUITutorialShown(true);
        engine->LoadScene(1);
        RunSeconds(0.2);
        ASSERT_EQ(SceneName(), "GamePlay");
        SkipIntroFilm();
    }
    // The film that opens every level, skipped as a player would.
    void SkipIntroFilm() {
        ASSERT_TRUE(Shown(kIntroSkip)) << "the intro film plays as the level starts";
        Tap(kIntroSkip);
        Tick();
    }
    static constexpr const char* kIntroSkip = "Player/TutorialCanvas/IntroCinematicObject/SkipButton";

    platform::SceneObject* Cat() {
        return GameManager::instance ? GameManager::instance->playerControllerTP.Get() : nullptr;
    }
    ThrowObject* Thrower() { return Cat() ? Cat()->GetComponent<ThrowObject>() : nullptr; }
    ObjectPicker* Picker() { return Cat() ? Cat()->GetComponent<ObjectPicker>() : nullptr; }
    AiLocomotion* Teacher() { return AiLocomotion::Live(); }
    UIManager& ui() { return *UIManager::instance.Get(); }
    LevelData* level() {
        return LevelManager::Instance ? LevelManager::Instance->currentLevel.Get() : nullptr;
    }

    // An object of the placed level or the school by name ("Vase 1"), searched in the whole scene.
    platform::SceneObject* Named(const std::string& name) {
        platform::SceneObject* found = nullptr;
        engine->VisitObjects(true, [&](platform::SceneObject& o) {
            if (o.name == name) found = &o;
            return found == nullptr;
        });
        return found;
    }
    // An item of the level's item set by its name there ("Vase 1").
    PickableItem* LevelItem(const std::string& name) {
        platform::SceneObject* set = level() ? level()->gameObject().FindInChildren(SetName()) : nullptr;
        platform::SceneObject* o = set ? set->FindInChildren(name) : nullptr;
        return o ? o->GetComponent<PickableItem>() : nullptr;
    }
    std::string SetName() {
        int n = LevelManager::Instance ? LevelManager::Instance->loadedLevel : -1;
        return n == 0 ? "TutorialScenario" : "Level" + std::to_string(n) + "Items";
    }
    // Stands the cat at an item (inside its offer volume) and lets the volume notice it.
    void CatTo(PickableItem& item) {
        glm::vec3 at = item.transform().position();
        PutCat({at.x, 0.0f, at.z - 0.45f});
        Tick();
    }
    bool PickOffered() { return ui().pickBtn && ui().pickBtn->activeSelf(); }
    bool PawFull() { return Thrower()->handObject && Thrower()->handObject->activeSelf(); }

    // Puts the cat somewhere (a teleport) facing a way (degrees about Y), and lets physics see it.
    void PutCat(const glm::vec3& at, float yawDegrees = 0.0f) {
        Cat()->transform().SetPositionAndRotation(at, platform::QuatFromEuler({0.0f, yawDegrees, 0.0f}));
        Tick();
    }
    // Moves an item to rest at a place (it is a simulated body: a write of its transform teleports it).
    void PutItem(PickableItem& item, const glm::vec3& at) {
        item.transform().SetPosition(at);
        if (auto* rb = item.gameObject().GetComponent<platform::Rigidbody>())
            rb->SetVelocity(glm::vec3(0.0f));
    }

    // One tick with this command (empty: no input).
    void Tick(platform::InputCommand command = {}) {
        engine->SetInput(std::move(command));
        engine->Tick();
    }
    void Stick(const glm::vec2& stick, double seconds) {
        int ticks = static_cast<int>(seconds * platform::kTicksPerSecond + 0.5);
        for (int i = 0; i < ticks; ++i) {
            platform::InputCommand c;
            c.joystick = stick;
            Tick(c);
        }
    }
    // A tap on a canvas button, as the player's finger gives it.
    void Tap(const std::string& path) {
        platform::InputCommand c;
        c.uiClicks.push_back(path);
        Tick(c);
    }
    bool Shown(const platform::Handle<platform::SceneObject>& o) { return o && o->activeInHierarchy(); }
    bool Shown(const std::string& path) {
        auto* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    bool Has(const std::vector<std::string>& events, const std::string& id) {
        return std::find(events.begin(), events.end(), id) != events.end();
    }
};

}  // namespace tabby::testing
