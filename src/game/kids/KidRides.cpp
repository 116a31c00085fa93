// A kid's rides and slips.
#include "kids/KidRides.h"

#include "core/GameManager.h"
#include "core/PropReactions.h"
#include "core/SoundBank.h"
#include "kids/AINavigation.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "kids/KidTurns.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace tabby {

namespace {
// Also the time of the move onto the slide when the kid cannot climb it.
constexpr float kSeeSawMoveSeconds = 0.3f;
constexpr float kSlipMoveSeconds = 0.5f;
// Time the kid stays at the launcher before it is thrown.
constexpr float kConfettiThrowDelay = 1.0f;
}  // namespace

// The kid slips where it stands, with no move to a slip position. The isInWaterPuddle flag is set
// here, by SlipTo, on the seesaw and when the kid is put onto the slide, so code that reads it
// must not take it to mean water.
void KidRides::MoveKidToBananaSlipPosition(KidHitReaction& reaction) {
    if (auto* kid = reaction.kidLocomotion.Get()) {
        kid->isInQueue = false;
        kid->isInWaterPuddle = true;
    }
    reaction.SetTrigger("BananaSlip");
    // Skipped while the agent is off, for instance while KidKnockOver has the kid as a rag doll.
    if (auto* agent = reaction.Agent(); agent && agent->isActiveAndEnabled()) {
        agent->isStopped = true;
        agent->speed = 0.0f;
    }
}

// Takes the kid off its round, glides the root to the seat in 0.3 s, then turns it and starts the
// flail. A missing seat returns before any flag is changed, while a missing rotatePos only costs
// the turn.
void KidRides::MoveKidToSeeSawPosition(KidHitReaction& reaction, platform::SceneObject* seesawPos,
                                       platform::SceneObject* rotatePos) {
    AiLocomotionKid* kid = reaction.kidLocomotion.Get();
    platform::SceneObject* root = reaction.Root();
    if (!kid || !root || !seesawPos) return;
    kid->isHorseRiding = true;
    reaction.DisableKidBeforeAction();
    kid->isInWaterPuddle = true;
    // The callback runs after the move, when the object may be gone, so it keeps a handle and
    // tests it instead of the raw pointer.
    platform::Handle<platform::SceneObject> facing(rotatePos);
    // The tween is linked to the reaction because its callback holds a reference to it.
    platform::Tween::Move(root->transform(), seesawPos->transform().position(), kSeeSawMoveSeconds)
        .SetLink(reaction)
        .OnComplete([&reaction, facing] {
            platform::SceneObject* r = reaction.Root();
            glm::quat look;
            // The direction is measured from the model but the root is turned. FlatLook's result
            // guards the use of look, which has no value of its own before that.
            if (r && facing &&
                FlatLook(reaction.transform().position(), facing->transform().position(), look))
                platform::Tween::Rotate(r->transform(), look, kFaceTurnSeconds);
            if (auto* agent = reaction.Agent(); agent && agent->isActiveAndEnabled()) {
                // The flail trigger sits inside the agent test, so a kid whose agent went off
                // during the move neither flails nor is halted here.
                reaction.SetTrigger("KidFlail");
                agent->isStopped = true;
                agent->speed = 0.0f;
            }
        });
}

void KidRides::MoveKidToSlide(KidHitReaction& reaction, platform::SceneObject* slidePos,
                              platform::SceneObject* rotatePos) {
    AiLocomotionKid* kid = reaction.kidLocomotion.Get();
    platform::SceneObject* root = reaction.Root();
    if (!kid || !root || !slidePos) return;
    // A kid that can use the slide climbs its ladder and rides the chute down, back to its round at the
    // foot (put straight on the deck and sent to where it already stands, it would lie there for good).
    // Where no way leads up to the top, the kid is put onto it.
    if (auto* slider = root->GetComponent<AINavigation>(); slider && slider->CanClimbTo(*slidePos)) {
        // This path returns before DisableKidBeforeAction and the puddle flag, so AINavigation
        // gets the kid with its round untouched.
        slider->RideSlide(slidePos);
        return;
    }
    reaction.DisableKidBeforeAction();
    kid->isInWaterPuddle = true;
    platform::Handle<platform::SceneObject> facing(rotatePos);
    platform::Tween::Move(root->transform(), slidePos->transform().position(), kSeeSawMoveSeconds)
        .SetLink(reaction)
        .OnComplete([&reaction, facing] {
            platform::SceneObject* r = reaction.Root();
            if (!r) return;
            // Looks up the agent and the controller only when it runs, after the move and any
            // turn. It is called on both branches below, so the kid gets its destination even when
            // there is nothing to face.
            auto toSlideTop = [&reaction] {
                GameManager* gm = KidLinks::Controller();
                if (auto* agent = reaction.Agent(); agent && gm && gm->slidePoint)
                    agent->SetDestination(gm->slidePoint->transform().position());
            };
            glm::quat look;
            // LyingLook takes a direction, target minus model, where FlatLook takes the two
            // positions.
            if (facing && LyingLook(facing->transform().position() - reaction.transform().position(), look))
                platform::Tween::Rotate(r->transform(), look, kFaceTurnSeconds)
                    .SetLink(reaction)
                    .OnComplete(toSlideTop);
            else
                toSlideTop();
        });
}

