// A hiding spot and its camera.
#include "teacher/HidingSpot.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace tabby {

// Keeps a spot's camera off until the cat hides there, then turns it by the look input, with the
// camera's own active state as the sign that the spot is in use.
void HidingSpot::Awake() {
    platform::Camera* camera = hidingCamera.Get();
    if (!camera) {
        engine().log().Warning("hiding spot " + gameObject().name + " has no camera: the cat cannot use it");
        return;
    }
    camera->gameObject().SetActive(false);
}

void HidingSpot::Update() {
    platform::Camera* camera = hidingCamera.Get();
    if (!camera || !camera->gameObject().activeInHierarchy()) return;
    const float turn = engine().input().look.x * rotationSpeed;
    // The total is clamped, not the step: at speed 3 and limit 45, a look of 3 at 40 degrees gives
    // 49, held at 45. The limit must not be negative, since clamp needs its bounds in order.
    currentRotationY = std::clamp(currentRotationY + turn, -maxRotationAngle, maxRotationAngle);
    camera->transform().SetLocalRotation(
        glm::angleAxis(glm::radians(currentRotationY), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void HidingSpot::Register(platform::ContentRegistry& r) {
    r.Register<HidingSpot>("HidingSpot")
        .Field("spawnPoint", &HidingSpot::spawnPoint)
        .Field("hidingCamera", &HidingSpot::hidingCamera)
        .Field("rotationSpeed", &HidingSpot::rotationSpeed)
        .Field("maxRotationAngle", &HidingSpot::maxRotationAngle)
        .Field("currentRotationY", &HidingSpot::currentRotationY);
}

}  // namespace tabby
