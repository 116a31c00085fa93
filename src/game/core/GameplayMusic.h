// The gameplay music as the rest of the game sees it: the level controller switches its tracks (the worn
// costume's, the food fight's, "one eternity later"), the teacher's chase mutes and restores it. The audio
// subsystem implements it on the sound bank's music source.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace tabby {

class GameplayMusic : public platform::Component {
  public:
    static inline platform::Handle<GameplayMusic> instance;

    // The worn costume's track, from its start.
    virtual void SetMusicAccordingly() = 0;
    // Full volume on, silent off.
    virtual void ToggleGameplayMusic(bool state) = 0;
    virtual void ChangeMusicOnFoodFight() = 0;
    // The suspense track while a sabotaged prop builds up.
    virtual void ChangeMusicOnSuspense() = 0;
    virtual void ChangeMusicToNormal() = 0;
    virtual void OneEternityLater() = 0;
};

}  // namespace tabby