// Order matters: the agent is halted while it is still on, then switched off together with the
// walking loop, and only then is the root moved, so neither can pull the kid away from the
// launcher.
void KidRides::MoveKidToConfettiBlastPosition(KidHitReaction& reaction) {
    AiLocomotionKid* kid = reaction.kidLocomotion.Get();
    platform::SceneObject* root = reaction.Root();
    if (!kid || !root) return;
    reaction.DisableKidBeforeAction();
    if (auto* agent = reaction.Agent()) {
        agent->isStopped = true;
        agent->speed = 0.0f;
    }
    // Set by hand because the walking loop goes off just below, and a value left from walking
    // would otherwise stay in the animator.
    if (auto* a = reaction.anim.Get()) a->SetFloat("Speed", 0.0f);
    if (auto* agent = reaction.Agent()) agent->SetEnabled(false);
    kid->SetEnabled(false);
    GameManager* gm = KidLinks::Controller();
    // The kid groups sit at the origin, so the launcher's world position is the kid's local one.
    if (gm && gm->confettiBlastPos)
        root->transform().SetLocalPosition(gm->confettiBlastPos->transform().position());
    glm::quat look;
    // Here the model itself turns, not the root as on the seesaw and the slide.
    if (gm && gm->confettiRotatePos &&
        FlatLook(reaction.transform().position(), gm->confettiRotatePos->transform().localPosition(), look))
        platform::Tween::Rotate(reaction.transform(), look, kFaceTurnSeconds);
    // The launcher is looked up when the delay ends, not now. The call is made even if the
    // controller gave no position to put the kid at.
    reaction.Invoke(
        [&reaction] {
            if (auto* launcher = KidLinks::ConfettiLauncher(reaction.engine())) launcher->ThrowKid();
        },
        kConfettiThrowDelay);
}

// The animation starts at once and plays during the 0.5 s glide to slipPos; the agent is halted
// only at the end. Unlike the banana slip, this leaves isInQueue as it is.
void KidRides::SlipTo(KidHitReaction& reaction, platform::SceneObject* slipPos, std::string_view trigger) {
    AiLocomotionKid* kid = reaction.kidLocomotion.Get();
    platform::SceneObject* root = reaction.Root();
    if (!kid || !root || !slipPos) return;
    kid->isInWaterPuddle = true;
    reaction.SetTrigger(trigger);
    platform::Tween::Move(root->transform(), slipPos->transform().position(), kSlipMoveSeconds)
        .SetLink(reaction)
        .OnComplete([&reaction] {
            // Tested on arrival, since the agent may have been switched off during the glide.
            if (auto* agent = reaction.Agent(); agent && agent->isActiveAndEnabled()) {
                agent->isStopped = true;
                agent->speed = 0.0f;
            }
        });
}

void KidRides::MoveKidToWaterSlipPosition(KidHitReaction& reaction, platform::SceneObject* slipPos) {
    KidRides::SlipTo(reaction, slipPos, "WaterSlip");
}

// Pencils on the floor trip a kid the way a banana does.
void KidRides::MoveKidToPencilSlipPosition(KidHitReaction& reaction, platform::SceneObject* slipPos) {
    // Shares only the animation trigger with the banana slip; the glide to slipPos comes from
    // SlipTo.
    KidRides::SlipTo(reaction, slipPos, "BananaSlip");
}

}  // namespace tabby
