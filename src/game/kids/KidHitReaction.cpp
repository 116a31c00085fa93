// A kid's reactions, its rag doll and restarts, its zone, its props in hand and its clip effects.
#include "kids/KidHitReaction.h"

#include "core/GameManager.h"
#include "core/PropReactions.h"
#include "core/SoundBank.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidEffects.h"
#include "kids/KidLinks.h"
#include "kids/KidRuns.h"
#include "kids/KidTurns.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"

#include <array>
#include <string>

namespace tabby {

namespace {
constexpr double kSlapDelay = 0.2;         // from the scratch to the kid's reaction
constexpr double kAngrySoundDelay = 0.5;   // from the angry trigger to its sound
constexpr float kRagdollSeconds = 3.0f;    // a slapped rag doll lies this long
constexpr float kFoodFightMaxWait = 6.0f;  // seconds before a kid throws
// Given to the agent after a rag doll has been put back at the respawn position.
constexpr float kRespawnWalkSpeed = 0.75f;
// The number of ResetKidSpeed calls outside the cafe after which the kid is restarted.
constexpr int kTaskSafetyCount = 10;
// The colours a colour bottle paints a kid, one drawn at random.
constexpr std::array<glm::vec4, 4> kPaints{{
    {0.5f, 0.0f, 0.5f, 1.0f},
    {1.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
    {1.0f, 0.4f, 0.7f, 1.0f},
}};

}  // namespace

// Null when the kid has no locomotion or the locomotion has no agent. A result says nothing about
// the agent being enabled or on the mesh, so callers that depend on that test it themselves.
platform::NavAgent* KidHitReaction::Agent() const {
    AiLocomotionKid* kid = kidLocomotion.Get();
    return kid ? kid->NavAgent.Get() : nullptr;
}

// The object that carries the locomotion. Turns and respawns are applied to it rather than to this
// component's own object, which may sit lower in the hierarchy.
platform::SceneObject* KidHitReaction::Root() const {
    AiLocomotionKid* kid = kidLocomotion.Get();
    return kid ? &kid->gameObject() : nullptr;
}

void KidHitReaction::SetTrigger(std::string_view trigger) {
    if (auto* a = anim.Get()) a->SetTrigger(trigger);
}

void KidHitReaction::PlayState(std::string_view state) {
    if (auto* a = anim.Get()) a->Play(state);
}

void KidHitReaction::StopVoice() {
    if (auto* voice = kidAudioSource.Get()) voice->Stop();
}

void KidHitReaction::SetBodyColour(const glm::vec4& colour) {
    if (auto* body = body_.Get()) body->colour = colour;
}

// Gives back the colour read in Start, undoing the paint from OnColorBottleHit.
void KidHitReaction::RestoreBodyColour() {
    SetBodyColour(bodyColour_);
}

// References already filled in from content are kept, and lookups cover the rest. The body colour
// must be read here, before a colour bottle can paint the kid, because RestoreBodyColour has no
// other source for it.
void KidHitReaction::Start() {
    if (!anim) anim = gameObject().GetComponent<platform::Animator>();
    if (!kidLocomotion) kidLocomotion = gameObject().GetComponentInParent<AiLocomotionKid>();
    body_ = gameObject().GetComponentInChildren<platform::MeshShape>(true);
    // Our kids are built from coloured shapes, so a restart gives the shape back its own colour rather than
    // painting it white.
    if (auto* body = body_.Get()) bodyColour_ = body->colour;
    // The face's current colour replaces a registered value whenever the kid has a face.
    if (auto* face = kidFace.Get()) normalFaceMaterial = face->colour;
}

// --- Zones -------------------------------------------------------------------------------------------------

void KidHitReaction::OnTriggerEnter(platform::Collider& other) {
    // Zones are recognised by the tag of the other object. isInCafe matters beyond this pair of
    // methods: it exempts the kid from the counting in ResetKidSpeed.
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("Cafe")) {
        isInCafe = true;
    } else if (o.CompareTag("PlayArea")) {
        isInPlayArea = true;
    } else if (o.CompareTag("SlideTrigger")) {
        // OnTriggerExit has no branch for this tag, so leaving the trigger does not take the wish
        // to climb back.
        if (auto* kid = kidLocomotion.Get()) kid->shouldClimbSlide = true;
    }
}

void KidHitReaction::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("Cafe"))
        isInCafe = false;
    else if (o.CompareTag("PlayArea"))
        isInPlayArea = false;
}

// --- Holding the kid ---------------------------------------------------------------------------------------

void KidHitReaction::DisableKidBeforeAction() {
    // Brings the kid to a halt ahead of a reaction clip. The routines end before the agent is
    // stopped, so that they cannot set it walking again. RestartKidAI is the usual way back.
    AiLocomotionKid* kid = kidLocomotion.Get();
    if (!kid) return;
    kid->IsDistracted = true;
    kid->StopAllCorroutinesOfAI();
    if (auto* agent = Agent()) agent->isStopped = true;
    kid->SetNavMeshSpeed(0.0f);
}

