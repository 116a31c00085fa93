// What the play area's prank props share: the interaction button while the cat stands at the prop, the
// item the prank wants from the paw, the paw emptied and the buttons switched once it is applied, and the
// kids of the play area the props call, laugh at and throw.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace platform {
class Collider;
class Component;
class SceneObject;
}  // namespace platform

namespace tabby {

class Hud;
class KidReactions;

class PrankInteraction {
  public:
    // A collider tagged "Player" entering the prop's volume shows the button with `action` as its one
    // listener; leaving hides it and clears the listener.
    static void PlayerEnters(platform::Collider& other, std::function<void()> action);
    static void PlayerLeaves(platform::Collider& other);
    // The prank's item: true when the paw holds `needed` (and sets `itemApplied`) or it was applied earlier
    // and not used up; otherwise `missingToast` is shown and false returned.
    static bool TakeItem(bool& itemApplied, PickableTypes needed, void (Hud::*missingToast)());
    // The item is used up: the paw empties, the slap button comes back, throw and interact go, and the
    // item-applied toast shows.
    static void ItemApplied();
    // The play-area kids that walk its rounds (the pranks' crowd), and the whole play-area group with the
    // kids of the see-saw and the slide; by their models' reactions, in the group's order.
    static std::vector<KidReactions*> PlayAreaKids();
    static std::vector<KidReactions*> PlayAreaGroup();
    // The play-area kids that stand in the play area, on the mesh, walk to `where` at `speed` m/s.
    static void CallKidsTo(const std::vector<KidReactions*>& kids, const glm::vec3& where, float speed);
};

}  // namespace tabby
