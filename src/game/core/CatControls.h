// The cat's controller as the rest of the game sees it: whether the cat is in a slap or scratch (kids stand
// still for it, the teacher's scratch reaction starts and ends it), and the pick and throw the tutorials'
// hands press, the scratch the costume tutorial shows, and the item a prank prop takes from the paw. The
// player subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/scene/Component.h"

namespace tabby {

class CatControls : public platform::Component {
  public:
    // A slap or scratch is in progress.
    bool isAttacking = false;

    // The end of the scratch reaction calls it.
    virtual void DisableAttack() = 0;
    // The pick and throw controls' actions, also while their buttons are hidden (a tutorial's hand presses
    // them); the pick is false when nothing is on offer.
    virtual bool PickWithButton() = 0;
    virtual void ThrowWithPaw() = 0;
    // The costume tutorial's scratch, played without its button: the paw's slap volume on and the slap
    // animation started, then the volume off again.
    virtual void StartShownScratch() = 0;
    virtual void EndShownScratch() = 0;
    // What the paw carries (None when it is empty), for the props that take one kind of item.
    virtual PickableTypes CarriedKind() const = 0;
    // A prop took the carried item: the paw emptied, the item back at its place, the picker let go.
    virtual void UseUpCarriedItem() = 0;
};

}  // namespace tabby
