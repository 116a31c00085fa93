// Turns the window's SDL events into the per-tick input command: bindings, dead zones, touch roles.
#include "platform/input/InputMapper.h"

#include "platform/time/Clock.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Input is split here into state that lasts (keys, pads, mouse buttons and touches that are down)
// and the pending command, which gathers presses, key names, look and pointer events. Handle sorts
// each SDL event to a handler that updates one or both. BeginTick adds the right stick's turn once
// per tick, and TakeCommand hands the pending part over, filling in joystick and held buttons from
// the lasting state at that moment. So a key tapped between two commands shows up as pressed but
// not as held. Losing focus clears the lasting state and ends the open pointers.
constexpr float kTickSeconds = 1.0f / kTicksPerSecond;
// Touches number their pointers from 1 (FreeTouchPointerId), so the mouse never shares an id with
// a finger.
constexpr int kMousePointerId = 0;

uint32_t Bit(Button b) {
    return static_cast<uint32_t>(b);
}

// Goes by scancode, the key's physical place, so the bindings stay put on other keyboard layouts.
// An unbound key gives 0, which changes nothing when OnKey and Held OR it in. W, A, S and D have
// no button: Joystick reads them straight from keysDown_.
uint32_t KeyButton(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_E:
            return Bit(Button::Pick);
        case SDL_SCANCODE_SPACE:
            return Bit(Button::Throw);
        case SDL_SCANCODE_F:
            return Bit(Button::Interact);
        case SDL_SCANCODE_Q:
            return Bit(Button::Slap);
        case SDL_SCANCODE_H:
            return Bit(Button::Hide);
        case SDL_SCANCODE_ESCAPE:
            return Bit(Button::Pause);
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return Bit(Button::Back);
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Bit(Button::Confirm);
        // The arrows walk the cat in play (Joystick) and move between a panel's buttons.
        case SDL_SCANCODE_UP:
            return Bit(Button::FocusUp);
        case SDL_SCANCODE_DOWN:
            return Bit(Button::FocusDown);
        case SDL_SCANCODE_LEFT:
            return Bit(Button::FocusLeft);
        case SDL_SCANCODE_RIGHT:
            return Bit(Button::FocusRight);
        default:
            return 0;
    }
}

uint32_t PadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            // A picks in play and confirms a panel: no panel's button answers Pick, and no play reads Confirm.
            return Bit(Button::Pick) | Bit(Button::Confirm);
        case SDL_CONTROLLER_BUTTON_X:
            return Bit(Button::Throw);
        case SDL_CONTROLLER_BUTTON_Y:
            return Bit(Button::Interact);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Bit(Button::Slap);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Bit(Button::Hide);
        case SDL_CONTROLLER_BUTTON_START:
            return Bit(Button::Pause);
        case SDL_CONTROLLER_BUTTON_B:
            return Bit(Button::Back);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Bit(Button::FocusUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Bit(Button::FocusDown);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Bit(Button::FocusLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Bit(Button::FocusRight);
        default:
            return 0;
    }
}

// Shortens only what is longer than 1 and keeps its direction: (3, 4) has length 5 and becomes
// (0.6, 0.8), while (0.3, 0.4) passes unchanged, so a partial tilt stays partial. A zero vector is
// never divided.
glm::vec2 ClampLength(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

}  // namespace

// Goes by keycode, the character the layout gives the key, unlike KeyButton. The views point at
// string literals, so they stay valid for as long as heldNames_ keeps them.
std::string_view InputMapper::KeyName(SDL_Keycode key) {
    static constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static constexpr std::string_view kFunctions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                      "F7", "F8", "F9", "F10", "F11", "F12"};
    // The ranges work as table indices because SDL numbers these keycodes without gaps; each table
    // must keep SDL's order.
    if (key >= SDLK_a && key <= SDLK_z) return kLetters[key - SDLK_a];
    if (key >= SDLK_0 && key <= SDLK_9) return kDigits[key - SDLK_0];
    if (key >= SDLK_F1 && key <= SDLK_F12) return kFunctions[key - SDLK_F1];
    // SDL puts keypad 0 after keypad 9, hence "Keypad0" at the end.
    static constexpr std::string_view kKeypad[] = {"Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5",
                                                   "Keypad6", "Keypad7", "Keypad8", "Keypad9", "Keypad0"};
    if (key >= SDLK_KP_1 && key <= SDLK_KP_0) return kKeypad[key - SDLK_KP_1];
    switch (key) {
        case SDLK_PAGEDOWN:
            return "PageDown";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_INSERT:
            return "Insert";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_TAB:
            return "Tab";
        case SDLK_RETURN:
            return "Return";
        case SDLK_SPACE:
            return "Space";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        default:
            return {};
    }
}

