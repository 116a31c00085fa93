// The procedural pose an animator state shows on a character's model this tick: the drawing of the model
// applies it, so every reaction (flinch, dance spin, slip, arms up) reads in the window without skinned
// animation.
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct Pose {
    glm::vec3 offset{0.0f};  // metres, in the model's own axes
    glm::vec3 euler{0.0f};   // degrees, applied Z, X, Y like a transform's
    glm::vec3 scale{1.0f};
    float bob = 0.0f;     // metres straight up, on top of the offset (the bounce of a walk)
    float armsUp = 0.0f;  // 0 arms hanging .. 1 arms straight up
    float spin = 0.0f;    // degrees about the model's up axis, on top of euler (a dance turn)
    float tint = 0.0f;    // 0 the model's own colours .. 1 fully red (anger)

    // The pose a fraction `t` (0..1) of the way from `a` to `b`.
    static Pose Lerp(const Pose& a, const Pose& b, float t);
};

}  // namespace platform
