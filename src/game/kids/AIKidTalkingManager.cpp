// A talking zone.
#include "kids/AIKidTalkingManager.h"

#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace tabby {

namespace {
// Counts the kids standing in a trigger zone and asks them to chat once enough have gathered.
// KidOf filters out colliders that are not kids, OnTriggerEnter and OnTriggerExit keep kidsInRange
// up to date, and the chat itself is left to AiLocomotionKid, which reads and clears startTalking
// when it next arrives at a waypoint.
KidHitReaction* KidOf(platform::Collider& other) {
    if (!other.gameObject().CompareTag("KidAI")) return nullptr;
    return other.gameObject().GetComponentInChildren<KidHitReaction>(true);
}
}  // namespace

void AIKidTalkingManager::OnTriggerEnter(platform::Collider& other) {
    KidHitReaction* kid = KidOf(other);
    if (!kid) return;
    // One kid is listed once, however many of its colliders enter, so it cannot make up the number
    // alone.
    if (std::any_of(kidsInRange.begin(), kidsInRange.end(), [&](const auto& h) { return h.Get() == kid; }))
        return;
    kidsInRange.emplace_back(kid);
    // Exactly the number it takes: a third kid walking in starts no second chat.
    if (static_cast<int>(kidsInRange.size()) != numOfKidsReqToTalk) return;
    for (auto& h : kidsInRange)
        if (KidHitReaction* listed = h.Get())
            if (AiLocomotionKid* walker = listed->kidLocomotion.Get()) walker->startTalking = true;
}

void AIKidTalkingManager::OnTriggerExit(platform::Collider& other) {
    KidHitReaction* kid = KidOf(other);
    if (!kid) return;
    // Entries whose kid no longer exists go too, or they would still count towards the number.
    std::erase_if(kidsInRange, [&](const auto& h) { return !h || h.Get() == kid; });
}

void AIKidTalkingManager::Register(platform::ContentRegistry& registry) {
    using T = AIKidTalkingManager;
    registry.Register<AIKidTalkingManager>("AIKidTalkingManager")
        .Field("numOfKidsReqToTalk", &T::numOfKidsReqToTalk)
        .Field("kidsInRange", &T::kidsInRange);
}

}  // namespace tabby
