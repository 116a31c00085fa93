// A place on the wardrobe's rail that holds one piece of clothing.
#include "costumes/Slot.h"

#include "platform/content/Registry.h"

namespace tabby {

void Slot::Register(platform::ContentRegistry& registry) {
    registry.Register<Slot>("Slot")
        .Field("isOccupied", &Slot::isOccupied)
        .Op("SetIsOccupied", &Slot::SetIsOccupied);
}

}  // namespace tabby
