// The scenes' small movers, one family: turning at a rate (scaled or real time), facing the camera about
// the vertical axis, scale tweens and a scale pulse, and a camera's shake.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
}

namespace tabby {

// Turns by `rotateAngle` x `speed` degrees a second of game time (stops while the game is paused).
class Rotate : public platform::Component {
  public:
    glm::vec3 rotateAngle{0.0f, 90.0f, 0.0f};  // degrees per second about x, y, z
    float speed = 1.0f;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);

  protected:
    void Turn(float seconds);
};

// The same on real time, so it keeps turning in the pause panel.
class RotateUnscale : public Rotate {
  public:
    void Update() override;
    static void Register(platform::ContentRegistry& registry);
};

// Faces its target (the camera unless set) by turning about the vertical axis only.
class YAxisBillboard : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> target;
    void Awake() override;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);
};

// On each activation tweens its scale to `endScale` (optionally from `startScale`).
class ScaleTween : public platform::Component {
  public:
    bool shouldResetStartScale = false;
    glm::vec3 startScale{1.0f}, endScale{1.2f};
    platform::Ease EaseType = platform::Ease::OutBounce;
    platform::LoopType loopType = platform::LoopType::Restart;
    int loops = 1;      // -1 for ever
    float time = 0.5f;  // seconds
    bool ignoreTimeScale = false;
    void OnEnable() override;
    void OnDisable() override;
    void AdjustScale();
    static void Register(platform::ContentRegistry& registry);

  private:
    void Run(bool realTime);
    platform::Tween tween_;
};

// Swells to `targetScale` and back for ever: `scaleDuration` each way with `delayDuration` at the top.
class ScaleUpDown : public platform::Component {
  public:
    glm::vec3 targetScale{1.2f};
    float scaleDuration = 2.0f, delayDuration = 1.0f;  // seconds
    glm::vec3 originalScale{1.0f};
    void Start() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Pulse();
};

// Shakes about where it rests while `shakeTimeRemaining` lasts, the shake dying away at `shakeSpeed`.
class CameraShake : public platform::Component {
  public:
    float shakeAmount = 0.1f;    // metres
    float shakeDuration = 0.5f;  // seconds a Shake lasts
    float shakeSpeed = 1.0f;     // share of the amount lost per second
    glm::vec3 originalPosition{0.0f};
    float shakeTimeRemaining = 0.0f;  // seconds
    void Start() override;
    void Update() override;
    void Shake();
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
