// A disco ball's or a bee hive's offer volume as the screens see it: the item goes straight into the cat's
// paw once its advert has been watched. The player subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace tabby {

class PowerUpPickup : public platform::Component {
  public:
    virtual void PickItemDiscoBall() = 0;
    virtual void PickItemBeehive() = 0;
};

}  // namespace tabby
