// The game's side of the movement stick: the live joystick, and letting go of it whenever gameplay takes
// control from the player (a catch, the food fight, the level-complete screen).
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
class Engine;
class UiFloatingJoystick;
}  // namespace platform

namespace tabby {

// Sits beside the canvas's floating stick, which draws it and follows the finger.
class FloatingJoystick : public platform::Component {
  public:
    static inline platform::Handle<FloatingJoystick> instance;

    platform::Handle<platform::UiFloatingJoystick> joystick;  // the one on this object when empty
    glm::vec2 startingPosition{0.0f};  // where the background rests, read before the first frame

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Lets go of the stick in the loaded scenes, if there is one: handle centred, background home.
    static void ResetHandle();
    // Background home, then 0.25 s later the stick is hidden.
    void DisableJoystick();

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine DisableJoystickRoutine();
};

}  // namespace tabby
