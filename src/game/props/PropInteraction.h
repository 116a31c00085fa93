// What the props the cat operates share: the interaction button offered while the cat stands in a prop's
// volume, the cat's paw (what it carries, and the item a prop takes from it), and the gathered kids' way back
// onto their rounds.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/Hud.h"

#include <functional>
#include <vector>

namespace platform {
class Collider;
class Engine;
}  // namespace platform

namespace tabby {

class CatControls;
class KidReactions;

class PropInteraction {
  public:
    // Whether the entering collider is the cat's.
    static bool IsCat(const platform::Collider& other);
    // The interaction button shown with `action` as its only listener, or hidden without one.
    static void Offer(platform::Engine& engine, std::function<void()> action);
    static void Withdraw(platform::Engine& engine);
    // The cat's controls (nullptr, with a warning once, when the scene has no cat).
    static CatControls* Cat(platform::Engine& engine);
    // What the paw carries; None without a cat.
    static PickableTypes Carried(platform::Engine& engine);
    // The prop took the carried item: the paw emptied, the slap button back, the throw and interaction
    // buttons hidden.
    static void TakeCarriedItem(platform::Engine& engine);
    // Every spawned kid: its agent on and its round restarted.
    static void ResetAllKids(platform::Engine& engine);
    // The play-area props' item: true when the paw carries `needed` (setting `itemApplied`) or it was applied
    // before and not yet used up; otherwise the prop's toast shows and false comes back.
    static bool TakePrankItem(platform::Engine& engine, bool& itemApplied, PickableTypes needed,
                              Hud::PropToast missingToast);
    // The play-area kids that walk its rounds but the last one (the crowd the play-area pranks throw), by
    // their reactions, in the group's order.
    static std::vector<KidReactions*> PlayAreaCrowd();
};

}  // namespace tabby
