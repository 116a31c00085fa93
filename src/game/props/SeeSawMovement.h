// The moving part of a play-area ride (a see-saw, the rocking horse): a kid stepping onto it rocks it
// calmly until the kid steps off; on the glued rocking horse the first kid to arrive (or the one on it
// as it is glued) is held fast on the seat, flailing, while the ride wiggles fast for good.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace platform {
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;
class RockingHorseProp;

class SeeSawMovement : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    glm::vec3 startRotation{0.0f};     // (-tiltAngle, 90, 0), set at start; kept for reference
    glm::vec3 endRotation{0.0f};       // degrees, local rotation at the end of a calm swing
    float tiltAngle = 10.0f;           // degrees
    float duration = 1.0f;             // seconds of one calm swing
    glm::vec3 prankEndRotation{0.0f};  // degrees, local rotation at the end of a wiggle swing
    float prankDuration = 0.2f;        // seconds of one wiggle swing
    bool isTriggeredOnce = false;      // a calm ride is running
    ObjectHandle movePos, rotatePos;   // the seat, and the point a caught kid faces
    bool glueContinuation = false;     // the ride was glued once: it never rocks calmly again
    bool isKidOnHorse = false;
    platform::Handle<platform::Component> ridingKid;  // the kid on the ride, by its reactions

    void Start() override;
    // Debug key: W sets it wiggling.
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Starts the fast wiggle, or plays it again from its start.
    void MakeSeeSawWiggle();
    bool Wiggling() const { return wiggleTween.IsActive(); }
    bool Riding() const { return rotTween.IsActive(); }

  protected:
    // The rides that cannot be glued have no glued branch.
    virtual bool CanBeGlued() const { return true; }

  private:
    RockingHorseProp* GluedHorse() const;
    // The kid is held fast on the glued horse's seat, flailing, and the ride wiggles.
    void HoldFast(RockingHorseProp& horse, KidReactions& kid);
    platform::Tween rotTween, wiggleTween;
};

// A ride the glue does not reach (the see-saws): the calm ride only.
class NormalSeeSawMovement : public SeeSawMovement {
  public:
    static void Register(platform::ContentRegistry& registry);

  protected:
    bool CanBeGlued() const override { return false; }
};

}  // namespace tabby
