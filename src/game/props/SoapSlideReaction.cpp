// The soaped slide.
#include "props/SoapSlideReaction.h"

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

namespace {
// Makes the slide a trap that works once per soaping. The cat entering the volume is offered
// OnKidSlideReaction, which takes the soap, shows the splash, calls the kids to the gather volume
// and sets isTampered. RecordKidOnSlide notes the rider, and ThrowKid then flings that rider,
// tumbles the rest of the crowd, schedules their recovery and clears the state for another round.
// The rider has to be recorded before ThrowKid, which otherwise tumbles the crowd alone.
void SetActive(const platform::Handle<platform::SceneObject>& o, bool on) {
    if (auto* p = o.Get()) p->SetActive(on);
}
}  // namespace

void SoapSlideReaction::Awake() {
    instance = this;
}

void SoapSlideReaction::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    // The offer may be taken up after this call has returned, so the lambda keeps a handle and
    // looks the slide up again instead of holding a bare pointer.
    platform::Handle<SoapSlideReaction> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* s = self.Get()) s->OnKidSlideReaction();
    });
}

void SoapSlideReaction::OnTriggerExit(platform::Collider& other) {
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

void SoapSlideReaction::OnKidSlideReaction() {
    // Everything below hangs on this: a refusal returns before the splash, the gather volume or
    // isTampered is touched.
    if (!PropInteraction::TakePrankItem(engine(), itemApplied, PickableTypes::Soap,
                                        Hud::PropToast::WaterSlide))
        return;
    Constant::LogDesignEvent("Gameplay:Slide:Interact");
    SetActive(soapSplash, true);
    if (RedirectToMe* gather = redirectionPoint.Get()) {
        gather->gameObject().SetActive(true);
        gather->RedirectToMeSoapSlide();
    } else {
        engine().log().WarnOnce("gather " + gameObject().name,
                                gameObject().name + ": no gather volume to call the kids");
    }
    PropInteraction::TakeCarriedItem(engine());
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::CustomItemApplication);
    isTampered = true;
    engine().log().Info("the slide is soaped");
}

void SoapSlideReaction::RecordKidOnSlide(KidReactions& kid) {
    kidOnSlide = &kid;
}

void SoapSlideReaction::ThrowKid() {
    SetActive(soapSplash, false);
    if (SoundBank* s = SoundBank::instance.Get())
        if (auto* generic = s->genericAudioSource.Get(); generic && s->fallSound) {
            generic->clip = s->fallSound;
            generic->Play();
        }
    if (auto* source = crackerAudioSource.Get(); source && slidingSound) {
        source->clip = slidingSound;
        source->Play();
    }
    // A copy, because kidOnSlide is reset at the end of this method while the recovery call still
    // needs the rider seconds later.
    platform::Handle<platform::Component> rider = kidOnSlide;
    auto* riding = dynamic_cast<KidReactions*>(rider.Get());
    if (riding) {
        platform::SceneObject* root = riding->PrankRoot();
        throwPoint = root;
        const glm::vec3 forward = root ? root->transform().forward() : glm::vec3(0.0f, 0.0f, 1.0f);
        // With forward (0, 0, 1) the impulse is 450 * (0, 1, 1) = (0, 450, 450), a throw at 45
        // degrees. The same forward stands in when the rider has no root.
        riding->ThrowByBlast(kRiderFling * (forward + glm::vec3(0.0f, 1.0f, 0.0f)));
        engine().log().Info((root ? root->name : std::string("a kid")) + " is flung off the soaped slide");
    }
    // Every play-area kid but the last tumbles with it.
    std::vector<platform::Handle<platform::Component>> tumbled;
    for (KidReactions* kid : PropInteraction::PlayAreaCrowd()) {
        // The rider has already had the stronger fling and gets up on a separate timer, so it
        // stays out of the tumble and its list.
        if (kid == riding) continue;
        throwPoint = kid->PrankRoot();
        kid->TumbleAsRagdoll(kTumbleForward, kTumbleUp);
        tumbled.emplace_back(kid);
    }
    if (RedirectToMe* gather = redirectionPoint.Get()) gather->kidsInArea.clear();
    // Back on their feet: the tumbled kids, then (sooner) the rider.
    Invoke(
        [tumbled] {
            // The manager's general reset comes first, then each tumbled kid is reassembled. This
            // happens 6 s after the throw, when the rider's own call at 3 s has already run.
            if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
            for (auto& h : tumbled)
                if (auto* kid = dynamic_cast<KidReactions*>(h.Get())) kid->ReassembleAfterThrow();
        },
        kKidsUpSeconds);
    if (riding)
        Invoke(
            [rider] {
                if (auto* kid = dynamic_cast<KidReactions*>(rider.Get())) kid->ReassembleAfterThrow();
            },
            kRiderUpSeconds);
    // From here the slide can be soaped again: its volume is on, both flags are down and no rider
    // is remembered.
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    isTampered = false;
    kidOnSlide.Reset();
    PropTasks::Count(engine(), TaskKind::SoapSlide);
}

void SoapSlideReaction::Register(platform::ContentRegistry& registry) {
    using S = SoapSlideReaction;
    registry.Register<SoapSlideReaction>("SoapSlideReaction")
        .Field("soapSplash", &S::soapSplash)
        .Field("objectCollider", &S::objectCollider)
        .Field("redirectionPoint", &S::redirectionPoint)
        .Field("crackerAudioSource", &S::crackerAudioSource)
        .Field("slidingSound", &S::slidingSound)
        .Field("itemApplied", &S::itemApplied)
        .Field("isTampered", &S::isTampered)
        .Field("shouldApplyOnBaseKid", &S::shouldApplyOnBaseKid)
        .Op("OnKidSlideReaction", &S::OnKidSlideReaction)
        .Op("ThrowKid", &S::ThrowKid);
}

}  // namespace tabby
