// A canvas drawer that writes down what it is asked to paint: tests read the screens back from it, the
// canvas benchmark paints into it.
#pragma once

#include "platform/ui/CanvasDrawer.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RecordingDrawer : public CanvasDrawer {
  public:
    enum class Kind { FillRect, StrokeRect, Image, Text, Circle, Line, PushClip, PopClip };
    struct Op {
        Kind kind = Kind::FillRect;
        CanvasRect rect;  // rectangles, images, texts, clips
        glm::vec4 colour{1.0f};
        std::string text;  // a text, or an image's sprite
        float fontSize = 0.0f;
        float cornerRadius = 0.0f;
        float thickness = 0.0f;          // 0 for a filled circle
        float radius = 0.0f;             // a circle's
        glm::vec2 from{0.0f}, to{0.0f};  // a line's ends; a circle's centre in `from`
        FillMethod fill = FillMethod::None;
        float fillAmount = 1.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        float rotation = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        glm::vec4 outlineColour{0.0f};  // a text's rim
        float outlineWidth = 0.0f;
    };

    std::vector<Op> ops;

    void Clear() { ops.clear(); }
    // The first op of the text or sprite, or null.
    const Op* FindText(std::string_view text) const;
    const Op* FindSprite(std::string_view sprite) const;
    size_t Count(Kind kind) const;
    // Pushes minus pops so far; 0 after a whole canvas.
    int openClips() const { return openClips_; }

    void FillRect(const CanvasRect& rect, const glm::vec4& colour, float cornerRadius) override;
    void StrokeRect(const CanvasRect& rect, const glm::vec4& colour, float thickness,
                    float cornerRadius) override;
    void Image(const ImageDraw& image) override;
    void Text(const TextDraw& text) override;
    void Circle(glm::vec2 centre, float radius, const glm::vec4& colour, float thickness) override;
    void Line(glm::vec2 from, glm::vec2 to, const glm::vec4& colour, float thickness) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;

  private:
    int openClips_ = 0;
};

}  // namespace platform
