// A cupboard door.
#include "props/CabinetOpener.h"

#include "core/SoundBank.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace tabby {

// Swings a door between two local Y angles and keeps its colliders in step. OpenCupboard is a
// toggle: it switches the door's own collider off, flips isOpen and starts the swing, whose end
// calls ColliderStatus to switch the colliders to the new state. PlaceItem supplies the item whose
// collider follows the door.
void CabinetOpener::Start() {
    closeCupboardRotY = transform().localRotation().y;
}

void CabinetOpener::OpenCupboard() {
    // isOpen still holds the state before the press, so true here means the door is about to shut.
    if (SoundBank* s = SoundBank::instance.Get())
        SoundBank::PlayOneShot(s->cupboardAudioSource,
                               isOpen ? s->cupboardAudioClipClose : s->cupboardAudioClipOpen);
    // Off for the 0.4 seconds of the swing; ColliderStatus switches it back on.
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    const glm::vec3 to(0.0f, isOpen ? 0.0f : openCupboardRotY, 0.0f);
    // Flipped after the target is chosen and before the swing ends, because the completion
    // callback reads the new state.
    isOpen = !isOpen;
    platform::Handle<CabinetOpener> self(this);
    platform::Tween::RotateLocal(transform(), to, kSwingSeconds)
        .SetEase(platform::Ease::InOutQuad)
        .SetLink(*this)
        .OnComplete([self] {
            if (auto* cupboard = self.Get()) cupboard->ColliderStatus(cupboard->isOpen);
        });
}

void CabinetOpener::ColliderStatus(bool opened) {
    if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    if (auto* item = pickableItemBoxCollider.Get()) item->SetEnabled(opened);
}

void CabinetOpener::PlaceItem(platform::SceneObject& item) {
    item.SetParent(placementPoint ? placementPoint.Get() : &gameObject(), false);
    // An item without a box collider leaves this handle empty, and ColliderStatus then skips it.
    pickableItemBoxCollider = item.GetComponent<platform::BoxCollider>();
}

void CabinetOpener::Register(platform::ContentRegistry& registry) {
    using C = CabinetOpener;
    registry.Register<CabinetOpener>("CabinetOpener")
        .Field("isOpen", &C::isOpen)
        .Field("openCupboardRotY", &C::openCupboardRotY)
        .Field("closeCupboardRotY", &C::closeCupboardRotY)
        .Field("boxCollider", &C::boxCollider)
        .Field("pickableItemBoxCollider", &C::pickableItemBoxCollider)
        .Field("placementPoint", &C::placementPoint)
        .Op("OpenCupboard", &C::OpenCupboard);
}

}  // namespace tabby
