// Starts the app-analytics service a second after the first frame and turns its collection on.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/AdInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class FirebaseInit : public platform::Component {
  public:
    void Start() override;
    // Set once the service has answered its dependency check.
    bool ready = false;
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Initialise();
};

}  // namespace tabby