std::string_view InputMapper::HeldKeyName(SDL_Keycode key) {
    return key == SDLK_LSHIFT ? std::string_view("LeftShift") : KeyName(key);
}

// Works on the length, not on each axis, so the direction is kept. With a dead zone of 0.2, a tilt
// of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5: the output starts from zero at the edge instead of
// jumping. A stick pushed into a corner can be longer than 1, so the result is capped.
glm::vec2 InputMapper::ApplyDeadZone(glm::vec2 stick, float deadZone) {
    float length = glm::length(stick);
    if (length <= deadZone || length <= 0.0f) return glm::vec2(0.0f);
    float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return stick / length * scaled;
}

void InputMapper::SetWindowSize(int width, int height) {
    // At least 1 each way, so that a finger's fraction of the window still maps to a position when
    // a size of zero is reported.
    windowSize_ = {std::max(width, 1), std::max(height, 1)};
}

void InputMapper::SetCanvasScale(float pixelsPerUnit) {
    // ToCanvas divides by the scale, so zero, negative, infinite and NaN values are ignored and
    // the last good one stays.
    if (pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit)) canvasScale_ = pixelsPerUnit;
}

void InputMapper::BeginTick() {
    // A second call in the same tick must not add the stick's turn again; TakeCommand clears the
    // flag.
    if (tickBegun_) return;
    tickBegun_ = true;
    // The right stick turns the camera at a rate, so each tick gets one tick's worth of it.
    glm::vec2 stick(0.0f);
    for (auto& [id, pad] : pads_)
        stick += ApplyDeadZone({pad.axes[SDL_CONTROLLER_AXIS_RIGHTX], pad.axes[SDL_CONTROLLER_AXIS_RIGHTY]},
                               settings.stickDeadZone);
    // Several pads add up, but together they turn no faster than one at full tilt.
    stick = ClampLength(stick);
    // SDL's stick y points down while positive pitch looks up, hence the minus.
    pending_.look +=
        glm::vec2(stick.x * settings.stickDegreesPerSecond.x, -stick.y * settings.stickDegreesPerSecond.y) *
        kTickSeconds;
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            OnKey(event.key, true);
            break;
        case SDL_KEYUP:
            OnKey(event.key, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            OnMouseButton(event.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button, false);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
            OnFinger(event.tfinger, PointerPhase::Down);
            break;
        case SDL_FINGERMOTION:
            OnFinger(event.tfinger, PointerPhase::Move);
            break;
        case SDL_FINGERUP:
            OnFinger(event.tfinger, PointerPhase::Up);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            OnPadButton(event.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            OnPadButton(event.cbutton, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The axis number indexes a fixed array, so one outside it is dropped. The raw value
            // runs from -32768 to 32767; the lowest divides to slightly below -1 and is raised to
            // -1.
            if (event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                pads_[event.caxis.which].axes[event.caxis.axis] =
                    std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A pad pulled out mid-tilt must not leave the cat walking.
            pads_.erase(event.cdevice.which);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends SIZE_CHANGED for every change of size, including those made by the program
            // itself.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                SetWindowSize(event.window.data1, event.window.data2);
            // Releases are not delivered to an unfocused window: without this, a key held while the
            // player switches away keeps the cat walking when they come back.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            break;
        default:
            break;
    }
}

InputCommand InputMapper::TakeCommand() {
    // Must come before pending_ is moved out, or this tick's stick turn would land in the next
    // command.
    BeginTick();
    InputCommand command = std::move(pending_);
    command.joystick = Joystick();
    command.held = Held();
    for (const auto& [code, name] : heldNames_) command.heldKeys.emplace_back(name);
    // A move leaves plain numbers such as pressed and look in place, so without this reset they
    // would be reported again next tick.
    pending_ = InputCommand{};
    tickBegun_ = false;
    return command;
}

void InputMapper::OnKey(const SDL_KeyboardEvent& key, bool down) {
    SDL_Scancode code = key.keysym.scancode;
    // The bitset throws on an index outside its size.
    if (code < 0 || code >= SDL_NUM_SCANCODES) return;
    if (!down) {
        keysDown_.reset(code);
        // Matched by scancode, not by name: if the layout changes while the key is down, the
        // release still finds the entry.
        std::erase_if(heldNames_, [code](const auto& held) { return held.first == code; });
        return;
    }
    // Only the real change from up to down counts. This keeps auto-repeat from pressing a button
    // again and keeps heldNames_ free of duplicates. After a focus loss, a key still held sends
    // only repeats, so it stays up until it is pressed anew.
    if (key.repeat || keysDown_.test(code)) return;
    keysDown_.set(code);
    if (auto name = HeldKeyName(key.keysym.sym); !name.empty()) heldNames_.emplace_back(code, name);
    // The button comes from the key's place and the names from its letter. On a French layout the
    // key in the Q position slaps but is reported as "A".
    pending_.pressed |= KeyButton(code);
    if (auto name = KeyName(key.keysym.sym); !name.empty()) pending_.keys.emplace_back(name);
}

void InputMapper::OnMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    // A touch screen also sends made-up mouse events; the finger events already count.
    if (button.which == SDL_TOUCH_MOUSEID) return;
    glm::vec2 position = ToCanvas({static_cast<float>(button.x), static_cast<float>(button.y)});
    mouse_ = position;
    if (button.button == SDL_BUTTON_RIGHT) {
        rightDown_ = down;
        return;
    }
    // The state check drops a repeated press, and also the late release of a button that
    // ReleaseEverything already ended, so the canvas gets one Up for each Down.
    if (button.button != SDL_BUTTON_LEFT || down == leftDown_) return;
    leftDown_ = down;
    // Decided once, at the press: a drag that starts outside the controls keeps turning the camera
    // when it passes over one, and a drag that starts on a control never does.
    if (down) leftLooks_ = !Claimed(position);
    AddPointer(kMousePointerId, down ? PointerPhase::Down : PointerPhase::Up, position);
    if (!down) leftLooks_ = false;
}

void InputMapper::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = ToCanvas({static_cast<float>(motion.x), static_cast<float>(motion.y)});
    if (leftDown_) AddPointer(kMousePointerId, PointerPhase::Move, mouse_);
    // Uses the raw pixel movement, not canvas units. At 0.2 degrees per pixel, 50 right and 10
    // down give +10 yaw and -2 pitch. With both buttons down the movement still counts once.
    if (rightDown_ || (leftDown_ && leftLooks_))
        pending_.look += glm::vec2(static_cast<float>(motion.xrel), -static_cast<float>(motion.yrel)) *
                         settings.mouseDegreesPerPixel;
}

void InputMapper::OnFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    // A mouse also sends made-up touch events; the mouse events already count.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    glm::vec2 position = ToCanvas(
        {finger.x * static_cast<float>(windowSize_.x), finger.y * static_cast<float>(windowSize_.y)});
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.finger == finger.fingerId; });
    if (phase == PointerPhase::Down) {
        if (it != touches_.end()) return;
        // Origin and last start out equal, so a new finger adds no tilt and no turn until it
        // moves.
        Touch touch{finger.fingerId, FreeTouchPointerId(), TouchRole::Canvas, position, position};
        if (!Claimed(position)) {
            // One finger at a time may steer and one may look. A further finger on the same part
            // stays Canvas and only sends pointer events. The role holds until the finger lifts,
            // even if it crosses to the other part.
            bool leftPart = finger.x < settings.joystickRegion;
            if (leftPart && !HasTouchRole(TouchRole::Joystick)) touch.role = TouchRole::Joystick;
            if (!leftPart && !HasTouchRole(TouchRole::Look)) touch.role = TouchRole::Look;
        }
        touches_.push_back(touch);
        AddPointer(touch.pointerId, PointerPhase::Down, position);
        return;
    }
    // The finger was never seen going down, or ReleaseEverything has already ended it.
    if (it == touches_.end()) return;
    // The delta needs the previous position, so this comes before last is overwritten. At 0.25
    // degrees per unit, a drag of (40, 20) turns by (10, -5).
    if (it->role == TouchRole::Look) {
        glm::vec2 delta = position - it->last;
        pending_.look += glm::vec2(delta.x, -delta.y) * settings.touchDegreesPerUnit;
    }
    it->last = position;
    AddPointer(it->pointerId, phase, position);
    // Erased last, since the iterator is used until here; this frees both the pointer id and the
    // role for the next finger.
    if (phase == PointerPhase::Up) touches_.erase(it);
}