// Shared opening of the counting, plunger, fart bomb and sneeze reactions: leave the queue, turn
// to the cat, then call the given member. The second step may run after this method has returned,
// so the code following a call must not expect the reaction to have begun.
void KidHitReaction::FacePlayerThen(void (KidHitReaction::*then)()) {
    if (auto* kid = kidLocomotion.Get()) kid->isInQueue = false;
    platform::SceneObject* root = Root();
    platform::SceneObject* cat = KidLinks::Cat();
    glm::quat facing;
    if (root && cat && FlatLook(transform().position(), cat->transform().position(), facing)) {
        // The callback uses this object later, hence the link between the tween and the reaction.
        platform::Tween::Rotate(root->transform(), facing, kFaceTurnSeconds)
            .SetLink(*this)
            .OnComplete([this, then] { (this->*then)(); });
    } else {
        (this->*then)();
    }
}

// --- Direct hits -------------------------------------------------------------------------------------------

void KidHitReaction::OnHitReactionKid(bool isDiscoBall, bool isBeeHive) {
    // One entry for three kinds of hit. The kid is held first in each case; a disco ball or bee
    // hive then attaches its prop, while an ordinary hit draws a crying or an angry clip. The
    // disco ball takes precedence if both flags are set.
    DisableKidBeforeAction();
    if (auto* kid = kidLocomotion.Get()) kid->isInQueue = false;
    GameManager* gm = KidLinks::Controller();
    if (isDiscoBall) {
        if (gm) gm->isObjectThrownByPlayer = false;
        // The ball goes on before the dance is passed round, so this kid already counts as solo
        // dancing when MakeKidsDance runs.
        EnableDiscoBall();
        if (gm) gm->MakeKidsDance();
    } else if (isBeeHive) {
        if (gm) gm->isObjectThrownByPlayer = false;
        EnableBeeHive();
        SetTrigger("KidBeeHive");
    } else {
        // Tears from an earlier hit would otherwise carry on through an angry clip.
        SetActive(cryParticles, false);
        // Two ways to cry, two ways to be angry.
        const int n = engine().random().RangeInt(0, 4);
        // The draw gives 0 to 3 and its number is part of the trigger name: KidCry0, KidCry1,
        // KidAngry2 or KidAngry3. The angry names therefore start at 2, and the sound below uses
        // the same split.
        SetTrigger((n < 2 ? "KidCry" : "KidAngry") + std::to_string(n));
        if (SoundBank* s = KidLinks::Sounds())
            KidLinks::PlayOnGeneric(n < 2 ? s->kidCrySound : s->kidAngrySound);
    }
}

void KidHitReaction::OnKetchupHitReaction() {
    if (auto* kid = kidLocomotion.Get()) kid->isInQueue = false;
    DisableKidBeforeAction();
    SetTrigger("KetchupReaction");
}

void KidHitReaction::OnColorBottleHit() {
    // Unlike the other direct hits, this one leaves the routines and the agent as they are and
    // merely marks the kid as distracted.
    if (auto* kid = kidLocomotion.Get()) {
        kid->IsDistracted = true;
        kid->isInQueue = false;
    }
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->hitSound);
    // The exclusive upper bound keeps the index between 0 and 3 for the four paints, and follows
    // the array if colours are added.
    SetBodyColour(
        kPaints[static_cast<size_t>(engine().random().RangeInt(0, static_cast<int>(kPaints.size())))]);
    SetTrigger("ColorRun");
}

// The puddle flag is raised before the turn, so it already holds while the kid is turning.
// ClearReaction lowers it again.
void KidHitReaction::MakeKidCount() {
    if (auto* kid = kidLocomotion.Get()) kid->isInWaterPuddle = true;
    FacePlayerThen(&KidHitReaction::CountingStart);
}

void KidHitReaction::KidPlungerHit() {
    FacePlayerThen(&KidHitReaction::PlungerStart);
}

void KidHitReaction::KidFartBombReaction() {
    FacePlayerThen(&KidHitReaction::FartBombStart);
}

void KidHitReaction::KidSneezeReaction() {
    FacePlayerThen(&KidHitReaction::SneezeStart);
}

// Stops the routines and the agent directly instead of through DisableKidBeforeAction, so
// IsDistracted is not raised here.
void KidHitReaction::CountingStart() {
    if (auto* kid = kidLocomotion.Get()) kid->StopAllCorroutinesOfAI();
    if (auto* agent = Agent()) {
        agent->isStopped = true;
        agent->speed = 0.0f;
    }
    SetTrigger("CalculatorCount");
}

void KidHitReaction::PlungerStart() {
    DisableKidBeforeAction();
    SetTrigger("PlungerHit");
}

// Besides playing its own clip, the kid makes the library kids laugh. It may be in that list
// itself; MakePassedKidsLaugh skips it.
void KidHitReaction::FartBombStart() {
    DisableKidBeforeAction();
    SetTrigger("FartBomb");
    if (GameManager* gm = KidLinks::Controller()) MakePassedKidsLaugh(gm->libraryKids);
}

