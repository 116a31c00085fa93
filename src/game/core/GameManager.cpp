// The gameplay scene's level controller.
#include "core/GameManager.h"

#include "core/AreaFetcherScript.h"
#include "core/Constant.h"
#include "core/GameplayMusic.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "core/KidWalker.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "core/PrefManager.h"
#include "core/TaskProtocol.h"
#include "core/TutorialScenario.h"
#include "core/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Library.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/UiFloatingJoystick.h"
#include "platform/ui/UiImage.h"

#include <limits>

namespace tabby {

namespace {

// Marks a kid's root object. CollectKidRoots stops at this tag, and every list of roots in this
// controller is built from it.
constexpr const char* kKidTag = "KidAI";
constexpr float kCameraStepDelay = 1.5f;      // seconds after the player turned the camera
constexpr double kFoodFightSeconds = 25.0;    // the fight itself
constexpr double kEternityCardSeconds = 4.0;  // the card stays opaque
constexpr float kEternityFadeSeconds = 1.0f;  // each way
constexpr double kAfterCardSeconds = 2.0;     // before the fight counts
constexpr float kKidsCafeWalkSpeed = 0.75f;   // metres per second, and the animator's "Speed"

// The waypoints of a set, in order: the children of its root.
GameManager::ObjectList WaypointsUnder(platform::SceneObject* root) {
    // Takes direct children only, so anything nested below a waypoint is not a point of its own. A
    // null root gives an empty list, which lets callers pass the result of a failed placement
    // straight in.
    GameManager::ObjectList out;
    if (!root) return out;
    for (auto* child : root->children()) out.emplace_back(child);
    return out;
}

// Kid roots below a placed group, in hierarchy order, inactive ones included.
void CollectKidRoots(platform::SceneObject& o, std::vector<platform::SceneObject*>& out) {
    // The walk ends at a tagged object, so one kid gives exactly one entry even if something below
    // it carries the tag too. Parents come before children and siblings keep their order;
    // PlaceKidGroup relies on that order when it picks kids by index.
    if (o.CompareTag(kKidTag)) {
        out.push_back(&o);
        return;
    }
    for (auto* child : o.children()) CollectKidRoots(*child, out);
}

}  // namespace

// The first controller to wake takes the shared handle, so other components can reach it before
// Start has run. The first-launch flag is cleared in the same step that allows the intro cut
// scene, so a later Awake does not grant it again.
void GameManager::Awake() {
    if (!instance) instance = this;
    if (PrefManager::IsFirstGameLaunch()) {
        PrefManager::SetIsFirstGameLaunch(false);
        PrefManager::SetCanShowIntroCutScene(true);
    }
}

// Takes the shared handle without the test Awake makes: whatever it held before, it points at this
// controller from here on.
void GameManager::Start() {
    instance = this;
    // The preference is read as "the tutorial level is done": false means the player is still in
    // the tutorial and the objects below are hidden.
    const bool tutorialDone = PrefManager::IsTutorialLevel();
    if (!tutorialDone)
        for (auto& o : objectsToTurnOffForTutorial) SetActive(o, false);
    // Goes through the list that DisableObjects hides as a whole, but leaves the entries tagged as
    // teacher or player as they are.
    if (!tutorialDone)
        for (auto& h : objectsToTurnOff)
            if (auto* o = h.Get(); o && !o->CompareTag("MissKrumb") && !o->CompareTag("Player"))
                o->SetActive(false);
    // Unused assets: the engine keeps no asset cache that outlives its scene, so there is nothing to unload.
    SetActive(teacher, true);
    // May still be empty here if no level manager has registered itself; CurrentLevel then falls
    // back to the static handle.
    levelManager = LevelManager::Instance;
    StartRoutine(SpawnWaypointsRoutine());
}

// The waypoint lists stay empty until the frame after Start. Code that draws from them has to cope
// with that, as MoveKidsCafe and GetRandomFoodFightPoint do with their checks for an empty list.
platform::Routine GameManager::SpawnWaypointsRoutine() {
    co_await platform::NextFrame();
    auto place = [this](const platform::TemplateRef& set, ObjectList& into) {
        // A set without a name leaves its list untouched, so a scene can omit the blasts it does
        // not use.
        if (set.empty()) return;
        into = WaypointsUnder(engine().content().Instantiate(set.name, kidsSpawnParent.Get()));
    };
    place(sodaBlastWpsPrefab, sodaBlastWayPoints);
    place(microwaveBlastWpsPrefab, microwaveBlastWayPoints);
    place(foodFightWpsPrefab, foodFightWayPoints);
    place(sandBlastWpsPrefab, sandBlastWayPoints);
}

// --- Kid groups and areas -------------------------------------------------------------------------------

void GameManager::SpawnCafeKids() {
    // Only starts the routine. Nothing is placed when this returns, so the group's object and its
    // kid lists must not be read until a frame later; the same holds for the other four spawn
    // methods.
    StartRoutine(SpawnKidsRoutine(KidGroup::Cafe));
}
void GameManager::SpawnNonCafeKids() {
    StartRoutine(SpawnKidsRoutine(KidGroup::NonCafe));
}
void GameManager::SpawnPlayAreaKids() {
    StartRoutine(SpawnKidsRoutine(KidGroup::PlayArea));
}
void GameManager::SpawnLibraryKids() {
    StartRoutine(SpawnKidsRoutine(KidGroup::Library));
}
void GameManager::SpawnGenericKids() {
    StartRoutine(SpawnKidsRoutine(KidGroup::Generic));
}

platform::Routine GameManager::SpawnKidsRoutine(KidGroup group) {
    // Every group a level asks for waits the same frame, so they are placed in the order asked.
    co_await platform::NextFrame();
    // All placing happens in this one call without a further wait, so areas, kids and lists appear
    // together within a frame.
    PlaceKidGroup(group);
}

platform::SceneObject* GameManager::PlaceArea(const platform::TemplateRef& area,
                                              platform::SceneObject* parent) {
    // An area the scene does not name is skipped and gives nullptr, the result SpawnCafe tests
    // for.
    if (area.empty()) return nullptr;
    return engine().content().Instantiate(area.name, parent);
}

// Every call places a new cafeteria and moves mainCafeteria and the queue references to it. The
// cafe, play-area and library groups each call it, so asking for one of those three per level
// keeps it to a single cafeteria.
void GameManager::SpawnCafe() {
    mainCafeteria = PlaceArea(cafeteriaPrefab, envSpawnParent.Get());
    auto* cafeteria = mainCafeteria.Get();
    if (!cafeteria) return;
    if (auto* fetcher = cafeteria->GetComponentInChildren<AreaFetcherScript>(true)) {
        foodCounterOne = fetcher->foodCounterOne;
        vendingMachine = fetcher->vendingMachine;
        // The chairs and pickables assigned in the scene stay when the placed cafeteria brings
        // none of its own, while the two queues above are taken over even if they are empty.
        if (fetcher->cafeteriaChairs) cafeteriaChairs = fetcher->cafeteriaChairs;
        if (fetcher->pickables) pickables = fetcher->pickables;
    }
}

// Never returns null: if either level is missing, the root stands in for the model. Callers
// dereference the result without a check, so this has to stay true.
platform::SceneObject* GameManager::KidModelOf(platform::SceneObject& kidRoot) const {
    // The model, with the animator and the hit reaction, sits two levels below the kid's root.
    if (auto* body = kidRoot.GetChild(0))
        if (auto* model = body->GetChild(0)) return model;
    return &kidRoot;
}

// The switch places the areas the group needs and picks which prefab, object field and list to
// use; the code after it is the same for all groups. A new group needs a case that sets all three
// pointers, since they are dereferenced without a test.
void GameManager::PlaceKidGroup(KidGroup group) {
    platform::SceneObject* env = envSpawnParent.Get();
    const platform::TemplateRef* prefab = nullptr;
    ObjectHandle* placedField = nullptr;
    ObjectList* hitReactions = nullptr;
    switch (group) {
        case KidGroup::Cafe:
            SpawnCafe();
            prefab = &cafeKidsPrefab;
            placedField = &cafeKidsObject;
            hitReactions = &cafeKidsHitReactions;
            break;
        case KidGroup::NonCafe:
            prefab = &nonCafeKidsPrefab;
            placedField = &nonCafeKidsObject;
            hitReactions = &nonCafeKidsHitReactions;
            break;
        case KidGroup::PlayArea:
            SpawnCafe();
            PlaceArea(playAreaPrefab, env);
            SetActive(playAreaDoor, false);
            prefab = &playAreaKidsPrefab;
            placedField = &playAreaKidsObject;
            hitReactions = &playAreaKidsHitReactions;
            break;
        case KidGroup::Library:
            SpawnCafe();
            PlaceArea(playAreaPrefab, env);
            PlaceArea(libraryPrefab, env);
            SetActive(playAreaDoor, false);
            SetActive(libraryDoor, false);
            prefab = &libraryAreaKidsPrefab;
            placedField = &libraryKidsObject;
            hitReactions = &libraryKidsHitReactions;
            break;
        case KidGroup::Generic:
            prefab = &genericKidsPrefab;
            placedField = &genericKidsObject;
            hitReactions = &genericKidsHitReactions;
            break;
    }
    // Areas are placed and doors opened by now, so a group without a kid prefab still gets its
    // part of the school.
    if (prefab->empty()) return;
    platform::SceneObject* placed = engine().content().Instantiate(prefab->name, kidsSpawnParent.Get());
    if (!placed) return;
    *placedField = placed;
    // From here on DisableObjects hides the whole group along with the scene's own entries.
    objectsToTurnOff.emplace_back(placed);

    std::vector<platform::SceneObject*> roots;
    CollectKidRoots(*placed, roots);
    // After this, entry i of the list and roots[i] are the same kid, once by model and once by
    // root. The loops below pair them by index, so neither may be filtered or sorted alone.
    hitReactions->clear();
    for (auto* root : roots) hitReactions->emplace_back(KidModelOf(*root));

    // Play-area and library kids join the cafeteria roster too, so they can be drawn by
    // GetRandomCafeKid, moved by MoveKidsCafe and sent into the food fight.
    const bool inCafeteriaRoster =
        group == KidGroup::Cafe || group == KidGroup::PlayArea || group == KidGroup::Library;
    for (size_t i = 0; i < roots.size(); ++i) {
        // Lists whose kids receive reactions hold models; AIKids and AICafeKids hold roots,
        // because zone tests, the nav agent and the walker work on the root. Mixing them up would
        // make those component lookups miss.
        kidsToDance.push_back((*hitReactions)[i]);
        AIKids.emplace_back(roots[i]);
        if (inCafeteriaRoster) AICafeKids.emplace_back(roots[i]);
        if (group == KidGroup::Library) libraryKids.push_back((*hitReactions)[i]);
    }

    if (group == KidGroup::PlayArea) {
        // All but the last three walk the play-area waypoints; those three keep their own business (the
        // see-saw and the slide).
        const size_t walkers = roots.size() > 3 ? roots.size() - 3 : 0;
        // With ten kids there are seven walkers, models 0 to 6. With three or fewer there are
        // none; the size test above also keeps the unsigned subtraction from wrapping to a huge
        // count.
        for (size_t i = 0; i < walkers; ++i) PlayAreaKids.push_back((*hitReactions)[i]);
        // The walkers' route is the play-area waypoints; its first three are where the see-saw is climbed.
        if (walkers > 0) {
            ObjectList route = WaypointsUnder(playAreaWps.Get());
            // Taken from the unfiltered children, so a child without a WayPoint still counts as
            // one of the first three. A shorter route gives fewer points, and readers of the list
            // cannot assume three.
            for (size_t i = 0; i < route.size() && i < 3; ++i) seesawClimbPoints.push_back(route[i]);
            // Points without a waypoint's task are no route: the walkers then keep their group's own.
            std::vector<platform::Handle<WayPoint>> points;
            // Children that are gone or carry no WayPoint drop out of the route without changing
            // the order of the rest.
            for (auto& h : route)
                if (auto* o = h.Get())
                    if (auto* w = o->GetComponent<WayPoint>()) points.emplace_back(w);
            // The walker component is looked up on the kid's root, not on the model; a kid without
            // one is passed over. All walkers get the same points.
            if (!points.empty())
                for (size_t i = 0; i < walkers; ++i)
                    if (auto* kid = roots[i]->GetComponent<KidWalker>()) kid->WalkRoute(points);
        }
        // Chosen by position, so the order and size of the play-area prefab matter. With eight
        // kids the walkers are 0 to 4 and index 5 is the first of the three that stay; with nine
        // or more, index 5 is a walker as well. Five kids or fewer leave the handle as it was.
        if (hitReactions->size() > 5) slidingKid = (*hitReactions)[5];
    }
}

// --- Player, teacher and scene switches ------------------------------------------------------------------

void GameManager::ActiveAI() {
    // The patrol points are switched on before the teacher, so they are active by the time she is.
    SetActive(waypointHolder, true);
    SetActive(teacher, true);
    if (auto* music = GameplayMusic::instance.Get()) music->SetMusicAccordingly();
}

void GameManager::EnablePlayer() {
    SetActive(player, true);
}
void GameManager::TurnPlayerOn() {
    SetActive(player, true);
}
void GameManager::DisablePlayer() {
    SetActive(playerControllerTP, false);
}
void GameManager::ToggleCam(bool on) {
    SetActive(playerCam, on);
}

void GameManager::DisableObjects() {
    // Unlike Start, this makes no exception by tag: a teacher or player in the list is hidden too.
    for (auto& o : objectsToTurnOff) SetActive(o, false);
}

void GameManager::ShowBlackBoardImages() {
    for (auto& o : blackboardImages) SetActive(o, true);
}

void GameManager::TurnOnBurgerVFX() {
    // Off and on again restarts the effect.
    SetActive(BurgerVFX, false);
    SetActive(BurgerVFX, true);
}
void GameManager::TurnOffBurgerVFX() {
    SetActive(BurgerVFX, false);
}
void GameManager::TurnOnBallonVFX() {
    SetActive(WaterBalloonVFX, true);
}
void GameManager::TurnOffBalloonVFX() {
    SetActive(WaterBalloonVFX, false);
}

void GameManager::RestartAIScene() {
    engine().LoadScene(0);
}

// --- Kids -------------------------------------------------------------------------------------------------

void GameManager::CallOnKid(const ObjectHandle& kidModel, void (KidReactions::*reaction)()) {
    // A kid that no longer exists is skipped silently; only a live model without reactions is
    // worth a warning.
    platform::SceneObject* model = kidModel.Get();
    if (!model) return;
    // Every reactions component of the model hears it, as a message to the model would reach them.
    auto kids = model->GetComponents<KidReactions>();
    for (KidReactions* kid : kids) (kid->*reaction)();
    if (kids.empty()) {
        // The text contains the model's name and is also the key, so each name is reported once
        // however often reactions are sent.
        std::string text = "the kid model \"" + model->name + "\" has no reactions";
        engine().log().WarnOnce(text, text);
    }
}

// Tests a single point, the root's position, not the kid's body. One box of one zone with the tag
// is enough.
bool GameManager::IsKidInZone(const platform::SceneObject& kidRoot, std::string_view zoneTag) const {
    const glm::vec3 p = kidRoot.transform().position();
    for (auto* zone : engine().FindGameObjectsWithTag(zoneTag))
        for (auto* box : zone->GetComponents<platform::BoxCollider>()) {
            // A switched-off box does not count, so disabling it takes its volume out of the zone.
            if (!box->isActiveAndEnabled()) continue;
            // The test runs in the zone's own space, so a turned or scaled zone needs no special
            // case. Example: with center (0, 1, 0) and size (4, 2, 6), the local point (1.5, 0.5,
            // -2) becomes (1.5, -0.5, -2), and its absolute values lie within the half size (2, 1,
            // 3). A point exactly on a face counts as inside.
            glm::vec3 local = zone->transform().InverseTransformPoint(p) - box->center;
            glm::vec3 half = box->size * 0.5f;
            if (glm::all(glm::lessThanEqual(glm::abs(local), half))) return true;
        }
    return false;
}

void GameManager::MakeKidsDance() {
    // Reaches every spawned kid of every group, wherever it stands.
    for (auto& kid : kidsToDance) CallOnKid(kid, &KidReactions::DanceIndiaDance);
}

// A kid without a walker counts as not dancing alone, so the blasts still reach it.
bool GameManager::DancingAlone(const platform::SceneObject& kidRoot) {
    auto* walker = kidRoot.GetComponent<KidWalker>();
    return walker && walker->IsSoloDancing();
}

void GameManager::PlayKidsBlastReaction() {
    // Walks all kids rather than the cafeteria roster: where a kid stands at this moment decides,
    // not the group it came with.
    for (auto& root : AIKids)
        if (auto* r = root.Get(); r && IsKidInZone(*r, "Cafe") && !DancingAlone(*r))
            CallOnKid(KidModelOf(*r), &KidReactions::OnMicrowaveBlastReaction);
}

void GameManager::PlayKidsSodaBlastReaction() {
    for (auto& root : AIKids)
        if (auto* r = root.Get(); r && IsKidInZone(*r, "Cafe") && !DancingAlone(*r))
            CallOnKid(KidModelOf(*r), &KidReactions::OnSodaBlast);
}

void GameManager::PlayKidsBlastReactionPlayArea() {
    // Here the zone alone decides; DancingAlone is not asked.
    for (auto& root : AIKids)
        if (auto* r = root.Get(); r && IsKidInZone(*r, "PlayArea"))
            CallOnKid(KidModelOf(*r), &KidReactions::OnSandTubBlastReaction);
}

void GameManager::ResetAllKidsAfterRagdoll() {
    for (auto& kid : kidsAfterRagdoll) CallOnKid(kid, &KidReactions::RestartAfterRagDollEffect);
    // Emptied so that the next reset reaches only kids thrown since this one.
    kidsAfterRagdoll.clear();
}

void GameManager::MoveKidsCafe() {
    for (auto& root : AICafeKids) {
        auto* r = root.Get();
        if (!r) continue;
        auto* agent = r->GetComponent<platform::NavAgent>();
        // Without a working agent on the nav mesh the kid is left entirely as it is, animation
        // included; otherwise it would play the walk on the spot.
        if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) continue;
        // A kid covered in ketchup is on its own run.
        auto* walker = r->GetComponent<KidWalker>();
        if (walker && walker->IsKetchupHit()) continue;
        if (walker) walker->MarkDistracted();
        agent->isStopped = false;
        agent->updateRotation = true;
        if (auto* animator = KidModelOf(*r)->GetComponent<platform::Animator>()) {
            animator->Play("Movement");
            animator->SetFloat("Speed", kKidsCafeWalkSpeed);
        }
        // The same value as the animator's "Speed", so the stride matches the ground covered.
        // Change both together.
        agent->speed = kKidsCafeWalkSpeed;
        // Without waypoints the kid still gets the walk and the speed, but no new destination.
        if (!microwaveBlastWayPoints.empty()) {
            // The result indexes the list directly, so the upper bound must be exclusive: five
            // points give 0 to 4. Each kid draws for itself, and several may head for the same
            // point.
            int pick = engine().random().RangeInt(0, static_cast<int>(microwaveBlastWayPoints.size()));
            if (auto* point = microwaveBlastWayPoints[static_cast<size_t>(pick)].Get())
                agent->SetDestination(point->transform().position());
        }
    }
}

