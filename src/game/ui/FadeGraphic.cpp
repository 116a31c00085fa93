// Fades one canvas graphic once.
#include "ui/FadeGraphic.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiGraphic.h"

#include <algorithm>

namespace tabby {

void FadeGraphic::OnEnable() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<platform::UiGraphic>();
    if (getCurrentAlphaValue)
        if (auto* g = targetGraphic.Get()) initialAlphaValue = static_cast<int>(g->alpha() * 255.0f);
    StartRoutine(Fade());
}

platform::Routine FadeGraphic::Fade() {
    co_await platform::WaitSeconds(delayBeforeFade);
    const float from = static_cast<float>(initialAlphaValue) / 255.0f;
    const float to = static_cast<float>(finalAlphaValue) / 255.0f;
    if (auto* g = targetGraphic.Get()) g->SetAlpha(from);
    // Elapsed time in whole microseconds, so a fade of n ticks ends on its n-th tick exactly.
    const platform::Micros duration = platform::SecondsToMicros(fadeDuration);
    platform::Micros elapsed = 0;
    while (elapsed < duration) {
        co_await platform::NextFrame();
        elapsed += engine().clock().scaledDelta();
        float t = std::clamp(static_cast<float>(elapsed) / static_cast<float>(duration), 0.0f, 1.0f);
        if (auto* g = targetGraphic.Get()) g->SetAlpha(from + (to - from) * t);
    }
    if (auto* g = targetGraphic.Get()) g->SetAlpha(to);
    if (disableObjectAfterFade) engine().Destroy(this);
}

void FadeGraphic::Register(platform::ContentRegistry& registry) {
    registry.Register<FadeGraphic>("FadeGraphic")
        .Field("targetGraphic", &FadeGraphic::targetGraphic)
        .Field("initialAlphaValue", &FadeGraphic::initialAlphaValue)
        .Field("getCurrentAlphaValue", &FadeGraphic::getCurrentAlphaValue)
        .Field("finalAlphaValue", &FadeGraphic::finalAlphaValue)
        .Field("fadeDuration", &FadeGraphic::fadeDuration)
        .Field("delayBeforeFade", &FadeGraphic::delayBeforeFade)
        .Field("disableObjectAfterFade", &FadeGraphic::disableObjectAfterFade);
}

}  // namespace tabby