void KidHitReaction::SneezeStart() {
    DisableKidBeforeAction();
    SetTrigger("KidSneeze");
}

// --- Slap and rag doll -------------------------------------------------------------------------------------

void KidHitReaction::OnSlapReaction() {
    // The reaction has waits in it, so it runs as a routine and this call returns at once.
    StartRoutine(SlapReactionEffect());
}

// After a short delay the slap either makes the kid angry on the spot or knocks it over as a rag
// doll, with even odds. The angry branch ends with its sound; the rag doll branch arranges its own
// restart.
platform::Routine KidHitReaction::SlapReactionEffect() {
    co_await platform::WaitSeconds(kSlapDelay);
    if (SoundBank* s = KidLinks::Sounds()) {
        KidLinks::PlayOnGeneric(s->slapSound);
        s->PlayRandomKidDialogue();
    }
    // Looked up after the wait, not before it, because the handle may have changed in the
    // meantime.
    AiLocomotionKid* kid = kidLocomotion.Get();
    if (kid) kid->isInQueue = false;
    // Of the values 0 to 3, 2 and 3 give KidAngry2 and KidAngry3, while 0 and 1 lead to the rag
    // doll.
    const int n = engine().random().RangeInt(0, 4);
    if (n >= 2) {
        if (kid) {
            kid->StopAllCorroutinesOfAI();
            kid->IsDistracted = true;
        }
        if (auto* agent = Agent(); agent && agent->isOnNavMesh()) agent->isStopped = true;
        if (kid) kid->SetNavMeshSpeed(0.0f);
        SetTrigger("KidAngry" + std::to_string(n));
        co_await platform::WaitSeconds(kAngrySoundDelay);
        // The sound bank is fetched again, since a pointer from before the wait may no longer
        // hold.
        if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->kidAngrySound);
    } else {
        EnableRagdollForSlap(this);
    }
}

// Works on the kid passed in, including its routines, not on the object it is called on. The agent
// and the animator go off before the push because they would keep moving the root and posing the
// bones against the physics. Two routines finish the job: one takes away the capsule, the other
// stands the kid up after three seconds.
void KidHitReaction::EnableRagdollForSlap(KidHitReaction* kid) {
    if (!kid) return;
    AiLocomotionKid* body = kid->kidLocomotion.Get();
    kid->ToggleShadow(false);
    // False hands the bones over to the physics and true takes them back, as ReassembleRagdoll
    // does.
    if (body) body->ToggleRigidBodies(false);
    if (auto* agent = kid->Agent()) agent->SetEnabled(false);
    if (auto* a = kid->anim.Get()) a->SetEnabled(false);
    if (auto* rb = kid->gameObject().GetComponentInParent<platform::Rigidbody>()) rb->SetKinematic(false);
    if (body) body->AddForceToRagdollNew(0.0f, 0.0f);
    kid->StartRoutine(kid->DisableParentCapsuleAfterStep());
    kid->StartRoutine(kid->RestartAfterRagdollIn(kRagdollSeconds));
}

// The capsule stays on for one more physics step and is then switched off, so it no longer holds
// up the body or collides around the loose bones.
platform::Routine KidHitReaction::DisableParentCapsuleAfterStep() {
    co_await platform::NextPhysicsStep();
    if (auto* capsule = gameObject().GetComponentInParent<platform::CapsuleCollider>())
        capsule->SetEnabled(false);
}

platform::Routine KidHitReaction::RestartAfterRagdollIn(float seconds) {
    co_await platform::WaitSeconds(seconds);
    RestartAfterRagDollEffect();
}

// Reverses the switches thrown by EnableRagdollForSlap, apart from the shadow, which callers bring
// back themselves. It neither moves the kid nor starts its routines.
void KidHitReaction::ReassembleRagdoll() {
    AiLocomotionKid* kid = kidLocomotion.Get();
    if (kid) kid->ToggleRigidBodies(true);
    if (auto* a = anim.Get()) a->SetEnabled(true);
    if (auto* rb = gameObject().GetComponentInParent<platform::Rigidbody>()) {
        // The speed of the fall is cleared while the body is still dynamic, so nothing of it is
        // left when the body is next released.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->SetKinematic(true);
    }
    if (auto* capsule = gameObject().GetComponentInParent<platform::CapsuleCollider>())
        capsule->SetEnabled(true);
    // Comes last, once the bones, the body and the capsule are back in place for walking.
    if (auto* agent = Agent()) agent->SetEnabled(true);
}

