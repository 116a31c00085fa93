// A canvas image: a panel, an icon, a progress bar. A sprite by name (or a plain colour), tinted, with an
// optional partial fill.
#pragma once

#include "platform/content/Registry.h"
#include "platform/ui/UiGraphic.h"

#include <string>

namespace platform {

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 4> values{{
        {"None", FillMethod::None},
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360},
    }};
};

class UiImage : public UiGraphic {
  public:
    std::string sprite;  // empty: a plain colour rectangle
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    int fillOrigin = 0;       // see ImageDraw::fillOrigin
    bool fillClockwise = true;
    float cornerRadius = 0.0f;  // canvas units, for plain colour rectangles

    void Paint(CanvasDrawer& drawer, const UiPaint& paint) const override;
};

}  // namespace platform
