// Every level, loaded as a player meets it, checked task by task against its kind's needs.
#include "app/LevelFinishCheck.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/KidReactions.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/LevelTable.h"
#include "core/MissKrumb.h"
#include "core/SceneLinks.h"
#include "core/TaskDetector.h"
#include "core/TaskNeeds.h"
#include "platform/content/Library.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "player/DustbinThrow.h"
#include "player/PickableItem.h"

#include <algorithm>

namespace tabby {

namespace {

// Game seconds after the gameplay scene comes for the level's kids, items and props to be in place.
constexpr double kSettleSeconds = 2.0;
// How far from the walkable floor a thing may stand and still be in the cat's reach, metres: items lie
// on desks and shelves, props stand on their own footprint.
constexpr float kItemReach = 2.5f;
constexpr float kPropReach = 4.0f;

// What an item is, as a task's needs name it: a dustbin is the banana peel it tips out.
ItemsEnums IdentityOf(PickableItem& item) {
    // The component is tested before the name, so an object with a DustbinThrow counts as a Banana
    // whatever its own itemName says.
    if (item.gameObject().GetComponent<DustbinThrow>()) return ItemsEnums::Banana;
    return item.itemName;
}

// Shown at the level's start, or kept aside for a later task: both are in the level.
bool InLevel(const platform::SceneObject& o, const LevelData& level) {
    // An inactive object counts only when it is some task's taskRelatedItems object or sits below
    // it. Other inactive objects are ignored, so they can't satisfy a task's needs.
    if (o.activeInHierarchy()) return true;
    for (const Tasks& t : level.tasks)
        if (auto* related = t.taskRelatedItems.Get(); related && (&o == related || o.IsChildOf(*related)))
            return true;
    return false;
}

// Answers whether the cat can walk from the spawn point to a place. The spawn point is put on the
// nav mesh once, in the constructor, and every query then starts from that point. Without a nav
// mesh system spawnOnMesh_ stays false and every query answers no.
class Reach {
  public:
    Reach(platform::NavMeshSystem* nav, const glm::vec3& spawn) : nav_(nav) {
        if (nav_) spawnOnMesh_ = nav_->SamplePosition(spawn, kItemReach, spawn_);
    }
    bool spawnOnMesh() const { return spawnOnMesh_; }
    // Works in two steps: find a point of the walkable floor within `reach` of p, then ask for a
    // path to it from the spawn. Only a Complete path counts, so an item lying near a piece of
    // floor that is cut off from the spawn is still out of reach.
    bool Reaches(const glm::vec3& p, float reach) {
        if (!nav_ || !spawnOnMesh_) return false;
        platform::NavMeshHit at;
        if (!nav_->SamplePosition(p, reach, at)) return false;
        platform::NavPath path;
        return nav_->CalculatePath(spawn_.position, at.position, path) &&
               path.status == platform::NavPathStatus::Complete;
    }