// Ends a rag doll's fall. The root is moved to the respawn position first and keeps its rotation,
// so after a slap the agent is switched on again at the new place and not where the kid fell.
// Without a respawn position the kid gets up where its root stands.
void KidHitReaction::RestartAfterRagDollEffect() {
    GameManager* gm = KidLinks::Controller();
    platform::SceneObject* root = Root();
    if (root && gm && gm->respawnPosition)
        root->transform().SetPositionAndRotation(gm->respawnPosition->transform().position(),
                                                 root->transform().rotation());
    // During a food fight the kid joins a new round and does not go back to its walk, so
    // ClearReaction and StartKidAI are skipped.
    if (gm && gm->isFoodFight) {
        // A rag doll put back on its feet first: a heap of loose bones cannot join the fight.
        ReassembleRagdoll();
        ToggleShadow(true);
        SetActive(waterCovering, false);
        SetActive(waterSplashfx, false);
        StartFoodFight();
        return;
    }
    ClearReaction(true);
    ReassembleRagdoll();
    AiLocomotionKid* kid = kidLocomotion.Get();
    if (kid) kid->StartKidAI();
    // Set after StartKidAI, so the respawn speed replaces a speed chosen during that call.
    if (auto* agent = Agent()) {
        agent->isStopped = false;
        agent->speed = kRespawnWalkSpeed;
    }
    ToggleShadow(true);
}

// The common way back to the daily round, reached from prank props, throws, the end of a food
// fight and the count in ResetKidSpeed. It removes the traces of the reaction, then starts the AI.
// While a food fight is on it hides three effects and begins another round instead.
void KidHitReaction::RestartKidAI() {
    GameManager* gm = KidLinks::Controller();
    if (gm && gm->isFoodFight) {
        SetActive(countingStarsFx, false);
        SetActive(waterCovering, false);
        SetActive(waterSplashfx, false);
        StartFoodFight();
        return;
    }
    SoundBank* s = KidLinks::Sounds();
    // The music is shared through the sound bank, so a single kid's restart silences it for the
    // whole scene.
    if (s && s->DiscoMusicAudioSource) s->DiscoMusicAudioSource->Stop();
    RestoreBodyColour();
    TurnCountingEffectOff();
    // False leaves the generic sound playing when there is no background music source to take
    // over.
    ClearReaction(false);
    AiLocomotionKid* kid = kidLocomotion.Get();
    // The agent (and the walking loop, which a prop may have switched off) first, so the fresh start can
    // choose its waypoint and walk there.
    if (kid) {
        if (auto* agent = Agent()) agent->SetEnabled(true);
        kid->SetEnabled(true);
        kid->StartKidAI();
    }
    // The agent is looked up again after StartKidAI, and released just when it stands on the mesh,
    // where it can act on the order.
    if (auto* agent = Agent(); agent && agent->isOnNavMesh()) agent->isStopped = false;
    ToggleShadow(true);
    // Kids that belong to the bag pack pair also have to be handed back to it, otherwise the pair
    // would not learn that this one is available again.
    if (kid && kid->isBagPackKid)
        if (auto* pair = KidLinks::BagPackKids(engine())) pair->EnablePassedKid(gameObject());
}

// Clean-up shared by both restarts: flags, food, slap trigger, sounds, props and tears. The
// generic sound stops if there is background music or if the caller asks for it. So RestartKidAI,
// passing false, leaves it alone without music, while the rag doll restart, passing true, stops it
// either way.
void KidHitReaction::ClearReaction(bool stopGenericWithoutMusic) {
    if (auto* kid = kidLocomotion.Get()) kid->isInWaterPuddle = false;
    TurnOffFoodItem();
    SetActive(kidSlapTrigger, false);
    SoundBank* s = KidLinks::Sounds();
    const bool music = s && s->bgAudioSource;
    if (music) s->bgAudioSource->gameObject().SetActive(true);
    if (music || stopGenericWithoutMusic) KidLinks::StopGeneric();
    // Both calls also lower soloDancing, so the kid is free of that flag whichever prop it wore.
    DisableBeeHive();
    DisableDiscoBall();
    SetActive(cryParticles, false);
    // Puts the animator back in its walking state now that the props are gone.
    PlayState("Movement");
}

void KidHitReaction::ToggleShadow(bool state) {
    // Kids without a shadow ignore the request, so callers need not ask first.
    if (hasShadow) SetActive(kidShadow, state);
}

void KidHitReaction::SetWaterCoverStatus(bool isToON) {
    SetActive(waterCovering, isToON);
}

// --- Blasts, dances, rides, slips --------------------------------------------------------------------------

void KidHitReaction::BlastReaction(std::string_view trigger, bool stopOnTheSpot) {
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->hitSound);
    if (auto* kid = kidLocomotion.Get()) {
        kid->IsDistracted = true;
        kid->StopAllCorroutinesOfAI();
        if (stopOnTheSpot) kid->SetNavMeshSpeed(0.0f);
    }
    if (auto* agent = Agent(); stopOnTheSpot && agent && agent->isOnNavMesh()) agent->isStopped = true;
    SetTrigger(trigger);
}

void KidHitReaction::OnMicrowaveBlastReaction() {
    BlastReaction("BlastReaction", true);
}

void KidHitReaction::OnSandTubBlastReaction() {
    BlastReaction("SandBlastReaction", true);
}

