// The canvas on screen, through ImGui's draw lists.
#include "platform/render/ImGuiCanvasDrawer.h"

#include "platform/render/SpriteCache.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {
// Turns canvas drawing calls into ImGui draw-list primitives. Rectangles, circles and lines go to
// the list's own helpers once invisible ones are dropped. Images are cut by their fill into a
// triangle fan in a unit square, then scaled, rotated and written vertex by vertex. Text is split
// into lines, aligned in its rectangle and drawn with the font that FontFor picks. Everything is
// appended to one borrowed draw list, so later calls paint over earlier ones. PushClip and PopClip
// share a depth count.
constexpr float kPi = 3.14159265358979f;

ImU32 Colour(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec2 Im(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

// The point where a ray from the centre of the unit square at `angle` (screen radians, y down) leaves it.
glm::vec2 SquareEdge(float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    // The larger component is stretched to exactly 0.5, which lands on an edge: at 45 degrees both
    // are 0.707, giving the corner (1, 1). It is never below 0.707, so the division holds.
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * (0.5f / m);
}
}  // namespace

// Keeps a reference to the list and a view of the fonts without copying either, so both must
// outlive the drawer. `sprites` may be null; images are then plain coloured shapes.
ImGuiCanvasDrawer::ImGuiCanvasDrawer(ImDrawList& list, std::span<ImFont* const> fonts, SpriteCache* sprites)
    : list_(list), fonts_(fonts), sprites_(sprites) {}

ImFont* ImGuiCanvasDrawer::FontFor(float pixels) const {
    // Relies on the fonts being in increasing size. The 5% tolerance lets a font baked at 20 serve
    // a text of 21 (21 * 0.95 = 19.95) rather than shrinking the next larger one.
    for (ImFont* f : fonts_)
        if (f->FontSize >= pixels * 0.95f) return f;
    return fonts_.empty() ? ImGui::GetFont() : fonts_.back();
}

void ImGuiCanvasDrawer::FillRect(const CanvasRect& r, const glm::vec4& colour, float cornerRadius) {
    if (colour.a <= 0.0f) return;
    list_.AddRectFilled(Im(r.min), Im(r.max), Colour(colour), std::max(cornerRadius, 0.0f));
}

void ImGuiCanvasDrawer::StrokeRect(const CanvasRect& r, const glm::vec4& colour, float thickness,
                                   float cornerRadius) {
    if (colour.a <= 0.0f || thickness <= 0.0f) return;
    list_.AddRect(Im(r.min), Im(r.max), Colour(colour), std::max(cornerRadius, 0.0f), 0, thickness);
}

void ImGuiCanvasDrawer::Image(const ImageDraw& image) {
    if (image.colour.a <= 0.0f) return;
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // An empty fill draws nothing, which also keeps the radial sweep below from being zero when it
    // is used as a divisor.
    if (image.fill != FillMethod::None && amount <= 0.0f) return;

    // The shown part as a fan of points in the rectangle's own unit square (u right, v down).
    std::vector<glm::vec2> fan;
    bool radial = image.fill == FillMethod::Radial360 && amount < 1.0f;
    if (radial) {
        // Sweep starts: 0 bottom, 1 right, 2 top, 3 left; screen angles grow clockwise.
        static constexpr float kStart[4] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};
        float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
        // A quarter fill from the top, clockwise, runs from -90 to 0 degrees and passes the corner
        // at -45, so the fan is centre, (0.5, 0), (1, 0), (1, 0.5).
        float sweep = amount * 2.0f * kPi * (image.fillClockwise ? 1.0f : -1.0f);
        fan.push_back(glm::vec2(0.5f));
        fan.push_back(SquareEdge(start));
        // The square's corners the sweep passes, then its end.
        for (int k = -8; k <= 8; ++k) {
            float corner = 0.25f * kPi + 0.5f * kPi * static_cast<float>(k);
            float t = (corner - start) / sweep;
            if (t > 0.0f && t < 1.0f) fan.push_back(SquareEdge(corner));
        }
        fan.push_back(SquareEdge(start + sweep));
        // Corners were visited in increasing k; a counter-clockwise sweep passes them in decreasing order.
        if (!image.fillClockwise) std::reverse(fan.begin() + 2, fan.end() - 1);
    } else {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (image.fill == FillMethod::Horizontal) {
            if (image.fillOrigin == 1)
                lo.x = 1.0f - amount;
            else
                hi.x = amount;
        } else if (image.fill == FillMethod::Vertical) {
            // v grows downwards, so origin 1 keeps the top part and the other origins keep the
            // bottom: an amount of 0.25 leaves v from 0.75 to 1.
            if (image.fillOrigin == 1)
                hi.y = amount;
            else
                lo.y = 1.0f - amount;
        }
        fan = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }

    ImTextureID texture = ImGui::GetIO().Fonts->TexID;
    // Without a sprite the vertices all sample the atlas's white pixel, so the shape shows its
    // plain colour.
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const SpriteCache::Sprite* sprite = nullptr;
    if (!image.sprite.empty() && sprites_) sprite = sprites_->Get(image.sprite);
    if (sprite) texture = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(sprite->texture));

    glm::vec2 size = image.rect.size();
    glm::vec2 centre = image.rect.centre();
    float a = glm::radians(image.rotation);
    float ca = std::cos(a), sa = std::sin(a);
    ImU32 col = Colour(image.colour);

    // The texture goes on before the reservation, so that the new indices are counted in a draw
    // command that uses it.
    list_.PushTextureID(texture);
    int vertices = static_cast<int>(fan.size());
    int indices = (vertices - 2) * 3;
    list_.PrimReserve(indices, vertices);
    // Read after PrimReserve, which may restart the vertex numbering when 16-bit indices run out,
    // and before PrimWriteVtx moves it on.
    ImDrawIdx base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (const glm::vec2& uv : fan) {
        glm::vec2 local = (uv - 0.5f) * size;  // rotated clockwise on screen about the centre (y down)
        glm::vec2 p = centre + glm::vec2(local.x * ca - local.y * sa, local.x * sa + local.y * ca);
        // The cut fan's own coordinates serve as texture coordinates, so a partial fill uncovers
        // the sprite instead of squeezing it.
        list_.PrimWriteVtx(Im(p), sprite ? ImVec2(uv.x, uv.y) : white, col);
    }
    // Writes exactly the reserved n - 2 triangles: four points give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < vertices; ++i) {
        list_.PrimWriteIdx(base);
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    list_.PopTextureID();
}

