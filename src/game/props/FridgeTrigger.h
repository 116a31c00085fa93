// Marks the cafeteria fridge's volume for the scene; it has no behaviour of its own.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class FridgeTrigger : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
