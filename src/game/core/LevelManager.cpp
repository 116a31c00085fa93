// The level loader: areas by level number, the level template, the level's own tutorials, the first task.
#include "core/LevelManager.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/PrefManager.h"
#include "core/TaskProtocol.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {

// Puts `object` where `spot` is, facing the same way.
void MoveTo(platform::SceneObject* object, const platform::SceneObject* spot) {
    if (!object || !spot) return;
    object->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
}

}  // namespace

std::string LevelManager::LevelResourceName(int index) {
    return "Level " + std::to_string(index);
}

void LevelManager::Awake() {
    // The first loader in the scene stays in charge; a second one removes its own object.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Read as the scene wakes, before any Start: the teacher chooses her patrol by it.
    levelNumber = ReadLevelNumber();
}

void LevelManager::Start() {
    LoadLevel(levelNumber);
}

int LevelManager::ReadLevelNumber() {
    const PrefManager::StoredInt stored = PrefManager::LevelNumberAsStored();
    if (!stored.present) return 1;
    const std::string authored =
        "the authored levels are 1 to " + std::to_string(LevelTable::AuthoredLevels());
    if (!stored.value) {
        Logger::LogWarning("the stored level number is not a number (" + authored + "): level 1 is played");
        return 1;
    }
    if (!LevelTable::IsAuthored(*stored.value)) {
        Logger::LogWarning("the stored level number " + std::to_string(*stored.value) + " is no level (" +
                           authored + "): level 1 is played");
        return 1;
    }
    return *stored.value;
}

int LevelManager::PlayingLevelNumber() {
    auto* loader = Instance.Get();
    return loader ? loader->levelNumber : 1;
}

bool LevelManager::SetUpAreas(const LevelRules& rules) {
    GameManager* controller = GameManager::instance.Get();
    auto spawn = [controller](void (GameManager::*spawnGroup)()) {
        if (controller) (controller->*spawnGroup)();
    };
    switch (rules.area) {
        case SchoolArea::Classrooms:
            if (PrefManager::IsTutorialLevel()) spawn(&GameManager::SpawnNonCafeKids);
            break;
        case SchoolArea::Cafeteria:
            SetActive(barrierToOpen, false);
            // The cafeteria group's routine places the cafeteria itself.
            spawn(&GameManager::SpawnCafeKids);
            spawn(&GameManager::SpawnNonCafeKids);
            break;
        case SchoolArea::PlayArea:
            spawn(&GameManager::SpawnPlayAreaKids);
            spawn(&GameManager::SpawnGenericKids);
            SetActive(barrierToOpen, false);
            break;
        case SchoolArea::Library:
            spawn(&GameManager::SpawnLibraryKids);
            spawn(&GameManager::SpawnGenericKids);
            SetActive(barrierToOpen, false);
            for (auto& barrier : libraryBarriers) SetActive(barrier, false);
            break;
    }
    if (rules.area == SchoolArea::Classrooms || PrefManager::CafeArea()) return false;
    PrefManager::SetCafeArea(true);
    return true;
}

