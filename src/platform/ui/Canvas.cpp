// How a canvas scales to the window.
#include "platform/ui/Canvas.h"

#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Canvas::Awake() {
    if (screenSizeSet_) return;
    if (auto* ui = engine().system<UiSystem>(); ui && ui->hasScreenSize())
        SetScreenSize(ui->screenSize().x, ui->screenSize().y);
    else
        screenSize_ = referenceResolution;
}

void Canvas::OnEnable() {
    if (auto* ui = engine().system<UiSystem>()) {
        ui->AddCanvas(*this);
        if (ui->hasScreenSize()) SetScreenSize(ui->screenSize().x, ui->screenSize().y);
    }
}

void Canvas::OnDisable() {
    if (auto* ui = engine().system<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::SetScreenSize(int width, int height) {
    screenSize_ = glm::vec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    screenSizeSet_ = true;
}

float Canvas::scaleFactor() const {
    glm::vec2 screen = screenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // Blending in log space keeps the scale the same whether the window doubles in width or in height.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace platform