void ImGuiCanvasDrawer::Text(const TextDraw& t) {
    if (t.text.empty() || t.colour.a <= 0.0f || t.fontSize <= 0.0f) return;
    ImFont* font = FontFor(t.fontSize);
    float size = t.fontSize;
    float scale = size / font->FontSize;
    // Zero means no wrapping here, so a box without width is raised to one pixel to keep wrapping
    // on.
    float wrapWidth = t.wrap ? std::max(t.rect.width(), 1.0f) : 0.0f;

    // Lines first: explicit breaks, then word wrap at the rectangle's width.
    struct TextLine {
        const char* begin;
        const char* end;
        float width;
    };
    std::vector<TextLine> lines;
    const char* s = t.text.data();
    const char* end = s + t.text.size();
    for (;;) {
        const char* lineEnd = std::find(s, end, '\n');
        const char* p = s;
        // Runs at least once, so an empty line is still recorded and keeps its height: "a\n\nb"
        // gives three lines.
        do {
            const char* cut = lineEnd;
            if (wrapWidth > 0.0f) {
                cut = font->CalcWordWrapPositionA(scale, p, lineEnd, wrapWidth);
                if (cut == p && p < lineEnd) ++cut;  // a word wider than the box still moves on
            }
            float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, cut).x;
            lines.push_back({p, cut, w});
            p = cut;
            while (p < lineEnd && (*p == ' ' || *p == '\t')) ++p;  // a wrapped line starts at its word
        } while (p < lineEnd);
        if (lineEnd == end) break;
        s = lineEnd + 1;
    }

    // The alignment value counts row by row: 5 gives column 2 and row 1, right and middle.
    int column = static_cast<int>(t.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(t.alignment) / 3;     // upper, middle, lower
    float lineHeight = size;
    float total = lineHeight * static_cast<float>(lines.size());
    float y = t.rect.min.y;
    // When the text is taller than its box this shift is negative, and the text spills equally
    // above and below.
    if (row == 1) y += (t.rect.height() - total) * 0.5f;
    if (row == 2) y += t.rect.height() - total;
    ImU32 col = Colour(t.colour);
    // The rim is the text drawn eight times around its place, under the text itself.
    const bool rim = t.outlineWidth > 0.0f && t.outlineColour.a > 0.0f;
    const ImU32 rimCol = Colour(t.outlineColour);
    const float w = std::max(1.0f, std::round(t.outlineWidth));
    static constexpr float kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const TextLine& line : lines) {
        float x = t.rect.min.x;
        if (column == 1) x += (t.rect.width() - line.width) * 0.5f;
        if (column == 2) x += t.rect.width() - line.width;
        if (line.end > line.begin) {
            // Whole pixels keep the glyphs sharp; the rim's offsets are whole as well.
            const ImVec2 at(std::round(x), std::round(y));
            if (rim)
                for (const auto& d : kAround)
                    list_.AddText(font, size, ImVec2(at.x + d[0] * w, at.y + d[1] * w), rimCol, line.begin,
                                  line.end);
            list_.AddText(font, size, at, col, line.begin, line.end);
        }
        y += lineHeight;
    }
}

void ImGuiCanvasDrawer::Circle(glm::vec2 centre, float radius, const glm::vec4& colour, float thickness) {
    if (colour.a <= 0.0f || radius <= 0.0f) return;
    // A thickness of zero or less asks for a filled disc rather than a ring.
    if (thickness <= 0.0f) {
        list_.AddCircleFilled(Im(centre), radius, Colour(colour));
    } else {
        list_.AddCircle(Im(centre), radius, Colour(colour), 0, thickness);
    }
}

void ImGuiCanvasDrawer::Line(glm::vec2 from, glm::vec2 to, const glm::vec4& colour, float thickness) {
    if (colour.a <= 0.0f) return;
    list_.AddLine(Im(from), Im(to), Colour(colour), std::max(thickness, 1.0f));
}

void ImGuiCanvasDrawer::PushClip(const CanvasRect& rect) {
    // The last argument intersects the new clip with the current one, so a nested clip can only
    // narrow the visible area.
    list_.PushClipRect(Im(rect.min), Im(rect.max), true);
    ++clipDepth_;
}

void ImGuiCanvasDrawer::PopClip() {
    // An unmatched pop would take away the draw list's own clip.
    if (clipDepth_ == 0) return;
    list_.PopClipRect();
    --clipDepth_;
}

}  // namespace platform
