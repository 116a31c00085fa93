// The gameplay scene's level controller: the references every subsystem shares, the kid groups and school
// areas it places for the level, the shared waypoint sets, the food fight, the first tutorial's camera
// step, and the named task steps that hand over to the task protocol.
#pragma once

#include "core/GameLayer.h"

#include "core/KidQueue.h"
#include "core/Tasks.h"
#include "platform/content/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class Transform;
}

namespace tabby {

class KidReactions;
class LevelData;
class LevelManager;

class GameManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    static inline platform::Handle<GameManager> instance;

    // Hidden by the level-start and level-end steps; every placed kid group is added.
    ObjectList objectsToTurnOff;
    // Hidden while the tutorial level has not been completed.
    ObjectList objectsToTurnOffForTutorial;
    // Kid groups and waypoint sets go under the first, school areas under the second.
    ObjectHandle kidsSpawnParent;
    ObjectHandle envSpawnParent;

    platform::TemplateRef cafeKidsPrefab, nonCafeKidsPrefab, playAreaKidsPrefab, libraryAreaKidsPrefab,
        genericKidsPrefab;
    // Run time: the placed groups.
    ObjectHandle cafeKidsObject, nonCafeKidsObject, playAreaKidsObject, libraryKidsObject, genericKidsObject;
    // Run time: each placed group's kids, by the object that carries the kid's hit reaction (the model two
    // levels below the kid's root), in hierarchy order.
    ObjectList cafeKidsHitReactions, nonCafeKidsHitReactions, playAreaKidsHitReactions,
        libraryKidsHitReactions, genericKidsHitReactions;
    // Run time: the roots (tag "KidAI") of every spawned kid, and of the cafeteria, play-area and library
    // kids.
    ObjectList AIKids;
    ObjectList AICafeKids;
    // Run time, by kid model: the play-area kids that walk the play-area waypoints, the library kids, every
    // spawned kid (they dance together), and the kids a blast threw as rag dolls (filled by the blast props).
    ObjectList PlayAreaKids;
    ObjectList libraryKids;
    ObjectList kidsToDance;
    ObjectList kidsAfterRagdoll;
    // Run time: the first three waypoints of the first play-area kid's route, and the sixth play-area kid.
    ObjectList seesawClimbPoints;
    ObjectHandle slidingKid;

    platform::TemplateRef cafeteriaPrefab, playAreaPrefab, libraryPrefab;
    ObjectHandle mainCafeteria;  // run time
    // Run time: the cafeteria's queue managers, taken from the placed cafeteria.
    platform::Handle<KidQueue> foodCounterOne;
    platform::Handle<KidQueue> vendingMachine;
    // Hidden when their area is placed.
    ObjectHandle playAreaDoor;
    ObjectHandle libraryDoor;
    ObjectHandle playAreaWps;

    platform::TemplateRef sodaBlastWpsPrefab, microwaveBlastWpsPrefab, foodFightWpsPrefab, sandBlastWpsPrefab;
    // Run time: the waypoints of each placed set, in order.
    ObjectList sodaBlastWayPoints, microwaveBlastWayPoints, foodFightWayPoints, sandBlastWayPoints;

    ObjectHandle player;
    ObjectHandle playerControllerTP;  // the object of the cat's character controller
    platform::Handle<platform::Component> playerController;
    platform::Handle<platform::Component> thirdPersonController;
    ObjectHandle playerCam;
    ObjectHandle teacher;
    platform::Handle<platform::Component> teacherAiLocomotion;
    // The teacher's patrol waypoints, shown when her AI is switched on.
    ObjectHandle waypointHolder;

    // Run-time flags shared by the teacher, the kids and the player.
    bool isFoodFight = false;
    bool isPlayerCaught = false;
    bool isObjectThrownByPlayer = false;
    bool slapByAI = false;
    bool playerCameraCanRotateExternally = false;

