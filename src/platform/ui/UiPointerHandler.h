// The base of canvas elements that take pointers (buttons, toggles, sliders, drag areas, the joystick):
// the canvas hands a pointer that lands on them, or on a graphic below them in the tree, to the nearest one.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

namespace platform {

struct UiPointer {
    int id = 0;                      // 0 the mouse, 1.. fingers
    glm::vec2 position{0.0f};        // canvas units of the element's canvas
    glm::vec2 delta{0.0f};           // since the pointer's last event, canvas units
    glm::vec2 pressPosition{0.0f};   // where it went down, canvas units
    glm::vec2 screenPosition{0.0f};  // pixels
    CanvasRect box;                  // the element's rectangle, pixels
    bool overElement = true;         // on release: whether it came up over the element it went down on
};

class UiPointerHandler : public Component {
  public:
    virtual void PointerDown(const UiPointer& /*pointer*/) {}
    virtual void PointerMove(const UiPointer& /*pointer*/) {}
    virtual void PointerUp(const UiPointer& /*pointer*/) {}
    // Whether a pointer that goes down here belongs to the canvas alone. One that does not (the camera
    // look region, the joystick's area) also drives the camera or the cat.
    virtual bool ClaimsPointer() const { return true; }
};

}  // namespace platform
