// The level-end scene: the complete or fail panel and their Next and Home buttons.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class UiButton;
}

namespace tabby {

// Shows the fail panel after a failed level, the complete panel otherwise.
class CheckFailOrComplete : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> levelCompletePanel;
    platform::Handle<platform::SceneObject> levelFailPanel;
    void Start() override;
};

// The complete panel: both buttons always ask for an interstitial and go inert, so a second tap cannot
// start a second load.
class LevelComplete : public platform::Component {
  public:
    platform::Handle<platform::UiButton> homeButton;
    platform::Handle<platform::UiButton> nextButton;

    // Seconds of scaled time before the gameplay scene starts loading.
    static constexpr float kHomeDelay = 0.5f;
    static constexpr float kNextDelay = 0.25f;

    void Start() override;
    void Home();
    void NextLevel();

  private:
    void DisableButtons();
};

// The fail panel: its buttons report under the complete panel's names, show an interstitial only when one
// is ready, and stay live.
class LevelFail : public platform::Component {
  public:
    void Start() override;
    void Home();
    void NextLevel();
};

void RegisterLevelEndScreens(platform::ContentRegistry& registry);

}  // namespace tabby
