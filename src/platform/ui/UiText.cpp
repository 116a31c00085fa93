// Painting and formatting canvas texts.
#include "platform/ui/UiText.h"

#include <cctype>

namespace platform {

// Fills numbered placeholders in one pass and turns a text's canvas-unit sizes into pixels for the
// drawer. "{0} ({1}/{2})" with Fish, 2 and 5 gives "Fish (2/5)".
std::string UiText::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            // Needs at least one character between the braces, so "{}" is copied as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                // Three digits at most keep stoul within range.
                bool number = digits.size() <= 3;
                for (char d : digits) number = number && std::isdigit(static_cast<unsigned char>(d));
                if (number) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // Jumps past the placeholder; the inserted argument is not scanned, so
                        // braces inside it stay.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

void UiText::Paint(CanvasDrawer& drawer, const UiPaint& paint) const {
    glm::vec4 colour = color * paint.tint;
    if (colour.a <= 0.0f || text.empty()) return;
    TextDraw draw;
    draw.rect = paint.box;
    draw.text = text;
    draw.fontSize = fontSize * paint.pixelsPerUnit.y;
    draw.colour = colour;
    draw.alignment = alignment;
    draw.wrap = wrap;
    if (outlineWidth > 0.0f && outlineColour.a > 0.0f) {
        // Only alpha is scaled: a rim at 0.8 on opaque text under a 0.5 tint draws at 0.4.
        draw.outlineColour = outlineColour * glm::vec4(1.0f, 1.0f, 1.0f, paint.tint.a * color.a);
        draw.outlineWidth = outlineWidth * paint.pixelsPerUnit.y;
    }
    drawer.Text(draw);
}

}  // namespace platform
