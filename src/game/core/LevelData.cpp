// The root of a level template and its run-time task progress.
#include "core/LevelData.h"
#include "platform/content/Registry.h"

namespace tabby {

// Sizes the run-time count from the placed list; until this runs totalTasks is 0 and CurrentTask
// gives nullptr.
void LevelData::OnEnable() {
    totalTasks = static_cast<int>(tasks.size());
}

Tasks* LevelData::CurrentTask() {
    // Both bounds are tested because totalTasks is a snapshot: a list shortened after OnEnable
    // must not be indexed past its end. With three tasks, taskNo 3 gives nullptr.
    if (taskNo < 0 || taskNo >= totalTasks || taskNo >= static_cast<int>(tasks.size())) return nullptr;
    return &tasks[static_cast<size_t>(taskNo)];
}

const Tasks* LevelData::CurrentTask() const {
    // The cast shares one bounds check; the non-const overload changes no member, so this stays
    // read-only.
    return const_cast<LevelData*>(this)->CurrentTask();
}

void LevelData::Register(platform::ContentRegistry& registry) {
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
}

}  // namespace tabby
