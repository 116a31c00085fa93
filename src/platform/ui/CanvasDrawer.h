// The surface the game's screens are painted on: the window paints it with ImGui draw lists, tests and
// benchmarks record it. Everything arrives in screen pixels, laid out and tinted already.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace platform {

// A rectangle in screen pixels: origin at the top-left of the window, y down.
struct CanvasRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    CanvasRect Intersect(const CanvasRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// How an image shows only part of itself (progress bars, cool-down rings).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Colours are straight (not premultiplied) RGBA, 0..1.
struct ImageDraw {
    CanvasRect rect;
    std::string_view sprite;  // empty: the rectangle in plain colour
    glm::vec4 colour{1.0f};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of the image shown
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: the start of the sweep, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial sweep direction as seen on screen
    float rotation = 0.0f;      // degrees, clockwise on screen, about the rectangle's centre
};

struct TextDraw {
    CanvasRect rect;
    std::string_view text;   // UTF-8
    float fontSize = 32.0f;  // pixels
    glm::vec4 colour{1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    // A rim of this colour around every glyph, `outlineWidth` pixels wide, so a light text stays readable on
    // a light floor. Alpha 0 or width 0: none.
    glm::vec4 outlineColour{0.0f};
    float outlineWidth = 0.0f;
};

// Strings passed in are valid only during the call. Clips nest: each one is intersected with the one
// around it, and every Push is matched by a Pop.
class CanvasDrawer {
  public:
    virtual ~CanvasDrawer() = default;
    virtual void FillRect(const CanvasRect& rect, const glm::vec4& colour, float cornerRadius) = 0;
    virtual void StrokeRect(const CanvasRect& rect, const glm::vec4& colour, float thickness,
                            float cornerRadius) = 0;
    virtual void Image(const ImageDraw& image) = 0;
    virtual void Text(const TextDraw& text) = 0;
    // thickness 0 draws a filled disc.
    virtual void Circle(glm::vec2 centre, float radius, const glm::vec4& colour, float thickness) = 0;
    virtual void Line(glm::vec2 from, glm::vec2 to, const glm::vec4& colour, float thickness) = 0;
    virtual void PushClip(const CanvasRect& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace platform