void KidHitReaction::OnSodaBlast() {
    // False leaves the agent's speed and stopped state untouched, so a kid that was walking can
    // keep moving while the clip plays.
    BlastReaction("SodaBlast", false);
}

// The group dance. It sets isDancing, which is separate from the soloDancing flag of the disco
// ball and the bee hive, and does not stop the AI routines.
void KidHitReaction::DanceIndiaDance() {
    if (auto* kid = kidLocomotion.Get()) {
        kid->isDancing = true;
        kid->SetNavMeshSpeed(0.0f);
    }
    if (auto* agent = Agent()) agent->isStopped = true;
    SetTrigger("KidDance0");
}

// soloDancing is shared with the bee hive, although each has its own prop.
void KidHitReaction::EnableDiscoBall() {
    if (auto* kid = kidLocomotion.Get()) kid->soloDancing = true;
    SetActive(discoBallProps, true);
}

void KidHitReaction::EnableBeeHive() {
    if (auto* kid = kidLocomotion.Get()) kid->soloDancing = true;
    SetActive(beeHiveProp, true);
}

// Lowers the shared flag even if the bee hive is still on; ClearReaction takes off both together.
void KidHitReaction::DisableDiscoBall() {
    if (auto* kid = kidLocomotion.Get()) kid->soloDancing = false;
    SetActive(discoBallProps, false);
}

void KidHitReaction::DisableBeeHive() {
    if (auto* kid = kidLocomotion.Get()) kid->soloDancing = false;
    SetActive(beeHiveProp, false);
}

// --- Laughter ----------------------------------------------------------------------------------------------

// --- Food fight --------------------------------------------------------------------------------------------

platform::Routine KidHitReaction::ThrowFoodAfterRandomWait() {
    // Started by MoveBeforeRestarting. The wait of 0 to 6 s is drawn per kid, so kids that started
    // together do not throw in unison.
    co_await platform::WaitSeconds(engine().random().RangeFloatInclusive(0.0f, kFoodFightMaxWait));
    SetTrigger("ThrowFood");
    // Cleared once the throw is asked for, so an unused FoodFight trigger cannot pull the kid back
    // out of it.
    if (auto* a = anim.Get()) a->ResetTrigger("FoodFight");
}

// --- Props in hand -----------------------------------------------------------------------------------------

// --- Clip effects ------------------------------------------------------------------------------------------

void KidHitReaction::KidWalkRestart() {
    ToggleInHandBook(false);
    ToggleInHandToy(false);
    ToggleInHandChalk(false);
    ToggleInHandCrayone(false);
    ActivatePlayAreaItem(false);
    ToggleInHandBag(false);
    ToggleThinkBubble(false);
    if (auto* agent = Agent()) agent->SetEnabled(true);
}

// Holds the kid still and, outside the cafe, acts as a safety net against getting stuck. Calls 1
// to 9 just count; the tenth sets the counter to zero and restarts the kid.
void KidHitReaction::ResetKidSpeed() {
    AiLocomotionKid* kid = kidLocomotion.Get();
    if (kid) kid->SetNavMeshSpeed(0.0f);
    // The speed is already zero at this point, so cafe kids are held too; they are merely left out
    // of the count.
    if (isInCafe) return;
    if (++taskCount == kTaskSafetyCount) {
        taskCount = 0;
        RestartKidAI();
    }
}

// --- Run laps, counted by the runs ------------------------------------------------------------------------

AiLocomotionKid* KidHitReaction::Locomotion() const {
    if (auto* l = kidLocomotion.Get()) return l;
    return gameObject().GetComponentInParent<AiLocomotionKid>();
}

void KidHitReaction::MarkKetchupHit() {
    if (auto* loco = Locomotion()) loco->isKetchupHit = true;
}

void KidHitReaction::LeaveQueue() {
    if (auto* loco = Locomotion()) loco->isInQueue = false;
}

// Sends the kid flying with one force for both parameters of the push. In contrast to the slap,
// the capsule goes off at once and no restart is scheduled, so the caller has to end the throw,
// for which ReassembleAfterThrow is the counterpart.
void KidHitReaction::ThrowAsRagdoll(float force) {
    AiLocomotionKid* loco = Locomotion();
    if (loco) {
        loco->ToggleRigidBodies(false);
        if (auto* agent = loco->NavAgent.Get()) agent->SetEnabled(false);
    }
    if (auto* animator = anim ? anim.Get() : gameObject().GetComponent<platform::Animator>())
        animator->SetEnabled(false);
    // The search starts one level up, so a rigid body on this object itself is not taken for the
    // kid's main body.
    if (auto* parent = gameObject().parent())
        if (auto* rb = parent->GetComponentInParent<platform::Rigidbody>()) rb->SetKinematic(false);
    if (loco) {
        if (auto* capsule = loco->gameObject().GetComponent<platform::CapsuleCollider>())
            capsule->SetEnabled(false);
        // The push comes last, when the bones are loose and neither the agent, the animator nor
        // the capsule can hold them back.
        loco->AddForceToRagdollNew(force, force);
    }
}

