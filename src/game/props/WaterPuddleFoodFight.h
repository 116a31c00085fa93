// The food fight's puddles: when the fight starts, a number of puddles appear one after another at random
// spots of the cafeteria, each drying up forty seconds later.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class WaterPuddleFoodFight : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    std::vector<platform::TemplateRef> waterPuddle;  // the puddles, one drawn for each
    int noOfWaterPuddle = 0;
    std::vector<platform::Handle<platform::SceneObject>> waterPuddlePoint;  // where they may appear

    void OnEnable() override;

  private:
    platform::Routine SpawnPuddles();
};

}  // namespace tabby
