// The rides' calm rocking and the glued wiggle.
#include "props/SeeSawMovement.h"

#include "core/KidReactions.h"
#include "core/PropReactions.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

void SeeSawMovement::Update() {
    if (engine().input().KeyPressed("W")) MakeSeeSawWiggle();
    // Glued while a kid is on the ride (one riding it calmly, or standing at its task there): that kid is
    // held fast at once. It stepped on before the glue, so no step onto the ride would ever come from it,
    // and the horse would wait for a rider for good.
    if (!isKidOnHorse || !CanBeGlued()) return;
    if (auto* kid = dynamic_cast<KidReactions*>(ridingKid.Get()))
        if (RockingHorseProp* horse = GluedHorse(); horse && horse->isHorseWiggling) HoldFast(*horse, *kid);
}

void SeeSawMovement::HoldFast(RockingHorseProp& horse, KidReactions& kid) {
    glueContinuation = true;
    horse.isHorseWiggling = false;
    isKidOnHorse = true;
    ridingKid = &kid;
    // Whoever got there first is the horse's rider now.
    horse.kidOnHorse = kid.PrankModel();
    if (platform::SceneObject* root = kid.PrankRoot())
        engine().log().Info(root->name + " is stuck on the glued ride");
    kid.MoveKidToSeeSawPosition(movePos.Get(), rotatePos.Get());
    MakeSeeSawWiggle();
}

void SeeSawMovement::Start() {
    startRotation = glm::vec3(-tiltAngle, 90.0f, 0.0f);
}

RockingHorseProp* SeeSawMovement::GluedHorse() const {
    platform::SceneObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    for (auto* sibling : parent->children())
        if (auto* horse = sibling->GetComponent<RockingHorseProp>()) return horse;
    return nullptr;
}

void SeeSawMovement::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (!o.CompareTag("KidAI")) return;
    auto* kid = o.GetComponentInChildren<KidReactions>(true);
    if (!kid) return;
    RockingHorseProp* horse = CanBeGlued() ? GluedHorse() : nullptr;
    if (horse && horse->isHorseWiggling) {
        // A kid on the ride already came first.
        auto* onRide = isKidOnHorse ? dynamic_cast<KidReactions*>(ridingKid.Get()) : nullptr;
        HoldFast(*horse, onRide ? *onRide : *kid);
        return;
    }
    if (isTriggeredOnce || glueContinuation) return;
    isKidOnHorse = true;
    ridingKid = kid;
    isTriggeredOnce = true;
    rotTween = platform::Tween::RotateLocal(transform(), endRotation, duration)
                   .SetLoops(-1, platform::LoopType::Yoyo)
                   .SetEase(platform::Ease::InOutSine)
                   .SetLink(*this);
}

void SeeSawMovement::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject().CompareTag("KidAI")) return;
    isKidOnHorse = false;
    isTriggeredOnce = false;
    rotTween.Kill();
}

void SeeSawMovement::MakeSeeSawWiggle() {
    rotTween.Kill();
    if (wiggleTween.IsActive()) {
        wiggleTween.Restart();
        return;
    }
    wiggleTween = platform::Tween::RotateLocal(transform(), prankEndRotation, prankDuration)
                      .SetLoops(-1, platform::LoopType::Yoyo)
                      .SetEase(platform::Ease::Linear)
                      .SetLink(*this);
}

void SeeSawMovement::Register(platform::ContentRegistry& registry) {
    using S = SeeSawMovement;
    registry.Register<SeeSawMovement>("SeeSawMovement")
        .Field("endRotation", &S::endRotation)
        .Field("tiltAngle", &S::tiltAngle)
        .Field("duration", &S::duration)
        .Field("prankEndRotation", &S::prankEndRotation)
        .Field("prankDuration", &S::prankDuration)
        .Field("movePos", &S::movePos)
        .Field("rotatePos", &S::rotatePos)
        .Field("glueContinuation", &S::glueContinuation)
        .Op("MakeSeeSawWiggle", &S::MakeSeeSawWiggle);
}

void NormalSeeSawMovement::Register(platform::ContentRegistry& registry) {
    registry.Register<NormalSeeSawMovement>("NormalSeeSawMovement")
        .Inherits(*registry.Find("SeeSawMovement"));
}

}  // namespace tabby
