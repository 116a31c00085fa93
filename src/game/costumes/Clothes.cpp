// A piece of clothing the cat can pull off.
#include "costumes/Clothes.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Activation.h"

namespace tabby {

// Takes the garment off by switching its own object off, showing the one beneath and enabling the
// hidden item's box collider. Content can call it as the RemoveClothes operation.
void Clothes::RemoveClothes() {
    if (auto* box = gameObject().GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    gameObject().SetActive(false);
    platform::SetActive(clothesToTurnOn, true);
    // The item and its collider are both optional; if either is absent, this step is skipped.
    if (auto* item = dynamicObject.Get())
        if (auto* box = item->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

void Clothes::Register(platform::ContentRegistry& registry) {
    registry.Register<Clothes>("Clothes")
        .Field("clothesToTurnOn", &Clothes::clothesToTurnOn)
        .Field("dynamicObject", &Clothes::dynamicObject)
        .Op("RemoveClothes", &Clothes::RemoveClothes);
}

}  // namespace tabby
