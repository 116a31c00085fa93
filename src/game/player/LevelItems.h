// Places the cat's items of the level being played (what it picks and throws, and the first tutorial's
// burger and path) with the level, from one template per level.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"

#include <vector>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelItems : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // By level: the tutorial first, then level 1, 2, ... A level past the end, or an empty name, has none.
    std::vector<platform::TemplateRef> sets;

    // Runs after the level loader has placed the level (the loader starts first in the scene).
    void Start() override;
    // The set placed with a level (0 the tutorial); nullptr when it has none or it was there already.
    platform::SceneObject* PlaceFor(int level);
};

}  // namespace tabby
