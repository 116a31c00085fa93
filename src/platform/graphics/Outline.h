// A highlight around an object and everything below it (the item the cat can pick, the prop it can use).
// Switch it with the component's enabled flag.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace platform {

class Outline : public Component {
  public:
    glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
    float width = 0.03f;  // metres the rim stands out from each shape

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
