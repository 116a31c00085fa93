// A ketchup runner's slaps.
#include "kids/KetchupSlapReactions.h"

#include "core/GameManager.h"
#include "core/SoundBank.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "kids/KidKnockOver.h"
#include "kids/KidLinks.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace tabby {

namespace {
// The slap's push along the slapped kid's own facing, N·s per bone.
constexpr float kSlapForward = 10.0f;
constexpr float kSlapUp = 6.0f;
}  // namespace

void KetchupSlapReactions::OnEnable() {
    isfirstSlap = false;
}

void KetchupSlapReactions::OnTriggerEnter(platform::Collider& other) {
    KidHitReaction* hit = KidKnockOver::HitKid(other);
    if (!hit) return;
    kid = hit;
    if (platform::SceneObject* root = hit->Root())
        engine().log().Info(root->name + " slapped by a ketchup runner");
    if (GameManager* gm = KidLinks::Controller()) {
        auto& fallen = gm->kidsAfterRagdoll;
        if (std::none_of(fallen.begin(), fallen.end(),
                         [&](const auto& h) { return h.Get() == &hit->gameObject(); }))
            fallen.emplace_back(&hit->gameObject());
    }
    if (!isfirstSlap) {
        if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->slapSound);
        isfirstSlap = true;
    }
    hit->ToggleShadow(false);
    KidKnockOver::Ragdoll(*hit);
    if (AiLocomotionKid* walker = hit->kidLocomotion.Get())
        walker->AddForceToRagdollNewCustom(kSlapForward, kSlapUp);
    hit->StartRoutine(KidKnockOver::DisableCapsuleAfterStep(platform::Handle<KidHitReaction>(hit)));
}

void KetchupSlapReactions::OnDisable() {
    // The runner is back on its round: every kid it slapped is put back on its feet and its round.
    if (GameManager* gm = KidLinks::Controller()) gm->ResetAllKidsAfterRagdoll();
}

void KetchupSlapReactions::Register(platform::ContentRegistry& registry) {
    registry.Register<KetchupSlapReactions>("KetchupSlapReactions").Field("kid", &KetchupSlapReactions::kid);
}

}  // namespace tabby
