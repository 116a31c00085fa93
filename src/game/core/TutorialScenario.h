// The first tutorial's scene as the level controller sees it: the burger it holds back until the camera step
// is done. The screens' tutorial implements it.
#pragma once

#include "core/GameLayer.h"

#include "core/LevelData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

class TutorialScenario : public platform::Component {
  public:
    // The camera step is done: the burger offers itself.
    virtual void EnableBurger() = 0;

    // The scenario placed with a level (shown or not), if it has one.
    static TutorialScenario* Of(LevelData* level) {
        return level ? level->gameObject().GetComponentInChildren<TutorialScenario>(true) : nullptr;
    }
};

}  // namespace tabby
