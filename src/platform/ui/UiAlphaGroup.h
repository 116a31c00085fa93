// Fades and switches off a whole branch of the canvas at once (a toast, a panel): its alpha multiplies
// every graphic below it, and it can make the branch's controls inert or let pointers through it.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

class UiAlphaGroup : public Component {
  public:
    float alpha = 1.0f;          // 0..1, multiplied with the groups above
    bool interactable = true;    // false: the controls below ignore pointers and presses
    bool blocksRaycasts = true;  // false: pointers pass through the branch to what lies below
    bool ignoreParentGroups = false;

    // What the groups on an object and its ancestors add up to (enabled groups only).
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace platform