void InputMapper::OnPadButton(const SDL_ControllerButtonEvent& button, bool down) {
    if (button.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Pad& pad = pads_[button.which];
    // Compared with the stored state before it is updated, so a repeated down event is no new
    // press.
    if (down && !pad.buttons.test(button.button)) pending_.pressed |= PadButton(button.button);
    pad.buttons.set(button.button, down);
}

// Ends open pointers with an Up at their last known place, so the canvas is not left with one held
// down. Those Ups must be added before the flags and touches that describe them are cleared.
// Presses already gathered in pending_ stay and go out with the next command.
void InputMapper::ReleaseEverything() {
    keysDown_.reset();
    heldNames_.clear();
    for (auto& [id, pad] : pads_) pad = Pad{};
    rightDown_ = false;
    if (leftDown_) AddPointer(kMousePointerId, PointerPhase::Up, mouse_);
    leftDown_ = leftLooks_ = false;
    for (auto& t : touches_) AddPointer(t.pointerId, PointerPhase::Up, t.last);
    touches_.clear();
}

void InputMapper::AddPointer(int id, PointerPhase phase, glm::vec2 position) {
    // Only the newest entry is merged, which keeps the order of events between pointers. Three
    // moves of one finger become one entry, but moves of fingers 1, 2, 1 stay three.
    auto& pointers = pending_.pointers;
    // Many motion events arrive per frame; the canvas only needs where the pointer ended up.
    if (phase == PointerPhase::Move && !pointers.empty() && pointers.back().id == id &&
        pointers.back().phase == PointerPhase::Move) {
        pointers.back().position = position;
        return;
    }
    pointers.push_back({id, phase, position});
}

int InputMapper::FreeTouchPointerId() const {
    // Takes the lowest free id: with 1 and 3 in use it gives 2. The search ends because n touches
    // can block at most n ids.
    for (int id = 1;; ++id)
        if (std::none_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == id; }))
            return id;
}

