// A plain projectile that reports its hits.
#include "player/ThrowableItem.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/MissKrumb.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Contacts of the projectile are sorted by the tag of the object it meets. A hit on the teacher
// passes through the hitOnce latch, which OnCollisionExit opens again when that contact ends,
// while a hit on a kid is passed on at every contact that begins.
void ThrowableItem::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* it = collision.gameObject;
    if (!it) return;
    GameManager* gm = GameManager::instance.Get();
    // The hit counts only while the game manager marks the object as thrown by the player; outside
    // that window the latch stays open and nothing is reported.
    if (it->CompareTag("MissKrumb") && !hitOnce && gm && gm->isObjectThrownByPlayer) {
        if (MissKrumb* teacher = MissKrumb::instance.Get()) {
            teacher->PlayHitAudio();
            teacher->PlayAlertAudio();
            teacher->isHitByObjectByPlayer = true;
            teacher->DistractedMissKrumbByPropSound(false, false);
        }
        // Set even when there is no teacher instance to tell, so one contact is handled at most
        // once.
        hitOnce = true;
    }
    Constant::Log(it->name + " with collided");
    if (it->CompareTag("KidAI")) {
        Constant::Log(it->name + " with kid");
        // The kid's hit reaction lives on its model, below the tagged root.
        if (auto* kid = it->GetComponentInChildren<KidReactions>()) kid->OnHitReactionKid(false, false);
    }
}

void ThrowableItem::OnCollisionExit(const platform::Collision& collision) {
    // Leaving any other object does not touch the latch.
    if (collision.gameObject && collision.gameObject->CompareTag("MissKrumb")) hitOnce = false;
}

void ThrowableItem::DestroyThis() {
    engine().Destroy(&gameObject());
}

void ThrowableItem::Register(platform::ContentRegistry& registry) {
    registry.Register<ThrowableItem>("ThrowableItem").Op("DestroyThis", &ThrowableItem::DestroyThis);
}

}  // namespace tabby
