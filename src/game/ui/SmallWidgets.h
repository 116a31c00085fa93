// The last of the gameplay screen's small widgets: the per-frame fade veil, a graphic that fades in while it
// is on, the objective dialog's restarting animation and a delayed tween play, the desktop camera turner and
// the fixed stick.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFloatingJoystick.h"
#include "platform/ui/UiGraphic.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {
class ContentRegistry;
}

namespace tabby {

// Each time it comes on: fades from covered to clear (isFadeIn) or the other way, driven every frame.
class CameraFade : public platform::UiGraphic {
  public:
    float speedScale = 1.0f;  // a fade lasts 1 / speedScale seconds of scaled time
    glm::vec4 fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool isFadeIn = true;
    float alpha = 0.0f;
    float time = 0.0f;
    bool isFading = false;

    CameraFade() { raycastTarget = false; }
    void OnEnable() override;
    void Update() override;
    void Paint(platform::CanvasDrawer& drawer, const platform::UiPaint& paint) const override;
    static void Register(platform::ContentRegistry& registry);
};

// While on, its graphic fades from clear to full over fadeDuration; as it goes off, back to clear in 1 s.
class ImageFader : public platform::Component {
  public:
    static constexpr float kFadeOutSeconds = 1.0f;
    platform::Handle<platform::UiGraphic> spriteRenderer;  // its own when empty
    float fadeDuration = 10.0f;                            // seconds
    void OnEnable() override;
    void OnDisable() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Tween fade_;
};

// Restarts the objective dialog's animation from its beginning every 10 s; DOtweePlayWithDelay plays the
// object's tween (the operation named by `playOperation`) 10 s after it is asked.
class ObjectiveDialogDotTween : public platform::Component {
  public:
    static constexpr float kRestartSeconds = 10.0f;
    platform::Handle<platform::Animator> animator;
    std::string playOperation = "playForward";
    void Start() override;
    void DOtweePlayWithDelay();
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Restart();
};

// A desktop testing aid: turns about the vertical at 90 degrees a second, one way while the stick is held
// left (A) or the look moves right, the other way for D or a look to the left.
class camerarotate : public platform::Component {
  public:
    static constexpr float kDegreesPerSecond = 90.0f;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);
};

// The stick whose background never follows the finger: it stays where it was authored.
class FixedJoystick : public platform::Component {
  public:
    platform::Handle<platform::UiFloatingJoystick> joystick;  // the one on this object when empty
    void Start() override;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    glm::vec2 home_{0.0f};
};

}  // namespace tabby
