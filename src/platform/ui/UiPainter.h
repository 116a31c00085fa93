// A canvas graphic whose painting is handed to a callback, and the screen overlay that carries one: how a
// component outside every canvas (a camera's edge-of-screen markers) draws on the screen.
#pragma once

#include "platform/ui/UiGraphic.h"

#include <functional>
#include <string>

namespace platform {

class Engine;
class SceneObject;

class UiPainter : public UiGraphic {
  public:
    // Gets the painter's box (the whole screen on an overlay) in pixels, y down.
    using PaintFunction = std::function<void(CanvasDrawer&, const UiPaint&)>;
    PaintFunction paint;

    // Lets pointers through: what it paints is only shown, never tapped.
    UiPainter() { raycastTarget = false; }

    void Paint(CanvasDrawer& drawer, const UiPaint& paint) const override;

    // A new object below `parent` (a root when null) holding a screen-covering overlay canvas, drawn at
    // `sortOrder` among the canvases, with a painter on it. The canvas keeps the default reference size, so
    // it scales as the game's screens do even when it is the lowest canvas (which sets the pointer scale).
    // It lives as long as its object; destroy the object to take it off the screen.
    static UiPainter& CreateOverlay(Engine& engine, SceneObject* parent, std::string name, int sortOrder,
                                    PaintFunction paint);
};

}  // namespace platform
