// A sign that always faces the camera: the emoji above a character's head, an icon over a prop. Drawn as a
// round badge with a text (symbols of the UI font: ! ? ♥ ★ ☺ ☹ ♪ ⚡ ...) and hidden behind walls like the
// rest of the scene.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {

class Billboard : public Component {
  public:
    std::string text;                              // UTF-8; empty draws the badge alone
    glm::vec4 colour{0.1f, 0.1f, 0.1f, 1.0f};      // the text
    glm::vec4 background{1.0f, 1.0f, 1.0f, 0.9f};  // the badge; alpha 0 draws no badge
    float size = 0.5f;                             // metres across
    glm::vec3 offset{0.0f};                        // world offset from the object's position

    glm::vec3 anchor() const;

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
