// The root of a screen's element tree (the HUD, the pause panel, the level-end screen): its reference
// resolution and how it scales to the window, its draw order among canvases, and where it is drawn.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace platform {

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // covers the window
    WorldSpace,          // its rectangle (its UiRect's size) follows the screen point of its world position
};
template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasRenderMode>, 2> values{{
        {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
        {"WorldSpace", CanvasRenderMode::WorldSpace},
    }};
};

class Canvas : public Component {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};  // canvas units the screens are authored in
    // 0 keeps the reference width across window sizes, 1 the height; between them a blend of both.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;  // higher is drawn later, on top
    // On a canvas inside another: drawn and hit as a canvas of its own, at its own sortOrder, over the
    // whole window, instead of in its place in the outer tree. A modal panel kept in the HUD's tree
    // (the pause panel) can so sit above a canvas that draws over the HUD (the tutorial's cards).
    bool overrideSorting = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The window's size in pixels. Until it is set, the window is taken to be the reference resolution.
    void SetScreenSize(int width, int height);
    glm::vec2 screenSize() const { return screenSize_.x > 0.0f ? screenSize_ : referenceResolution; }
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The window's size in canvas units.
    glm::vec2 size() const { return screenSize() / scaleFactor(); }

  private:
    glm::vec2 screenSize_{0.0f};  // 0: the reference resolution
    bool screenSizeSet_ = false;
};

}  // namespace platform
