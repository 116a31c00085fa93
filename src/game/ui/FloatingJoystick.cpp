// The game's side of the movement stick.
#include "ui/FloatingJoystick.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiFloatingJoystick.h"

namespace tabby {

void FloatingJoystick::Awake() {
    instance = this;
    if (!joystick) joystick = gameObject().GetComponent<platform::UiFloatingJoystick>();
}

void FloatingJoystick::Start() {
    if (auto* stick = joystick.Get()) startingPosition = stick->startingPosition();
}

void FloatingJoystick::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void FloatingJoystick::ResetHandle() {
    platform::UiFloatingJoystick* stick = nullptr;
    if (auto* mine = instance.Get()) stick = mine->joystick.Get();
    if (!stick)
        if (platform::Engine* e = platform::Engine::Current())
            stick = e->FindObjectOfType<platform::UiFloatingJoystick>();
    if (stick) stick->ResetHandle();
}

void FloatingJoystick::DisableJoystick() {
    StartRoutine(DisableJoystickRoutine());
}

platform::Routine FloatingJoystick::DisableJoystickRoutine() {
    if (auto* stick = joystick.Get()) stick->ResetHandle();
    co_await platform::WaitSeconds(0.25);
    gameObject().SetActive(false);
}

void FloatingJoystick::Register(platform::ContentRegistry& registry) {
    registry.Register<FloatingJoystick>("FloatingJoystick")
        .Field("joystick", &FloatingJoystick::joystick)
        .Op("DisableJoystick", &FloatingJoystick::DisableJoystick);
}

}  // namespace tabby
