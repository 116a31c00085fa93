// A food tray in the cafeteria: each time it comes on, it shows a random dish, twice drawn (one dish or two).
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class FoodTrayRandomizer : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    std::vector<platform::Handle<platform::SceneObject>> foodItems;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tabby