// Lets the kid collapse without a push. It leaves the queue and its routines end as well, which
// ThrowAsRagdoll does not do. The parent's rigid body is not touched, and getting up again is left
// to the caller.
void KidHitReaction::LooseAsRagdoll() {
    if (auto* kid = kidLocomotion.Get()) {
        kid->isInQueue = false;
        kid->StopAllCorroutinesOfAI();
    }
    ToggleShadow(false);
    AiLocomotionKid* loco = Locomotion();
    if (loco) {
        loco->ToggleRigidBodies(false);
        if (auto* agent = loco->NavAgent.Get()) agent->SetEnabled(false);
    }
    if (auto* animator = anim ? anim.Get() : gameObject().GetComponent<platform::Animator>())
        animator->SetEnabled(false);
    if (loco)
        if (auto* capsule = loco->gameObject().GetComponent<platform::CapsuleCollider>())
            capsule->SetEnabled(false);
}

void KidHitReaction::TumbleAsRagdoll(float forwardForce, float upwardForce) {
    // The bones must be loose before the forces arrive, because kinematic bodies do not respond to
    // them.
    LooseAsRagdoll();
    if (AiLocomotionKid* loco = Locomotion()) loco->AddForceToRagdollNewCustom(forwardForce, upwardForce);
}

// Undoes the switches of ThrowAsRagdoll one by one, then restarts the kid. The restart has to come
// last: it plays states on the animator and sends the agent walking, so both must be enabled by
// then. During a food fight it leads into a new round.
void KidHitReaction::ReassembleAfterThrow() {
    AiLocomotionKid* loco = Locomotion();
    if (loco) {
        loco->ToggleRigidBodies(true);
        if (auto* agent = loco->NavAgent.Get()) agent->SetEnabled(true);
    }
    if (auto* animator = anim ? anim.Get() : gameObject().GetComponent<platform::Animator>())
        animator->SetEnabled(true);
    if (auto* parent = gameObject().parent())
        if (auto* rb = parent->GetComponentInParent<platform::Rigidbody>()) rb->SetKinematic(true);
    if (loco)
        if (auto* capsule = loco->gameObject().GetComponent<platform::CapsuleCollider>())
            capsule->SetEnabled(true);
    RestartKidAI();
}

