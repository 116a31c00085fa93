// What a player (the window, the bot or a replay) does in one tick: the only way input reaches the game.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Action buttons a player has, as bits.
enum class Button : uint32_t {
    None = 0,
    Pick = 1u << 0,
    Throw = 1u << 1,
    Interact = 1u << 2,
    Slap = 1u << 3,
    Pause = 1u << 4,
    Back = 1u << 5,
    Confirm = 1u << 6,  // the focused button of the panel on top, else its main one: OK, Play, Next
    // Moving between the buttons of the panel on top (arrow keys, d-pad); play reads the stick instead.
    FocusUp = 1u << 7,
    FocusDown = 1u << 8,
    FocusLeft = 1u << 9,
    FocusRight = 1u << 10,
    Hide = 1u << 11,  // into a hiding spot and out of it
};

enum class PointerPhase : uint8_t { Down, Move, Up };

// A pointer (mouse or finger) on the canvas, in canvas units (the reference resolution).
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
};

struct InputCommand {
    glm::vec2 joystick{0.0f};    // movement, -1..1 on each axis, +y forward
    glm::vec2 look{0.0f};        // camera turn this tick, degrees (x yaw, y pitch)
    uint32_t held = 0;           // buttons held down
    uint32_t pressed = 0;        // buttons that went down this tick
    std::vector<PointerEvent> pointers;
    std::vector<std::string> uiClicks;  // canvas buttons pressed by path ("Canvas/HUD/PauseButton")
    std::vector<std::string> keys;      // debug keys that went down ("PageDown"), honoured only when allowed
    // Debug keys held down this tick ("W", "LeftShift"), in the order they went down; honoured only when
    // allowed, like `keys`.
    std::vector<std::string> heldKeys;

    bool Pressed(Button b) const { return (pressed & static_cast<uint32_t>(b)) != 0; }
    bool Held(Button b) const { return (held & static_cast<uint32_t>(b)) != 0; }
    // A debug key that went down this tick, by its reported name.
    bool KeyPressed(std::string_view name) const;
    // A debug key held down this tick (the tick it went down included), by its reported name.
    bool KeyHeld(std::string_view name) const;
    bool empty() const;
};

// Whether `name` is one the window reports a debug key by ("PageDown", "E", "7", "Keypad7", "F3").
bool IsDebugKeyName(std::string_view name);

void to_json(nlohmann::json& j, const InputCommand& c);
// Reads a recorded command exactly as to_json writes it; anything else (a short list, an unknown key, a
// pointer phase that does not exist, a number outside its type) throws std::invalid_argument naming the key,
// and `c` is left as it was.
void from_json(const nlohmann::json& j, InputCommand& c);

}  // namespace platform
