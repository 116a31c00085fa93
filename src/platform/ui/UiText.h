// A canvas text: the objective line, toasts, counters. Size in canvas units, colour with alpha, alignment,
// and "{0} ({1}/{2})" formatting.
#pragma once

#include "platform/content/Registry.h"
#include "platform/ui/UiGraphic.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> values{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
};

class UiText : public UiGraphic {
  public:
    // Texts let pointers through unless asked, so a label never hides the control or area below it.
    UiText() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // A rim around the glyphs for texts drawn over the world (hints, labels): canvas units wide, none at
    // alpha 0. It fades with the text.
    glm::vec4 outlineColour{0.0f};
    float outlineWidth = 0.0f;

    // "{0} ({1}/{2})" with each argument in place of its index; "{{" and "}}" are braces. A placeholder
    // without an argument stays as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    template <class... Args>
    void SetFormat(std::string_view pattern, const Args&... args) {
        text = Format(pattern, {ToText(args)...});
    }

    void Paint(CanvasDrawer& drawer, const UiPaint& paint) const override;

  private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace platform
