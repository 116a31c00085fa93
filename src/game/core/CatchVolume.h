// The teacher's catch volume as the screens see it: a revive puts the caught cat back into play through it.
// The teacher subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace tabby {

class CatchVolume : public platform::Component {
  public:
    // Lets go of the caught cat and hides the revive screen.
    virtual void LevelFailed() = 0;
};

}  // namespace tabby
