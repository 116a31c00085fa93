// The splash scene's loader: reports the launch, stores the first-launch markers and opens the gameplay
// scene.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class SceneLoader : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    void Start() override;
    // Called by the splash presentation when it is over.
    void LoadSceneFunc();

  private:
    platform::Routine LoadScene();
};

}  // namespace tabby
