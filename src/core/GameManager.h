// The gameplay scene's level controller: spawns the areas and kids the level calls for, changes tasks
// and completes the level.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace tabby {

class GameManager : public platform::Component {
public:
    static inline platform::Handle<GameManager> instance;

    void Awake() override;
    // Back to the splash scene.
    void RestartAIScene();
};

}  // namespace tabby
