// The cafeteria template's own references that the level controller takes over when it places the
// cafeteria: its two queues and the furniture and items the food fight sweeps away.
#pragma once

#include "core/GameLayer.h"

#include "core/KidQueue.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class AreaFetcherScript : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The queue managers of the food counter and of the vending machine.
    platform::Handle<KidQueue> foodCounterOne;
    platform::Handle<KidQueue> vendingMachine;
    // Hidden at the end of a food fight. They live in the cafeteria template, which the scene cannot point
    // into, so the controller takes them from here when set.
    platform::Handle<platform::SceneObject> cafeteriaChairs;
    platform::Handle<platform::SceneObject> pickables;
};

}  // namespace tabby
