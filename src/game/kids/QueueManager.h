// The cafeteria's caller: every few seconds on the cafeteria levels it picks the food counter or the vending
// machine and calls kids to that line's free places, one a tenth of a second apart.
#pragma once

#include "core/GameLayer.h"

#include "core/AreaFetcherScript.h"
#include "core/KidQueue.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class QueueManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    // Holds the two lines; the one on the caller's own object when not set.
    platform::Handle<AreaFetcherScript> areaFetcherScript;
    platform::Handle<KidQueue> foodCounterQueueManager;  // the line drawn for the current call
    int time = 2;                                        // seconds before the first call
    int repeatRate = 5;                                  // seconds between calls
    int noOfKids = 0;                                    // kids to call in the current call
    int randomArea = 0;                                  // the last draw: 0 food counter, 1 vending machine

    void Start() override;
    void TryToCallForQueue();
    // A call is being made: no other starts meanwhile.
    bool Calling() const { return static_cast<bool>(call_); }

  private:
    platform::Routine CallForQueue(platform::Handle<KidQueue> counter);
    platform::RoutineHandle call_;
};

}  // namespace tabby
