// The cat's controller as the characters see it: whether the cat is in a slap or scratch (kids stand still
// for it, the teacher's scratch reaction starts and ends it). The player subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace tabby {

class CatControls : public platform::Component {
  public:
    // A slap or scratch is in progress.
    bool isAttacking = false;

    // The end of the scratch reaction calls it.
    virtual void DisableAttack() = 0;
};

}  // namespace tabby
