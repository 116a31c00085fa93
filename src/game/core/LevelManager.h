// The level loader: reads the stored level number once, checks it against the authored levels, places that
// level's template (or the tutorial), opens the school areas the level table gives it, starts the level's
// own tutorials and shows its first task. Whoever depends on the level asks the loader for its number.
#pragma once

#include "core/GameLayer.h"

#include "core/LevelTable.h"
#include "core/Signal.h"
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

// What the screens show as the loader places a level.
struct LevelStarted {
    // The tutorial level was placed: its image, and no look region or controls until its steps hand them
    // over; otherwise the look region and the controls.
    bool tutorialLevel = false;
    // The level's own tutorial to show now; None when it was seen before or the level has none.
    LevelStartTutorial tutorial = LevelStartTutorial::None;
    // The school opened past the classrooms for the first time on this install.
    bool newAreaUnlocked = false;
};

class LevelManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<LevelManager> Instance;
    static inline Signal<LevelStarted> started;

    // The LevelData of the placed template.
    platform::Handle<LevelData> currentLevel;
    // The gate in front of the cafeteria, and the gates closing the library.
    platform::Handle<platform::SceneObject> barrierToOpen;
    std::vector<platform::Handle<platform::SceneObject>> libraryBarriers;

    // The level this scene plays, an authored one: the stored number as the loader woke, or what LoadLevel
    // was last given. The tutorial level keeps the number it stands before.
    int levelNumber = 1;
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

    // The stored level number when it is an authored level; otherwise 1 with one warning (a number out of
    // range, or something that is no number), the store left as it is. Nothing stored is level 1.
    static int ReadLevelNumber();
    // The level the live loader plays; the first level's without a loader.
    static int PlayingLevelNumber();
    static const LevelRules& PlayingRules() { return LevelTable::For(PlayingLevelNumber()); }

  private:
    // True when the school opened past the classrooms for the first time.
    bool SetUpAreas(const LevelRules& rules);
};

}  // namespace tabby