    ObjectHandle kidPos, laughPos, confettiBlastPos, confettiRotatePos, respawnPosition;
    ObjectHandle slidePoint;  // top of the slide
    // The cafeteria before and after a food fight.
    ObjectHandle foodFightAfterEffects, cafeteriaChairs, pickables, waterPuddleParent, destroyedCafeteria;
    ObjectList blackboardImages;  // the chalk drawings of the blackboard
    ObjectHandle BurgerVFX, WaterBalloonVFX;
    // The power-up items the screens offer.
    ObjectHandle beeHive, disco;
    // What a thrown water bottle leaves on the floor, and a thrown geometry box's pencils.
    platform::TemplateRef waterPuddle, pencilsStack;
    platform::Handle<platform::Component> costumeManager;
    platform::Handle<platform::Component> costumeFillerManager;

    platform::Handle<LevelManager> levelManager;  // taken at start

    void Awake() override;
    void Start() override;

    // Kid groups, each placed by a routine one frame later (with the areas it needs placed first).
    void SpawnCafeKids();
    void SpawnNonCafeKids();
    void SpawnPlayAreaKids();
    void SpawnLibraryKids();
    void SpawnGenericKids();
    // Places the cafeteria and takes over its references.
    void SpawnCafe();

    void ActiveAI();
    void EnablePlayer();
    void TurnPlayerOn();
    void DisablePlayer();
    void ToggleCam(bool on);
    void DisableObjects();

    // Reactions fanned out to the kids; each kid's own reaction runs through its named operation.
    void MakeKidsDance();
    void PlayKidsBlastReaction();
    void PlayKidsSodaBlastReaction();
    void PlayKidsBlastReactionPlayArea();
    void ResetAllKidsAfterRagdoll();
    void MoveKidsCafe();

    // The throw's target among what the cat's detection cone holds: the teacher as soon as the walk meets
    // her, else the entry nearest the cat (the first of equals); nullptr when nothing is there.
    platform::Transform* GetNearestTarget(const ObjectList& detectedTargets) const;
    // A random cafeteria kid inside the cafeteria other than the one whose model is `passedKid`; the first
    // cafeteria kid after as many failed redraws as there are cafeteria kids.
    platform::Transform* GetRandomCafeKid(platform::SceneObject* passedKid);
    platform::SceneObject* GetRandomFoodFightPoint();
    // Whether a kid (by root) stands inside a zone volume tagged "Cafe" or "PlayArea".
    bool IsKidInZone(const platform::SceneObject& kidRoot, std::string_view zoneTag) const;

    void ShowBlackBoardImages();
    void TurnOnBurgerVFX();
    void TurnOffBurgerVFX();
    void TurnOnBallonVFX();
    void TurnOffBalloonVFX();
    // Back to the splash scene.
    void RestartAIScene();

    // The first tutorial's camera step: CameraRotate runs 1.5 s after the player has turned the camera.
    void CameraRotateTutorial();
    void CameraRotate();

    void StartAllCafeKidFoodFight();

    // The task protocol's steps on the level being played (core/TaskProtocol.h): a plain advance of `kind`
    // (true when it counted), the food fight's advance, the change of task and the completion. The delayed
    // completion after the last task runs on this controller, so it survives the detector.
    bool AdvanceTask(TaskKind kind);
    void TaskDelay();
    void ChangeTask();
    void TaskComplete();

  private:
    enum class KidGroup { Cafe, NonCafe, PlayArea, Library, Generic };
    platform::Routine SpawnKidsRoutine(KidGroup group);
    platform::Routine SpawnWaypointsRoutine();
    platform::Routine FoodFightRoutine();
    void PlaceKidGroup(KidGroup group);
    platform::SceneObject* PlaceArea(const platform::TemplateRef& area, platform::SceneObject* parent);
    LevelData* CurrentLevel() const;
    // Calls a kid's own reaction by name on every component of its model that has it.
    void CallOnKid(const ObjectHandle& kidModel, void (KidReactions::*reaction)());
    platform::SceneObject* KidModelOf(platform::SceneObject& kidRoot) const;
    // A kid (by root) wearing the disco or bee-hive prop, whom the blasts leave alone.
    static bool DancingAlone(const platform::SceneObject& kidRoot);
};

}  // namespace tabby
