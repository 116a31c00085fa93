// The fridge's marker.
#include "props/FridgeTrigger.h"

#include "platform/content/Registry.h"

namespace tabby {

void FridgeTrigger::Register(platform::ContentRegistry& registry) {
    registry.Register<FridgeTrigger>("FridgeTrigger");
}

}  // namespace tabby
