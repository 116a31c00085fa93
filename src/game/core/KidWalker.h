// A kid's walking loop as the level controller sees it: the route the kid walks. The kids subsystem
// implements it on each kid's root.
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
};

}  // namespace tabby
