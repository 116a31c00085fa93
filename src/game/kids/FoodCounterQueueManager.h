// A line of kids at one counter: its places in order from the counter, the kids it may call (the
// cafeteria's kids but the last two), who stands in it, and how it closes up one place at a time.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/KidQueue.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class AiLocomotionKid;
class KidHitReaction;
class QueuePoints;

class FoodCounterQueueManager : public KidQueue {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    QueuePointTypes queueType = QueuePointTypes::FoodCounter;
    // Capacity: no kid is added while the line holds this many entries.
    int kidsInQueueCount = 3;
    // The line in order of arrival; a kid that moved up is listed twice until it has left its old place.
    std::vector<platform::Handle<KidHitReaction>> kidsInQueue;
    // Where each place's kid stands, in the order of queuePoints (index 0 at the counter).
    std::vector<ObjectHandle> queuePointsForKids;
    std::vector<platform::Handle<QueuePoints>> queuePoints;
    // Filled before the first frame: the kids this counter may call, in the cafeteria's order.
    std::vector<platform::Handle<AiLocomotionKid>> allKids;
    // The kid sent last, where to, to which place (and its index).
    platform::Handle<AiLocomotionKid> currentKid;
    ObjectHandle destinationPoint;
    platform::Handle<QueuePoints> currentPoint;
    int pointIndex = 0;

    void Start() override;

    QueuePointTypes GetQueuePointType() const override { return queueType; }
    int NoOfPoint() const override { return static_cast<int>(queuePointsForKids.size()); }
    void AssignPointToKid() override;
    // After the kid at `indexForKid` in the line has left its place, the one behind the first free place
    // moves up to it.
    void AssignPointToKidForIteration(int indexForKid);
    void RearrangeQueue(int index);
    void AddKidsToQueue(KidHitReaction& kid);
    // The index the kid had in the line (its first entry), -1 when it was not in it.
    int RemoveKidsFromQueue(KidHitReaction& kid);
    // The first free place's standing point (remembered as currentPoint), nullptr when every place is taken.
    platform::SceneObject* CheckPointAvailability();
    void FillList();

  private:
    // Gives the current place to `kid` and sends it there.
    void SendToCurrentPoint(AiLocomotionKid& kid);
};

}  // namespace tabby
