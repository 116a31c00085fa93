// Calls named operations when a debug key goes down ("PageDown", "E", "Keypad7"): how content binds the
// single-key debug shortcuts, checked at load like a button's bindings. The window passes keys on only with
// --debug-keys, so without it nothing fires.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace platform {

class KeyEvent : public Component {
  public:
    std::string key;  // as the input command reports it
    UiEvent<> onKey;
    void Awake() override;
    void Update() override;
};

}  // namespace platform
