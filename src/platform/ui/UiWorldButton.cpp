// The world point a world-space button follows.
#include "platform/ui/UiWorldButton.h"

#include "platform/scene/SceneObject.h"

namespace platform {

glm::vec3 UiWorldButton::WorldPoint() const {
    const SceneObject* followed = target.Get();
    if (!followed) followed = &gameObject();
    return followed->transform().position() + worldOffset;
}

}  // namespace platform
