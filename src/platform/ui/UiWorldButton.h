// A canvas button that hangs over a point of the school (the advert offers over the disco ball and the
// bee hive): each frame its rectangle is centred, by its pivot, on the screen point of that world position.
#pragma once

#include "platform/ui/UiButton.h"

#include <glm/glm.hpp>

namespace platform {

class UiWorldButton : public UiButton {
  public:
    Handle<SceneObject> target;   // whose position it follows; empty: its own object's
    glm::vec3 worldOffset{0.0f};  // metres, added to that position

    glm::vec3 WorldPoint() const;
};

}  // namespace platform
