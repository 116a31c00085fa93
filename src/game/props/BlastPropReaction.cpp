// What the blast props share.
#include "props/BlastPropReaction.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/SceneLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "props/PropInteraction.h"
#include "props/PropTasks.h"
#include "props/RedirectToMe.h"

#include <algorithm>
#include <cmath>

namespace tabby {

// A cat entering the trigger is offered Interact and loses the offer on leaving; PageDown reaches
// the same method. Interact checks the item, wakes the gather volume and starts BlastRoutine,
// which beeps, waits the prop's delay and blows up. ThrowKids follows once the blast has grown to
// full size: it hurls the gathered kids and clears the flags so the prop can be used again. What
// differs between props, such as item, delay, task and zone reaction, comes from rules().
void BlastPropReaction::Update() {
    const auto& keys = engine().input().keys;
    if (std::find(keys.begin(), keys.end(), "PageDown") != keys.end()) Interact();
}

void BlastPropReaction::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    // The offer can outlive the prop, so it keeps a handle and a late press finds nothing to call.
    platform::Handle<BlastPropReaction> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* prop = self.Get()) prop->Interact();
    });
    OnCatEntered();
}

void BlastPropReaction::OnTriggerExit(platform::Collider& other) {
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

// Falls back to the prop's own transform when the rules ask for the parent but there is none.
platform::Transform& BlastPropReaction::Animated() {
    platform::SceneObject* parent = gameObject().parent();
    return rules().animatesParent && parent ? parent->transform() : transform();
}

void BlastPropReaction::Interact() {
    const Rules& r = rules();
    BeforeInteraction();
    // The flag stays set until ThrowKids clears it. A press during the build-up therefore passes
    // the item test even though the item has been taken, and stops at armed_ without a
    // missing-item toast.
    if (PropInteraction::Carried(engine()) == r.item) itemApplied = true;
    if (!itemApplied) {
        if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(r.missingItemToast);
        return;
    }
    // The blast is on its way: a press before it goes off changes nothing.
    if (armed_) return;
    Constant::LogDesignEvent(r.designEvent);
    if (RedirectToMe* gather = redirectionScript.Get()) {
        gather->gameObject().SetActive(true);
        // Some props keep the gather volume's collider off until now, so activating its object
        // alone would not be enough.
        if (r.enablesGatherCollider)
            if (auto* volume = gather->gameObject().GetComponent<platform::Collider>())
                volume->SetEnabled(true);
        (gather->*r.gather)();
    } else {
        engine().log().WarnOnce("gather " + gameObject().name,
                                gameObject().name + ": a blast prop without its gather volume throws nobody");
    }
    // Set before the routine starts and cleared in ThrowKids, so one use leads to one blast.
    armed_ = true;
    StartRoutine(BlastRoutine());
    PropInteraction::TakeCarriedItem(engine());
    // Off until ThrowKids turns it back on.
    if (auto* c = objectCollider.Get()) c->SetEnabled(false);
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::CustomItemApplication);
}

