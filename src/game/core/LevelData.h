// The root of a level template: where the cat and the teacher start, the tutorial props and the level's
// ordered tasks with their run-time progress.
#pragma once

#include "core/GameLayer.h"

#include "core/Tasks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelData : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<platform::SceneObject> playerSpawnPoint;
    // Where the teacher is frozen in the tutorials that stop her.
    platform::Handle<platform::SceneObject> teacherSpawnPoint;
    std::vector<Tasks> tasks;

    // Run time: the current task's index (only grows), the task count and the level's end.
    int taskNo = 0;
    int totalTasks = 0;
    bool allTasksCompleted = false;

    platform::Handle<platform::SceneObject> objectsForTutorial;
    platform::Handle<platform::SceneObject> collidersForTutorial;
    platform::Handle<platform::SceneObject> arrow;
    platform::Handle<platform::SceneObject> tutorialCamera;
    // The food fight's puddles of this level, used instead of the level controller's own when set.
    platform::Handle<platform::SceneObject> waterPuddleParent;
    // The level's bully (his hit reaction), if any: set by the bully himself when he takes his place.
    platform::Handle<platform::Component> bully;

    void OnEnable() override;

    // The task being played, or nullptr once every task is done (or for a level without tasks).
    Tasks* CurrentTask();
    const Tasks* CurrentTask() const;
};

}  // namespace tabby
