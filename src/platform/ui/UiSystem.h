// The canvas's engine system: at the start of every tick (time scale 0 included, so the pause panel
// works) it hands the input command's pointers and button presses to the canvas's controls.
#pragma once

#include "platform/input/InputCommand.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointerHandler.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Canvas;
class UiSelectable;

class UiSystem : public EngineSystem {
  public:
    // The frame around the focused control: bright, thick and rounded, seen on any panel colour.
    static constexpr glm::vec4 kFocusColour{1.0f, 0.84f, 0.12f, 1.0f};
    static constexpr float kFocusThickness = 5.0f;  // pixels
    static constexpr float kFocusCorner = 10.0f;    // pixels
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Engine& engine, TickPhase phase) override;

    // The window's size in pixels, passed on to every canvas (and to canvases made later).
    void SetScreenSize(int width, int height);
    bool hasScreenSize() const { return hasScreenSize_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    // How world-space canvases and world buttons find their place on screen. Without it they are hidden.
    void SetWorldToScreen(WorldToScreen project) { project_ = std::move(project); }

    // Canvases tell the system when they come and go, so a frame never searches the whole school.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Every active canvas laid out as it is now.
    const UiLayout& Layout();
    // Screen pixels per canvas unit of the command's pointer positions: the scale of the lowest overlay
    // canvas. The window gives the same to the input mapper.
    float PointerScale();
    // Whether a pointer going down here (canvas units) is kept by the canvas: over a control, a panel or
    // an area that claims it. The input mapper's claim test.
    bool ClaimsPointer(glm::vec2 canvasPoint);
    // Where a pointer lands on the middle of a shown element, in the command's pointer units (a bot's
    // finger on a button it holds); false when the element is not laid out.
    bool PointerPointOf(const SceneObject& element, glm::vec2& canvasPoint);

    // Presses a button (or toggle) by its object path ("Canvas/HUD/PauseButton"), as a tap would, at once.
    // An unknown path, an inactive object or an inert control is logged and ignored.
    bool Press(std::string_view path);
    // The same at the next tick's input phase.
    void QueuePress(std::string path) { queued_.push_back(std::move(path)); }

    // Keyboard and pad focus. The panel on top is what is drawn over the topmost full-screen shade (see
    // UiLayout::TopBackdrop); its buttons and toggles that a tap at their middle would reach are the ones
    // the focus moves between. The first Focus press shows it on the panel's Confirm button (else its
    // first); each next one moves it to the nearest button that way; Confirm presses the focused one.
    // With no shade there is no panel (the play screen: the arrows walk the cat), and no focus.
    UiSelectable* focused();
    // Draws the focus frame around the focused control (after the canvases, so it is on top).
    void PaintFocus(CanvasDrawer& drawer);

  private:
    struct HeldPointer {
        Handle<UiPointerHandler> handler;
        glm::vec2 pressPixel{0.0f};
        glm::vec2 lastPixel{0.0f};
        float canvasScale = 1.0f;
    };
    void ApplyPointer(const PointerEvent& event);
    // Each pressed player button clicks the topmost button on screen that takes it.
    void PressHotkeys(uint32_t pressed);
    // The controls the focus may rest on now, as layout nodes in draw order.
    std::vector<int> FocusCandidates(const UiLayout& layout) const;
    void MoveFocus(glm::vec2 direction);
    int FocusedNode(const UiLayout& layout) const;
    // Whether a tap on this control would reach it now; `why` says why not.
    bool Pressable(const SceneObject& object, const UiSelectable& control, std::string& why) const;
    UiPointer MakePointer(const HeldPointer& held, int id, glm::vec2 pixel);

    Engine& engine_;
    glm::ivec2 screenSize_{0, 0};
    bool hasScreenSize_ = false;
    WorldToScreen project_;
    UiLayout layout_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Canvas*> live_;        // scratch
    std::map<int, HeldPointer> held_;  // by pointer id
    std::vector<std::string> queued_;
    Handle<UiSelectable> focused_;
};

namespace ui {
// Queues a press of the button at `path` for the next tick (tests and tools; the bot uses the command).
void PressButton(Engine& engine, std::string path);
// Paints every active canvas, in sort order, into the drawer.
void DrawCanvas(Engine& engine, CanvasDrawer& drawer);
}  // namespace ui

}  // namespace platform
