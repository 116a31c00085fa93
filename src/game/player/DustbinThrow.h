// The thrown dustbin: its trash, hidden inside until the bin lands, and the
// spill it can scatter round itself.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class ContentRegistry;
class Rigidbody;
}  // namespace platform

namespace tabby {

class DustbinThrow : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::TemplateRef paperPrefab;
    platform::TemplateRef juicePrefab;
    platform::TemplateRef bananaPeelPrefab;
    float spawnRadius = 1.5f;  // metres around the bin
    bool hasLanded = true;
    platform::Handle<platform::Rigidbody> rb;
    // The trash shown once the bin has landed.
    std::vector<platform::Handle<platform::SceneObject>> itemsInside;

    void Start() override;
    void ShowTrash();
    // One copy of each kind of trash round the bin.
    void SpawnTrash();
    platform::SceneObject* SpawnItem(const platform::TemplateRef& item, const glm::vec3& centre);
};

}  // namespace tabby
