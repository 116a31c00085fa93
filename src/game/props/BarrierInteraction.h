// A barrier across a locked area: the cat bumping into it hears the lock and is told the area is locked;
// the screens can shake the camera against it.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
struct Collision;
}  // namespace platform

namespace tabby {

class BarrierInteraction : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    float shakeDuration = 0.3f;   // seconds
    float shakeMagnitude = 0.2f;  // metres on the camera's local X and Y

    static constexpr float kToastSeconds = 0.75f;

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void Shake(float duration, float magnitude);
    void ShakeCamera() { Shake(shakeDuration, shakeMagnitude); }

  private:
    void Locked();
    platform::Routine ShakeRoutine(float duration, float magnitude);
};

}  // namespace tabby
