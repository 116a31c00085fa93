// Remembers the pick-up volumes the cat walked into while its paw was full.
#include "player/ObjectPickerManager.h"

#include "platform/physics/BoxCollider.h"

namespace tabby {

void ObjectPickerManager::Awake() {
    instance = this;
}

void ObjectPickerManager::AddObject(platform::BoxCollider* collider) {
    if (collider) pickUpObjectColliders.emplace_back(collider);
}

void ObjectPickerManager::ToggleColliderStates(bool state) {
    for (auto& h : pickUpObjectColliders)
        if (auto* c = h.Get()) c->SetEnabled(state);
}

}  // namespace tabby
