// The abilities the cat throws at Miss Krumb (balloon, cake, fire burger, iron): each freezes her in its own
// reaction, turned to face the cat.
#pragma once

#include "core/GameLayer.h"
#include "core/GameTypes.h"

namespace platform {
class Engine;
}

namespace tabby {

class AbilityManager {
  public:
    static constexpr float kFaceCatSeconds = 1.0f;
    // Her trigger for the ability ("BalloonAbility"...), or "" for none.
    static const char* Trigger(AbilityType type);
    static void ActivateAbility(platform::Engine& engine, AbilityType type);
};

}  // namespace tabby
