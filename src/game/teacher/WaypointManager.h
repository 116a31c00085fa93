// Hands out free waypoints to the walkers that ask for one, and takes them back.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class WayPoint;

class WaypointManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<WaypointManager> Instance;

    std::vector<platform::Handle<WayPoint>> allWaypoints;

    void Awake() override;

    // A free point drawn at random and marked taken; nullptr (and a log line) when every point is taken.
    WayPoint* GetRandomAvailableWaypoint();
    void ReleaseWaypoint(WayPoint* waypoint);
};

}  // namespace tabby
