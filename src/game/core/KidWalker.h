// A kid's walking loop as the level controller sees it: the route the kid walks and the holds on it. The kids
// subsystem implements it on each kid's root.
#pragma once

#include "core/GameLayer.h"

#include "core/WayPoint.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace tabby {

class KidWalker : public platform::Component {
  public:
    // The waypoints the kid walks from one to the next, in place of its group's own.
    virtual void WalkRoute(std::vector<platform::Handle<WayPoint>> points) = 0;
    // Covered in ketchup: the cafeteria's crowd walks leave the kid to its own run.
    virtual bool IsKetchupHit() const = 0;
    // Wears the disco or bee-hive prop and dances alone: the blasts leave it dancing.
    virtual bool IsSoloDancing() const = 0;
    // Another part owns the kid's walk now: no new waypoint is chosen until the kid is restarted.
    virtual void MarkDistracted() = 0;
};

}  // namespace tabby
