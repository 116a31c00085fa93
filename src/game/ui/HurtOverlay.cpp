// The red hurt flash.
#include "ui/HurtOverlay.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiImage.h"

namespace tabby {

platform::UiImage* HurtOverlay::Image() {
    if (!myImage) myImage = gameObject().GetComponent<platform::UiImage>();
    return myImage.Get();
}

void HurtOverlay::OnEnable() {
    platform::UiImage* image = Image();
    if (!image) return;
    platform::Tweens::KillByTarget(*image);
    platform::ui::FadeAlpha(*image, 1.0f, kFadeSeconds);
    Invoke(
        [this] {
            if (auto* img = myImage.Get()) img->gameObject().SetActive(false);
        },
        kShownSeconds);
}

void HurtOverlay::OnDisable() {
    platform::UiImage* image = Image();
    if (!image) return;
    platform::Tweens::KillByTarget(*image);
    platform::ui::FadeAlpha(*image, 0.0f, kFadeSeconds);
}

void HurtOverlay::Register(platform::ContentRegistry& registry) {
    registry.Register<HurtOverlay>("HurtOverlay").Field("myImage", &HurtOverlay::myImage);
}

}  // namespace tabby
