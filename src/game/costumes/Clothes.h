// A piece of clothing the cat can pull off: it goes, what was under it shows, and the item it hid can be
// picked up.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class Clothes : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<platform::SceneObject> clothesToTurnOn;
    platform::Handle<platform::SceneObject> dynamicObject;  // the item it hid
    void RemoveClothes();
};

}  // namespace tabby
