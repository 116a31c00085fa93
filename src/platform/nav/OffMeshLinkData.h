// Where an agent crosses an off-mesh link (the slide's ladder, its chute): the ends as the agent takes them.
#pragma once

#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace platform {

class OffMeshLink;

struct OffMeshLinkData {
    bool valid = false;
    glm::vec3 startPos{0.0f};  // where the agent leaves the mesh
    glm::vec3 endPos{0.0f};    // where it lands
    Handle<OffMeshLink> link;  // the link component, when it still exists
};

}  // namespace platform
