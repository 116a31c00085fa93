// The food fight and the kids' laughter.
#include "kids/KidFoodFight.h"

#include "core/GameManager.h"
#include "core/SoundBank.h"
#include "kids/AiLocomotionKid.h"
#include "kids/FoodHItReaction.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "kids/KidTurns.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace tabby {

namespace {
// Counted from the end of the turn towards the target, not from the start of the round.
constexpr float kFoodFightMoveDelay = 1.5f;
constexpr float kLaughWalkSpeed = 0.9f;  // m/s to the laughing spot
// A food throw: 9 N·s along the 45° between the target and up.
constexpr float kFoodThrowImpulse = 9.0f;
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kThrownFoodSeconds = 4.0f;  // a thrown piece of food is cleared after this long

// `laugher` turns (0.1 s) to face the victim standing at `victim`, then laughs.
void TurnAndLaugh(KidHitReaction& laugher, const glm::vec3& victim) {
    // The root is the locomotion's object, so a kid without a locomotion neither turns nor laughs.
    platform::SceneObject* root = laugher.Root();
    if (!root) return;
    // The callback keeps a plain reference to the laugher and may run after this function has
    // returned, so the tween below is linked to that laugher.
    auto laugh = [&laugher] {
        if (auto* a = laugher.anim.Get()) a->Play("Task8");
    };
    glm::quat look;
    // With no usable flat direction, for instance when there is no distance between the two, the
    // laugh starts at once instead of waiting for a turn.
    if (FlatLook(root->transform().position(), victim, look))
        platform::Tween::Rotate(root->transform(), look, kFaceTurnSeconds).SetLink(laugher).OnComplete(laugh);
    else
        laugh();
}

}  // namespace

// Kids in the given list turn to the victim and laugh, apart from the last entry. With three
// entries, indices 0 and 1 are visited; with one entry nobody laughs. Writing the test as i + 1 <
// size avoids subtracting from an unsigned size.
void KidFoodFight::MakePassedKidsLaugh(KidHitReaction& reaction, const KidHitReaction::ObjectList& kids) {
    if (kids.empty()) return;
    // The last kid of the list keeps to its own business.
    for (size_t i = 0; i + 1 < kids.size(); ++i) {
        KidHitReaction* other = ReactionOf(kids[i]);
        // The victim may be in the list itself and must not laugh at its own mishap; entries
        // without a hit reaction are passed over.
        if (!other || other == &reaction) continue;
        TurnAndLaugh(*other, reaction.transform().position());
    }
}

// Works on the controller's play area list instead of a list from the caller, and takes in its
// last entry too. Riding kids are left alone, since the turn would twist them on the horse.
void KidFoodFight::MakeKidsLaugh(KidHitReaction& reaction) {
    GameManager* gm = KidLinks::Controller();
    if (!gm) return;
    for (auto& h : gm->PlayAreaKids) {
        KidHitReaction* other = ReactionOf(h);
        AiLocomotionKid* otherKid = other ? other->kidLocomotion.Get() : nullptr;
        if (!other || (otherKid && otherKid->isHorseRiding)) continue;
        TurnAndLaugh(*other, reaction.transform().position());
    }
}

// Calls the play area kids over to the laughing spot. The rotation is worked out once, from the
// line between the victim's reaction object and its root, and then shared by the kids that are
// moved.
void KidFoodFight::MoveOtherKidsToPos(KidHitReaction& reaction) {
    GameManager* gm = KidLinks::Controller();
    platform::SceneObject* root = reaction.Root();
    if (!gm || !root) return;
    glm::quat lying;
    const bool turn = LyingLook(root->transform().position() - reaction.transform().position(), lying);
    for (auto& h : gm->PlayAreaKids) {
        KidHitReaction* other = ReactionOf(h);
        AiLocomotionKid* otherKid = other ? other->kidLocomotion.Get() : nullptr;
        // A locomotion is required here, unlike in MakeKidsLaugh, because its routines and agent
        // are used directly below.
        if (!otherKid || otherKid->isHorseRiding) continue;
        if (turn) platform::Tween::Rotate(otherKid->transform(), lying, kFaceTurnSeconds);
        // The kid's own routines end before the agent gets new orders, so they cannot send it
        // elsewhere afterwards.
        otherKid->StopAllCorroutinesOfAI();
        other->PlayState("Movement");
        if (auto* agent = otherKid->NavAgent.Get()) {
            agent->updateRotation = true;
            agent->isStopped = false;
            agent->speed = kLaughWalkSpeed;
            // Without a laughing spot the agent is still released and slowed, but gets no new
            // destination.
            if (gm->laughPos) agent->SetDestination(gm->laughPos->transform().position());
        }
    }
}

