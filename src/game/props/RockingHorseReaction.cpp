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
#include "props/PrankInteraction.h"
#include "props/PropTasks.h"

namespace tabby {

void RockingHorseReaction::Awake() {
    instance = this;
}

void RockingHorseReaction::OnTriggerEnter(platform::Collider& other) {
    platform::Handle<RockingHorseReaction> self(this);
    PrankInteraction::PlayerEnters(other, [self] {
        if (auto* s = self.Get()) s->OnRockingHorseReaction();
    });
}

void RockingHorseReaction::OnTriggerExit(platform::Collider& other) {
    PrankInteraction::PlayerLeaves(other);
}

void RockingHorseReaction::OnRockingHorseReaction() {
    if (!PrankInteraction::TakeItem(itemApplied, PickableTypes::Glue, &Hud::ShowToastGlue)) return;
    if (auto* fx = swooshFx.Get()) fx->SetActive(true);
    if (auto* source = rockingHorseAudioSource.Get(); source && !isAlreadyPlayingHorseSound) {
        source->Stop();
        source->loop = true;
        source->clip = rockingSound;
        source->Play();
        isAlreadyPlayingHorseSound = true;
    }
    isHorseWiggling = true;
    Constant::LogDesignEvent("Gameplay:RockingHorse:Interact");
    CallRiderAndLaughers();
    PrankInteraction::ItemApplied();
    if (auto* c = objectCollider.Get()) c->SetEnabled(false);
    engine().log().Info("the rocking horse is glued");
}

void RockingHorseReaction::CallRiderAndLaughers() {
    GameManager* gm = GameManager::instance.Get();
    std::vector<KidReactions*> group = PrankInteraction::PlayAreaGroup();
    if (!gm || group.empty()) {
        engine().log().Warning("the glued rocking horse has no play-area kid to call");
        return;
    }
    // The last kid of the group is never drawn (a group of one draws it all the same).
    const int last = static_cast<int>(group.size()) - 1;
    const int pick = last > 0 ? engine().random().RangeInt(0, last) : 0;
    KidReactions* rider = group[static_cast<size_t>(pick)];
    kidOnHorse = rider;
    if (auto* point = redirectionPoint.Get(); point && rider->InPlayArea())
        rider->WalkDistractedTo(point->transform().position(), kGatherSpeed);
    if (gm->laughPos)
        for (KidReactions* kid : PrankInteraction::PlayAreaKids())
            if (kid != rider && kid->InPlayArea())
                kid->WalkDistractedTo(gm->laughPos->transform().position(), kGatherSpeed);
    if (platform::SceneObject* root = rider->PrankRoot())
        engine().log().Info(root->name + " is called to the rocking horse");
}

void RockingHorseReaction::ThrowKid() {
    if (SoundBank* s = SoundBank::instance.Get())
        if (auto* generic = s->genericAudioSource.Get(); generic && s->fallSound) {
            generic->clip = s->fallSound;
            generic->Play();
        }
    if (auto* source = rockingHorseAudioSource.Get()) {
        source->Stop();
        source->loop = false;
        source->clip = flyingSound;
        source->Play();
    }
    platform::Handle<platform::Component> rider = kidOnHorse;
    if (auto* kid = dynamic_cast<KidReactions*>(rider.Get())) {
        throwPoint = kid->PrankRoot();
        kid->FlingAsRagdoll(glm::vec3(0.0f, 0.0f, kFlingImpulse));
        if (platform::SceneObject* root = kid->PrankRoot())
            engine().log().Info(root->name + " is flung off the rocking horse");
    }
    // The rider is put together again with the rest: a thrown rag doll cannot walk its round.
    Invoke(
        [this, rider] {
            if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
            if (auto* kid = dynamic_cast<KidReactions*>(rider.Get())) kid->ReassembleAfterThrow();
            ResetAllKids();
        },
        kResetSeconds);
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    kidOnHorse.Reset();
    PropTasks::Count(engine(), TaskKind::RockingHorse);
}

void RockingHorseReaction::ResetAllKids() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return;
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
        .Field("redirectionPoint", &R::redirectionPoint)
        .Field("itemApplied", &R::itemApplied)
        .Field("isHorseWiggling", &R::isHorseWiggling)
        .Field("isAlreadyPlayingHorseSound", &R::isAlreadyPlayingHorseSound)
        .Op("OnRockingHorseReaction", &R::OnRockingHorseReaction)
        .Op("ThrowKid", &R::ThrowKid)
        .Op("ResetAllKids", &R::ResetAllKids);
}

}  // namespace tabby
