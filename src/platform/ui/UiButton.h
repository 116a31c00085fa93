// A canvas button: a multicast click event (content bindings and listeners added in code).
#pragma once

#include "platform/ui/UiSelectable.h"

namespace platform {

class UiButton : public UiSelectable {
  public:
    UiEvent<> onClick;

    // Clicks it, as a tap would: nothing when it is inert.
    bool Press() override;
};

}  // namespace platform