platform::Transform* GameManager::GetNearestTarget(const ObjectList& detectedTargets) const {
    // Distances are measured from the controller's object if it is set, else from the player
    // object, and from the world origin if neither is there.
    platform::SceneObject* cat = playerControllerTP ? playerControllerTP.Get() : player.Get();
    const glm::vec3 from = cat ? cat->transform().position() : glm::vec3(0.0f);
    platform::SceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (auto& h : detectedTargets) {
        auto* o = h.Get();
        if (!o) continue;
        if (o->CompareTag("MissKrumb")) return &o->transform();
        glm::vec3 d = o->transform().position() - from;
        // Squared distances order the same way as real ones and save the root: 3 m and 4 m compare
        // as 9 and 16.
        float squared = glm::dot(d, d);
        if (squared < nearestDistance) {
            nearestDistance = squared;
            nearest = o;
        }
    }
    return nearest ? &nearest->transform() : nullptr;
}

platform::Transform* GameManager::GetRandomCafeKid(platform::SceneObject* passedKid) {
    const int count = static_cast<int>(AICafeKids.size());
    if (count == 0) return nullptr;
    // The kid to leave out is compared by model, so passing a root would normally exclude nobody.
    // A null `passedKid` also excludes nobody, as KidModelOf never returns null.
    auto unfit = [&](int index) {
        auto* root = AICafeKids[static_cast<size_t>(index)].Get();
        return !root || !IsKidInZone(*root, "Cafe") || KidModelOf(*root) == passedKid;
    };
    int index = engine().random().RangeInt(0, count);
    // The bound keeps this from looping forever when no kid fits. With four kids there is one draw
    // and up to four redraws; if the fifth pick is still unfit, the first kid is returned even
    // though it may be outside the zone or the one to leave out.
    for (int redraws = 0; unfit(index); ++redraws) {
        if (redraws == count) {
            auto* first = AICafeKids.front().Get();
            return first ? &first->transform() : nullptr;
        }
        index = engine().random().RangeInt(0, count);
    }
    // The handle needs no test here: the loop ends only on an index whose root exists.
    return &AICafeKids[static_cast<size_t>(index)]->transform();
}

