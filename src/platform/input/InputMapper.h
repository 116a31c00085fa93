// Turns the window's SDL events (keyboard, mouse, touch, game controllers) into the per-tick input command
// that the cat, the camera and the canvas read.
//
// Bindings (the same for every level; the bot and replays drive the command directly):
//   move       W A S D, arrow keys, left stick, d-pad; a finger going down on the left part of the screen
//              is a floating joystick whose centre is where it went down
//   look       mouse drag with the right button, or with the left button when it went down outside the
//              canvas's controls; right stick; a finger dragged on the right part of the screen
//   Pick       E, pad A          Throw  Space, pad X          Interact  F, pad Y
//   Slap       Q, pad right shoulder                          Pause     Escape, pad Start
//   Back       Backspace, the phone's back key, pad B
//   Focus      arrow keys, d-pad: between the buttons of the panel on top (Confirm presses the one focused)
// Every key that goes down is also reported by name in `keys` ("PageDown", "PageUp", "E", "7", "F1") for
// the debug shortcuts, which the game honours only when it allows them; every key held down, left Shift
// included, is in `heldKeys` by the same names for as long as it is held.
//
// Per tick: BeginTick(), then TakeCommand(). Events may be handled at any time; each goes into the next
// command taken. Look is x yaw (positive turns right), y pitch (positive looks up), in degrees.
#pragma once

#include "platform/input/InputCommand.h"

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class InputMapper {
  public:
    struct Settings {
        float stickDeadZone = 0.2f;         // fraction of full tilt below which a stick reads zero
        float mouseDegreesPerPixel = 0.2f;  // look per pixel of mouse drag
        float touchDegreesPerUnit = 0.25f;  // look per canvas unit of finger drag
        glm::vec2 stickDegreesPerSecond{180.0f, 120.0f};  // look at full right-stick tilt (yaw, pitch)
        float joystickRadius = 100.0f;                    // canvas units of finger drag for full tilt
        float joystickRegion = 0.5f;  // fraction of the window width, from the left, where a
                                      // finger starts the floating joystick
    };

    InputMapper() = default;
    explicit InputMapper(const Settings& settings) : settings(settings) {}

    Settings settings;

    // The window's size in pixels (touch positions arrive as fractions of it). Window resize events
    // update it too.
    void SetWindowSize(int width, int height);
    // Screen pixels per canvas unit, as the canvas computed it for the current window size.
    void SetCanvasScale(float pixelsPerUnit);
    float canvasScale() const { return canvasScale_; }
    // Whether the canvas keeps a pointer that goes down at this point (a button, a panel, the aim area);
    // such a pointer moves neither the cat nor the camera. Position in canvas units. Without a test,
    // nothing is kept.
    void SetPointerClaimTest(std::function<bool(glm::vec2)> test) { claimTest_ = std::move(test); }

    void BeginTick();
    void Handle(const SDL_Event& event);
    // The command of the tick: held state as it is now, everything that happened since the last command.
    // Calls BeginTick() itself when the host has not.
    InputCommand TakeCommand();

    // The name a key is reported by in `keys`, or empty for keys without one.
    static std::string_view KeyName(SDL_Keycode key);
    // The name a key is reported by in `heldKeys`: its KeyName, or "LeftShift"; empty for keys without one.
    static std::string_view HeldKeyName(SDL_Keycode key);
    // Applies the radial dead zone: zero inside it, then rising from 0 to 1 over the rest of the tilt.
    static glm::vec2 ApplyDeadZone(glm::vec2 stick, float deadZone);

  private:
    enum class TouchRole { Canvas, Joystick, Look };
    struct Touch {
        SDL_FingerID finger = 0;
        int pointerId = 0;
        TouchRole role = TouchRole::Canvas;
        glm::vec2 origin{0.0f};  // canvas units
        glm::vec2 last{0.0f};    // canvas units
    };
    struct Pad {
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};  // -1..1, SDL's y axes point down
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
    };

    void OnKey(const SDL_KeyboardEvent& key, bool down);
    void OnMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void OnFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
    void OnPadButton(const SDL_ControllerButtonEvent& button, bool down);
    void ReleaseEverything();
    void AddPointer(int id, PointerPhase phase, glm::vec2 position);
    bool Claimed(glm::vec2 position) const { return claimTest_ && claimTest_(position); }
    glm::vec2 ToCanvas(glm::vec2 pixels) const { return pixels / canvasScale_; }
    int FreeTouchPointerId() const;
    bool HasTouchRole(TouchRole role) const;
    glm::vec2 Joystick() const;
    uint32_t Held() const;

    glm::ivec2 windowSize_{1920, 1080};
    float canvasScale_ = 1.0f;
    std::function<bool(glm::vec2)> claimTest_;

    std::bitset<SDL_NUM_SCANCODES> keysDown_;
    // The named keys held down, in the order they went down, by the name the layout gave them then.
    std::vector<std::pair<SDL_Scancode, std::string_view>> heldNames_;
    std::map<SDL_JoystickID, Pad> pads_;
    bool leftDown_ = false, rightDown_ = false;
    bool leftLooks_ = false;  // the left button went down outside the canvas's controls
    glm::vec2 mouse_{0.0f};   // canvas units
    std::vector<Touch> touches_;

    InputCommand pending_;
    bool tickBegun_ = false;
};

}  // namespace platform
