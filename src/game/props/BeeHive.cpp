// The bee hive's two steps.
#include "props/BeeHive.h"

#include "platform/content/Registry.h"

namespace tabby {

namespace {
// Enabling hides the hive and its particles, so each showing starts from the same state.
// ActivateBeeHive then shows the hive, and DeActivateBeeHive swaps it for the particles. Empty
// handles are skipped, so a partly filled prop still works.
void SetActive(const platform::Handle<platform::SceneObject>& o, bool on) {
    if (auto* obj = o.Get()) obj->SetActive(on);
}
}  // namespace

void BeeHive::OnEnable() {
    SetActive(beeHive, false);
    for (auto& p : particles) SetActive(p, false);
}

void BeeHive::ActivateBeeHive() {
    SetActive(beeHive, true);
}

void BeeHive::DeActivateBeeHive() {
    SetActive(beeHive, false);
    for (auto& p : particles) SetActive(p, true);
}

void BeeHive::Register(platform::ContentRegistry& r) {
    r.Register<BeeHive>("BeeHive")
        .Field("beeHive", &BeeHive::beeHive)
        .Field("particles", &BeeHive::particles)
        .Op("ActivateBeeHive", &BeeHive::ActivateBeeHive)
        .Op("DeActivateBeeHive", &BeeHive::DeActivateBeeHive);
}

}  // namespace tabby