platform::SceneObject* GameManager::GetRandomFoodFightPoint() {
    // Callers must expect nullptr, both before the set is placed and when the drawn waypoint no
    // longer exists.
    if (foodFightWayPoints.empty()) return nullptr;
    int pick = engine().random().RangeInt(0, static_cast<int>(foodFightWayPoints.size()));
    return foodFightWayPoints[static_cast<size_t>(pick)].Get();
}

// --- The first tutorial's camera step ----------------------------------------------------------------------

void GameManager::CameraRotateTutorial() {
    Invoke([this] { CameraRotate(); }, kCameraStepDelay);
}

void GameManager::CameraRotate() {
    // Once the swipe tutorial is marked as shown, the whole step is skipped, including the release
    // of the input lock at its end.
    if (PrefManager::isSwipeTutorialShown()) return;
    if (auto* scenario = TutorialScenario::Of(CurrentLevel())) scenario->EnableBurger();
    Constant::LogDesignEvent("Tutorial1:Step2:End");
    SetActive(playerCam, false);
    Hud* ui = Hud::instance.Get();
    if (ui) {
        ui->ShowLookRegion(false);
        ui->ShowGameplayUI(false);
    }
    // The second half of the camera change begun above by switching off playerCam.
    if (LevelData* level = CurrentLevel()) SetActive(level->tutorialCamera, true);
    if (ui) {
        ui->ShowCameraSwipeHand(false);
        ui->ShowJoystickHand(false);
    }
    if (auto* cat = playerControllerTP.Get())
        if (auto* controller = cat->GetComponent<platform::CharacterController>())
            controller->SetInputLocked(false);
}

