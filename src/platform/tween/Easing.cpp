// The easing curves behind every tween.
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Turns linear progress into eased progress: Evaluate settles both ends itself, picks a formula by
// curve, and leaves the bounce to this helper, which works on t between 0 and 1.
float OutBounce(float t) {
    // Four falling parabolas, each bounce a quarter as high as the last.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Shifts t so that the parabola's lowest point is at 0. For t = 0.5 this gives about
        // -0.045, and the result is 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Out-of-range progress is clamped, and both ends are returned exactly, free of rounding from
    // the sine and cosine.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two mirrored halves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace platform
