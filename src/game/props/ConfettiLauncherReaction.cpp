// The confetti castle.
#include "props/ConfettiLauncherReaction.h"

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

#include <vector>

namespace tabby {

void ConfettiLauncherReaction::Awake() {
    instance = this;
}

void ConfettiLauncherReaction::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("KidAI")) {
        if (!shouldMoveToConfettiCastle) return;
        auto* kid = o.GetComponentInChildren<KidReactions>(true);
        if (!kid) return;
        shouldMoveToConfettiCastle = false;
        engine().log().Info(o.name + " is taken into the loaded confetti castle");
        kid->MoveKidToConfettiBlastPosition();
        return;
    }
    platform::Handle<ConfettiLauncherReaction> self(this);
    PrankInteraction::PlayerEnters(other, [self] {
        if (auto* s = self.Get()) s->OnKidConfettiLaunchReaction();
    });
}

void ConfettiLauncherReaction::OnTriggerExit(platform::Collider& other) {
    PrankInteraction::PlayerLeaves(other);
}

void ConfettiLauncherReaction::OnKidConfettiLaunchReaction() {
    if (!PrankInteraction::TakeItem(itemApplied, PickableTypes::Confetti, &Hud::ShowToastConfettiLauncher))
        return;
    if (auto* source = confettiAudioSource.Get()) {
        source->loop = true;
        source->clip = confettiLoadSound;
        source->Play();
    }
    shouldMoveToConfettiCastle = true;
    Constant::LogDesignEvent("Gameplay:ConfettiLauncher:Interact");
    if (auto* point = redirectionPoint.Get()) {
        point->SetActive(true);
        // The whole group but its last kid comes to watch.
        std::vector<KidReactions*> group = PrankInteraction::PlayAreaGroup();
        if (!group.empty()) group.pop_back();
        PrankInteraction::CallKidsTo(group, point->transform().position(), kGatherSpeed);
    }
    PrankInteraction::ItemApplied();
    engine().log().Info("the confetti castle is loaded");
}

void ConfettiLauncherReaction::ThrowKid() {
    if (auto* source = confettiAudioSource.Get()) {
        source->loop = false;
        source->Stop();
        source->clip = blastSound;
        source->Play();
    }
    if (auto* pop = confettiPop.Get()) {
        pop->SetActive(false);  // a fresh burst each time
        pop->SetActive(true);
    }
    if (SoundBank* s = SoundBank::instance.Get())
        if (auto* generic = s->genericAudioSource.Get(); generic && s->fallSound) {
            generic->clip = s->fallSound;
            generic->Play();
        }
    // Every play-area kid but the last is blown off its feet, the one inside the castle too.
    std::vector<platform::Handle<platform::Component>> thrown;
    std::vector<KidReactions*> kids = PrankInteraction::PlayAreaKids();
    for (size_t i = 0; i + 1 < kids.size(); ++i) {
        throwPoint = kids[i]->PrankRoot();
        kids[i]->TumbleAsRagdoll(kTumbleForward, kTumbleUp);
        thrown.emplace_back(kids[i]);
    }
    engine().log().Info("the confetti castle goes off");
    Invoke(
        [thrown] {
            if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
            for (auto& h : thrown)
                if (auto* kid = dynamic_cast<KidReactions*>(h.Get())) kid->ReassembleAfterThrow();
        },
        kResetSeconds);
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    Invoke([this] { PropTasks::Count(engine(), TaskKind::ConfettiLauncher); }, kTaskSeconds);
}

void ConfettiLauncherReaction::Register(platform::ContentRegistry& registry) {
    using C = ConfettiLauncherReaction;
    registry.Register<ConfettiLauncherReaction>("ConfettiLauncherReaction")
        .Field("confettiPop", &C::confettiPop)
        .Field("objectCollider", &C::objectCollider)
        .Field("redirectionPoint", &C::redirectionPoint)
        .Field("confettiAudioSource", &C::confettiAudioSource)
        .Field("blastSound", &C::blastSound)
        .Field("confettiLoadSound", &C::confettiLoadSound)
        .Field("itemApplied", &C::itemApplied)
        .Field("shouldMoveToConfettiCastle", &C::shouldMoveToConfettiCastle)
        .Op("OnKidConfettiLaunchReaction", &C::OnKidConfettiLaunchReaction)
        .Op("ThrowKid", &C::ThrowKid);
}

}  // namespace tabby
