// The hint button's help as the items see it: picking up the item a hint pointed at takes the hint's
// highlight away. The screens implement it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace tabby {

class Hints : public platform::Component {
  public:
    static inline platform::Handle<Hints> instance;

    virtual void DisableHintOnTakeAgain() = 0;
};

}  // namespace tabby
