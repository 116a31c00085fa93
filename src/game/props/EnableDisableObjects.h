// Switches listed objects on and off, each after its own delay: the scratch marks on Miss Krumb's face,
// effects that must end by themselves.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class EnableDisableObjects : public platform::Component {
  public:
    std::vector<platform::Handle<platform::SceneObject>> objectsToEnable, objectsToDisable;
    // Seconds, by index of the lists above; a missing entry is 0.
    std::vector<float> objectsEnableTime, objectsDisableTime;
    // Runs every time the component comes on; otherwise once, before the first frame.
    bool IsActiveOnEnable = false;

    void Start() override;
    void OnEnable() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    void Run();
    platform::Routine SwitchAfter(platform::Handle<platform::SceneObject> object, float seconds, bool on);
};

}  // namespace tabby
