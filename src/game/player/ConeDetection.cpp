// The cat's target cone.
#include "player/ConeDetection.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {
// Finds target-layer objects in a cone ahead of the cat by querying a sphere and keeping the hits
// within half the cone's angle. A routine started on enable refreshes `detected` at each interval,
// while InConeNow runs the same scan into a list of its own. Both share the detectedColliders
// buffer, so its contents belong to the latest scan alone.
constexpr float kTiny = 0.00001f;
}

void ConeDetection::OnEnable() {
    StartRoutine(ScanLoop());
}

void ConeDetection::OnDisable() {
    detectedColliders.fill(nullptr);
}

platform::Routine ConeDetection::ScanLoop() {
    // The first scan comes before any wait, so targets are known without waiting out an interval.
    Scan();
    for (;;) {
        co_await platform::WaitSeconds(detectionInterval);
        detected.clear();
        Scan();
    }
}

std::vector<platform::Handle<platform::SceneObject>> ConeDetection::InConeNow() {
    std::vector<platform::Handle<platform::SceneObject>> now;
    if (isActiveAndEnabled()) ScanInto(now);
    return now;
}

void ConeDetection::ScanInto(std::vector<platform::Handle<platform::SceneObject>>& out) {
    // Clears pointers left by the previous scan, which may have had more hits than this one.
    detectedColliders.fill(nullptr);
    const glm::vec3 origin = transform().position();
    const int hits = platform::Physics::OverlapSphere(engine(), origin, detectionRadius, targetLayer,
                                                      detectedColliders.data(), kBufferSize);
    const glm::vec3 forward = transform().forward();
    for (int i = 0; i < hits; ++i) {
        platform::Collider* hit = detectedColliders[static_cast<size_t>(i)];
        if (!hit) continue;
        platform::SceneObject& object = hit->gameObject();
        // The angle is taken to the object's position, not its collider's nearest point, so a wide
        // object can touch the cone and still be left out.
        glm::vec3 to = object.transform().position() - origin;
        const float length = glm::length(to);
        glm::vec3 direction = length < kTiny ? glm::vec3(0.0f) : to / length;
        float angle = 0.0f;
        // An object on the origin has no direction; its angle stays 0 and it counts as inside. The
        // clamp stops rounding just past 1 from making acos return NaN.
        if (glm::length(forward) >= kTiny && glm::length(direction) >= kTiny)
            angle = glm::degrees(
                std::acos(std::clamp(glm::dot(glm::normalize(forward), direction), -1.0f, 1.0f)));
        // An opening of 60 allows 30 degrees off centre: with forward (0, 0, 1), an offset of (1,
        // 0, 2) is about 26.6 and stays, (3, 0, 4) is about 36.9 and goes.
        if (angle > coneAngle * 0.5f) continue;
        // An object with several colliders can be hit more than once; only its first hit is kept.
        const bool known =
            std::any_of(out.begin(), out.end(), [&](const auto& h) { return h.Get() == &object; });
        if (!known) out.emplace_back(&object);
    }
}

void ConeDetection::Register(platform::ContentRegistry& registry) {
    registry.Register<ConeDetection>("ConeDetection")
        .Field("detectionRadius", &ConeDetection::detectionRadius)
        .Field("coneAngle", &ConeDetection::coneAngle)
        .Field("targetLayer", &ConeDetection::targetLayer)
        .Field("detectionInterval", &ConeDetection::detectionInterval)
        .Field("useGizmos", &ConeDetection::useGizmos);
}

}  // namespace tabby