  private:
    platform::NavMeshSystem* nav_;
    platform::NavMeshHit spawn_;
    bool spawnOnMesh_ = false;
};

// Checks the level now loaded in the engine and appends a line to `errors` for each need that is
// not met. It only looks at the scene and never ticks it, so the raw pointers gathered below are
// used while the objects stay as they were found.
void CheckOneLevel(platform::Engine& engine, const std::string& file, std::vector<std::string>& errors) {
    LevelData* level = LevelManager::Instance ? LevelManager::Instance->currentLevel.Get() : nullptr;
    if (!level) {
        errors.push_back(file + ": the level did not load, so it cannot be played");
        return;
    }
    platform::SceneObject* spawnPoint = level->playerSpawnPoint.Get();
    if (!spawnPoint) return;  // the template check names it
    Reach reach(engine.system<platform::NavMeshSystem>(), spawnPoint->transform().position());
    // Stops here because every later Reaches call would answer no, and one cause would be reported
    // again for each item and prop.
    if (!reach.spawnOnMesh()) {
        errors.push_back(file +
                         ": the player's spawn point is off the walkable floor: nothing can be reached");
        return;
    }

    std::vector<PickableItem*> items;
    std::vector<TaskDetector*> props;
    std::vector<platform::SceneObject*> tagged;
    // One walk over the scene collects the candidates for all tasks. An object can land in several
    // lists, for example a tagged object that also carries a PickableItem, and a disabled
    // component is left out even when its object is in the level.
    engine.VisitObjects(true, [&](platform::SceneObject& o) {
        if (!InLevel(o, *level)) return true;
        for (auto* item : o.GetComponents<PickableItem>())
            if (item->enabled()) items.push_back(item);
        for (auto* prop : o.GetComponents<TaskDetector>())
            if (prop->enabled()) props.push_back(prop);
        if (!o.tag.empty()) tagged.push_back(&o);
        return true;
    });

    for (size_t k = 0; k < level->tasks.size(); ++k) {
        const Tasks& task = level->tasks[k];
        const std::string where =
            file + ": task " + std::to_string(k + 1) + " (\"" + task.taskDescription + "\")";
        // A task may have several kinds flagged. Each is checked on its own with its own target,
        // so one task can give several errors.
        for (TaskKind kind : Tasks::Kinds()) {
            if (!task.Flag(kind)) continue;
            const int target = task.Target(kind);
            const TaskNeeds needs = NeedsOf(task, kind);
            const std::string what = where + ", " + Tasks::FlagName(kind) + ": ";
            if (needs.teacher && !MissKrumb::instance)
                errors.push_back(what + "Miss Krumb is not in the level");
            if (needs.kids && !FirstActive<KidReactions>(engine))
                errors.push_back(what + "no kid is in the level");
            if (needs.prop) {
                // Found and reached are counted apart to tell a missing prop from one that is
                // placed but cut off. One reachable prop is enough, whatever the target, unlike
                // the tags and items below.
                int found = 0, reached = 0;
                for (TaskDetector* p : props)
                    if (p->DetectsTask(kind)) {
                        ++found;
                        reached += reach.Reaches(p->transform().position(), kPropReach);
                    }
                if (found == 0)
                    errors.push_back(what + "no prop in the level counts this kind of task");
                else if (reached == 0)
                    errors.push_back(
                        what + "the prop that counts it is out of the cat's reach from the spawn point");
            }
            if (!needs.tag.empty()) {
                // Here each object counts once towards the target: with a target of 3 and two
                // tagged objects in reach, the error says that 3 are needed and 2 are.
                int reached = 0;
                for (platform::SceneObject* o : tagged)
                    if (o->CompareTag(needs.tag))
                        reached += reach.Reaches(o->transform().position(), kItemReach);
                if (reached < target)
                    errors.push_back(what + "needs " + std::to_string(target) + " objects tagged \"" +
                                     needs.tag + "\" within the cat's reach from the spawn point; " +
                                     std::to_string(reached) + " are");
            }
            // The number of items needed comes from the needs and can differ from the target; zero
            // means that this kind asks for no items.
            const int needed = needs.ItemsNeeded(target);
            if (needed > 0) {
                int placed = 0, reached = 0;
                for (PickableItem* item : items) {
                    const bool serves = needs.anyItem || std::find(needs.items.begin(), needs.items.end(),
                                                                   IdentityOf(*item)) != needs.items.end();
                    if (!serves) continue;
                    // Placed counts every item that serves, reached only those the cat can walk
                    // to. Only reached decides the result; placed goes into the message to show
                    // whether items are absent or just badly placed.
                    ++placed;
                    reached += reach.Reaches(item->transform().position(), kItemReach);
                }
                if (reached < needed)
                    errors.push_back(what + "needs " + std::to_string(needed) + " of " + needs.ItemsText() +
                                     " within the cat's reach from the spawn point; " +
                                     std::to_string(placed) + " placed, " + std::to_string(reached) +
                                     " reachable");
            }
        }
    }
}

}  // namespace

// Plays the tutorial and then levels 1 to AuthoredLevels(), each in a fresh headless engine: with
// 3 authored levels that makes four engines, one after another. Each is ticked until its gameplay
// scene has settled and then handed to CheckOneLevel, so the errors come out in level order.
std::vector<std::string> CheckLevelsFinishable(const platform::EngineOptions& base) {
    std::vector<std::string> errors;
    std::vector<BotEntry> entries = {BotEntry{true, 0, "tutorial"}};
    for (int n = 1; n <= LevelTable::AuthoredLevels(); ++n)
        entries.push_back(BotEntry{false, n, std::to_string(n)});
    for (const BotEntry& entry : entries) {
        std::vector<std::string> loadErrors;
        platform::EngineOptions eo = base;
        eo.headless = true;
        // Clears what the previous level's engine left in static game state, so each level starts
        // as it would in a new process. It has to come before the engine is created.
        Constant::ResetForNewProcess();
        auto engine = CreateGameEngine(eo, loadErrors);
        // Content that fails to load ends the whole check, and the load errors are returned in
        // place of the findings on levels.
        if (!loadErrors.empty()) return loadErrors;
        engine->log().echo = false;
        // The store must hold this entry's progress before the first scene loads, since that is
        // what brings the game to the wanted level.
        PrepareStoreFor(entry);
        engine->LoadScene(0);
        const std::string resource =
            entry.tutorial ? "Tutorial" : LevelManager::LevelResourceName(entry.level);
        const std::string file = engine->content().ResourceFile(resource).generic_string();
        // Game time at which the GamePlay scene was first seen; -1 means not yet. If it is first
        // seen at 1.5, the loop ends at the first tick where the clock reads 3.5 or more.
        double settled = -1.0;
        // The limit of 60 seconds' worth of ticks keeps a level that never reaches its gameplay
        // scene from hanging the check.
        for (int tick = 0; tick < 60 * platform::kTicksPerSecond; ++tick) {
            engine->Tick();
            platform::Scene* scene = engine->activeScene();
            if (scene && scene->name() == "GamePlay" && settled < 0) settled = engine->clock().time();
            if (settled >= 0 && engine->clock().time() - settled >= kSettleSeconds) break;
        }
        if (settled < 0) {
            errors.push_back(file + ": the gameplay scene never came, so the level cannot be played");
            // Goes on with the next level, so one that never starts does not hide the faults of
            // the others.
            continue;
        }
        CheckOneLevel(*engine, file, errors);
    }
    return errors;
}

}  // namespace tabby