bool InputMapper::HasTouchRole(TouchRole role) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.role == role; });
}

glm::vec2 InputMapper::Joystick() const {
    auto key = [&](SDL_Scancode a, SDL_Scancode b) { return keysDown_.test(a) || keysDown_.test(b); };
    glm::vec2 keys(0.0f);
    if (key(SDL_SCANCODE_W, SDL_SCANCODE_UP)) keys.y += 1.0f;
    if (key(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)) keys.y -= 1.0f;
    if (key(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT)) keys.x += 1.0f;
    if (key(SDL_SCANCODE_A, SDL_SCANCODE_LEFT)) keys.x -= 1.0f;
    // Makes a diagonal as fast as a straight walk: W and D give about (0.71, 0.71). Opposite keys
    // cancel to zero, which must not be normalized, as that would divide by zero.
    glm::vec2 total = glm::length(keys) > 0.0f ? glm::normalize(keys) : keys;

    for (auto& [id, pad] : pads_) {
        glm::vec2 dpad(0.0f);
        if (pad.buttons.test(SDL_CONTROLLER_BUTTON_DPAD_UP)) dpad.y += 1.0f;
        if (pad.buttons.test(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) dpad.y -= 1.0f;
        if (pad.buttons.test(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) dpad.x += 1.0f;
        if (pad.buttons.test(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) dpad.x -= 1.0f;
        if (glm::length(dpad) > 0.0f) total += glm::normalize(dpad);
        glm::vec2 stick =
            ApplyDeadZone({pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY]},
                          settings.stickDeadZone);
        total += glm::vec2(stick.x, -stick.y);
    }
    for (auto& t : touches_)
        if (t.role == TouchRole::Joystick && settings.joystickRadius > 0.0f) {
            // Dragging 30 right and 40 up with a radius of 100 gives (0.3, 0.4), half speed.
            // Clamped before it is added, so a finger dragged far beyond the radius weighs no more
            // than full tilt.
            glm::vec2 drag = (t.last - t.origin) / settings.joystickRadius;
            total += ClampLength(glm::vec2(drag.x, -drag.y));
        }
    // Sources add up before the last clamp, so opposite ones cancel: W against a stick pulled
    // fully back stands still.
    return ClampLength(total);
}

// Rebuilt from everything that is down rather than kept as a running mask: with E and pad A both
// held, letting go of one leaves Pick held.
uint32_t InputMapper::Held() const {
    uint32_t held = 0;
    for (size_t code = 0; code < keysDown_.size(); ++code)
        if (keysDown_.test(code)) held |= KeyButton(static_cast<SDL_Scancode>(code));
    for (auto& [id, pad] : pads_)
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            if (pad.buttons.test(b)) held |= PadButton(b);
    return held;
}

}  // namespace platform
