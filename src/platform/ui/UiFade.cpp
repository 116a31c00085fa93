// Canvas fades on the tween module.
#include "platform/ui/UiFade.h"

#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiGraphic.h"

namespace platform::ui {

// The lambdas hold a reference, so the group must be alive whenever they run; passing its address
// first is what ties the tween to it.
Tween FadeAlpha(UiAlphaGroup& group, float to, float seconds) {
    return Tween::To<float>(
        &group, [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, to, seconds);
}

// Only the alpha channel is written, so a colour set while the fade runs survives.
Tween FadeAlpha(UiGraphic& graphic, float to, float seconds) {
    return Tween::To<float>(
        &graphic, [&graphic] { return graphic.alpha(); }, [&graphic](const float& a) { graphic.SetAlpha(a); },
        to, seconds);
}

// All four channels are written, alpha included, so a FadeAlpha running on the same graphic would
// compete with it.
Tween FadeColor(UiGraphic& graphic, const glm::vec4& to, float seconds) {
    return Tween::To<glm::vec4>(
        &graphic, [&graphic] { return graphic.color; }, [&graphic](const glm::vec4& c) { graphic.color = c; },
        to, seconds);
}

}  // namespace platform::ui
