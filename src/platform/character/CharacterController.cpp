// The cat's character controller: capsule sweeps against static and kinematic geometry, stepping, floor
// snapping, gravity and the stick relative to the camera.
#include "platform/character/CharacterController.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kSlideIterations = 4;  // wall, corner, second wall, and one more for luck in tight spots
constexpr int kDepenetrationIterations = 4;
constexpr float kMinAsidePush = 0.05f;     // of a unit way out: below it, a push from straight above is left
constexpr float kMinMove = 1e-5f;          // m: shorter moves are no moves
constexpr float kPenetrationSlop = 1e-4f;  // m of overlap left alone
constexpr float kTeleportSlop = 1e-4f;     // m an outside write may differ before it counts as a teleport
constexpr float kEdgeProbeReach = 0.01f;   // m past an edge where the ground under a corner is looked for
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

CharacterController::CharacterController(const CharacterController& o)
    : Collider(o),
      radius(o.radius),
      height(o.height),
      stepOffset(o.stepOffset),
      slopeLimit(o.slopeLimit),
      skinWidth(o.skinWidth),
      speed(o.speed),
      gravity(o.gravity),
      turnSpeed(o.turnSpeed),
      driveFromInput(o.driveFromInput),
      rotateToMovement(o.rotateToMovement),
      cameraTransform(o.cameraTransform),
      cameraYaw(o.cameraYaw) {}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.radius = radius;
    s.height = std::max(height, 2.0f * radius);
    s.axis = 1;
    return s;
}

glm::vec3 CharacterController::WorldCenter() const {
    return transform().position() + center;
}
glm::quat CharacterController::WorldRotation() const {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
glm::vec3 CharacterController::WorldScale() const {
    return glm::vec3(1.0f);
}

float CharacterController::HalfSegment() const {
    return std::max(0.0f, 0.5f * height - radius);
}

bool CharacterController::Walkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    NoticeOutsideWrite();
}

void CharacterController::ZeroInput() {
    state_.moveInput = glm::vec2(0.0f);
    state_.velocity = glm::vec3(0.0f, state_.velocity.y, 0.0f);
    state_.zeroedFrame = engine().clock().frameCount();
}

float CharacterController::CameraYaw() const {
    if (stickFollowsShownCamera)
        if (auto* graphics = GraphicsSystem::Of(engine()))
            if (Camera* shown = graphics->ActiveCamera()) {
                glm::vec3 f = shown->transform().forward();
                if (f.x * f.x + f.z * f.z > 1e-8f) return glm::degrees(std::atan2(f.x, f.z));
            }
    if (SceneObject* cam = cameraTransform.Get()) {
        glm::vec3 f = cam->transform().forward();
        if (f.x * f.x + f.z * f.z > 1e-8f) return glm::degrees(std::atan2(f.x, f.z));
    }
    return cameraYaw;
}

void CharacterController::NoticeOutsideWrite() {
    const Transform& t = transform();
    if (t.version() == state_.ownVersion) return;
    if (glm::distance(t.position(), state_.ownPosition) > kTeleportSlop || state_.ownVersion == ~0ull) {
        // Placed somewhere new: the old fall and ground mean nothing there.
        state_.verticalSpeed = 0.0f;
        state_.velocity = glm::vec3(0.0f);
        state_.grounded = false;
    }
    Remember();
}

void CharacterController::Remember() {
    state_.ownVersion = transform().version();
    state_.ownPosition = transform().position();
}

QueryFilter CharacterController::Solids(const PhysicsWorld& world) const {
    QueryFilter filter;
    filter.mask = world.CollisionMask(gameObject().layer);
    filter.triggers = QueryTriggers::Ignore;
    filter.dynamicBodies = false;  // simulated bodies are pushed, not walked around
    filter.ignoreOwner = this;
    return filter;
}

CharacterController::Sweep CharacterController::Cast(PhysicsWorld& world, const glm::vec3& centre,
                                                     const glm::vec3& motion) const {
    float len = glm::length(motion);
    if (len < kMinMove) return {};
    float half = HalfSegment();
    RaycastHit hit;
    if (!world.CapsuleCast(centre - kUp * half, centre + kUp * half, radius, motion / len, len + skinWidth,
                           hit, Solids(world)))
        return {};
    return {true, hit.distance, hit.normal, hit.point};
}

