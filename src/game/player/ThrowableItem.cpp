// A plain projectile that reports its hits.
#include "player/ThrowableItem.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "kids/KidHitReaction.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"

namespace tabby {

void ThrowableItem::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* it = collision.gameObject;
    if (!it) return;
    GameManager* gm = GameManager::instance.Get();
    if (it->CompareTag("MissKrumb") && !hitOnce && gm && gm->isObjectThrownByPlayer) {
        if (AiLocomotion* teacher = AiLocomotion::Instance.Get()) {
            teacher->PlayHitAudio();
            teacher->PlayAlertAudio();
            teacher->isHitByObjectByPlayer = true;
            teacher->DistractedMissKrumbByPropSound(false, false);
        }
        hitOnce = true;
    }
    Constant::Log(it->name + " with collided");
    if (it->CompareTag("KidAI")) {
        Constant::Log(it->name + " with kid");
        // The kid's hit reaction lives on its model, below the tagged root.
        if (auto* kid = it->GetComponentInChildren<KidHitReaction>()) kid->OnHitReactionKid(false, false);
    }
}

void ThrowableItem::OnCollisionExit(const platform::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("MissKrumb")) hitOnce = false;
}

void ThrowableItem::DestroyThis() {
    engine().Destroy(&gameObject());
}

}  // namespace tabby
