// The bully's hit and his food fight.
#include "kids/BullyHitReaction.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SoundBank.h"
#include "kids/BullyGirlHandler.h"
#include "kids/KidLinks.h"
#include "kids/KidTurns.h"
#include "platform/anim/Animator.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace tabby {

namespace {
constexpr float kTurnSeconds = 0.1f;
constexpr float kWindUpMaxSeconds = 6.0f;  // the wait before a throw, drawn from 0 to this
// A throw: 9 N·s along the 45° between the target and up.
constexpr float kThrowImpulse = 9.0f;
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kThrownFoodSeconds = 4.0f;  // a thrown piece of food is cleared after this long
}  // namespace

platform::SceneObject& BullyHitReaction::Body() const {
    for (platform::SceneObject* o = &gameObject(); o; o = o->parent())
        if (o->CompareTag("Bully")) return *o;
    return gameObject();
}

void BullyHitReaction::Start() {
    if (!anim) anim = gameObject().GetComponent<platform::Animator>();
    _levelManager = LevelManager::Instance.Get();
    platform::SceneObject& body = Body();
    // He hangs about the cafeteria on his own level only; on the others his girls and he stay away, so
    // that no stray throw starts a food fight the level has no task for.
    if (!LevelManager::PlayingRules().bully) {
        for (auto& girl : kids) SetActive(girl, false);
        body.SetActive(false);
        return;
    }
    // A level template cannot point into the kid group that brings him: he takes his place in the level.
    LevelManager* loader = _levelManager.Get();
    LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
    if (level && !level->bully) level->bully = this;
}

void BullyHitReaction::OnHitReaction() {
    GameManager* gm = KidLinks::Controller();
    // One food fight at a time: a hit while the food flies changes nothing.
    if (gm && gm->isFoodFight) return;
    if (gm) gm->StartAllCafeKidFoodFight();
    BullyFoodFight();
    for (auto& h : kids)
        if (auto* girl = h.Get())
            if (auto* handler = girl->GetComponentInChildren<BullyGirlHandler>(true))
                handler->MakeBullyGirlRun();
}

void BullyHitReaction::BullyFoodFight() {
    GameManager* gm = KidLinks::Controller();
    platform::Transform* target = gm ? gm->GetRandomCafeKid(&gameObject()) : nullptr;
    directionAI = target ? &target->gameObject() : nullptr;
    auto windUp = [this] {
        platform::Animator* a = anim.Get();
        if (!a) return;
        a->ResetTrigger("ThrowFood");
        a->SetTrigger("FoodFight");
        throwCall_ = After(engine().random().RangeFloatInclusive(0.0f, kWindUpMaxSeconds), [this] {
            if (platform::Animator* animator = anim.Get()) {
                animator->SetTrigger("ThrowFood");
                animator->ResetTrigger("FoodFight");
            }
        });
    };
    platform::SceneObject& body = Body();
    glm::quat look;
    if (target && FlatLook(body.transform().position(), target->position(), look))
        platform::Tween::Rotate(body.transform(), look, kTurnSeconds).SetLink(*this).OnComplete(windUp);
    else
        windUp();
}

void BullyHitReaction::TurnOffFoodItems() {
    for (auto& h : inHandItems) SetActive(h, false);
}

void BullyHitReaction::TurnOnFoodItem() {
    TurnOffFoodItems();
    if (inHandItems.empty()) return;
    inHandItemIdx = engine().random().RangeInt(0, static_cast<int>(inHandItems.size()));
    SetActive(inHandItems[static_cast<size_t>(inHandItemIdx)], true);
}

void BullyHitReaction::PlayFoodThrowAnimation() {
    TurnOffFoodItems();
    if (inHandItemIdx < 0 || inHandItemIdx >= static_cast<int>(throwFoodItems.size())) return;
    platform::SceneObject* original = throwFoodItems[static_cast<size_t>(inHandItemIdx)].Get();
    platform::SceneObject* from = throwPoint.Get();
    if (!original || !from) return;
    platform::SceneObject* food = engine().content().Copy(*original);
    if (!food) return;
    const glm::vec3 start = from->transform().position();
    food->transform().SetPositionAndRotation(start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    food->SetActive(true);
    glm::vec3 toTarget(0.0f);
    if (auto* target = directionAI.Get()) {
        glm::vec3 d = target->transform().position() - start;
        if (glm::dot(d, d) > 1e-8f) toTarget = glm::normalize(d);
    }
    if (auto* rb = food->GetComponentInChildren<platform::Rigidbody>(true))
        rb->AddImpulse(kThrowImpulse * (kHalfSqrt2 * toTarget + kHalfSqrt2 * from->transform().up()));
    platform::Handle<platform::SceneObject> thrown(food);
    Invoke(
        [this, thrown] {
            if (auto* f = thrown.Get()) engine().Destroy(f);
        },
        kThrownFoodSeconds);
    if (SoundBank* s = KidLinks::Sounds()) KidLinks::PlayOnGeneric(s->throwSound);
}

void BullyHitReaction::TurnOffRootMotion() {
    // The next round while the fight lasts; after it he stands about again.
    GameManager* gm = KidLinks::Controller();
    if (gm && gm->isFoodFight) BullyFoodFight();
}

void BullyHitReaction::FoodFightTaskDelay() {
    if (GameManager* gm = KidLinks::Controller()) gm->TaskDelay();
}

void BullyHitReaction::Register(platform::ContentRegistry& registry) {
    using B = BullyHitReaction;
    registry.Register<BullyHitReaction>("BullyHitReaction")
        .Field("inHandItems", &B::inHandItems)
        .Field("throwFoodItems", &B::throwFoodItems)
        .Field("anim", &B::anim)
        .Field("kids", &B::kids)
        .Field("directionAI", &B::directionAI)
        .Field("inHandItemIdx", &B::inHandItemIdx)
        .Field("throwPoint", &B::throwPoint)
        .Op("OnHitReaction", &B::OnHitReaction)
        .Op("BullyFoodFight", &B::BullyFoodFight)
        .Op("TurnOnFoodItem", &B::TurnOnFoodItem)
        .Op("PlayFoodThrowAnimation", &B::PlayFoodThrowAnimation)
        .Op("TurnOffRootMotion", &B::TurnOffRootMotion)
        .Op("FoodFightTaskDelay", &B::FoodFightTaskDelay);
}

}  // namespace tabby
