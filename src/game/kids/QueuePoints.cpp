// One place in a line of kids at a counter.
#include "kids/QueuePoints.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "kids/AiLocomotionKid.h"
#include "kids/FoodCounterQueueManager.h"
#include "kids/KidHitReaction.h"
#include "kids/KidTurns.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

namespace tabby {

namespace {
constexpr float kLineTurnSeconds = 0.1f;   // turning to the counter on reaching a place
constexpr float kLineStepSeconds = 0.75f;  // the last step onto the place
constexpr double kCloseUpSeconds = 0.75;   // from a kid leaving its place to the next one moving up
// The head's service: the kid faces the counter after the first wait and takes its tray or soda after the
// second.
constexpr float kServeFirstSeconds = 1.5f;
constexpr float kServeSecondSeconds = 3.0f;
}  // namespace

void QueuePoints::SetCurrentPointKid(AiLocomotionKid* kid) {
    if (kid)
        currentPointKid = kid;
    else
        currentPointKid.Reset();
}

void QueuePoints::SetVolume(bool on) {
    if (auto* box = gameObject().GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

AiLocomotionKid* QueuePoints::AssignedKid(platform::Collider& other) const {
    if (!isOccupied || !other.gameObject().CompareTag("KidAI")) return nullptr;
    AiLocomotionKid* kid = currentPointKid.Get();
    return kid && &kid->gameObject() == &other.gameObject() ? kid : nullptr;
}

void QueuePoints::OnTriggerEnter(platform::Collider& other) {
    AiLocomotionKid* kid = AssignedKid(other);
    FoodCounterQueueManager* line = foodCounterQueueManager.Get();
    if (!kid || !line) return;
    platform::SceneObject& counter = line->gameObject();
    if (pointIndex != 0) {
        // A place down the line: the kid stops on it, facing the counter.
        if (auto* a = kid->animator.Get()) a->SetFloat("Speed", 0.0f);
        glm::quat facing;
        if (FlatLook(transform().position(), counter.transform().position(), facing))
            platform::Tween::Rotate(kid->transform(), facing, kLineTurnSeconds).SetLink(*kid);
        glm::vec3 spot = transform().position();
        spot.y = kid->transform().position().y;
        platform::Tween::Move(kid->transform(), spot, kLineStepSeconds).SetLink(*kid);
        return;
    }
    kid->isInQueue = true;
    // The service runs on this place, so the kid's own halts do not cut it short.
    platform::Handle<platform::SceneObject> counterObject(&counter);
    switch (line->queueType) {
        case QueuePointTypes::FoodCounter:
            StartRoutine(kid->MoveFromFoodCounter(kServeFirstSeconds, kServeSecondSeconds, counterObject));
            break;
        case QueuePointTypes::VendingMachine:
            StartRoutine(kid->MoveFromVendingMachine(kServeFirstSeconds, kServeSecondSeconds, counterObject));
            break;
        case QueuePointTypes::Slide: {
            Constant::Log("Slide Point One");
            GameManager* gm = GameManager::instance.Get();
            platform::SceneObject* top = gm ? gm->slidePoint.Get() : nullptr;
            if (!top)
                engine().log().WarnOnce("queue-slide-top", "the slide line has no slide top to send kids to");
            if (KidHitReaction* body = kid->hitReaction()) body->MoveKidToSlide(top, top);
            break;
        }
    }
}

void QueuePoints::OnTriggerExit(platform::Collider& other) {
    if (AiLocomotionKid* kid = AssignedKid(other)) {
        Constant::Log("Testing collider exit");
        Leave(*kid);
    }
}

void QueuePoints::Update() {
    // A kid taken out of every line (a reaction cleared its place in it) before it ever stood on its place
    // would hold the place for good: it is let go as if it had walked off.
    if (!isOccupied) return;
    AiLocomotionKid* kid = currentPointKid.Get();
    if (!kid || !kid->isInQueue || !kid->gameObject().activeInHierarchy()) {
        if (kid) {
            Leave(*kid);
        } else {
            SetOccupiedState(false);
            SetVolume(false);
        }
    }
}

void QueuePoints::Leave(AiLocomotionKid& kid) {
    SetOccupiedState(false);
    SetCurrentPointKid(nullptr);
    FoodCounterQueueManager* line = foodCounterQueueManager.Get();
    KidHitReaction* body = kid.hitReaction();
    const int queueIndex = line && body ? line->RemoveKidsFromQueue(*body) : -1;
    SetVolume(false);
    if (line && queueIndex >= 0 && queueIndex != static_cast<int>(line->kidsInQueue.size()))
        StartRoutine(RearrangeAfter(queueIndex));
}

platform::Routine QueuePoints::RearrangeAfter(int queueIndex) {
    co_await platform::WaitSeconds(kCloseUpSeconds);
    Constant::Log("Rearranging Queue");
    if (FoodCounterQueueManager* line = foodCounterQueueManager.Get()) line->RearrangeQueue(queueIndex);
}

void QueuePoints::Register(platform::ContentRegistry& registry) {
    using P = QueuePoints;
    registry.Register<QueuePoints>("QueuePoints")
        .Field("foodCounterQueueManager", &P::foodCounterQueueManager)
        .Field("isOccupied", &P::isOccupied)
        .Field("currentPointKid", &P::currentPointKid)
        .Field("pointIndex", &P::pointIndex);
}

}  // namespace tabby
