// The teacher's task props.
#include "teacher/AIPropManager.h"
#include "platform/content/Registry.h"

namespace tabby {

// Gives shared access to the teacher's hand props: the first manager to wake becomes instance, and
// SetPropStatus switches the chosen prop on or off.
void AIPropManager::Awake() {
    if (!instance) instance = this;
}

void AIPropManager::SetPropStatus(Props prop, bool activeStatus) {
    // Whatever is not CoffeeMug falls to the watering can, so a further prop would need its own
    // case.
    platform::SceneObject* target = prop == Props::CoffeeMug ? coffeeMug.Get() : wateringCan.Get();
    if (target) target->SetActive(activeStatus);
}

void AIPropManager::Register(platform::ContentRegistry& registry) {
    registry.Register<AIPropManager>("AIPropManager")
        .Field("wateringCan", &AIPropManager::wateringCan)
        .Field("coffeeMug", &AIPropManager::coffeeMug);
}

}  // namespace tabby
