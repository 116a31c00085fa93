// The base of everything the canvas paints (images, texts, the game's own veils and markers): a colour
// with alpha, and whether it catches pointers.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

namespace platform {

// What a graphic is painted with this frame.
struct UiPaint {
    CanvasRect box;                 // screen pixels
    glm::vec2 pixelsPerUnit{1.0f};  // canvas scale times the element's own scale
    glm::vec4 tint{1.0f};           // alpha groups and the look of the control it belongs to
};

class UiGraphic : public Component {
  public:
    glm::vec4 color{1.0f};
    // Whether it catches pointers; one that does not lets them through to what lies below.
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    // Keeps the colour.
    void SetAlpha(float a) { color.a = a; }

    virtual void Paint(CanvasDrawer& drawer, const UiPaint& paint) const = 0;
    // Whether a pointer at this screen point lands on it; anywhere in its box unless a graphic says so.
    virtual bool Hit(glm::vec2 point, const CanvasRect& box) const { return box.Contains(point); }
};

}  // namespace platform
