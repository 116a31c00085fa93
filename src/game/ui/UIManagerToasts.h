// The screen manager's toasts: the one-line toast of the loaded screens, and the prank props' own toast
// panels, one animating at a time. The screen manager keeps their named operations and forwards them here;
// the animation is a routine of the screen manager and dies with it.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace tabby {

class UIManager;

class UIManagerToasts {
  public:
    // The one-line toast for `hideDelay` seconds, or a log line when the screens have none.
    static void ShowToast(const std::string& message, float hideDelay);
    // Stops the toast that is animating, where it is, and runs `toast`: 0.5 s in, 1.25 s held, 0.5 s out.
    static void Start(UIManager& ui, const platform::Handle<platform::SceneObject>& toast);

  private:
    static platform::Routine Animate(platform::Handle<UIManager> ui,
                                     platform::Handle<platform::SceneObject> toast);
};

}  // namespace tabby
