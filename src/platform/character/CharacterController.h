// The cat's character controller: a capsule moved by the stick relative to the camera's yaw, sliding
// along walls, stepping up small edges, snapping to floors and falling under gravity. Trigger volumes see
// it as a body. Any outside write of its transform (a tween, a respawn) is a teleport.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

class PhysicsWorld;

// What a move touched, as bits.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool Has(CollisionFlags set, CollisionFlags bit) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(bit)) != 0;
}

class CharacterController : public Collider {
  public:
    CharacterController() = default;
    CharacterController(const CharacterController& other);

    // The capsule stands upright at the object's position plus `center` (rotation and scale do not apply).
    float radius = 0.25f;                 // m
    float height = 0.6f;                  // m, end to end
    float stepOffset = 0.2f;              // m: edges up to this high are walked onto
    float slopeLimit = 45.0f;             // degrees: steeper ground is a wall
    float skinWidth = 0.02f;              // m kept between the capsule and what it touches
    float speed = 3.0f;                   // m/s at full stick
    float gravity = -9.81f;               // m/s² along Y, for SimpleMove
    float turnSpeed = 720.0f;             // degrees per second towards the way it walks; 0 turns at once
    bool driveFromInput = false;          // each tick: the engine's joystick moves it at `speed`
    bool rotateToMovement = true;         // face the way it walks (when driven from input)
    Handle<SceneObject> cameraTransform;  // the stick is relative to this object's yaw when set
    float cameraYaw = 0.0f;               // degrees about Y, used when no camera is set
    // The stick is relative to the camera the screen shows (the deepest active one), whichever it is, so
    // "right" walks to the right of the picture when a scripted camera takes over; cameraTransform, then
    // cameraYaw, when no camera is shown (a run without the graphics module).
    bool stickFollowsShownCamera = false;

    // Moves by a world offset (metres) with sliding and stepping; no gravity.
    CollisionFlags Move(const glm::vec3& worldDelta);
    // Moves at a horizontal velocity (m/s, y ignored) for this tick's scaled time, with gravity; returns
    // whether it stands on the ground afterwards.
    bool SimpleMove(const glm::vec3& velocity);
    bool isGrounded() const { return state_.grounded; }
    CollisionFlags collisionFlags() const { return state_.flags; }
    glm::vec3 velocity() const { return state_.velocity; }  // m/s over the last move

    // Locked input reads as a centred stick (the caught cat cannot walk away).
    void SetInputLocked(bool locked) { state_.inputLocked = locked; }
    bool inputLocked() const { return state_.inputLocked; }
    // Forgets the stick for the rest of this tick and stops walking at once.
    void ZeroInput();
    // The stick as the last driven move read it (zero when locked).
    glm::vec2 moveInput() const { return state_.moveInput; }
    // The yaw the stick is relative to (degrees).
    float CameraYaw() const;

    ColliderShape shape() const override;
    bool isCharacter() const override { return true; }
    glm::vec3 WorldCenter() const override;
    glm::quat WorldRotation() const override;
    glm::vec3 WorldScale() const override;

    void OnEnable() override;
    void Update() override;

  private:
    struct Sweep {
        bool hit = false;
        float distance = 0.0f;
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
    };
    Sweep Cast(PhysicsWorld& world, const glm::vec3& centre, const glm::vec3& motion) const;
    glm::vec3 Slide(PhysicsWorld& world, glm::vec3 centre, const glm::vec3& motion, bool horizontal,
                    CollisionFlags& flags) const;
    void Depenetrate(PhysicsWorld& world, glm::vec3& centre) const;
    bool GroundAt(PhysicsWorld& world, const glm::vec3& contact, const glm::vec3& centre) const;
    QueryFilter Solids(const PhysicsWorld& world) const;
    bool Walkable(const glm::vec3& normal) const;
    float HalfSegment() const;
    void NoticeOutsideWrite();
    void Remember();

    // Run-time state, never copied with the component.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
        bool grounded = false;
        bool inputLocked = false;
        float verticalSpeed = 0.0f;  // m/s
        glm::vec3 velocity{0.0f};
        glm::vec2 moveInput{0.0f};
        CollisionFlags flags = CollisionFlags::None;
        uint64_t zeroedFrame = ~0ull;
        uint64_t ownVersion = ~0ull;  // the transform version after our own last write
        glm::vec3 ownPosition{0.0f};
    };
    State state_;
};

}  // namespace platform