// A sweep meeting an edge (a kerb's corner) reports a slanted normal; the cat may still stand there when
// the surface just beyond the corner, away from the capsule's axis, is walkable.
bool CharacterController::GroundAt(PhysicsWorld& world, const glm::vec3& contact,
                                   const glm::vec3& centre) const {
    glm::vec3 away = contact - centre;
    away.y = 0.0f;
    if (glm::length(away) > 1e-5f) away = glm::normalize(away) * kEdgeProbeReach;
    RaycastHit hit;
    return world.Raycast(contact + away + kUp * kEdgeProbeReach * 5.0f, -kUp, kEdgeProbeReach * 10.0f, hit,
                         Solids(world)) &&
           Walkable(hit.normal);
}

glm::vec3 CharacterController::Slide(PhysicsWorld& world, glm::vec3 centre, const glm::vec3& motion,
                                     bool horizontal, CollisionFlags& flags) const {
    glm::vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = glm::length(remaining);
        if (len < kMinMove) break;
        glm::vec3 dir = remaining / len;
        Sweep s = Cast(world, centre, remaining);
        if (!s.hit) {
            centre += remaining;
            break;
        }
        float travel = std::clamp(s.distance - skinWidth, 0.0f, len);
        centre += dir * travel;
        bool walkable = Walkable(s.normal);
        flags = flags | (walkable ? CollisionFlags::Below
                                  : (s.normal.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides));
        glm::vec3 n = s.normal;
        if (horizontal && !walkable) {
            // A wall or a steep slope: slide along it level, never up it.
            n.y = 0.0f;
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        glm::vec3 rest = dir * (len - travel);
        remaining = rest - glm::dot(rest, n) * n;
        if (glm::dot(remaining, motion) <= 0.0f) break;  // turned back on itself: stuck in a corner
    }
    return centre;
}

void CharacterController::Depenetrate(PhysicsWorld& world, glm::vec3& centre) const {
    QueryFilter filter = Solids(world);
    float half = HalfSegment();
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        Penetration found[8];
        int n = world.CapsulePenetrations(centre - kUp * half, centre + kUp * half, radius, filter, found, 8);
        const Penetration* deepest = nullptr;
        for (int k = 0; k < n; ++k)
            if (!deepest || found[k].depth > deepest->depth) deepest = &found[k];
        if (!deepest || deepest->depth <= kPenetrationSlop) break;
        // The cat stands on a floor: what lies over it pushes it aside, never down, since a push down
        // drives the capsule into a thin floor and, past its middle, out beneath it into a fall.
        glm::vec3 way = deepest->normal;
        if (way.y < 0.0f) {
            way.y = 0.0f;
            if (glm::length(way) < kMinAsidePush) break;
            way = glm::normalize(way);
        }
        centre += way * (deepest->depth + kPenetrationSlop);
    }
}

