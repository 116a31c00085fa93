// The bee hive over Miss Krumb's head in her bee-hive reaction: the hive, then the bees let out.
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

class BeeHive : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> beeHive;
    std::vector<platform::Handle<platform::SceneObject>> particles;

    void OnEnable() override;
    // Animation events.
    void ActivateBeeHive();
    void DeActivateBeeHive();

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
