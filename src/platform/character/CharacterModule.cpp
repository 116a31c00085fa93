// Puts the character module into an engine: the content name of the character controller.
#include "platform/character/CharacterModule.h"

#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace platform {

// Binds content names to the controller's members, so that a "fields" object in JSON can fill them
// and the two operations can be called by name. InstallCharacter does this in one chained
// registration; the strings are what content files spell, so renaming one breaks the files that
// use it.
void InstallCharacter(Engine& engine) {
    ContentRegistry& r = engine.registry();
    // A second install returns here and leaves the first registration as it is, so the call may be
    // repeated on the same engine.
    if (r.Find("CharacterController")) return;
    r.Register<CharacterController>("CharacterController")
        .Field("center", &Collider::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("speed", &CharacterController::speed)
        .Field("gravity", &CharacterController::gravity)
        .Field("turnSpeed", &CharacterController::turnSpeed)
        .Field("driveFromInput", &CharacterController::driveFromInput)
        .Field("rotateToMovement", &CharacterController::rotateToMovement)
        .Field("cameraTransform", &CharacterController::cameraTransform)
        .Field("cameraYaw", &CharacterController::cameraYaw)
        .Field("stickFollowsShownCamera", &CharacterController::stickFollowsShownCamera)
        .Op("ZeroInput", &CharacterController::ZeroInput)
        .Op("SetInputLocked", &CharacterController::SetInputLocked);
}

}  // namespace platform
