// Where a canvas element sits: anchors in its parent's rectangle, a pivot, an offset and a size, in
// canvas units (the canvas's reference resolution; origin at the top-left, y down).
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

namespace platform {

class UiRect : public Component {
  public:
    // Fractions of the parent's rectangle, (0, 0) its top-left corner and (1, 1) its bottom-right.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    // The point of this rectangle that anchoredPosition places, as a fraction of its size.
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};  // from the anchors' reference point to the pivot
    glm::vec2 sizeDelta{100.0f};       // size beyond the anchors' span (the size itself when they meet)

    // Fills the parent exactly.
    void Stretch();

    // The rectangle in the parent's units, given the parent's rectangle in the same units.
    CanvasRect PlaceIn(const CanvasRect& parent) const;

    // Where the last layout put it, in screen pixels; empty before the first layout.
    const CanvasRect& screenRect() const { return screenRect_; }
    bool laidOut() const { return laidOut_; }
    // The anchoredPosition that would put the pivot at this screen point, by the last layout.
    glm::vec2 AnchoredPositionAt(glm::vec2 screenPoint) const;

  private:
    friend class UiLayout;
    CanvasRect screenRect_;
    CanvasRect parentRect_;         // canvas units
    glm::vec2 parentOrigin_{0.0f};  // pixel of the parent's canvas-unit origin
    glm::vec2 parentPixelsPerUnit_{1.0f};
    bool laidOut_ = false;
};

}  // namespace platform
