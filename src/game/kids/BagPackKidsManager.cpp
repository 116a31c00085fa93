// The bag-pack pair.
#include "kids/BagPackKidsManager.h"

#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"

namespace tabby {

namespace {
// The kid's walk back: its agent and its walking loop on.
AiLocomotionKid* GiveWalkBack(KidHitReaction& kid) {
    // Both are looked up through the parents because the hit reaction sits on the kid's model, not
    // necessarily on the object that carries the walk. The agent goes on first, so it is ready
    // when a caller starts the loop on the returned walker.
    if (auto* agent = kid.gameObject().GetComponentInParent<platform::NavAgent>()) agent->SetEnabled(true);
    AiLocomotionKid* walker = kid.gameObject().GetComponentInParent<AiLocomotionKid>();
    if (walker) walker->SetEnabled(true);
    return walker;
}
}  // namespace

void BagPackKidsManager::Awake() {
    if (!instance) instance = this;
}

// The match is on the hit reaction's own object, so passing the kid's root instead finds no one.
// With A and B in the pair, passing A gives B.
std::vector<KidHitReaction*> BagPackKidsManager::Others(platform::SceneObject& passedKid) const {
    std::vector<KidHitReaction*> others;
    bool ofThePair = false;
    for (auto& h : bagPackKids) {
        KidHitReaction* kid = h.Get();
        if (!kid) continue;
        if (&kid->gameObject() == &passedKid)
            ofThePair = true;
        else
            others.push_back(kid);
    }
    // A stranger matches nobody, so by now both kids are in the list; clearing it keeps a hit
    // elsewhere from ending the fight.
    if (!ofThePair) others.clear();
    return others;
}

// Only switches the others' components on; StartKidAI is left to EnablePassedKid.
void BagPackKidsManager::DisableOtherKid(platform::SceneObject& passedKid) {
    for (KidHitReaction* kid : Others(passedKid)) GiveWalkBack(*kid);
}

// Enables the walk again before starting it, so it doesn't depend on DisableOtherKid having run
// first.
void BagPackKidsManager::EnablePassedKid(platform::SceneObject& passedKid) {
    for (KidHitReaction* kid : Others(passedKid))
        if (AiLocomotionKid* walker = GiveWalkBack(*kid)) walker->StartKidAI();
}

void BagPackKidsManager::Register(platform::ContentRegistry& registry) {
    using M = BagPackKidsManager;
    registry.Register<BagPackKidsManager>("BagPackKidsManager").Field("bagPackKids", &M::bagPackKids);
}

void BagPackKidSyncer::Awake() {
    // An instance of the kid template cannot switch the template's components off, so the kid does.
    if (auto* walker = gameObject().GetComponent<AiLocomotionKid>()) {
        // Found on this same object only, so the syncer must sit beside the walker and the agent.
        walker->isBagPackKid = true;
        walker->SetEnabled(false);
    }
    if (auto* agent = gameObject().GetComponent<platform::NavAgent>()) agent->SetEnabled(false);
}

void BagPackKidSyncer::Start() {
    if (auto* animator = gameObject().GetComponentInChildren<platform::Animator>(true))
        animator->Play(fightAnimName);
}

void BagPackKidSyncer::Register(platform::ContentRegistry& registry) {
    registry.Register<BagPackKidSyncer>("BagPackKidSyncer")
        .Field("fightAnimName", &BagPackKidSyncer::fightAnimName);
}

}  // namespace tabby
