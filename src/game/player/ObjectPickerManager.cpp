// Remembers the pick-up volumes the cat walked into while its paw was full.
#include "player/ObjectPickerManager.h"

#include "platform/content/Registry.h"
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

void ObjectPickerManager::Register(platform::ContentRegistry& registry) {
    registry.Register<ObjectPickerManager>("ObjectPickerManager");
}

}  // namespace tabby