// --- Food fight -------------------------------------------------------------------------------------------

void GameManager::StartAllCafeKidFoodFight() {
    // A level with its own puddles replaces the scene's. The field is overwritten, not just read,
    // because FoodFightRoutine hides the same object when the fight is over.
    if (LevelData* level = CurrentLevel(); level && level->waterPuddleParent)
        waterPuddleParent = level->waterPuddleParent;
    // Set before the routine starts, so whatever the routine calls first already finds the fight
    // on.
    isFoodFight = true;
    if (auto* t = teacher.Get())
        if (auto* voice = t->GetComponent<platform::AudioSource>()) voice->volume = 0.0f;
    SetActive(waterPuddleParent, true);
    StartRoutine(FoodFightRoutine());
}

// Counted from the start: the fight ends and the card comes up at 25 s, the card starts to fade at
// 29 s, it is gone and the HUD is back at 30 s, and the task is counted at 32 s.
platform::Routine GameManager::FoodFightRoutine() {
    if (auto* music = GameplayMusic::instance.Get()) music->ChangeMusicOnFoodFight();
    // Who takes part is settled once, here; a kid that enters the cafeteria later is not called.
    for (auto& root : AICafeKids)
        if (auto* r = root.Get(); r && IsKidInZone(*r, "Cafe"))
            CallOnKid(KidModelOf(*r), &KidReactions::StartFoodFight);
    co_await platform::WaitSeconds(kFoodFightSeconds);

    // From here to the next wait everything runs in one step, so no frame shows a half-exchanged
    // cafeteria or the card without the rest of the change.
    isFoodFight = false;
    SetActive(foodFightAfterEffects, false);
    SetActive(mainCafeteria, false);
    SetActive(pickables, false);
    SetActive(waterPuddleParent, false);
    SetActive(cafeteriaChairs, false);
    SetActive(destroyedCafeteria, true);
    Hud* ui = Hud::instance.Get();
    if (ui) ui->ShowOneEternityLater(true);
    // The food fight's task is still the current one, since it is only advanced at the end of this
    // routine. The flag check keeps another task's items from being hidden.
    if (LevelData* level = CurrentLevel())
        if (Tasks* task = level->CurrentTask(); task && task->foodFight)
            SetActive(task->taskRelatedItems, false);
    // Both the controller's input and the stick are reset, so a direction held when the fight
    // ended does not keep the cat moving behind the card.
    if (auto* cat = playerControllerTP.Get())
        if (auto* controller = cat->GetComponent<platform::CharacterController>()) controller->ZeroInput();
    if (auto* stick = engine().FindObjectOfType<platform::UiFloatingJoystick>()) stick->ResetHandle();
    if (ui) {
        ui->ShowHudPanel(false);
        ui->FadeInOutOneEternityLater(1.0f, kEternityFadeSeconds);
    }
    if (auto* music = GameplayMusic::instance.Get()) music->OneEternityLater();
    // The wait starts together with the fade in, so the four seconds include that first second.
    co_await platform::WaitSeconds(kEternityCardSeconds);

    // Looked up again after each wait, because the HUD may have gone while the routine was
    // suspended; a pointer kept from before could dangle.
    ui = Hud::instance.Get();
    if (ui) ui->FadeInOutOneEternityLater(0.0f, kEternityFadeSeconds);
    co_await platform::WaitSeconds(kEternityFadeSeconds);

    // The card is hidden only after the fade has had its full second; doing it earlier would cut
    // the fade short.
    ui = Hud::instance.Get();
    if (ui) {
        ui->ShowOneEternityLater(false);
        ui->ShowHudPanel(true);
    }
    if (auto* music = GameplayMusic::instance.Get()) music->ChangeMusicToNormal();
    co_await platform::WaitSeconds(kAfterCardSeconds);

    // Comes last, so whatever the advance sets off starts with the HUD and the normal music
    // already back.
    TaskDelay();
}

