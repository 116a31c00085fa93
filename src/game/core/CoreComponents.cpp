// Registers the game core's component types with the content registry, and the level check of the content
// checker.
#include "core/CoreComponents.h"

#include "core/AreaFetcherScript.h"
#include "core/GameManager.h"
#include "core/LevelContentCheck.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SceneLoader.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {

void RegisterGameManager(platform::ContentRegistry& registry) {
    using G = GameManager;
    registry.Register<GameManager>("GameManager")
        .Field("objectsToTurnOff", &G::objectsToTurnOff)
        .Field("objectsToTurnOffForTutorial", &G::objectsToTurnOffForTutorial)
        .Field("kidsSpawnParent", &G::kidsSpawnParent)
        .Field("envSpawnParent", &G::envSpawnParent)
        .Field("cafeKidsPrefab", &G::cafeKidsPrefab)
        .Field("nonCafeKidsPrefab", &G::nonCafeKidsPrefab)
        .Field("playAreaKidsPrefab", &G::playAreaKidsPrefab)
        .Field("libraryAreaKidsPrefab", &G::libraryAreaKidsPrefab)
        .Field("genericKidsPrefab", &G::genericKidsPrefab)
        .Field("cafeteriaPrefab", &G::cafeteriaPrefab)
        .Field("playAreaPrefab", &G::playAreaPrefab)
        .Field("libraryPrefab", &G::libraryPrefab)
        .Field("playAreaDoor", &G::playAreaDoor)
        .Field("libraryDoor", &G::libraryDoor)
        .Field("playAreaWps", &G::playAreaWps)
        .Field("sodaBlastWpsPrefab", &G::sodaBlastWpsPrefab)
        .Field("microwaveBlastWpsPrefab", &G::microwaveBlastWpsPrefab)
        .Field("foodFightWpsPrefab", &G::foodFightWpsPrefab)
        .Field("sandBlastWpsPrefab", &G::sandBlastWpsPrefab)
        .Field("player", &G::player)
        .Field("playerControllerTP", &G::playerControllerTP)
        .Field("playerController", &G::playerController)
        .Field("thirdPersonController", &G::thirdPersonController)
        .Field("playerCam", &G::playerCam)
        .Field("teacher", &G::teacher)
        .Field("teacherAiLocomotion", &G::teacherAiLocomotion)
        .Field("waypointHolder", &G::waypointHolder)
        .Field("kidPos", &G::kidPos)
        .Field("laughPos", &G::laughPos)
        .Field("confettiBlastPos", &G::confettiBlastPos)
        .Field("confettiRotatePos", &G::confettiRotatePos)
        .Field("respawnPosition", &G::respawnPosition)
        .Field("slidePoint", &G::slidePoint)
        .Field("foodFightAfterEffects", &G::foodFightAfterEffects)
        .Field("cafeteriaChairs", &G::cafeteriaChairs)
        .Field("pickables", &G::pickables)
        .Field("waterPuddleParent", &G::waterPuddleParent)
        .Field("destroyedCafeteria", &G::destroyedCafeteria)
        .Field("blackboardImages", &G::blackboardImages)
        .Field("BurgerVFX", &G::BurgerVFX)
        .Field("WaterBalloonVFX", &G::WaterBalloonVFX)
        .Field("beeHive", &G::beeHive)
        .Field("disco", &G::disco)
        .Field("costumeManager", &G::costumeManager)
        .Field("costumeFillerManager", &G::costumeFillerManager)
        .Op("RestartAIScene", &G::RestartAIScene)
        .Op("ActiveAI", &G::ActiveAI)
        .Op("EnablePlayer", &G::EnablePlayer)
        .Op("TurnPlayerOn", &G::TurnPlayerOn)
        .Op("DisablePlayer", &G::DisablePlayer)
        .Op("ToggleCam", &G::ToggleCam)
        .Op("DisableObjects", &G::DisableObjects)
        .Op("MakeKidsDance", &G::MakeKidsDance)
        .Op("PlayKidsBlastReaction", &G::PlayKidsBlastReaction)
        .Op("PlayKidsSodaBlastReaction", &G::PlayKidsSodaBlastReaction)
        .Op("PlayKidsBlastReactionPlayArea", &G::PlayKidsBlastReactionPlayArea)
        .Op("ResetAllKidsAfterRagdoll", &G::ResetAllKidsAfterRagdoll)
        .Op("MoveKidsCafe", &G::MoveKidsCafe)
        .Op("ShowBlackBoardImages", &G::ShowBlackBoardImages)
        .Op("TurnOnBurgerVFX", &G::TurnOnBurgerVFX)
        .Op("TurnOffBurgerVFX", &G::TurnOffBurgerVFX)
        .Op("TurnOnBallonVFX", &G::TurnOnBallonVFX)
        .Op("TurnOffBalloonVFX", &G::TurnOffBalloonVFX)
        .Op("CameraRotateTutorial", &G::CameraRotateTutorial)
        .Op("CameraRotate", &G::CameraRotate)
        .Op("StartAllCafeKidFoodFight", &G::StartAllCafeKidFoodFight)
        .Op("SpawnCafeKids", &G::SpawnCafeKids)
        .Op("SpawnNonCafeKids", &G::SpawnNonCafeKids)
        .Op("SpawnPlayAreaKids", &G::SpawnPlayAreaKids)
        .Op("SpawnLibraryKids", &G::SpawnLibraryKids)
        .Op("SpawnGenericKids", &G::SpawnGenericKids)
        .Op("TaskDelay", &G::TaskDelay)
        .Op("ChangeTask", &G::ChangeTask)
        .Op("TaskComplete", &G::TaskComplete);
}

}  // namespace

void RegisterCoreComponents(platform::ContentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader").Op("LoadSceneFunc", &SceneLoader::LoadSceneFunc);
    RegisterGameManager(registry);
    registry.Register<LevelManager>("LevelManager")
        .Field("barrierToOpen", &LevelManager::barrierToOpen)
        .Field("libraryBarriers", &LevelManager::libraryBarriers)
        .Op("CheckNextTask", &LevelManager::CheckNextTask)
        .Op("LoadLevel", &LevelManager::LoadLevel)
        .Op("SetTeacherSpeedForTutorial", &LevelManager::SetTeacherSpeedForTutorial);
    registry.Register<LevelData>("LevelData")
        .Field("playerSpawnPoint", &LevelData::playerSpawnPoint)
        .Field("teacherSpawnPoint", &LevelData::teacherSpawnPoint)
        .Field("tasks", &LevelData::tasks)
        .Field("taskNo", &LevelData::taskNo)
        .Field("objectsForTutorial", &LevelData::objectsForTutorial)
        .Field("collidersForTutorial", &LevelData::collidersForTutorial)
        .Field("arrow", &LevelData::arrow)
        .Field("tutorialCamera", &LevelData::tutorialCamera)
        .Field("waterPuddleParent", &LevelData::waterPuddleParent)
        .Field("bully", &LevelData::bully);
    registry.Register<AreaFetcherScript>("AreaFetcherScript")
        .Field("foodCounterOne", &AreaFetcherScript::foodCounterOne)
        .Field("vendingMachine", &AreaFetcherScript::vendingMachine)
        .Field("cafeteriaChairs", &AreaFetcherScript::cafeteriaChairs)
        .Field("pickables", &AreaFetcherScript::pickables);

    // The checker's engine is the one this registry belongs to.
    if (platform::Engine* engine = platform::Engine::Current(); engine && &engine->registry() == &registry)
        engine->content().AddCheck(LevelContentCheck::Run);
}

}  // namespace tabby