void LevelManager::LoadLevel(int index) {
    if (!LevelTable::IsAuthored(index)) {
        Logger::LogWarning("level " + std::to_string(index) + " is no level: level 1 is played");
        index = 1;
    }
    levelNumber = index;
    const LevelRules& rules = LevelTable::For(index);
    const bool tutorialDone = PrefManager::IsTutorialLevel();
    GameManager* controller = GameManager::instance.Get();
    LevelStarted screens;
    screens.tutorialLevel = !tutorialDone;

    // 1. The school areas and their kids (placed by the controller's routines one frame from now).
    screens.newAreaUnlocked = SetUpAreas(rules);

    // 2. The level template.
    if (!tutorialDone && PrefManager::isSwipeTutorialShown()) {
        // The first tutorial stores its swipe step as shown at the first throw, before the level is won: a
        // throw that missed and a closed game leave it so. The tutorial plays again from its start, and the
        // swipe step with it, or its camera step would never come and every control would stay locked.
        Constant::Log("the unfinished first tutorial starts again from its swipe step");
        PrefManager::SetisSwipeTutorialShown(false);
    }
    const std::string resource = tutorialDone ? LevelResourceName(index) : std::string("Tutorial");
    if (tutorialDone && controller) controller->EnablePlayer();
    platform::SceneObject* placed = engine().content().Instantiate(resource);
    currentLevel = placed ? placed->GetComponent<LevelData>() : nullptr;
    if (!currentLevel) Logger::LogError("level template \"" + resource + "\" could not be placed");
    loadedLevel = tutorialDone ? index : 0;
    Constant::Log("loading " + resource);
    if (!tutorialDone) {
        Constant::LogDesignEvent("Tutorial1:Start");
        Invoke([this] { SetTeacherSpeedForTutorial(); }, 0.1f);
    }

    // 3. The level's own tutorials, each once per install.
    LevelData* level = currentLevel.Get();
    if (tutorialDone) {
        if (rules.tutorial == LevelStartTutorial::TaskPanel && !PrefManager::isTaskTutorialShown()) {
            screens.tutorial = rules.tutorial;
        } else if (rules.tutorial == LevelStartTutorial::SlapPanel && !PrefManager::isSlapTutorialShown()) {
            screens.tutorial = rules.tutorial;
        } else if (rules.tutorial == LevelStartTutorial::Interaction &&
                   !PrefManager::isInteractionTutorialShown()) {
            screens.tutorial = rules.tutorial;
            Constant::LogDesignEvent("InteractionTutorial:Start");
            if (level) SetActive(level->collidersForTutorial, true);
            PrefManager::SetisInteractionTutorialShown(true);
            // Its steps run from the first: steps stored by an older install on another level are forgotten.
            PrefManager::SetisInteractionTutorialFirstStep(false);
            PrefManager::SetisInteractionTutorial2nd(false);
            PrefManager::SetisInteractionTutorial3rd(false);
            PrefManager::SetisInteractionTutorialLast(false);
        }
    }
    if (started.Publish(screens) == 0) Logger::LogWarning(resource + " is placed: no screen shows its start");

    // 4. The first task's line, 5. its props, 6. the cat at its start.
    CheckNextTask();
    if (level) {
        if (Tasks* task = level->CurrentTask()) SetActive(task->taskRelatedItems, true);
        if (controller) {
            platform::SceneObject* cat = controller->playerControllerTP ? controller->playerControllerTP.Get()
                                                                        : controller->player.Get();
            MoveTo(cat, level->playerSpawnPoint.Get());
        }
    }
}

void LevelManager::CheckNextTask() {
    if (LevelData* level = currentLevel.Get()) TaskProtocol::ShowCurrentTask(*level);
}

void LevelManager::SetTeacherSpeedForTutorial() {
    GameManager* controller = GameManager::instance.Get();
    LevelData* level = currentLevel.Get();
    if (!controller || !level) return;
    platform::SceneObject* teacher = controller->teacher.Get();
    if (!teacher) return;
    MoveTo(teacher, level->teacherSpawnPoint.Get());
    if (auto* agent = teacher->GetComponent<platform::NavAgent>()) agent->speed = 0.0f;
}

void LevelManager::Register(platform::ContentRegistry& registry) {
    registry.Register<LevelManager>("LevelManager")
        .Field("barrierToOpen", &LevelManager::barrierToOpen)
        .Field("libraryBarriers", &LevelManager::libraryBarriers)
        .Op("CheckNextTask", &LevelManager::CheckNextTask)
        .Op("LoadLevel", &LevelManager::LoadLevel)
        .Op("SetTeacherSpeedForTutorial", &LevelManager::SetTeacherSpeedForTutorial);
}

}  // namespace tabby