CollisionFlags CharacterController::Move(const glm::vec3& worldDelta) {
    NoticeOutsideWrite();
    Transform& t = transform();
    glm::vec3 start = t.position();
    float dt = engine().clock().deltaTime();
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    if (!world) {
        t.SetPosition(start + worldDelta);
        state_.velocity = dt > 0.0f ? worldDelta / dt : glm::vec3(0.0f);
        Remember();
        return CollisionFlags::None;
    }

    glm::vec3 centre = start + center;
    Depenetrate(*world, centre);
    const float startFeet = centre.y - HalfSegment() - radius;
    CollisionFlags flags = CollisionFlags::None;
    glm::vec3 horizontal(worldDelta.x, 0.0f, worldDelta.z);
    float vertical = worldDelta.y;
    bool wasGrounded = state_.grounded;
    bool moving = glm::length(horizontal) > kMinMove;

    // 1. Lift by the step height, so edges lower than it pass under the capsule.
    float lifted = 0.0f;
    if (moving && stepOffset > 0.0f && wasGrounded && vertical <= 0.0f) {
        Sweep up = Cast(*world, centre, kUp * stepOffset);
        lifted = up.hit ? std::clamp(up.distance - skinWidth, 0.0f, stepOffset) : stepOffset;
        centre.y += lifted;
    }
    // 2. Walk, sliding along what is in the way.
    if (moving) centre = Slide(*world, centre, horizontal, true, flags);
    // 3. Rise (a jump or a push up), stopping under ceilings.
    if (vertical > 0.0f) centre = Slide(*world, centre, kUp * vertical, false, flags);
    // 4. Come down: the lift, the fall, and while on the ground a little more so the cat follows floors
    // down steps and slopes instead of hopping off them.
    float drop = lifted + std::max(0.0f, -vertical);
    float snap = wasGrounded && vertical <= 0.0f ? std::max(stepOffset, skinWidth * 2.0f) : 0.0f;
    state_.grounded = false;
    if (drop + snap > kMinMove) {
        Sweep down = Cast(*world, centre, -kUp * (drop + snap));
        // An edge only counts as ground when it is no higher than a step above where the feet started.
        bool edge = down.hit && !Walkable(down.normal) &&
                    down.point.y <= startFeet + stepOffset + skinWidth &&
                    GroundAt(*world, down.point, centre);
        if (down.hit && (Walkable(down.normal) || edge)) {
            centre.y -= std::clamp(down.distance - skinWidth, 0.0f, drop + snap);
            state_.grounded = true;
            flags = flags | CollisionFlags::Below;
        } else if (down.hit) {
            // Too steep to stand on: come down onto it no further than the real drop, then slide down it.
            float onto = std::min(std::clamp(down.distance - skinWidth, 0.0f, drop + snap), drop);
            centre.y -= onto;
            flags = flags | CollisionFlags::Sides;
            if (drop - onto > kMinMove) centre = Slide(*world, centre, -kUp * (drop - onto), false, flags);
        } else {
            centre.y -= drop;
        }
    }
    if (Has(flags, CollisionFlags::Above)) state_.verticalSpeed = std::min(state_.verticalSpeed, 0.0f);

    glm::vec3 end = centre - center;
    t.SetPosition(end);
    state_.velocity = dt > 0.0f ? (end - start) / dt : glm::vec3(0.0f);
    state_.flags = flags;
    Remember();
    return flags;
}

bool CharacterController::SimpleMove(const glm::vec3& velocity) {
    float dt = engine().clock().deltaTime();
    if (dt <= 0.0f) return state_.grounded;
    NoticeOutsideWrite();
    if (state_.grounded && state_.verticalSpeed < 0.0f) state_.verticalSpeed = 0.0f;
    state_.verticalSpeed += gravity * dt;
    Move(glm::vec3(velocity.x * dt, state_.verticalSpeed * dt, velocity.z * dt));
    if (state_.grounded) state_.verticalSpeed = 0.0f;
    return state_.grounded;
}

void CharacterController::Update() {
    if (!driveFromInput) return;
    glm::vec2 stick(0.0f);
    if (!state_.inputLocked && state_.zeroedFrame != engine().clock().frameCount()) {
        stick = engine().input().joystick;
        if (glm::length(stick) > 1.0f) stick = glm::normalize(stick);
    }
    state_.moveInput = stick;
    glm::quat yaw = glm::angleAxis(glm::radians(CameraYaw()), kUp);
    glm::vec3 dir = yaw * glm::vec3(stick.x, 0.0f, stick.y);  // +x right, +y forward
    SimpleMove(dir * speed);

    if (!rotateToMovement || glm::length(dir) < 0.01f) return;
    float dt = engine().clock().deltaTime();
    Transform& t = transform();
    glm::quat target = glm::angleAxis(std::atan2(dir.x, dir.z), kUp);
    glm::quat current = t.rotation();
    float between = glm::degrees(glm::angle(glm::inverse(current) * target));
    if (between > 180.0f) between = 360.0f - between;
    float step = turnSpeed * dt;
    t.SetRotation(turnSpeed <= 0.0f || between <= step ? target
                                                       : glm::slerp(current, target, step / between));
    Remember();
}

}  // namespace platform
