// The pulse of a button.
#include "props/ScaleAnim.h"

#include "platform/content/Registry.h"

namespace tabby {

// Swings the x and y scale to transformScale and back without end while enabled, 0.8 seconds per
// full pulse, and kills the tween on disable so none piles up.
void ScaleAnim::OnEnable() {
    compon = platform::Tween::Scale(transform(), glm::vec3(transformScale, transformScale, 1.0f), kSwingSeconds)
                 .SetEase(platform::Ease::InOutSine)
                 .SetLoops(-1, platform::LoopType::Yoyo)
                 .SetLink(*this);
}

void ScaleAnim::OnDisable() {
    compon.Kill();
}

void ScaleAnim::Register(platform::ContentRegistry& r) {
    r.Register<ScaleAnim>("ScaleAnim").Field("transformScale", &ScaleAnim::transformScale);
}

}  // namespace tabby
