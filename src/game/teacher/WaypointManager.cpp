// Hands out free waypoints and takes them back.
#include "teacher/WaypointManager.h"

#include "core/Constant.h"
#include "core/WayPoint.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Lends waypoints to walkers through one shared instance, the first manager to wake while none is
// set. A request marks its point as occupied, and the point stays out of the draw until
// ReleaseWaypoint returns it.
void WaypointManager::Awake() {
    if (!Instance) Instance = this;
}

WayPoint* WaypointManager::GetRandomAvailableWaypoint() {
    std::vector<WayPoint*> free;
    for (auto& h : allWaypoints)
        if (WayPoint* w = h.Get(); w && !w->isOccupied) free.push_back(w);
    if (free.empty()) {
        Constant::Log("No unoccupied waypoints!");
        return nullptr;
    }
    // The upper bound has to be exclusive: with three free points the call is RangeInt(0, 3) and
    // the valid indexes are 0 to 2.
    WayPoint* chosen =
        free[static_cast<size_t>(engine().random().RangeInt(0, static_cast<int>(free.size())))];
    chosen->isOccupied = true;
    return chosen;
}

// Null is ignored, so the result of a failed request can be passed back unchecked.
void WaypointManager::ReleaseWaypoint(WayPoint* waypoint) {
    if (!waypoint) return;
    waypoint->occupyingKid.Reset();
    waypoint->isOccupied = false;
}

void WaypointManager::Register(platform::ContentRegistry& registry) {
    registry.Register<WaypointManager>("WaypointManager")
        .Field("allWaypoints", &WaypointManager::allWaypoints);
}

}  // namespace tabby
