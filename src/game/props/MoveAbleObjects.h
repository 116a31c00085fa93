// On the cat's character controller: loose things it walks into (a chair, a box, a ball) are pushed away
// along the ground.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class MoveAbleObjects : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    float pushForce = 1.0f;  // N·s a physics step the cat leans on a thing

    void FixedUpdate() override;
};

}  // namespace tabby