// --- Task protocol ----------------------------------------------------------------------------------------

LevelData* GameManager::CurrentLevel() const {
    // The handle taken in Start goes first; the static one covers calls made before Start or a
    // manager that arrived after it. The result is null without a manager or a current level, and
    // every caller has to test it.
    LevelManager* loader = levelManager ? levelManager.Get() : LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

bool GameManager::AdvanceTask(TaskKind kind) {
    LevelData* level = CurrentLevel();
    // False means either that no level is being played or that the protocol did not count the
    // step; the caller cannot tell which.
    return level && TaskProtocol::Advance(*level, kind);
}

void GameManager::TaskDelay() {
    // The result is dropped: if the protocol does not count the step, nothing further happens
    // here.
    AdvanceTask(TaskKind::FoodFight);
}

void GameManager::ChangeTask() {
    if (LevelData* level = CurrentLevel()) TaskProtocol::ChangeTask(*level);
}

void GameManager::TaskComplete() {
    if (LevelData* level = CurrentLevel()) TaskProtocol::Complete(*level);
}

void GameManager::Register(platform::ContentRegistry& registry) {
    using G = GameManager;
    // The strings are the names under which content reaches these members, so a C++ member can be
    // renamed freely, but changing a string cuts off the content that uses it. State filled at run
    // time, such as the kid lists, the placed groups and the shared flags, is not registered. A
    // new operation for scene content needs its own entry here.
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
        .Op("TaskComplete", &G::TaskComplete)
        // What thrown items leave behind.
        .Field("waterPuddle", &GameManager::waterPuddle)
        .Field("pencilsStack", &GameManager::pencilsStack);
}

}  // namespace tabby
