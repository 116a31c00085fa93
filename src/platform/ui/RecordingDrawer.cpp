// Writing down the canvas's paint calls.
#include "platform/ui/RecordingDrawer.h"

#include <algorithm>

namespace platform {

// Turns every paint call into one Op appended to ops, so the vector holds the calls in paint
// order, and the lookups scan it afterwards. Fields that a call has no value for keep the defaults
// of Op. A pointer from a lookup points into ops, so it must not be used after another call is
// recorded or the list is cleared.
const RecordingDrawer::Op* RecordingDrawer::FindText(std::string_view text) const {
    for (auto& op : ops)
        if (op.kind == Kind::Text && op.text == text) return &op;
    return nullptr;
}

const RecordingDrawer::Op* RecordingDrawer::FindSprite(std::string_view sprite) const {
    // Texts share the string field with sprites, so the kind is checked too; the name must match
    // whole, case included.
    for (auto& op : ops)
        if (op.kind == Kind::Image && op.text == sprite) return &op;
    return nullptr;
}

size_t RecordingDrawer::Count(Kind kind) const {
    // count_if returns a signed difference, never negative here, hence the cast.
    return static_cast<size_t>(
        std::count_if(ops.begin(), ops.end(), [&](const Op& o) { return o.kind == kind; }));
}

void RecordingDrawer::FillRect(const CanvasRect& rect, const glm::vec4& colour, float cornerRadius) {
    Op op;
    op.kind = Kind::FillRect;
    op.rect = rect;
    op.colour = colour;
    op.cornerRadius = cornerRadius;
    ops.push_back(std::move(op));
}

void RecordingDrawer::StrokeRect(const CanvasRect& rect, const glm::vec4& colour, float thickness,
                                 float cornerRadius) {
    Op op;
    op.kind = Kind::StrokeRect;
    op.rect = rect;
    op.colour = colour;
    op.thickness = thickness;
    op.cornerRadius = cornerRadius;
    ops.push_back(std::move(op));
}

void RecordingDrawer::Image(const ImageDraw& image) {
    Op op;
    op.kind = Kind::Image;
    op.rect = image.rect;
    // The view is valid only during the call, so the op keeps its own copy.
    op.text = std::string(image.sprite);
    op.colour = image.colour;
    op.fill = image.fill;
    op.fillAmount = image.fillAmount;
    op.fillOrigin = image.fillOrigin;
    op.fillClockwise = image.fillClockwise;
    op.rotation = image.rotation;
    ops.push_back(std::move(op));
}

void RecordingDrawer::Text(const TextDraw& text) {
    Op op;
    op.kind = Kind::Text;
    op.rect = text.rect;
    op.text = std::string(text.text);
    op.fontSize = text.fontSize;
    op.colour = text.colour;
    op.alignment = text.alignment;
    op.wrap = text.wrap;
    op.outlineColour = text.outlineColour;
    op.outlineWidth = text.outlineWidth;
    ops.push_back(std::move(op));
}

void RecordingDrawer::Circle(glm::vec2 centre, float radius, const glm::vec4& colour, float thickness) {
    Op op;
    op.kind = Kind::Circle;
    op.from = centre;
    op.radius = radius;
    op.colour = colour;
    op.thickness = thickness;
    ops.push_back(std::move(op));
}

void RecordingDrawer::Line(glm::vec2 from, glm::vec2 to, const glm::vec4& colour, float thickness) {
    Op op;
    op.kind = Kind::Line;
    op.from = from;
    op.to = to;
    op.colour = colour;
    op.thickness = thickness;
    ops.push_back(std::move(op));
}

void RecordingDrawer::PushClip(const CanvasRect& rect) {
    Op op;
    op.kind = Kind::PushClip;
    op.rect = rect;
    ops.push_back(std::move(op));
    // The rectangle is stored as passed, not intersected with the clip around it. Two pushes and
    // one pop leave the count at 1.
    ++openClips_;
}

void RecordingDrawer::PopClip() {
    // Carries no rectangle: it ends the latest PushClip still open before it in ops.
    ops.push_back(Op{Kind::PopClip});
    --openClips_;
}

}  // namespace platform
