// The thrown dustbin.
#include "player/DustbinThrow.h"

#include "platform/content/Library.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Keeps the trash objects inside the bin switched off from Start until ShowTrash turns them on,
// and separately scatters new copies of up to three templates round the bin. SpawnTrash reads the
// bin's position once and hands it to SpawnItem for each template, so the copies share one centre.
// Spawned copies are not added to itemsInside.
void DustbinThrow::Start() {
    rb = gameObject().GetComponent<platform::Rigidbody>();
    for (auto& h : itemsInside)
        if (auto* o = h.Get()) o->SetActive(false);
}

void DustbinThrow::ShowTrash() {
    for (auto& h : itemsInside)
        if (auto* o = h.Get()) o->SetActive(true);
}

void DustbinThrow::SpawnTrash() {
    const glm::vec3 centre = transform().position();
    SpawnItem(paperPrefab, centre);
    SpawnItem(juicePrefab, centre);
    SpawnItem(bananaPeelPrefab, centre);
}

platform::SceneObject* DustbinThrow::SpawnItem(const platform::TemplateRef& item, const glm::vec3& centre) {
    // An unset template spawns nothing and takes no draws from the stream.
    if (item.empty()) return nullptr;
    // A point inside the unit sphere, drawn from the run's stream.
    glm::vec3 r;
    auto& random = engine().random();
    // Points outside the sphere are drawn again, all three values at once: (0.9, 0.9, 0) has a
    // squared length of 1.62 and is refused, (0.6, 0.5, 0.2) has 0.65 and stays.
    do {
        r = {random.RangeFloatInclusive(-1.0f, 1.0f), random.RangeFloatInclusive(-1.0f, 1.0f),
             random.RangeFloatInclusive(-1.0f, 1.0f)};
    } while (glm::dot(r, r) > 1.0f);
    // On the floor the bin stands on, not at a height of another school's floor.
    glm::vec3 at(centre.x + r.x * spawnRadius, centre.y, centre.z + r.z * spawnRadius);
    return engine().content().Instantiate(item.name, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void DustbinThrow::Register(platform::ContentRegistry& registry) {
    registry.Register<DustbinThrow>("DustbinThrow")
        .Field("paperPrefab", &DustbinThrow::paperPrefab)
        .Field("juicePrefab", &DustbinThrow::juicePrefab)
        .Field("bananaPeelPrefab", &DustbinThrow::bananaPeelPrefab)
        .Field("spawnRadius", &DustbinThrow::spawnRadius)
        .Field("itemsInside", &DustbinThrow::itemsInside)
        .Op("ShowTrash", &DustbinThrow::ShowTrash)
        .Op("SpawnTrash", &DustbinThrow::SpawnTrash);
}

}  // namespace tabby
