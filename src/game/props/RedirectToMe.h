// A prank prop's gather volume: a gathering point with a trigger volume beside the prop. When the prop goes
// off it sends the kids of its zone there; the kids that arrive are listed for the blast or throw that
// follows, and the prop that owns the volume empties the list itself.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class KidReactions;

class RedirectToMe : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::SceneObject> pointToGather;
    // The kids whose collider entered the volume, by their reactions; each kid once.
    std::vector<platform::Handle<KidReactions>> kidsInArea;
    // A kid that leaves the vending machine's volume runs off at kLeaveVendingSpeed.
    bool isVending = false;
    int seesawNum = 1;
    bool shouldFlail = false;
    // The soap slide this volume serves (its kids are held at the slide's foot unless it says otherwise).
    platform::Handle<platform::Component> soapSlide;
    int randomKidIdx = 0;
    platform::Handle<KidReactions> randomKid;
    // Set once a rocking horse beside the volume wiggles: the arriving kids are no longer held.
    bool shouldEnableAIKid = false;

    // Metres per second of a gathering kid, and of one leaving the vending machine.
    static constexpr float kGatherSpeed = 0.9f;
    static constexpr float kLeaveVendingSpeed = 2.0f;

    // The cafeteria kids (not dancing alone) come: the microwave, the vending machine.
    void RedirectToMeFunction();
    // The play-area kids come: the firecracker.
    void RedirectToMeFireCracker();
    // One play-area kid (never the last) rides; the others go to laugh at the level's laugh point.
    void RedirectToMeRockingHorse();
    void RedirectToMeConfettiLauncher();
    void RedirectToMeSoapSlide();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The listed kids that still exist.
    std::vector<KidReactions*> Gathered() const;

  private:
    // One kid walks to `where`; only a kid whose agent is on the navigation mesh moves.
    void Send(KidReactions& kid, platform::SceneObject* where);
    platform::SceneObject* GatherPoint();
};

}  // namespace tabby
