// Painting a canvas image, cutting a plain rectangle down to its fill.
#include "platform/ui/UiImage.h"

#include <algorithm>

namespace platform {

void UiImage::Paint(CanvasDrawer& drawer, const UiPaint& paint) const {
    glm::vec4 colour = color * paint.tint;
    if (colour.a <= 0.0f) return;
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    bool linearFill = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    // With FillMethod::None the amount is ignored, so a fillAmount of 0 still paints the whole
    // image.
    if (fillMethod != FillMethod::None && amount <= 0.0f) return;

    // A plain colour with a linear fill is just a smaller rectangle. A radial fill is not, so it
    // goes to the drawer as an image even without a sprite.
    if (sprite.empty() && (fillMethod == FillMethod::None || linearFill)) {
        CanvasRect box = paint.box;
        if (fillMethod == FillMethod::Horizontal) {
            // A box from x 100 to 300 at amount 0.25 gives w = 50: origin 0 paints 100 to 150,
            // origin 1 paints 250 to 300.
            float w = box.width() * amount;
            if (fillOrigin == 1)
                box.min.x = box.max.x - w;
            else
                box.max.x = box.min.x + w;
        } else if (fillMethod == FillMethod::Vertical) {
            // Origin 0 is the bottom: on screen, y grows downwards.
            float h = box.height() * amount;
            if (fillOrigin == 1)
                box.max.y = box.min.y + h;
            else
                box.min.y = box.max.y - h;
        }
        // The smaller scale gives one radius for both axes: 8 units at (2, 1.5) pixels per unit
        // become 12 pixels.
        drawer.FillRect(box, colour, cornerRadius * std::min(paint.pixelsPerUnit.x, paint.pixelsPerUnit.y));
        return;
    }
    ImageDraw image;
    // The whole box is passed on; cutting it to the fill is left to the drawer.
    image.rect = paint.box;
    image.sprite = sprite;
    image.colour = colour;
    image.fill = fillMethod;
    image.fillAmount = amount;
    image.fillOrigin = fillOrigin;
    image.fillClockwise = fillClockwise;
    drawer.Image(image);
}

}  // namespace platform