// Publishes fields and operations under text names. Content and named events find them by these
// strings, so a member can be renamed freely in C++ as long as its string stays the same. An
// operation that is left out cannot be called by name, even though the method exists.
void KidHitReaction::Register(platform::ContentRegistry& registry) {
    using H = KidHitReaction;
    registry.Register<KidHitReaction>("KidHitReaction")
        .Field("anim", &H::anim)
        .Field("kidLocomotion", &H::kidLocomotion)
        .Field("inHandOpenBook", &H::inHandOpenBook)
        .Field("inHandTray", &H::inHandTray)
        .Field("inHandSoda", &H::inHandSoda)
        .Field("inHandChalk", &H::inHandChalk)
        .Field("inHandCrayon", &H::inHandCrayon)
        .Field("inHandCar", &H::inHandCar)
        .Field("inHandBag", &H::inHandBag)
        .Field("inHandThinkBubble", &H::inHandThinkBubble)
        .Field("cryParticles", &H::cryParticles)
        .Field("earSmokeFx", &H::earSmokeFx)
        .Field("discoBallProps", &H::discoBallProps)
        .Field("beeHiveProp", &H::beeHiveProp)
        .Field("waterSplashfx", &H::waterSplashfx)
        .Field("waterCovering", &H::waterCovering)
        .Field("playCountGP", &H::playCountGP)
        .Field("kidAudioSource", &H::kidAudioSource)
        .Field("slipSound", &H::slipSound)
        .Field("dizzySound", &H::dizzySound)
        .Field("ketchupSound", &H::ketchupSound)
        .Field("kidSlapTrigger", &H::kidSlapTrigger)
        .Field("kidFace", &H::kidFace)
        .Field("normalFaceMaterial", &H::normalFaceMaterial)
        .Field("isInCafe", &H::isInCafe)
        .Field("isInPlayArea", &H::isInPlayArea)
        .Field("inHandFoodItems", &H::inHandFoodItems)
        .Field("throwFoodItems", &H::throwFoodItems)
        .Field("throwPoint", &H::throwPoint)
        .Field("kidShadow", &H::kidShadow)
        .Field("countingStarsFx", &H::countingStarsFx)
        .Field("countingStarsSound", &H::countingStarsSound)
        .Field("plungerInFace", &H::plungerInFace)
        .Field("plungerSound", &H::plungerSound)
        .Field("fartFx", &H::fartFx)
        .Field("fallSmokeFx", &H::fallSmokeFx)
        .Field("fartSound", &H::fartSound)
        .Field("fartFallSound", &H::fartFallSound)
        .Field("gibberishSounds", &H::gibberishSounds)
        .Field("playAreaItem", &H::playAreaItem)
        .Field("directionAI", &H::directionAI)
        .Field("inHandItemIdx", &H::inHandItemIdx)
        .Field("hasShadow", &H::hasShadow)
        .Field("flailCount", &H::flailCount)
        .Field("beeCount", &H::beeCount)
        .Field("microwaveRunCount", &H::microwaveRunCount)
        .Field("ketchupRunCount", &H::ketchupRunCount)
        .Field("scaredRunCount", &H::scaredRunCount)
        .Field("taskCount", &H::taskCount)
        // Direct hits and hand-backs.
        .Op("OnKetchupHitReaction", &H::OnKetchupHitReaction)
        .Op("MoveKidToBananaSlipPosition", &H::MoveKidToBananaSlipPosition)
        .Op("MakeKidCount", &H::MakeKidCount)
        .Op("KidPlungerHit", &H::KidPlungerHit)
        .Op("KidFartBombReaction", &H::KidFartBombReaction)
        .Op("KidSneezeReaction", &H::KidSneezeReaction)
        .Op("OnColorBottleHit", &H::OnColorBottleHit)
        .Op("OnSlapReaction", &H::OnSlapReaction)
        .Op("RestartKidAI", &H::RestartKidAI)
        .Op("RestartAfterRagDollEffect", &H::RestartAfterRagDollEffect)
        .Op("ToggleShadow", &H::ToggleShadow)
        .Op("SetWaterCoverStatus", &H::SetWaterCoverStatus)
        // Props and scene events, also fanned out by name from the level controller.
        .Op("OnMicrowaveBlastReaction", &H::OnMicrowaveBlastReaction)
        .Op("OnSandTubBlastReaction", &H::OnSandTubBlastReaction)
        .Op("OnSodaBlast", &H::OnSodaBlast)
        .Op("DanceIndiaDance", &H::DanceIndiaDance)
        .Op("EnableDiscoBall", &H::EnableDiscoBall)
        .Op("EnableBeeHive", &H::EnableBeeHive)
        .Op("DisableDiscoBall", &H::DisableDiscoBall)
        .Op("DisableBeeHive", &H::DisableBeeHive)
        .Op("MoveKidToConfettiBlastPosition", &H::MoveKidToConfettiBlastPosition)
        .Op("MoveKidToWaterSlipPosition", &H::MoveKidToWaterSlipPosition)
        .Op("MoveKidToPencilSlipPosition", &H::MoveKidToPencilSlipPosition)
        .Op("StartFoodFight", &H::StartFoodFight)
        // Props in hand.
        .Op("ToggleInHandBook", &H::ToggleInHandBook)
        .Op("ToggleInHandTray", &H::ToggleInHandTray)
        .Op("ToggleInHandSoda", &H::ToggleInHandSoda)
        .Op("ToggleInHandChalk", &H::ToggleInHandChalk)
        .Op("ToggleInHandCrayone", &H::ToggleInHandCrayone)
        .Op("ToggleInHandToy", &H::ToggleInHandToy)
        .Op("ActivatePlayAreaItem", &H::ActivatePlayAreaItem)
        .Op("ToggleInHandBag", &H::ToggleInHandBag)
        .Op("ToggleThinkBubble", &H::ToggleThinkBubble)
        // Animation events.
        .Op("KidWalkRestart", &H::KidWalkRestart)
        .Op("ResetKidSpeed", &H::ResetKidSpeed)
        .Op("PlaySlipSound", &H::PlaySlipSound)
        .Op("PlayDizzySound", &H::PlayDizzySound)
        .Op("PlayKetchupSound", &H::PlayKetchupSound)
        .Op("PlayScreamSound", &H::PlayScreamSound)
        .Op("PlayFallSound", &H::PlayFallSound)
        .Op("PlayKidFartFall", &H::PlayKidFartFall)
        .Op("SetFartSound", &H::SetFartSound)
        .Op("SetFallSound", &H::SetFallSound)
        .Op("SetGibberishSound", &H::SetGibberishSound)
        .Op("StartFartEffect", &H::StartFartEffect)
        .Op("EndFartEffect", &H::EndFartEffect)
        .Op("EnableFallSmokeEffect", &H::EnableFallSmokeEffect)
        .Op("DisableFallSmokeEffect", &H::DisableFallSmokeEffect)
        .Op("EnablePlungerProp", &H::EnablePlungerProp)
        .Op("DisablePlungerProp", &H::DisablePlungerProp)
        .Op("TurnCountingEffectOn", &H::TurnCountingEffectOn)
        .Op("TurnCountingEffectOff", &H::TurnCountingEffectOff)
        .Op("ActiveWaterSplash", &H::ActiveWaterSplash)
        .Op("DeactiveWaterSplash", &H::DeactiveWaterSplash)
        .Op("EnableCryParticles", &H::EnableCryParticles)
        .Op("DisableCryParticles", &H::DisableCryParticles)
        .Op("EnableEarSmokeFx", &H::EnableEarSmokeFx)
        .Op("DisableEarSmokeFx", &H::DisableEarSmokeFx)
        .Op("EnableSlapTrigger", &H::EnableSlapTrigger)
        .Op("SpawnAngryEmoji", &H::SpawnAngryEmoji)
        .Op("SpawnLaughEmoji", &H::SpawnLaughEmoji)
        .Op("TurnOffFoodItem", &H::TurnOffFoodItem)
        .Op("MicrowaveRunAnim", &H::MicrowaveRunAnim)
        .Op("SandBlastRun", &H::SandBlastRun)
        .Op("SodaBlastRun", &H::SodaBlastRun)
        .Op("KetchupRunAnim", &H::KetchupRunAnim)
        .Op("BeeHiveRunAnim", &H::BeeHiveRunAnim)
        .Op("KidScaredRun", &H::KidScaredRun)
        .Op("KidFlail", &H::KidFlail)
        .Op("MakeKidsLaugh", &H::MakeKidsLaugh)
        .Op("MoveOtherKidsToPos", &H::MoveOtherKidsToPos)
        .Op("TurnOnFoodItem", &H::TurnOnFoodItem)
        .Op("PlayFoodThrowAnimation", &H::PlayFoodThrowAnimation)
        .Op("TurnOffRootMotion", &H::TurnOffRootMotion);
}

