// The level loader: places the template of the stored level number (or the tutorial), opens the school
// areas that number calls for, starts the level's own tutorials and shows its first task.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelData;
class UIManager;

class LevelManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<LevelManager> Instance;

    // The LevelData of the placed template.
    platform::Handle<LevelData> currentLevel;
    // The gate in front of the cafeteria, and the gates closing the library.
    platform::Handle<platform::SceneObject> barrierToOpen;
    std::vector<platform::Handle<platform::SceneObject>> libraryBarriers;

    platform::Handle<UIManager> uiManager;
    // The level placed by the last LoadLevel, 0 for the tutorial.
    int loadedLevel = -1;

    void Awake() override;
    void Start() override;

    void LoadLevel(int index);
    // Shows the current task's objective line.
    void CheckNextTask();
    // Puts the teacher on the level's teacher spawn point and stops her there.
    void SetTeacherSpeedForTutorial();

    // The resource name of level `index`'s template: "Level " and the number.
    static std::string LevelResourceName(int index);

  private:
    void SetUpAreas(int index);
};

}  // namespace tabby
