// Camera-facing signs.
#include "platform/graphics/Billboard.h"

#include "platform/scene/SceneObject.h"

namespace platform {

// The offset is added in world axes, so turning the object never swings the sign: position (2, 0,
// 3) with offset (0, 2, 0) gives (2, 2, 3) at any heading.
glm::vec3 Billboard::anchor() const {
    return transform().position() + offset;
}

void Billboard::Register(ContentRegistry& registry) {
    registry.Register<Billboard>("Billboard")
        .Field("text", &Billboard::text)
        .Field("colour", &Billboard::colour)
        .Field("background", &Billboard::background)
        .Field("size", &Billboard::size)
        .Field("offset", &Billboard::offset);
}

}  // namespace platform
