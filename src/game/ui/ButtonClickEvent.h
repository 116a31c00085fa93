// Press feedback for a canvas button: it squashes while pressed and springs back on release, and its
// actions run only after the spring-back has begun.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Easing.h"
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
class UiButton;
struct UiPointer;
}  // namespace platform

namespace tabby {

class ButtonClickEvent : public platform::Component {
  public:
    platform::Ease EaseType = platform::Ease::OutBounce;
    platform::Handle<platform::SceneObject> customTransform;  // what squashes; its own object when empty
    glm::vec3 targetScale{0.7f};
    float speed = 0.1f;  // seconds of real time each way, so it works on the pause panel
    glm::vec3 startScale{1.0f};
    bool isDown = false;
    bool isUp = false;
    bool animatorPrevState = false;
    bool isClicked = false;
    // The button's own actions, taken from it before the first frame; the button keeps an empty event
    // that only tells this component about the click.
    platform::UiEvent<> clickEvent;

    void Start() override;
    // Hands the actions back to the button, which may outlive this component.
    void OnDestroy() override;

    void OnPointerDown();
    void OnPointerUp();
    // The button reports a click: the actions run if the release came first.
    void OnPointerClick();
    // Runs the actions as a click would.
    void CallButtonClickEvent();

    static void Register(platform::ContentRegistry& registry);

  private:
    void ReleaseAnimation();
    platform::SceneObject* Target() const;
    platform::Handle<platform::UiButton> button_;
    uint64_t clickListener_ = 0, downListener_ = 0, upListener_ = 0;
    bool started_ = false;
};

}  // namespace tabby
