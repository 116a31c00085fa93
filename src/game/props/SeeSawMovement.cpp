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
        glueContinuation = true;
        horse->isHorseWiggling = false;
        if (!isKidOnHorse) {
            isKidOnHorse = true;
            ridingKid = kid;
            // Whoever got there first is the horse's rider now.
            horse->kidOnHorse = kid->PrankModel();
            engine().log().Info(o.name + " is stuck on the glued ride");
            kid->MoveKidToSeeSawPosition(movePos.Get(), rotatePos.Get());
        }
        MakeSeeSawWiggle();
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
