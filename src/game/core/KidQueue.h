// A line of kids at a counter (the food counter, the vending machine, the slide's ladder) as the level
// controller and the cafeteria template see it. The kids subsystem implements it with its queue points.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/scene/Component.h"

namespace tabby {

class KidQueue : public platform::Component {
  public:
    // What the kid at the head of the line does: take a tray, take a soda, climb the slide.
    virtual QueuePointTypes GetQueuePointType() const = 0;
    // The number of places in the line.
    virtual int NoOfPoint() const = 0;
    // Calls the next kid of the round to the first free place.
    virtual void AssignPointToKid() = 0;
};

}  // namespace tabby