platform::Routine BlastPropReaction::BlastRoutine() {
    const Rules& r = rules();
    // 1. The build-up: the beep and five rounds of a shake and a squash.
    if (platform::AudioSource* source = Source()) {
        source->clip = beepAudio;
        source->loop = true;
        source->Play();
    }
    if (auto* glow = buildupFx.Get()) glow->SetActive(true);
    platform::Transform& animated = Animated();
    // One round lasts 0.3 + 0.1 + 0.1 + 0.05 = 0.55 s, so five take about 2.75 s. The routine does
    // not wait for them: the prop's delay alone decides when the blast comes.
    platform::Tween buildup = platform::Tween::Sequence(this);
    buildup.Append(platform::Tween::ShakePosition(animated, 0.3f, 0.1f, 10, 90.0f, false, true))
        .Append(platform::Tween::Scale(animated, glm::vec3(1.2f, 0.8f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(animated, glm::vec3(0.8f, 1.2f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(animated, glm::vec3(1.0f), 0.05f))
        .SetLoops(kBuildupLoops);

    // 2. The prop's delay.
    co_await platform::WaitSeconds(r.delay);

    // 3. The blast.
    if (platform::AudioSource* source = Source()) {
        source->Stop();
        source->loop = false;
        source->PlayOneShot(explosionAudio);
    }
    if (auto* glow = buildupFx.Get()) glow->SetActive(false);
    if (auto* fx = explosionFx.Get()) fx->SetActive(true);
    platform::Handle<BlastPropReaction> self(this);
    auto thrown = [self] {
        BlastPropReaction* prop = self.Get();
        if (!prop) return;
        prop->ThrowKids();
        platform::Tween::Scale(prop->Animated(), glm::vec3(1.0f), kBlastSettleSeconds).SetLink(*prop);
        if (RedirectToMe* gather = prop->redirectionScript.Get()) gather->gameObject().SetActive(false);
    };
    platform::Transform& blown = Animated();
    // The build-up may still be running if the delay is shorter than its rounds, and its scale
    // steps would fight the blast's own.
    platform::Tweens::KillByTarget(blown);
    // The blast grows from nothing to blastScale, and the thrown callback then settles it back to
    // normal size.
    blown.SetLocalScale(glm::vec3(0.0f));
    platform::Tween::Scale(blown, glm::vec3(r.blastScale), kBlastGrowSeconds)
        .SetLink(*this)
        .OnComplete(thrown);

    // 4. At once, without waiting for the growth: the task step and the zone's flinch and panic.
    TaskDelay();
    if (GameManager* gm = GameManager::instance.Get())
        (gm->*r.zoneReaction)();
    else
        WarnMissing(engine(), "level controller for a blast's zone");
}

// Runs when the growth ends, and also rearms the prop, even if no kid was gathered or the gather
// volume is missing.
void BlastPropReaction::ThrowKids() {
    GameManager* gm = GameManager::instance.Get();
    RedirectToMe* gather = redirectionScript.Get();
    bool anyThrown = false;
    if (gather) {
        const float angle = glm::radians(throwAngle);
        const glm::vec3 from = transform().position();
        for (KidReactions* kid : gather->Gathered()) {
            platform::SceneObject* model = kid->PrankModel();
            if (!model) continue;
            throwPoint = model;
            // Recorded so that the reset after the wait can find the kids to restore.
            if (gm) gm->kidsAfterRagdoll.emplace_back(model);
            glm::vec3 d = model->transform().position() - from;
            // A kid standing exactly on the prop has no direction away from it; the zero vector
            // leaves just the upward part of the throw.
            d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec3(0.0f);
            const glm::vec3 up = model->transform().up();
            // The angle splits the impulse between away and up: at 45 degrees each gets about 0.71
            // of it, at 0 it is all away, at 90 all up.
            kid->ThrowByBlast(kThrowImpulse * (std::cos(angle) * d + std::sin(angle) * up));
            anyThrown = true;
        }
        // Emptied so that the next blast does not throw the same kids again from an old list.
        gather->kidsInArea.clear();
    }
    // Every thrown kid waits the same time and every restart restores them all: one wait does for the lot.
    if (anyThrown) StartRoutine(ResetAfter(rules().resetAfter));
    if (auto* c = objectCollider.Get()) c->SetEnabled(true);
    itemApplied = false;
    armed_ = false;
}

// The level controller restores the thrown kids first, and then the general reset for props runs.
platform::Routine BlastPropReaction::ResetAfter(float seconds) {
    co_await platform::WaitSeconds(seconds);
    if (GameManager* gm = GameManager::instance.Get()) gm->ResetAllKidsAfterRagdoll();
    ResetAllKids();
}

void BlastPropReaction::ResetAllKids() {
    PropInteraction::ResetAllKids(engine());
}

void BlastPropReaction::TaskDelay() {
    PropTasks::Count(engine(), rules().task);
}

void BlastPropReaction::RegisterShared(platform::ContentRegistry& registry) {
    using B = BlastPropReaction;
    registry.Register<BlastPropReaction>("BlastPropReaction")
        .Field("explosionFx", &B::explosionFx)
        .Field("buildupFx", &B::buildupFx)
        .Field("objectCollider", &B::objectCollider)
        .Field("beepAudio", &B::beepAudio)
        .Field("explosionAudio", &B::explosionAudio)
        .Field("redirectionScript", &B::redirectionScript)
        .Field("throwPoint", &B::throwPoint)
        .Field("throwAngle", &B::throwAngle)
        .Field("itemApplied", &B::itemApplied)
        .Op("ThrowKids", &B::ThrowKids)
        .Op("TaskDelay", &B::TaskDelay)
        .Op("ResetAllKids", &B::ResetAllKids);
}

}  // namespace tabby
