// A jump the floor does not show, like the slide's ladder up and chute down: a path may cross from its start
// to its end (and back when bidirectional). Baked into the mesh with the other sources.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace platform {

class OffMeshLink : public Component {
  public:
    // The ends are these objects' positions when set, else the points in this object's space.
    Handle<SceneObject> start;
    Handle<SceneObject> end;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f, 0.0f, 1.0f};
    bool bidirectional = true;
    // Agents that traverse links on their own cross this one at their speed; otherwise they wait at its start
    // until the game completes the crossing.
    bool autoTraverse = true;
    float radius = 0.5f;  // metres: how far each end may be from the mesh and still hook up

    glm::vec3 StartPosition() const;
    glm::vec3 EndPosition() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
