// The glued rocking horse.
#include "props/RockingHorseReaction.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "core/SoundBank.h"
#include "core/Tasks.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "props/PropInteraction.h"
#include "props/PropTasks.h"
#include "props/RedirectToMe.h"

namespace tabby {

// Runs the glued rocking horse from the cat's button press to the kids' recovery. Entering the
// volume offers the interaction; accepting it spends the glue, sets isHorseWiggling, has the
// gather volume choose a rider, and starts a routine that keeps calling that rider. SeeSawMovement
// clears isHorseWiggling when it holds a kid fast, which ends the routine, and may put a different
// kid in kidOnHorse. ThrowKid then flings whoever kidOnHorse names, makes the horse ready for glue
// again, and schedules the reset of all kids.
void RockingHorseReaction::Awake() {
    instance = this;
}

void RockingHorseReaction::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    // The offer may be accepted later, so it holds a handle and does nothing if the horse is gone
    // by then.
    platform::Handle<RockingHorseReaction> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* s = self.Get()) s->OnRockingHorseReaction();
    });
}

void RockingHorseReaction::OnTriggerExit(platform::Collider& other) {
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

void RockingHorseReaction::OnRockingHorseReaction() {
    // Nothing below may run unless the glue was really taken, since every later step treats the
    // horse as glued.
    if (!PropInteraction::TakePrankItem(engine(), itemApplied, PickableTypes::Glue, Hud::PropToast::Glue))
        return;
    if (auto* fx = swooshFx.Get()) fx->SetActive(true);
    if (auto* source = rockingHorseAudioSource.Get(); source && !isAlreadyPlayingHorseSound) {
        source->Stop();
        source->loop = true;
        source->clip = rockingSound;
        source->Play();
        isAlreadyPlayingHorseSound = true;
    }
    // Set before the gather volume is switched on, because that volume reads this flag from a
    // horse beside it to decide whether arriving kids may walk on.
    isHorseWiggling = true;
    Constant::LogDesignEvent("Gameplay:RockingHorse:Interact");
    // One play-area kid (never the last) is called to ride; the others go to laugh.
    if (RedirectToMe* gather = redirectionScript.Get()) {
        // The volume is made active and its collider enabled before the kids are called, so that
        // their arrival is noticed.
        gather->gameObject().SetActive(true);
        if (auto* volume = gather->gameObject().GetComponent<platform::Collider>()) volume->SetEnabled(true);
        gather->RedirectToMeRockingHorse();
        // The call above fills kidOnHorse, so the rider can only be read after it.
        if (auto* model = kidOnHorse.Get())
            if (auto* rider = model->GetComponent<KidReactions>(); rider && rider->PrankRoot())
                engine().log().Info(rider->PrankRoot()->name + " is called to the rocking horse");
    } else {
        engine().log().WarnOnce("gather " + gameObject().name,
                                gameObject().name + ": no gather volume to call a rider");
    }
    StartRoutine(KeepCallingRider());
    PropInteraction::TakeCarriedItem(engine());
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::CustomItemApplication);
    // The volume stays off until the fling, so the cat is not offered a second gluing meanwhile.
    if (auto* c = objectCollider.Get()) c->SetEnabled(false);
    engine().log().Info("the rocking horse is glued");
}

platform::Routine RockingHorseReaction::KeepCallingRider() {
    for (;;) {
        co_await platform::WaitSeconds(kRecallSeconds);
        // The flag is checked only on waking. If a kid is caught after 7 seconds, the rider was
        // called once at 5 and the routine ends at 10.
        if (!isHorseWiggling) co_return;
        RedirectToMe* gather = redirectionScript.Get();
        // The rider is read afresh each round, as kidOnHorse can change or be emptied while the
        // routine waits.
        platform::SceneObject* model = kidOnHorse.Get();
        auto* rider = model ? model->GetComponent<KidReactions>() : nullptr;
        platform::SceneObject* point = gather ? gather->pointToGather.Get() : nullptr;
        if (rider && point && rider->InPlayArea())
            rider->WalkDistractedTo(point->transform().position(), RedirectToMe::kGatherSpeed);
    }
}

void RockingHorseReaction::ThrowKid() {
    if (SoundBank* s = SoundBank::instance.Get())
        if (auto* generic = s->genericAudioSource.Get(); generic && s->fallSound) {
            generic->clip = s->fallSound;
            generic->Play();
        }
    if (auto* source = rockingHorseAudioSource.Get()) {
        source->Stop();
        // The rocking sound was set to loop on this same source; the flying sound must play once.
        source->loop = false;
        source->clip = flyingSound;
        source->Play();
    }
    // The kid held on the ride is the one flung.
    platform::Handle<platform::Component> rider;
    // The rider is copied into a local handle because kidOnHorse is emptied below, long before the
    // delayed reset needs it. The handle also copes with a kid destroyed in the meantime.
    if (auto* model = kidOnHorse.Get()) rider = model->GetComponent<KidReactions>();
    if (auto* kid = dynamic_cast<KidReactions*>(rider.Get())) {
        throwPoint = kid->PrankRoot();
        kid->ThrowByBlast(glm::vec3(0.0f, 0.0f, kFlingImpulse));
        if (platform::SceneObject* root = kid->PrankRoot())
            engine().log().Info(root->name + " is flung off the rocking horse");
    }
    // The rider is put together again with the rest: a thrown rag doll cannot walk its round.
    Invoke(
        [this, rider] {
            if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
            if (auto* kid = dynamic_cast<KidReactions*>(rider.Get())) kid->ReassembleAfterThrow();
            // Restarting comes last, after the kids have been put back together, so that their
            // rounds begin on whole bodies.
            ResetAllKids();
        },
        kResetSeconds);
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    kidOnHorse.Reset();
    // The kids listed for this ride are dropped, so the next gluing starts with an empty list.
    if (RedirectToMe* gather = redirectionScript.Get()) gather->kidsInArea.clear();
    // The prank counts at the fling, not when the glue goes on.
    PropTasks::Count(engine(), TaskKind::RockingHorse);
}

void RockingHorseReaction::ResetAllKids() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
    // The search includes inactive children, so a kid whose model is switched off is restarted
    // too.
    for (auto& root : gm->AIKids)
        if (auto* r = root.Get())
            if (auto* kid = r->GetComponentInChildren<KidReactions>(true)) kid->RestartKidAI();
}

void RockingHorseReaction::Register(platform::ContentRegistry& registry) {
    using R = RockingHorseReaction;
    registry.Register<RockingHorseReaction>("RockingHorseReaction")
        .Field("swooshFx", &R::swooshFx)
        .Field("objectCollider", &R::objectCollider)
        .Field("rockingHorseAudioSource", &R::rockingHorseAudioSource)
        .Field("rockingSound", &R::rockingSound)
        .Field("flyingSound", &R::flyingSound)
        .Field("redirectionScript", &R::redirectionScript)
        .Field("itemApplied", &R::itemApplied)
        .Field("isHorseWiggling", &R::isHorseWiggling)
        .Field("isAlreadyPlayingHorseSound", &R::isAlreadyPlayingHorseSound)
        .Op("OnRockingHorseReaction", &R::OnRockingHorseReaction)
        .Op("ThrowKid", &R::ThrowKid)
        .Op("ResetAllKids", &R::ResetAllKids);
}

}  // namespace tabby
