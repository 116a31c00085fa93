// A jump the floor does not show, like the slide's ladder up and chute down.
#include "platform/nav/OffMeshLink.h"

#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"

namespace platform {

glm::vec3 OffMeshLink::StartPosition() const {
    if (auto* o = start.Get()) return o->transform().position();
    return transform().TransformPoint(startPoint);
}

glm::vec3 OffMeshLink::EndPosition() const {
    if (auto* o = end.Get()) return o->transform().position();
    return transform().TransformPoint(endPoint);
}

void OffMeshLink::OnEnable() {
    if (auto* nav = engine().system<NavMeshSystem>()) nav->AddLink(*this);
}

void OffMeshLink::OnDisable() {
    if (auto* nav = engine().system<NavMeshSystem>()) nav->RemoveLink(*this);
}

}  // namespace platform
