// The game's desktop window: an SDL2 window with an OpenGL 3.3 core context, the 3D renderer, the canvas
// drawn with ImGui in the UI font, PNG screenshots and an F3 overlay of frame costs. F11 toggles fullscreen.
//
//   Window window;
//   if (!window.Open({})) fail(window.error());
//   while (window.PollEvents([&](const SDL_Event& e) { input.Handle(e); })) {
//       ... run the ticks real time asks for; window.ReportTickCost(ms) ...
//       window.Draw(engine);
//   }
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ImFont;

namespace platform {

class CanvasDrawer;
class Engine;

struct WindowOptions {
    std::string title = "Tabby Riot : Recess Rampage";
    int width = 1280;  // pixels
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool resizable = true;
};

class Window {
  public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when there is no display or no OpenGL 3.3 (error() says why); only one window at a time.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // Hands every pending event to `handler` (the window's own keys, F3 and F11, excepted). False once the
    // player closed the window.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);

    // One frame: the 3D scene from the active camera, then the canvas, then the overlay; presents it.
    void Draw(Engine& engine);
    // What paints the canvas each frame (the UI module's canvases); empty paints nothing.
    void SetCanvasPainter(std::function<void(CanvasDrawer&)> painter) { painter_ = std::move(painter); }

    // The frame on screen as a PNG (RGB). The back buffer is gone once a frame is presented, so the engine
    // drawn last is drawn once more (nothing ticks in between: the same picture) and read before it is
    // shown. False when no engine was drawn yet, that engine is gone, or the file cannot be written.
    bool Screenshot(const std::filesystem::path& path);

    // Drawable size in pixels.
    glm::ivec2 size() const;
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }

    // The F3 overlay.
    void SetOverlayVisible(bool on) { overlay_ = on; }
    bool overlayVisible() const { return overlay_; }
    // Milliseconds the caller spent on game ticks for the frame to come, shown on the overlay.
    void ReportTickCost(double milliseconds) { tickMs_ = milliseconds; }
    const RenderStats& stats() const { return renderer_->stats(); }
    // Frames drawn since Open, and the smoothed frame time in milliseconds.
    uint64_t frameCount() const { return frames_; }
    double frameMilliseconds() const { return frameMs_; }

    SDL_Window* sdlWindow() const { return window_; }

  private:
    void BuildFonts(float scale);
    void EnsureSceneTarget(glm::ivec2 scene);
    void ApplyQuality(Engine& engine);
    void DrawOverlay();
    void DestroyTargets();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool imgui_ = false;
    std::string error_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SpriteCache> sprites_;
    std::function<void(CanvasDrawer&)> painter_;

    // Frames go straight to the window (a copy through an off-screen target costs a software renderer a
    // tenth of its frame); only a 3D scene drawn below window resolution goes through one.
    GLuint scene_ = 0, sceneColour_ = 0, sceneDepth_ = 0;
    glm::ivec2 sceneSize_{0};
    const Engine* lastDrawn_ = nullptr;  // checked against the live engine before it is drawn again
    bool captureNext_ = false;
    std::vector<unsigned char> capture_;  // RGBA, bottom row first
    glm::ivec2 captureSize_{0};
    const Engine* projectedFor_ = nullptr;  // the engine whose canvas got this window's world-to-screen

    std::vector<ImFont*> canvasFonts_;
    ImFont* overlayFont_ = nullptr;
    float fontScale_ = 0.0f;

    bool fullscreen_ = false;
    bool overlay_ = false;
    int appliedVsync_ = -1;
    int seenVsyncSetting_ = -1;
    int targetFrameRate_ = 0;
    double tickMs_ = 0.0;
    double frameMs_ = 0.0;
    uint64_t frames_ = 0;
    uint64_t lastFrameCounter_ = 0;
    uint64_t lastPresentCounter_ = 0;
};

}  // namespace platform
