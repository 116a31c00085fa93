// The level loader: areas by level number, the level template, the level's own tutorials, the first task.
#include "core/LevelManager.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/PrefManager.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "ui/UIManager.h"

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
}

void LevelManager::Start() {
    uiManager = UIManager::instance;
    LoadLevel(PrefManager::LevelNumber());
}

void LevelManager::SetUpAreas(int index) {
    GameManager* controller = GameManager::instance.Get();
    auto spawn = [controller](void (GameManager::*spawnGroup)()) {
        if (controller) (controller->*spawnGroup)();
    };
    if (index == 1 || index == 2) {
        if (PrefManager::IsTutorialLevel()) spawn(&GameManager::SpawnNonCafeKids);
    } else if (index >= 3 && index <= 7) {
        SetActive(barrierToOpen, false);
        // The cafeteria group's routine places the cafeteria itself.
        spawn(&GameManager::SpawnCafeKids);
        spawn(&GameManager::SpawnNonCafeKids);
    } else if (index >= 8 && index <= 11) {
        spawn(&GameManager::SpawnPlayAreaKids);
        spawn(&GameManager::SpawnGenericKids);
        SetActive(barrierToOpen, false);
    } else if (index >= 12) {
        spawn(&GameManager::SpawnLibraryKids);
        spawn(&GameManager::SpawnGenericKids);
        SetActive(barrierToOpen, false);
        for (auto& barrier : libraryBarriers) SetActive(barrier, false);
    }
    if (index >= 3 && !PrefManager::CafeArea()) {
        if (auto* ui = uiManager.Get()) ui->ShowToast("New Area Unlocked", 1.5f);
        PrefManager::SetCafeArea(true);
    }
}

void LevelManager::LoadLevel(int index) {
    const bool tutorialDone = PrefManager::IsTutorialLevel();
    GameManager* controller = GameManager::instance.Get();
    UIManager* ui = uiManager.Get();

    // 1. The school areas and their kids (placed by the controller's routines one frame from now).
    SetUpAreas(index);

    // 2. The level template.
    const std::string resource = tutorialDone ? LevelResourceName(index) : std::string("Tutorial");
    if (tutorialDone && controller) controller->EnablePlayer();
    platform::SceneObject* placed = engine().content().Instantiate(resource);
    currentLevel = placed ? placed->GetComponent<LevelData>() : nullptr;
    if (!currentLevel) Logger::LogError("level template \"" + resource + "\" could not be placed");
    loadedLevel = tutorialDone ? index : 0;
    Constant::Log("loading " + resource);
    if (tutorialDone) {
        if (ui) {
            SetActive(ui->lookRegion, true);
            SetActive(ui->gameplayUI, true);
        }
    } else {
        if (ui) SetActive(ui->tutorialImage, true);
        Constant::LogDesignEvent("Tutorial1:Start");
        if (ui) {
            SetActive(ui->lookRegion, false);
            SetActive(ui->gameplayUI, false);
        }
        Invoke([this] { SetTeacherSpeedForTutorial(); }, 0.1f);
    }

    // 3. The level's own tutorials, each once per install.
    LevelData* level = currentLevel.Get();
    if (tutorialDone && ui) {
        // A launch stops at the chapter panel first: the level's panel comes with its Play.
        auto showPanel = [ui](const platform::Handle<platform::SceneObject>& panel) {
            if (Constant::isGameStarted)
                SetActive(panel, true);
            else
                ui->levelPanelAfterPlay = panel;
        };
        if (index == 1 && !PrefManager::isTaskTutorialShown()) {
            showPanel(ui->TaskTutorail);
        } else if (index == 2 && !PrefManager::isSlapTutorialShown()) {
            showPanel(ui->SlapTutorial);
        } else if (index == 5 && !PrefManager::isInteractionTutorialShown()) {
            Constant::LogDesignEvent("InteractionTutorial:Start");
            if (level) SetActive(level->collidersForTutorial, true);
            SetActive(ui->JoystickHandTutorial, true);
            ui->TutorialObjective(true, "Move toward the microwave.");
            PrefManager::SetisInteractionTutorialShown(true);
        }
    }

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
    LevelData* level = currentLevel.Get();
    UIManager* ui = uiManager ? uiManager.Get() : UIManager::instance.Get();
    if (!level || !ui) return;
    Tasks* task = level->CurrentTask();
    if (!task) return;
    // A task of several kinds leaves the last kind's line on screen.
    for (TaskKind kind : Tasks::Kinds())
        if (task->Flag(kind)) ui->UpdateTaskText(task->Counter(kind), task->Target(kind));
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
