// The slap volume of a kid running amok with ketchup on its face: every other kid it meets is slapped
// over as a rag doll; when the volume goes (the runner is back on its round), they are all put back.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class KidHitReaction;

class KetchupSlapReactions : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<KidHitReaction> kid;  // the last kid slapped
    // False when a slap volume comes on, true once its first slap has sounded: one slap sound a run.
    static inline bool isfirstSlap = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace tabby
