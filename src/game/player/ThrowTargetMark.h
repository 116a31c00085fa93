// The mark over the one the throw will fly at: while the cat carries something, a bright arrow hangs over
// the target its cone picks now (the teacher before anyone nearer), so the player sees where the item
// will go before letting it fly; with no target, or an empty paw, the mark is away.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class ThrowObject;

class ThrowTargetMark : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::SceneObject> mark;  // the arrow; off while nothing is marked
    float clearance = 0.35f;                       // metres between the target's top and the arrow's tip
    float bobHeight = 0.08f;                       // metres of the arrow's rise and fall
    float bobSeconds = 0.8f;                       // one rise and fall, in scaled seconds

    // The object now marked (none while the mark is away).
    platform::SceneObject* marked() const { return marked_.Get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    platform::Handle<ThrowObject> thrower_;
    platform::Handle<platform::SceneObject> marked_;
};

}  // namespace tabby
