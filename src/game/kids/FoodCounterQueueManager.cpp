// A line of kids at one counter.
#include "kids/FoodCounterQueueManager.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/QueuePoints.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <string>

namespace tabby {

namespace {
// The last two cafeteria kids keep to their own business and are never called to a line.
constexpr size_t kKidsNeverCalled = 2;

bool InFoodFight() {
    GameManager* gm = GameManager::instance.Get();
    return gm && gm->isFoodFight;
}
}  // namespace

void FoodCounterQueueManager::Update() {
    const char* key = queueType == QueuePointTypes::FoodCounter      ? "Keypad9"
                      : queueType == QueuePointTypes::VendingMachine ? "Keypad8"
                                                                     : "Keypad7";
    if (!engine().input().KeyPressed(key)) return;
    if (queueType == QueuePointTypes::Slide) Constant::Log("Testing for Slide");
    AssignPointToKid();
}

void FoodCounterQueueManager::Start() {
    FillList();
}

void FoodCounterQueueManager::FillList() {
    allKids.clear();
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
    // The slide's line calls the play area's own kids; the counters' lines the cafeteria's.
    if (queueType == QueuePointTypes::Slide) {
        const auto& models = gm->playAreaKidsHitReactions;
        for (size_t i = 0; i + kKidsNeverCalled < models.size(); ++i)
            if (auto* model = models[i].Get())
                if (auto* kid = model->GetComponentInParent<AiLocomotionKid>()) allKids.emplace_back(kid);
        return;
    }
    const auto& cafeKids = gm->AICafeKids;
    for (size_t i = 0; i + kKidsNeverCalled < cafeKids.size(); ++i)
        if (auto* root = cafeKids[i].Get())
            if (auto* kid = root->GetComponent<AiLocomotionKid>()) allKids.emplace_back(kid);
}

platform::SceneObject* FoodCounterQueueManager::CheckPointAvailability() {
    for (size_t i = 0; i < queuePoints.size(); ++i) {
        QueuePoints* point = queuePoints[i].Get();
        if (!point || point->GetOccupiedState()) continue;
        currentPoint = point;
        pointIndex = static_cast<int>(i);
        return i < queuePointsForKids.size() ? queuePointsForKids[i].Get() : nullptr;
    }
    return nullptr;
}

void FoodCounterQueueManager::AssignPointToKid() {
    if (InFoodFight() || static_cast<int>(kidsInQueue.size()) >= kidsInQueueCount) {
        Constant::Log("AssignPointToKid : return");
        return;
    }
    if (allKids.empty()) {
        engine().log().WarnOnce("queue-no-kids:" + gameObject().name,
                                "the line \"" + gameObject().name + "\" has no kids to call");
        return;
    }
    if (Constant::randomKid >= static_cast<int>(allKids.size())) Constant::randomKid = 0;
    destinationPoint = CheckPointAvailability();
    Constant::Log("Random Index: " + std::to_string(Constant::randomKid));
    AiLocomotionKid* kid = allKids[static_cast<size_t>(Constant::randomKid)].Get();
    ++Constant::randomKid;
    // Every place taken: nobody is called, rather than a kid sent nowhere and frozen in the line for good.
    if (!destinationPoint) return;
    // A kid already standing in a line, busy with a reaction (held, running, dancing) or lying as a rag
    // doll misses this call: the line would cut its reaction short and leave it half done.
    if (!kid || kid->isInQueue || kid->IsDistracted || kid->isRandomRunning || kid->isDancing ||
        kid->isInWaterPuddle)
        return;
    platform::NavAgent* agent = kid->NavAgent.Get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    SendToCurrentPoint(*kid);
}

void FoodCounterQueueManager::SendToCurrentPoint(AiLocomotionKid& kid) {
    QueuePoints* point = currentPoint.Get();
    KidHitReaction* body = kid.hitReaction();
    if (!point || !body) return;
    point->SetCurrentPointKid(&kid);
    point->SetVolume(true);
    point->SetOccupiedState(true);
    currentKid = &kid;
    AddKidsToQueue(*body);
    kid.MoveToFoodCounter(destinationPoint.Get());
}

void FoodCounterQueueManager::AssignPointToKidForIteration(int indexForKid) {
    destinationPoint = CheckPointAvailability();
    const int size = static_cast<int>(kidsInQueue.size());
    if (!destinationPoint || pointIndex >= size || indexForKid >= size || indexForKid < 0 || InFoodFight())
        return;
    // The kid given the place right behind the free one steps up: a line closes up one place at a time,
    // whatever order its kids were called in.
    const size_t behind = static_cast<size_t>(pointIndex) + 1;
    QueuePoints* next = behind < queuePoints.size() ? queuePoints[behind].Get() : nullptr;
    AiLocomotionKid* kid = next && next->GetOccupiedState() ? next->currentPointKid.Get() : nullptr;
    if (kid) SendToCurrentPoint(*kid);
}

void FoodCounterQueueManager::RearrangeQueue(int index) {
    if (kidsInQueue.empty()) return;
    AssignPointToKidForIteration(index);
}

void FoodCounterQueueManager::AddKidsToQueue(KidHitReaction& kid) {
    kidsInQueue.emplace_back(&kid);
    if (auto* walker = kid.kidLocomotion.Get()) walker->isInQueue = true;
}

int FoodCounterQueueManager::RemoveKidsFromQueue(KidHitReaction& kid) {
    for (size_t i = 0; i < kidsInQueue.size(); ++i)
        if (kidsInQueue[i].Get() == &kid) {
            kidsInQueue.erase(kidsInQueue.begin() + static_cast<std::ptrdiff_t>(i));
            return static_cast<int>(i);
        }
    return -1;
}

void FoodCounterQueueManager::Register(platform::ContentRegistry& registry) {
    using F = FoodCounterQueueManager;
    registry.Register<FoodCounterQueueManager>("FoodCounterQueueManager")
        .Field("queueType", &F::queueType)
        .Field("kidsInQueueCount", &F::kidsInQueueCount)
        .Field("kidsInQueue", &F::kidsInQueue)
        .Field("queuePointsForKids", &F::queuePointsForKids)
        .Field("queuePoints", &F::queuePoints)
        .Field("allKids", &F::allKids)
        .Field("currentKid", &F::currentKid)
        .Field("destinationPoint", &F::destinationPoint)
        .Field("currentPoint", &F::currentPoint)
        .Field("pointIndex", &F::pointIndex)
        .Op("AssignPointToKid", &F::AssignPointToKid)
        .Op("RearrangeQueue", &F::RearrangeQueue)
        .Op("FillList", &F::FillList);
}

}  // namespace tabby
