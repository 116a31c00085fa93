// Puts the canvas into an engine: its system and every canvas component type content can name.
#pragma once

namespace platform {
class Engine;
// Adds the UiSystem (once) and registers Canvas, UiRect, UiImage, UiText, UiButton, UiWorldButton,
// UiToggle, UiToggleGroup, UiSlider, UiAlphaGroup, UiClip, UiPointerArea and UiFloatingJoystick.
void InstallUi(Engine& engine);
}  // namespace platform
