// The level loader: places the template of the stored level number (or the tutorial) and shows its first task.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace tabby {

class UIManager;

class LevelManager : public platform::Component {
public:
    static inline platform::Handle<LevelManager> Instance;

    platform::Handle<UIManager> uiManager;
    // The level placed by the last LoadLevel, 0 for the tutorial.
    int loadedLevel = -1;

    void Awake() override;
    void Start() override;
    void LoadLevel(int levelNumber);
};

}  // namespace tabby
