// Paints the game's screens (the canvas) into an ImGui draw list: rectangles, sprites with fills, texts in
// the UI font, circles, lines and nested clips, all in window pixels.
#pragma once

#include "platform/ui/CanvasDrawer.h"

#include <span>

struct ImDrawList;
struct ImFont;

namespace platform {

class SpriteCache;

class ImGuiCanvasDrawer : public CanvasDrawer {
  public:
    // `fonts`: the UI font baked at increasing pixel sizes; a text uses the smallest one at least its size.
    ImGuiCanvasDrawer(ImDrawList& list, std::span<ImFont* const> fonts, SpriteCache* sprites);

    void FillRect(const CanvasRect& rect, const glm::vec4& colour, float cornerRadius) override;
    void StrokeRect(const CanvasRect& rect, const glm::vec4& colour, float thickness,
                    float cornerRadius) override;
    void Image(const ImageDraw& image) override;
    void Text(const TextDraw& text) override;
    void Circle(glm::vec2 centre, float radius, const glm::vec4& colour, float thickness) override;
    void Line(glm::vec2 from, glm::vec2 to, const glm::vec4& colour, float thickness) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;

    int clipDepth() const { return clipDepth_; }

  private:
    ImFont* FontFor(float pixels) const;

    ImDrawList& list_;
    std::span<ImFont* const> fonts_;
    SpriteCache* sprites_;
    int clipDepth_ = 0;
};

}  // namespace platform
