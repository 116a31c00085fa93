// Turns the launch point's holder by the aim drag.
#include "player/AimTheTarget.h"

#include "platform/content/Registry.h"
#include "platform/scene/Transform.h"
#include "player/MoveAim.h"

#include <algorithm>

namespace tabby {

glm::vec3 AimTheTarget::ClampRotation(const glm::quat& q) const {
    glm::vec3 e = platform::EulerFromQuat(q);
    e.x = std::clamp(NormalizeAngle(e.x), limitXNeg, limitXPositive);
    e.y = std::clamp(NormalizeAngle(e.y), limitYNeg, limitYPositive);
    return e;
}

void AimTheTarget::Start() {
    defultEulerAngles = transform().localEulerAngles();
    currentEulerAngles = defultEulerAngles;
}

void AimTheTarget::Update() {
    if (!isAiming) {
        transform().SetLocalEulerAngles(defultEulerAngles);
        return;
    }
    glm::vec2 drag = target ? target->touchDirection : glm::vec2(0.0f);
    // Dragging up lifts the aim (a negative pitch), dragging right turns it
    // right.
    // The held angle is read as a signed turn before the drag is added: adding first and wrapping after
    // would throw a fast drag past 180 degrees to the opposite limit.
    float x =
        std::clamp(NormalizeAngle(currentEulerAngles.x) - drag.y * rotationSpeed, limitXNeg, limitXPositive);
    float y =
        std::clamp(NormalizeAngle(currentEulerAngles.y) + drag.x * rotationSpeed, limitYNeg, limitYPositive);
    currentEulerAngles = glm::vec3(x, y, currentEulerAngles.z);
    transform().SetLocalEulerAngles(currentEulerAngles);
}

void AimTheTarget::Register(platform::ContentRegistry& registry) {
    registry.Register<AimTheTarget>("AimTheTarget")
        .Field("target", &AimTheTarget::target)
        .Field("rotationSpeed", &AimTheTarget::rotationSpeed)
        .Field("limitXNeg", &AimTheTarget::limitXNeg)
        .Field("limitXPositive", &AimTheTarget::limitXPositive)
        .Field("limitYNeg", &AimTheTarget::limitYNeg)
        .Field("limitYPositive", &AimTheTarget::limitYPositive)
        .Op("AimTarget", &AimTheTarget::AimTarget);
}

}  // namespace tabby