// Begins one round: pick a target, turn to it, wait 1.5 s, walk to a fight point in
// MoveBeforeRestarting, then throw after a random wait. TurnOffRootMotion starts the next round
// while the fight lasts.
void KidFoodFight::StartFoodFight(KidHitReaction& reaction) {
    SetActive(reaction.waterCovering, false);
    // The fight takes a kid out of its line at the counter, so it is back on its round when the fight ends.
    reaction.LeaveQueue();
    GameManager* gm = KidLinks::Controller();
    platform::Transform* target = gm ? gm->GetRandomCafeKid(&reaction.gameObject()) : nullptr;
    // Kept on the reaction because PlayFoodThrowAnimation reads it much later in the round. It may
    // be null, and the throw copes with that.
    reaction.directionAI = target ? &target->gameObject() : nullptr;
    // Runs when the turn ends, or straight away if there is nothing to turn to. The kid may have
    // been switched off in between, so the hierarchy is checked here and again after the delay.
    auto turned = [&reaction] {
        platform::SceneObject* root = reaction.Root();
        if (!root || !root->activeInHierarchy()) return;
        if (auto* kid = reaction.kidLocomotion.Get()) {
            kid->IsDistracted = true;
            kid->StopAllCorroutinesOfAI();
        }
        // A trigger stays set until a transition uses it, so one left from the previous round
        // could start a throw before the kid has walked.
        if (auto* a = reaction.anim.Get()) a->ResetTrigger("ThrowFood");
        reaction.Invoke([&reaction] { KidFoodFight::MoveBeforeRestarting(reaction); }, kFoodFightMoveDelay);
    };
    platform::SceneObject* root = reaction.Root();
    glm::quat look;
    if (root && target && FlatLook(root->transform().position(), target->position(), look))
        platform::Tween::Rotate(root->transform(), look, kFaceTurnSeconds)
            .SetLink(reaction)
            .OnComplete(turned);
    else
        turned();
}

void KidFoodFight::MoveBeforeRestarting(KidHitReaction& reaction) {
    platform::SceneObject* root = reaction.Root();
    platform::NavAgent* agent = reaction.Agent();
    // Giving up here also means that no throw is scheduled for this round.
    if (!root || !root->activeInHierarchy() || !agent || !agent->isOnNavMesh()) return;
    // A missing fight point does not stop the round: the kid gets no new destination but still
    // plays the walk and throws.
    if (GameManager* gm = KidLinks::Controller())
        if (platform::SceneObject* point = gm->GetRandomFoodFightPoint())
            agent->SetDestination(point->transform().position());
    reaction.PlayState("Movement");
    reaction.SetTrigger("FoodFight");
    reaction.StartRoutine(reaction.ThrowFoodAfterRandomWait());
}

// Puts one random item in the kid's hand. The upper bound of RangeInt is exclusive, so three items
// give index 0, 1 or 2. The index is kept for PlayFoodThrowAnimation, which throws the entry at
// the same place in throwFoodItems; the two lists therefore have to stay in the same order.
void KidFoodFight::TurnOnFoodItem(KidHitReaction& reaction) {
    reaction.TurnOffFoodItem();
    if (reaction.inHandFoodItems.empty()) return;
    reaction.inHandItemIdx =
        reaction.engine().random().RangeInt(0, static_cast<int>(reaction.inHandFoodItems.size()));
    SetActive(reaction.inHandFoodItems[static_cast<size_t>(reaction.inHandItemIdx)], true);
}

void KidFoodFight::PlayFoodThrowAnimation(KidHitReaction& reaction) {
    reaction.TurnOffFoodItem();
    // The index was drawn against inHandFoodItems, so it has to be checked against the length of
    // this other list before use.
    if (reaction.inHandItemIdx < 0 ||
        reaction.inHandItemIdx >= static_cast<int>(reaction.throwFoodItems.size()))
        return;
    platform::SceneObject* original =
        reaction.throwFoodItems[static_cast<size_t>(reaction.inHandItemIdx)].Get();
    platform::SceneObject* from = reaction.throwPoint.Get();
    if (!original || !from) return;
    platform::SceneObject* food = reaction.engine().content().Copy(*original);
    if (!food) return;
    const glm::vec3 start = from->transform().position();
    food->transform().SetPositionAndRotation(start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The copy is switched on explicitly, in case its original is kept inactive.
    food->SetActive(true);
    glm::vec3 toTarget(0.0f);
    if (auto* target = reaction.directionAI.Get()) {
        glm::vec3 d = target->transform().position() - start;
        // A target within 0.0001 m (1e-8 squared) has no direction worth normalizing. toTarget
        // then stays zero, as it does without a target, and the food gets just the upward share of
        // about 6.4 N·s.
        if (glm::dot(d, d) > 1e-8f) toTarget = glm::normalize(d);
    }
    // For a level target and an upright throw point this gives about 6.4 N·s forward and 6.4 up, 9
    // in total. The up axis is that of the throw point, so tilting it changes the arc.
    if (auto* rb = food->GetComponentInChildren<platform::Rigidbody>(true))
        rb->AddImpulse(kFoodThrowImpulse * (kHalfSqrt2 * toTarget + kHalfSqrt2 * from->transform().up()));
    if (auto* hitter = food->GetComponentInChildren<FoodHItReaction>(true)) hitter->thrower = reaction.Root();
    // Food on the floor is cleared after a while, so a long fight does not pile it up.
    platform::Handle<platform::SceneObject> thrown(food);
    reaction.Invoke(
        [&reaction, thrown] {
            // The handle is asked again because the food may already have been destroyed during
            // the four seconds.
            if (auto* f = thrown.Get()) reaction.engine().Destroy(f);
        },
        kThrownFoodSeconds);
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->throwSound);
}

void KidFoodFight::TurnOffRootMotion(KidHitReaction& reaction) {
    // The next round, while the fight lasts; once it is over the kid goes back to its round instead of
    // throwing for good.
    GameManager* gm = KidLinks::Controller();
    // A missing controller counts as the end of the fight.
    if (gm && gm->isFoodFight)
        reaction.StartFoodFight();
    else
        reaction.RestartKidAI();
}

}  // namespace tabby
