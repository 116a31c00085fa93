// Blending between two poses, for the short cross-fade when a state changes.
#include "platform/anim/Pose.h"

namespace platform {

Pose Pose::Lerp(const Pose& a, const Pose& b, float t) {
    auto mix = [t](auto x, auto y) { return x + (y - x) * t; };
    Pose p;
    p.offset = mix(a.offset, b.offset);
    p.euler = mix(a.euler, b.euler);
    p.scale = mix(a.scale, b.scale);
    p.bob = mix(a.bob, b.bob);
    p.armsUp = mix(a.armsUp, b.armsUp);
    p.spin = mix(a.spin, b.spin);
    p.tint = mix(a.tint, b.tint);
    return p;
}

}  // namespace platform
