// The guide dog's chat bubble as the rest of the game sees it: the screens show its instructions, and the
// cat's first go at what it asked for (a pick, a throw, a scratch) hides it. The screens implement it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace tabby {

class GuideDog : public platform::Component {
  public:
    // The bubble of the loaded screens, once it has started.
    static inline platform::Handle<GuideDog> instance;

    // Shown after a short delay, and shrunk away again a few seconds later.
    virtual void ShowInstruction(std::string instruction) = 0;
    // Shown until hidden.
    virtual void ShowInstructionIndefinetly(std::string instruction) = 0;
    // On the store screen's bubble.
    virtual void ShowInstructionStore(std::string instruction) = 0;
    virtual void HideInstruction() = 0;
};

}  // namespace tabby
