// A level item as the hint button sees it: the outline a hint lights up, and which kind of pickable it
// offers (the current task names the kind its hint points at). The player subsystem implements it.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/scene/Component.h"

namespace platform {
class Outline;
}

namespace tabby {

class HintTarget : public platform::Component {
  public:
    // The item's highlight, or nullptr when it has none.
    virtual platform::Outline* HintOutline() const = 0;
    // Whether the item offers a pickable of `type`.
    virtual bool Offers(PickableTypes type) const = 0;
};

}  // namespace tabby
