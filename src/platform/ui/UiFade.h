// Fades of canvas elements (toasts, the hurt flash, the objective line) as tweens: they belong to the
// element, so a destroyed element's fade ends quietly, and they run on scaled time (frozen by the pause
// panel) unless SetUpdate(true).
#pragma once

#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace platform {

class UiAlphaGroup;
class UiGraphic;

namespace ui {
// A whole branch, through its alpha group.
Tween FadeAlpha(UiAlphaGroup& group, float to, float seconds);
// One image or text; its colour stays.
Tween FadeAlpha(UiGraphic& graphic, float to, float seconds);
Tween FadeColor(UiGraphic& graphic, const glm::vec4& to, float seconds);
}  // namespace ui

}  // namespace platform