// --- The prank props' lure and hand-back ------------------------------------------------------------------

void KidHitReaction::WalkDistractedTo(const glm::vec3& where, float speed) {
    // The agent is checked before anything is changed. If it cannot walk, the kid keeps its
    // routines and is not left marked as distracted with nowhere to go.
    platform::NavAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
    if (AiLocomotionKid* kid = kidLocomotion.Get()) {
        // The routines end first, so they cannot replace the lure's destination with a waypoint of
        // their own.
        kid->StopAllCorroutinesOfAI();
        kid->IsDistracted = true;
        kid->SetNavMeshSpeed(speed);
    }
    agent->isStopped = false;
    agent->updateRotation = true;
    PlayState("Movement");
    // The animator gets the same speed as the agent, so the walking clip can match the actual
    // pace.
    if (auto* a = anim.Get()) a->SetFloat("Speed", speed);
    agent->SetDestination(where);
}

bool KidHitReaction::SoloDancing() const {
    AiLocomotionKid* kid = Locomotion();
    // A kid without a locomotion counts as not dancing.
    return kid && kid->soloDancing;
}

void KidHitReaction::MarkInWaterPuddle() {
    // Sets the flag without starting a clip, unlike MakeKidCount. ClearReaction lowers it when the
    // kid is restarted.
    if (AiLocomotionKid* kid = Locomotion()) kid->isInWaterPuddle = true;
}

void KidHitReaction::MarkDancing() {
    // Just the flag: DanceIndiaDance also stops the agent and triggers the clip.
    if (AiLocomotionKid* kid = Locomotion()) kid->isDancing = true;
}

// Throws the kid with an impulse at the hips. The switches are those of the slap, but the parent's
// rigid body is not released and no restart is timed, so whoever causes the blast must see to the
// recovery.
void KidHitReaction::ThrowByBlast(const glm::vec3& hipsImpulse) {
    AiLocomotionKid* kid = Locomotion();
    ToggleShadow(false);
    if (kid) kid->ToggleRigidBodies(false);
    if (auto* agent = Agent()) agent->SetEnabled(false);
    if (auto* a = anim.Get()) a->SetEnabled(false);
    // Applied after the bones have been loosened and the animator is off, so the impulse is not
    // lost to a posed skeleton.
    if (auto* ragdoll = gameObject().GetComponent<platform::Ragdoll>())
        ragdoll->AddImpulseToHips(hipsImpulse);
    StartRoutine(DisableParentCapsuleAfterStep());
}

// Close to ThrowByBlast, but the parent's rigid body is released and the push goes through the
// locomotion. Both force numbers are zero, and the direction is passed along beside them.
void KidHitReaction::ThrowBySodaCan(const glm::vec3& direction) {
    AiLocomotionKid* kid = Locomotion();
    ToggleShadow(false);
    if (auto* agent = Agent()) agent->SetEnabled(false);
    if (auto* a = anim.Get()) a->SetEnabled(false);
    if (auto* rb = gameObject().GetComponentInParent<platform::Rigidbody>()) rb->SetKinematic(false);
    if (kid) {
        kid->ToggleRigidBodies(false);
        kid->AddForceToRagdollVendingMachine(0.0f, 0.0f, direction);
    }
    // The capsule follows one physics step later, as with the slap. No restart is timed here
    // either.
    StartRoutine(DisableParentCapsuleAfterStep());
}

// RestartKidAI hides the water covering directly just in its food fight branch, so it is taken off
// here first for the ordinary restart.
void KidHitReaction::HandBackFromPrank() {
    SetWaterCoverStatus(false);
    RestartKidAI();
}

}  // namespace tabby
