// The level-end scene: the complete or fail panel and their Next and Home buttons.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// Shows the fail panel after a failed level, the complete panel otherwise.
class CheckFailOrComplete : public platform::Component {
public:
    platform::Handle<platform::SceneObject> levelCompletePanel;
    platform::Handle<platform::SceneObject> levelFailPanel;
    void Start() override;
};

class LevelComplete : public platform::Component {
public:
    platform::Handle<platform::SceneObject> homeButton;
    platform::Handle<platform::SceneObject> nextButton;
    bool buttonsInteractable = true;
    void Home();
    void NextLevel();
};

class LevelFail : public platform::Component {
public:
    void Home();
    void NextLevel();
};

}  // namespace tabby
