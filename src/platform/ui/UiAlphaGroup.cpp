// Alpha, interaction and pointer pass-through of a canvas branch, summed over nested groups.
#include "platform/ui/UiAlphaGroup.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

namespace {
// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<UiAlphaGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float UiAlphaGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const UiAlphaGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool UiAlphaGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiAlphaGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool UiAlphaGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiAlphaGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace platform
