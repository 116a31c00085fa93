// A soda can fired by the tampered vending machine: the first kid it meets is knocked over; once it has
// landed on the floor it hits nobody.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;

class VendingReaction : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<KidReactions> kid;  // the kid it hit
    float throwAngle = 45.0f;            // degrees of elevation of the push
    // The point the can pushes the kid towards (the can itself when unset).
    platform::Handle<platform::SceneObject> throwPoint;
    platform::Handle<platform::Collider> _collider;  // its own, taken when it starts
    bool hasHit = false;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace tabby
