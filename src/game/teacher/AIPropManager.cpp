// The teacher's task props.
#include "teacher/AIPropManager.h"

namespace tabby {

void AIPropManager::Awake() {
    if (!instance) instance = this;
}

void AIPropManager::SetPropStatus(Props prop, bool activeStatus) {
    platform::SceneObject* target = prop == Props::CoffeeMug ? coffeeMug.Get() : wateringCan.Get();
    if (target) target->SetActive(activeStatus);
}

}  // namespace tabby
