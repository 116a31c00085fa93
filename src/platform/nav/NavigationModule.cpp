// Puts navigation into an engine: the mesh and agent system, and the component types content may use.
#include "platform/nav/NavigationModule.h"

#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Engine.h"

namespace platform {

// The engine's own NavMeshSystem doubles as the sign that navigation is installed: a second call
// finds it and returns before adding another system or registering the types again.
void InstallNavigation(Engine& engine) {
    if (engine.system<NavMeshSystem>()) return;
    // Sources and links look this system up in OnEnable and skip joining when it is absent, so it
    // must be in the engine before they are enabled.
    engine.AddSystem(std::make_unique<NavMeshSystem>(engine));
    ContentRegistry& registry = engine.registry();
    registry.Register<NavMeshSource>("NavMeshSource")
        .Field("size", &NavMeshSource::size)
        .Field("center", &NavMeshSource::center)
        .Field("walkable", &NavMeshSource::walkable);
    // Each end is settled on its own: a set start or end object wins over startPoint or endPoint,
    // so content may mix an object with a local point.
    registry.Register<OffMeshLink>("OffMeshLink")
        .Field("start", &OffMeshLink::start)
        .Field("end", &OffMeshLink::end)
        .Field("startPoint", &OffMeshLink::startPoint)
        .Field("endPoint", &OffMeshLink::endPoint)
        .Field("bidirectional", &OffMeshLink::bidirectional)
        .Field("autoTraverse", &OffMeshLink::autoTraverse)
        .Field("radius", &OffMeshLink::radius);
    registry.Register<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Field("autoTraverseOffMeshLink", &NavAgent::autoTraverseOffMeshLink)
        .Field("isStopped", &NavAgent::isStopped);
}

}  // namespace platform
