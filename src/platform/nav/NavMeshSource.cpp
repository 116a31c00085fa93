// Marks a box of the school for the navigation bake: a walkable floor, or an obstacle the mesh goes around.
#include "platform/nav/NavMeshSource.h"

#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"

namespace platform {

void NavMeshSource::OnEnable() {
    if (auto* nav = engine().system<NavMeshSystem>()) nav->AddSource(*this);
}

void NavMeshSource::OnDisable() {
    if (auto* nav = engine().system<NavMeshSystem>()) nav->RemoveSource(*this);
}

}  // namespace platform
