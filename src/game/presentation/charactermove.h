// A keyboard test controller for a character on a rigid body, for trying walks, turns and jumps in a scene
// with the debug keys on: W / S walk (left Shift runs), A / D turn, E / Q step sideways, Space jumps.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class charactermove : public platform::Component {
  public:
    // m/s along the forward axis: walking, and running with left Shift held.
    static constexpr float kWalkSpeed = 0.625f, kWalkBackSpeed = -0.625f;
    static constexpr float kRunSpeed = 2.0f, kRunBackSpeed = -1.5f;
    static constexpr float kStrafeSpeed = 0.625f;  // m/s sideways, E to the right, Q to the left
    static constexpr float kTurnDegreesPerSecond = 90.0f;
    // The ground test: four rays straight down from the corners of a square under the feet.
    static constexpr float kFootSpread = 0.15f;  // metres from the centre to each ray, along both axes
    static constexpr float kRayRise = 0.1f;      // metres above the feet each ray starts
    static constexpr float kRayLength = 0.2f;    // metres: the ground counts up to 0.1 m under the feet
    static constexpr const char* kJumpState = "TK_IP_jump";        // jumping from standing
    static constexpr const char* kRunJumpState = "TK_IP_runjump";  // jumping on the move

    platform::Handle<platform::Animator> anim;      // its own (or a child's) when empty
    platform::Handle<platform::Rigidbody> rigid;    // its own when empty
    platform::Handle<platform::SceneObject> trans;  // the object walked and turned; its own when empty
    float jumpforce = 100.0f;                       // newtons upwards, for one physics step
    bool gr = false;                                // on the ground at the last test

    void Awake() override;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    bool OnGround(const platform::SceneObject& body) const;
};

}  // namespace tabby
