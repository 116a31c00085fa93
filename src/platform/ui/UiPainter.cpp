// Painting by callback, and the overlay canvas that puts such a painter over the whole screen.
#include "platform/ui/UiPainter.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace platform {

void UiPainter::Paint(CanvasDrawer& drawer, const UiPaint& p) const {
    if (paint) paint(drawer, p);
}

UiPainter& UiPainter::CreateOverlay(Engine& engine, SceneObject* parent, std::string name, int sortOrder,
                                    PaintFunction paint) {
    // Deferred so the canvas and the painter are set up before they come to life.
    SceneObject* object = engine.CreateObject(std::move(name), parent, /*deferAwake=*/true);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    canvas->sortOrder = sortOrder;
    auto* painter = object->AddComponent<UiPainter>();
    painter->paint = std::move(paint);
    engine.Awaken(*object);
    return *painter;
}

}  // namespace platform
