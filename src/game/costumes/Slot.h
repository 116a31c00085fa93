// A place on the wardrobe's rail that holds one piece of clothing.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class Slot : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    bool isOccupied = false;
    void SetIsOccupied(bool occupied) { isOccupied = occupied; }
    bool GetIsOccupied() const { return isOccupied; }
    // Itself while free, none when taken.
    Slot* GetVacantSlot() { return isOccupied ? nullptr : this; }
};

}  // namespace tabby
