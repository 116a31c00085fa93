// A plain projectile that reports its hits: the teacher is startled into a
// chase, a kid reacts.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class ThrowableItem : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The teacher has been hit during the current contact with her.
    bool hitOnce = false;

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    // For animation events.
    void DestroyThis();
};

}  // namespace tabby
