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
#include "props/PropInteraction.h"
#include "props/PropTasks.h"
#include "props/RedirectToMe.h"

#include <algorithm>
#include <vector>

namespace tabby {

// Runs a trap in three stages that share shouldMoveToConfettiCastle and kidInCastle. The cat's
// press loads the castle and sets the flag; the next kid to enter the volume clears the flag, is
// remembered and is sent inside; ThrowKid then blasts the crowd and that kid, and makes the castle
// ready for another load. Restoring the kids and counting the task follow on separate timers.
void ConfettiLauncherReaction::Awake() {
    instance = this;
}

void ConfettiLauncherReaction::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("KidAI")) {
        // Kids pass through freely unless the castle is loaded and still waiting for its one kid.
        if (!shouldMoveToConfettiCastle) return;
        auto* kid = o.GetComponentInChildren<KidReactions>(true);
        if (!kid) return;
        // Cleared only once a kid with reactions is found, so a tagged object without them does
        // not use up the load, and cleared before the move, so a second kid entering is left
        // alone.
        shouldMoveToConfettiCastle = false;
        kidInCastle = kid;
        engine().log().Info(o.name + " is taken into the loaded confetti castle");
        kid->MoveKidToConfettiBlastPosition();
        return;
    }
    if (!PropInteraction::IsCat(other)) return;
    // The offer outlives this call, so it holds a handle and does nothing if the castle has been
    // destroyed by the time of the press.
    platform::Handle<ConfettiLauncherReaction> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* s = self.Get()) s->OnKidConfettiLaunchReaction();
    });
}

void ConfettiLauncherReaction::OnTriggerExit(platform::Collider& other) {
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

void ConfettiLauncherReaction::OnKidConfettiLaunchReaction() {
    // A refused press ends here, before any sound, flag or gathering.
    if (!PropInteraction::TakePrankItem(engine(), itemApplied, PickableTypes::Confetti,
                                        Hud::PropToast::ConfettiLauncher))
        return;
    if (auto* source = confettiAudioSource.Get()) {
        // The loading sound loops for as long as the castle waits; ThrowKid ends it.
        source->loop = true;
        source->clip = confettiLoadSound;
        source->Play();
    }
    // Set before the kids are called, so the first of them to arrive can already be taken.
    shouldMoveToConfettiCastle = true;
    Constant::LogDesignEvent("Gameplay:ConfettiLauncher:Interact");
    // The gather object is switched on before it is asked to call the kids. Without one the castle
    // is still loaded and takes a kid that walks in unprompted.
    if (RedirectToMe* gather = redirectionScript.Get()) {
        gather->gameObject().SetActive(true);
        gather->RedirectToMeConfettiLauncher();
    } else {
        engine().log().WarnOnce("gather " + gameObject().name,
                                gameObject().name + ": no gather volume to call the kids");
    }
    PropInteraction::TakeCarriedItem(engine());
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::CustomItemApplication);
    engine().log().Info("the confetti castle is loaded");
}

void ConfettiLauncherReaction::ThrowKid() {
    if (auto* source = confettiAudioSource.Get()) {
        // The same source carried the looping load sound; with loop left on, the blast would
        // repeat.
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
    for (KidReactions* kid : PropInteraction::PlayAreaCrowd()) {
        // Overwritten for each kid, so after the loop it holds the last one's root.
        throwPoint = kid->PrankRoot();
        kid->TumbleAsRagdoll(kTumbleForward, kTumbleUp);
        thrown.emplace_back(kid);
    }
    // The kid inside goes up with them, whichever kid it was.
    if (auto* inside = dynamic_cast<KidReactions*>(kidInCastle.Get());
        inside && std::none_of(thrown.begin(), thrown.end(), [&](auto& h) { return h.Get() == inside; })) {
        inside->TumbleAsRagdoll(kTumbleForward, kTumbleUp);
        thrown.emplace_back(inside);
    }
    // Both records are emptied so that the next load starts with no kid inside and no one
    // gathered.
    kidInCastle.Reset();
    if (RedirectToMe* gather = redirectionScript.Get()) gather->kidsInArea.clear();
    engine().log().Info("the confetti castle goes off");
    // The list is copied into the timer and its handles are resolved six seconds later, so a kid
    // destroyed meanwhile is skipped. The general reset runs first, then each thrown kid is put
    // back together.
    Invoke(
        [thrown] {
            if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
            for (auto& h : thrown)
                if (auto* kid = dynamic_cast<KidReactions*>(h.Get())) kid->ReassembleAfterThrow();
        },
        kResetSeconds);
    // The castle can be loaded again at once, while the thrown kids are still down.
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    // Counted three seconds after the blast, so three seconds before the kids are restored.
    Invoke([this] { PropTasks::Count(engine(), TaskKind::ConfettiLauncher); }, kTaskSeconds);
}

// throwPoint and kidInCastle are not listed, being working values set during a run.
void ConfettiLauncherReaction::Register(platform::ContentRegistry& registry) {
    using C = ConfettiLauncherReaction;
    registry.Register<ConfettiLauncherReaction>("ConfettiLauncherReaction")
        .Field("confettiPop", &C::confettiPop)
        .Field("objectCollider", &C::objectCollider)
        .Field("redirectionScript", &C::redirectionScript)
        .Field("confettiAudioSource", &C::confettiAudioSource)
        .Field("blastSound", &C::blastSound)
        .Field("confettiLoadSound", &C::confettiLoadSound)
        .Field("itemApplied", &C::itemApplied)
        .Field("shouldMoveToConfettiCastle", &C::shouldMoveToConfettiCastle)
        .Op("OnKidConfettiLaunchReaction", &C::OnKidConfettiLaunchReaction)
        .Op("ThrowKid", &C::ThrowKid);
}

}  // namespace tabby
