// A piece of food thrown in the food fight: the first kid it touches falls over as a rag doll and gets up
// where it fell four seconds later, still in the fight; on the cat it flashes the hurt overlay.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
class Collider;
struct Collision;
}  // namespace platform

namespace tabby {

class KidHitReaction;

class FoodHItReaction : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<KidHitReaction> kid;                // the last kid hit
    float throwAngle = 45.0f;                            // degrees above the floor of the push
    platform::Handle<platform::SceneObject> throwPoint;  // the kid hit
    float throwForce = 800.0f;                           // N·s on the kid's hips
    // Who threw it: its own food never knocks the thrower over as it leaves the hand.
    platform::Handle<platform::SceneObject> thrower;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace tabby
