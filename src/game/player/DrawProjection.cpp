// The throw's preview arc.
#include "player/DrawProjection.h"

#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "player/ThrowObject.h"

namespace tabby {

namespace {
constexpr float kProbeRadius = 0.5f;    // metres: a sample this close to something ends the arc
constexpr float kBarbTurn = 150.0f;     // degrees each barb turns back from the arc's heading
constexpr float kBarbLength = 0.5f;     // metres
constexpr float kMinDirection = 1e-5f;  // metres: closer points give no heading
}  // namespace

void DrawProjection::Start() {
    cannonController = gameObject().GetComponent<ThrowObject>();
    if (!lineRenderer) lineRenderer = fullLine;
}

void DrawProjection::ResetLine(platform::LineRenderer& line) {
    line.SetPositionCount(2);
    points_.clear();
    for (int i = 0; i + 1 < numPoints; ++i) points_.push_back(static_cast<float>(i) * glm::vec3(1.0f));
    line.SetPositions(points_);
}

void DrawProjection::HalfOrFullProjection(bool full) {
    lineRenderer = full ? fullLine : halfLine;
    numPoints = full ? fullPoints : halfPoints;
    if (auto* line = lineRenderer.Get()) ResetLine(*line);
}

void DrawProjection::Update() {
    platform::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    ThrowObject* thrower = cannonController.Get();
    platform::SceneObject* point = thrower ? thrower->throwPoint.Get() : nullptr;
    // The resting line is two stray points; it is only drawn while the player
    // aims.
    line->SetEnabled(isAiming);
    if (!isAiming || !point) {
        ResetLine(*line);
    } else {
        line->SetPositionCount(numPoints);
        points_.clear();
        const glm::vec3 start = point->transform().position();
        // The arc an untargeted throw of the carried item flies: its impulse over
        // its mass. A throw at a target flies otherwise and is not previewed.
        const glm::vec3 velocity = LaunchVelocity(*thrower, point->transform());
        const float g = platform::Physics::gravity(engine()).y;
        // The bound counts seconds of flight against the point count, as the arc
        // always has.
        for (float t = 0.0f; t < static_cast<float>(numPoints); t += timeBetweenPoints) {
            glm::vec3 p(start.x + velocity.x * t, start.y + velocity.y * t + 0.5f * g * t * t,
                        start.z + velocity.z * t);
            points_.push_back(p);
            if (platform::Physics::CheckSphere(engine(), p, kProbeRadius, CollidableLayers)) {
                line->SetPositionCount(static_cast<int>(points_.size()));
                break;
            }
        }
        line->SetPositions(points_);
    }
    if (points_.size() >= 2) DrawArrowHead(points_.back(), points_[points_.size() - 2]);
}

glm::vec3 DrawProjection::LaunchVelocity(const ThrowObject& thrower, const platform::Transform& point) {
    float mass = 1.0f;
    if (platform::SceneObject* item = thrower.throwablePrefab.Get())
        if (auto* rb = item->GetComponent<platform::Rigidbody>(); rb && rb->mass > 0.0f) mass = rb->mass;
    return ThrowObject::ThrowImpulse(point, nullptr, thrower.throwAngle, thrower.throwForce) / mass;
}

void DrawProjection::DrawArrowHead(const glm::vec3& end, const glm::vec3& previous) {
    platform::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    glm::vec3 dir = end - previous;
    dir = glm::length(dir) < kMinDirection ? glm::vec3(0.0f) : glm::normalize(dir);
    glm::vec3 w1 = platform::QuatFromEuler({0.0f, kBarbTurn, 0.0f}) * dir;
    glm::vec3 w2 = platform::QuatFromEuler({0.0f, -kBarbTurn, 0.0f}) * dir;
    std::vector<glm::vec3> withHead = line->points();
    withHead.push_back(end + kBarbLength * w1);
    withHead.push_back(end);
    withHead.push_back(end + kBarbLength * w2);
    line->SetPositionCount(static_cast<int>(withHead.size()));
    line->SetPositions(withHead);
}

void DrawProjection::Register(platform::ContentRegistry& registry) {
    registry.Register<DrawProjection>("DrawProjection")
        .Field("fullLine", &DrawProjection::fullLine)
        .Field("halfLine", &DrawProjection::halfLine)
        .Field("fullPoints", &DrawProjection::fullPoints)
        .Field("halfPoints", &DrawProjection::halfPoints)
        .Field("lineRenderer", &DrawProjection::lineRenderer)
        .Field("numPoints", &DrawProjection::numPoints)
        .Field("timeBetweenPoints", &DrawProjection::timeBetweenPoints)
        .Field("CollidableLayers", &DrawProjection::CollidableLayers)
        .Op("Projection", &DrawProjection::Projection)
        .Op("HalfOrFullProjection", &DrawProjection::HalfOrFullProjection);
}

}  // namespace tabby
