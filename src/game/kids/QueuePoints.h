// One place in a line of kids at a counter: its trigger volume stops the kid it was given there, serves the
// kid at the head and lets the line close up when its kid walks off.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class AiLocomotionKid;
class FoodCounterQueueManager;

class QueuePoints : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<FoodCounterQueueManager> foodCounterQueueManager;  // the line it belongs to
    bool isOccupied = false;                                            // a kid is given this place
    platform::Handle<AiLocomotionKid> currentPointKid;                  // that kid
    int pointIndex = 0;                                                 // 0 is the head, at the counter

    bool GetOccupiedState() const { return isOccupied; }
    void SetOccupiedState(bool state) { isOccupied = state; }
    void SetCurrentPointKid(AiLocomotionKid* kid);
    // The place's volume: on while a kid is given the place.
    void SetVolume(bool on);

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Update() override;

  private:
    // The place's kid, when `other` is that kid's body.
    AiLocomotionKid* AssignedKid(platform::Collider& other) const;
    // The kid is gone from the place: it is free again, and the ones behind move up.
    void Leave(AiLocomotionKid& kid);
    platform::Routine RearrangeAfter(int queueIndex);
};

}  // namespace tabby
