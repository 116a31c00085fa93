// The input mapper: bindings, pressed versus held, dead zones, touch roles and pointers in canvas units.
#include "platform/input/InputMapper.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds a keyboard event as SDL would deliver it. The braces zero every field first, so whatever
// isn't set here reads as 0. Symbol and scancode are passed separately and must belong to the same
// key; the down flag sets both the event type and the key state so that the two agree.
SDL_Event Key(SDL_Keycode sym, SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The default pad id 3 is shared with PadAxis, so a test that mixes both helpers describes a
// single controller.
SDL_Event PadButtonEvent(int button, bool down, SDL_JoystickID pad = 3) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// Takes the tilt as -1 to 1 and scales it to SDL's signed 16-bit range. The cast drops the
// fraction (0.6 becomes 19660, not 19660.2), which is why stick results are compared with a
// tolerance. Values outside -1 to 1 would not fit the type.
SDL_Event PadAxis(int axis, float value, SDL_JoystickID pad = 3) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    return e;
}

// Positions are fractions of the window, as SDL reports touches, so the pixel they stand for
// depends on the size given to SetWindowSize. The default touch id only has to differ from
// SDL_MOUSE_TOUCHID, which marks touches made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Unlike fingers, the mouse is given in window pixels. The device id 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID in its place marks a click that SDL made up from a touch.
SDL_Event MouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// The new position and the step towards it are separate fields that nothing here ties together, so
// callers keep them consistent: going from x 400 to 430 is passed with dx 30.
SDL_Event MouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event Window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

// Button values are themselves masks, not bit indexes, so a cast is enough to compare them with
// pressed and held or to combine them with |.
uint32_t Bit(Button b) {
    return static_cast<uint32_t>(b);
}

// One row of the key table. An empty name means that the key acts as a button but must not appear
// in the command's list of key names.
struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode code;
    Button button;
    const char* name;
};

// Takes three commands from each key: the first carries the press, the second only the hold, and
// the third nothing once the key is up.
TEST(InputMapperTest, KeysGiveTheirButtonPressedOnceThenHeld) {
    const KeyCase cases[] = {
        {SDLK_e, SDL_SCANCODE_E, Button::Pick, "E"},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, Button::Throw, "Space"},
        {SDLK_f, SDL_SCANCODE_F, Button::Interact, "F"},
        {SDLK_q, SDL_SCANCODE_Q, Button::Slap, "Q"},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Button::Pause, "Escape"},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Button::Back, "Backspace"},
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, Button::Back, ""},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Button::Confirm, "Return"},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Button::Confirm, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mapper for each row, so that a key or press left over from one row can't satisfy
        // the next.
        InputMapper mapper;
        mapper.Handle(Key(c.sym, c.code, true));
        InputCommand first = mapper.TakeCommand();
        EXPECT_EQ(first.pressed, Bit(c.button));
        EXPECT_EQ(first.held, Bit(c.button));
        if (*c.name) {
            EXPECT_EQ(first.keys, std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(first.keys.empty());
        }

        // The key repeat of a held key is no new press.
        mapper.Handle(Key(c.sym, c.code, true, true));
        // Taking the first command used up the press and the key name, while held is a state that
        // lasts until the key comes up.
        InputCommand second = mapper.TakeCommand();
        EXPECT_EQ(second.pressed, 0u);
        EXPECT_EQ(second.held, Bit(c.button));
        EXPECT_TRUE(second.keys.empty());

        mapper.Handle(Key(c.sym, c.code, false));
        EXPECT_EQ(mapper.TakeCommand().held, 0u);
    }
}

TEST(InputMapperTest, PadButtonsGiveTheirButton) {
    // Pad button A sets two bits at once, Pick and Confirm, so the expected value is a mask and
    // not a single Button.
    const std::pair<int, uint32_t> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Bit(Button::Pick) | Bit(Button::Confirm)},
        {SDL_CONTROLLER_BUTTON_X, Bit(Button::Throw)},
        {SDL_CONTROLLER_BUTTON_Y, Bit(Button::Interact)},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Bit(Button::Slap)},
        {SDL_CONTROLLER_BUTTON_START, Bit(Button::Pause)},
        {SDL_CONTROLLER_BUTTON_B, Bit(Button::Back)},
    };
    for (auto [padButton, bits] : cases) {
        SCOPED_TRACE(padButton);
        InputMapper mapper;
        mapper.Handle(PadButtonEvent(padButton, true));
        InputCommand first = mapper.TakeCommand();
        EXPECT_EQ(first.pressed, bits);
        EXPECT_EQ(first.held, bits);
        // No event came in between, so the press must be gone simply because the previous command
        // delivered it.
        EXPECT_EQ(mapper.TakeCommand().pressed, 0u);
        mapper.Handle(PadButtonEvent(padButton, false));
        EXPECT_EQ(mapper.TakeCommand().held, 0u);
    }
}

// Both events arrive before the command is taken. The press has to be remembered apart from the
// held state, or a tap shorter than a tick would be lost.
TEST(InputMapperTest, ATapWithinOneTickIsPressedButNotHeld) {
    InputMapper mapper;
    mapper.Handle(Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true));
    mapper.Handle(Key(SDLK_SPACE, SDL_SCANCODE_SPACE, false));
    InputCommand c = mapper.TakeCommand();
    EXPECT_TRUE(c.Pressed(Button::Throw));
    EXPECT_FALSE(c.Held(Button::Throw));
}

// Opposite keys cancel out, and two keys for the same direction count once. With W, Up and A,
// adding W and Up separately would give (-1, 2), which scales to about (-0.45, 0.89) instead of
// the expected (-0.71, 0.71).
TEST(InputMapperTest, MovementKeysMakeAUnitJoystick) {
    struct Case {
        std::vector<SDL_Scancode> keys;
        glm::vec2 expected;
    };
    // A diagonal of length 1 has both parts at the square root of 0.5, about 0.707, so walking
    // diagonally is no faster than walking straight.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{SDL_SCANCODE_W}, {0, 1}},
        {{SDL_SCANCODE_S}, {0, -1}},
        {{SDL_SCANCODE_A}, {-1, 0}},
        {{SDL_SCANCODE_RIGHT}, {1, 0}},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_D}, {d, d}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_UP, SDL_SCANCODE_A}, {-d, d}},
    };
    for (const auto& c : cases) {
        InputMapper mapper;
        for (auto k : c.keys) mapper.Handle(Key(SDL_GetKeyFromScancode(k), k, true));
        glm::vec2 j = mapper.TakeCommand().joystick;
        EXPECT_NEAR(j.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(j.y, c.expected.y, 1e-5f);
    }
}

// Names come out in the order the keys went down. Left Shift went down too but is not in this
// list, although heldKeys does report it as LeftShift.
TEST(InputMapperTest, DebugKeysAreReportedByName) {
    InputMapper mapper;
    mapper.Handle(Key(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, true));
    mapper.Handle(Key(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, true));
    mapper.Handle(Key(SDLK_b, SDL_SCANCODE_B, true));
    mapper.Handle(Key(SDLK_7, SDL_SCANCODE_7, true));
    mapper.Handle(Key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true));
    EXPECT_EQ(mapper.TakeCommand().keys, (std::vector<std::string>{"PageDown", "PageUp", "B", "7"}));
    EXPECT_TRUE(mapper.TakeCommand().keys.empty());
}

// The held keys of each tick, by name, from going down to coming up; a lost focus lets go of them all.
TEST(InputMapperTest, HeldKeysAreReportedByNameEveryTickWhileHeld) {
    using Names = std::vector<std::string>;
    // The events that arrive before one tick, and the names expected in heldKeys afterwards, in
    // the order the keys went down.
    struct Step {
        std::vector<SDL_Event> events;
        Names held;
    };
    const Step steps[] = {
        {{Key(SDLK_w, SDL_SCANCODE_W, true)}, {"W"}},
        {{Key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true), Key(SDLK_w, SDL_SCANCODE_W, true, true)}, {"W", "LeftShift"}},
        {{}, {"W", "LeftShift"}},
        {{Key(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, true), Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true)}, {"W", "LeftShift", "Space"}},
        {{Key(SDLK_w, SDL_SCANCODE_W, false)}, {"LeftShift", "Space"}},
        // Down and up within one tick: it went down, but it is not held.
        {{Key(SDLK_a, SDL_SCANCODE_A, true), Key(SDLK_a, SDL_SCANCODE_A, false)}, {"LeftShift", "Space"}},
        {{Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {}},
        {{Key(SDLK_d, SDL_SCANCODE_D, true)}, {"D"}},
    };
    // One mapper serves all the steps, so each row depends on the keys left down by the rows
    // before it. Reordering or removing a row changes what the later ones should expect.
    InputMapper mapper;
    int tick = 0;
    for (const Step& s : steps) {
        for (const SDL_Event& e : s.events) mapper.Handle(e);
        EXPECT_EQ(mapper.TakeCommand().heldKeys, s.held) << "tick " << tick++;
    }
}

// With a dead zone of 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The corner (1, 1) is
// longer than 1 and is cut back to unit length, and y changes sign because SDL counts it
// downwards.
TEST(InputMapperTest, LeftStickDeadZoneAndForwardIsUp) {
    struct Case {
        float x, y;     // SDL axes, y down
        glm::vec2 out;  // joystick, y forward
    };
    // Dead zone 0.2: the rest of the tilt is stretched over 0..1.
    const Case cases[] = {
        {0.0f, 0.0f, {0, 0}},
        {0.15f, 0.0f, {0, 0}},
        {0.1f, -0.1f, {0, 0}},
        {0.6f, 0.0f, {0.5f, 0}},
        {0.0f, -1.0f, {0, 1}},
        {0.0f, 0.6f, {0, -0.5f}},
        {1.0f, 1.0f, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        InputMapper mapper;
        // SDL reports each axis in its own event, so the mapper has to keep both values and
        // combine them when the command is taken.
        mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x));
        mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y));
        glm::vec2 j = mapper.TakeCommand().joystick;
        EXPECT_NEAR(j.x, c.out.x, 1e-3f);
        EXPECT_NEAR(j.y, c.out.y, 1e-3f);
    }
}

// The stick sets a turning rate, not a distance: 180 degrees per second over 60 ticks is 3 degrees
// a tick at full tilt sideways, and 120 over 60 is 2 degrees up or down.
TEST(InputMapperTest, RightStickTurnsTheCameraByItsRateEachTick) {
    InputMapper mapper;
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f));
    InputCommand a = mapper.TakeCommand();
    EXPECT_NEAR(a.look.x, 180.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(a.look.y, 0.0f, 1e-5f);
    // Two ticks out of one frame of events: each gets one tick's turn.
    mapper.BeginTick();
    // No new axis event arrives, yet both commands turn by 3 degrees: the stick's position stays
    // in force, whereas a drag is used up by the command that reports it.
    EXPECT_NEAR(mapper.TakeCommand().look.x, 3.0f, 1e-3f);
    EXPECT_NEAR(mapper.TakeCommand().look.x, 3.0f, 1e-3f);

    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.1f));  // resting in the dead zone
    EXPECT_EQ(mapper.TakeCommand().look, glm::vec2(0.0f));
    // Sets x back to exactly 0, so that look.x can be checked for zero while y is at full tilt.
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f));
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, -1.0f));  // pushed away: look up
    InputCommand b = mapper.TakeCommand();
    EXPECT_NEAR(b.look.x, 0.0f, 1e-5f);
    EXPECT_NEAR(b.look.y, 120.0f / 60.0f, 1e-3f);
}

TEST(InputMapperTest, RemovingAPadReleasesItsStickAndButtons) {
    InputMapper mapper;
    mapper.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f));
    mapper.Handle(PadButtonEvent(SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_GT(mapper.TakeCommand().joystick.y, 0.9f);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal, SDL puts the instance id here. It must match the default pad id of the two
    // helpers, or the mapper would be told about a different controller.
    removed.cdevice.which = 3;
    mapper.Handle(removed);
    // No button-up or centring event was sent, so the removal alone has to clear the stick and the
    // held buttons.
    InputCommand c = mapper.TakeCommand();
    EXPECT_EQ(c.joystick, glm::vec2(0.0f));
    EXPECT_EQ(c.held, 0u);
}

// Covers the keyboard, a mouse drag and a finger together, as no release events can be counted on
// once the window has lost focus.
TEST(InputMapperTest, LosingFocusReleasesKeysAndEndsPointers) {
    InputMapper mapper;
    mapper.Handle(Key(SDLK_w, SDL_SCANCODE_W, true));
    mapper.Handle(Key(SDLK_e, SDL_SCANCODE_E, true));
    mapper.Handle(MouseButton(true, SDL_BUTTON_LEFT, 100, 200));
    mapper.Handle(Finger(SDL_FINGERDOWN, 11, 0.8f, 0.5f));
    // Takes away the two Down pointers first, so that the next command holds just what the loss of
    // focus produced: one Up for the mouse and one for the finger.
    mapper.TakeCommand();
    mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    InputCommand c = mapper.TakeCommand();
    EXPECT_EQ(c.joystick, glm::vec2(0.0f));
    EXPECT_EQ(c.held, 0u);
    ASSERT_EQ(c.pointers.size(), 2u);
    for (auto& p : c.pointers) EXPECT_EQ(p.phase, PointerPhase::Up);
    // Keys released while away do not come back as presses.
    mapper.Handle(Key(SDLK_w, SDL_SCANCODE_W, false));
    EXPECT_EQ(mapper.TakeCommand().pressed, 0u);
}

// The finger's role is fixed when it goes down, and its tilt is the distance from that spot in
// canvas units divided by joystickRadius. Canvas units are pixels divided by the canvas scale.
TEST(InputMapperTest, TouchOnTheLeftIsAFloatingJoystickCentredWhereItWentDown) {
    InputMapper mapper;
    mapper.SetWindowSize(1000, 500);
    mapper.SetCanvasScale(0.5f);  // 2 canvas units per pixel
    mapper.settings.joystickRadius = 100.0f;
    mapper.Handle(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.5f));  // pixel (200, 250): canvas (400, 500)
    InputCommand down = mapper.TakeCommand();
    EXPECT_EQ(down.joystick, glm::vec2(0.0f));
    ASSERT_EQ(down.pointers.size(), 1u);
    EXPECT_EQ(down.pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(down.pointers[0].position, glm::vec2(400, 500));
    // The pointer id is the mapper's own small number, not SDL's finger id, which is 42 here.
    EXPECT_EQ(down.pointers[0].id, 1);

    // 25 pixels right and up is 50 canvas units: half tilt, right and forward.
    mapper.Handle(Finger(SDL_FINGERMOTION, 42, 0.225f, 0.45f));
    glm::vec2 half = mapper.TakeCommand().joystick;
    EXPECT_NEAR(half.x, 0.5f, 1e-4f);
    EXPECT_NEAR(half.y, 0.5f, 1e-4f);
    EXPECT_EQ(mapper.TakeCommand().look, glm::vec2(0.0f));

    // Far beyond the radius, and across the middle of the screen: still the joystick, at full tilt.
    mapper.Handle(Finger(SDL_FINGERMOTION, 42, 0.9f, 0.5f));
    // The finger is now 700 pixels, or 1400 canvas units, from where it went down: 14 times the
    // radius, cut back to length 1.
    EXPECT_NEAR(glm::length(mapper.TakeCommand().joystick), 1.0f, 1e-5f);

    mapper.Handle(Finger(SDL_FINGERUP, 42, 0.9f, 0.5f));
    InputCommand up = mapper.TakeCommand();
    EXPECT_EQ(up.joystick, glm::vec2(0.0f));
    ASSERT_EQ(up.pointers.size(), 1u);
    EXPECT_EQ(up.pointers[0].phase, PointerPhase::Up);
}

// Each finger keeps its own role. At 0.5 degrees per unit the 20 pixel drag turns 10 degrees, with
// up counting as positive, while the other finger's 50 pixels up give half tilt, which puts the
// default joystick radius at 100 units.
TEST(InputMapperTest, TouchOnTheRightTurnsTheCameraAndTwoFingersWork) {
    InputMapper mapper;
    mapper.SetWindowSize(1000, 500);
    mapper.settings.touchDegreesPerUnit = 0.5f;
    mapper.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f));  // joystick
    mapper.Handle(Finger(SDL_FINGERDOWN, 2, 0.7f, 0.5f));  // look
    mapper.TakeCommand();
    mapper.Handle(Finger(SDL_FINGERMOTION, 2, 0.72f, 0.46f));  // 20 px right, 20 px up
    mapper.Handle(Finger(SDL_FINGERMOTION, 1, 0.1f, 0.4f));    // 50 px up
    InputCommand c = mapper.TakeCommand();
    EXPECT_NEAR(c.look.x, 10.0f, 1e-3f);
    EXPECT_NEAR(c.look.y, 10.0f, 1e-3f);
    EXPECT_NEAR(c.joystick.y, 0.5f, 1e-4f);
    ASSERT_EQ(c.pointers.size(), 2u);
    // Pointers are listed in the order of their events, not by id: finger 2 moved first, so it
    // comes first.
    EXPECT_EQ(c.pointers[0].id, 2);
    EXPECT_EQ(c.pointers[1].id, 1);
}

// Both fingers go down at y 50, inside the claimed strip, then move to y 150, outside it. The
// claim is settled at the moment of touching, so leaving the strip starts neither joystick nor
// look, but the canvas still receives both pointers.
TEST(InputMapperTest, AFingerOnACanvasControlMovesNothing) {
    InputMapper mapper;
    mapper.SetWindowSize(1000, 500);
    mapper.SetPointerClaimTest([](glm::vec2 p) { return p.y < 100.0f; });  // a row of buttons on top
    mapper.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    mapper.Handle(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));
    mapper.TakeCommand();
    mapper.Handle(Finger(SDL_FINGERMOTION, 1, 0.2f, 0.3f));
    mapper.Handle(Finger(SDL_FINGERMOTION, 2, 0.7f, 0.3f));
    InputCommand c = mapper.TakeCommand();
    EXPECT_EQ(c.joystick, glm::vec2(0.0f));
    EXPECT_EQ(c.look, glm::vec2(0.0f));
    EXPECT_EQ(c.pointers.size(), 2u);
}

// The claim test gets canvas units: at scale 2, pixel x 100 is canvas x 50 and is claimed, while
// pixel x 400 is canvas x 200 and is free.
TEST(InputMapperTest, MouseLeftDragLooksOnlyOutsideControlsRightDragAlways) {
    InputMapper mapper;
    mapper.SetCanvasScale(2.0f);
    mapper.settings.mouseDegreesPerPixel = 0.1f;
    mapper.SetPointerClaimTest([](glm::vec2 p) { return p.x < 100.0f; });

    mapper.Handle(MouseButton(true, SDL_BUTTON_LEFT, 100, 100));  // canvas (50, 50): on a control
    mapper.Handle(MouseMotion(120, 100, 20, 0));
    mapper.Handle(MouseMotion(140, 90, 20, -10));
    InputCommand onControl = mapper.TakeCommand();
    EXPECT_EQ(onControl.look, glm::vec2(0.0f));
    // Down and Move stay separate entries. The merged Move keeps the last position, pixel (140,
    // 90), which is canvas (70, 45).
    ASSERT_EQ(onControl.pointers.size(), 2u);  // the moves merge into one
    EXPECT_EQ(onControl.pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(onControl.pointers[0].position, glm::vec2(50, 50));
    EXPECT_EQ(onControl.pointers[1].phase, PointerPhase::Move);
    EXPECT_EQ(onControl.pointers[1].position, glm::vec2(70, 45));
    mapper.Handle(MouseButton(false, SDL_BUTTON_LEFT, 140, 90));
    EXPECT_EQ(mapper.TakeCommand().pointers.back().phase, PointerPhase::Up);

    mapper.Handle(MouseButton(true, SDL_BUTTON_LEFT, 400, 100));  // outside the controls
    mapper.Handle(MouseMotion(430, 110, 30, 10));
    InputCommand outside = mapper.TakeCommand();
    // 30 pixels at 0.1 degrees each give 3. The 10 pixels downwards give -1, since window y grows
    // downwards and look y grows upwards.
    EXPECT_NEAR(outside.look.x, 3.0f, 1e-4f);
    EXPECT_NEAR(outside.look.y, -1.0f, 1e-4f);
    mapper.Handle(MouseButton(false, SDL_BUTTON_LEFT, 430, 110));
    mapper.TakeCommand();

    // Canvas (25, 25) lies on the claimed area, yet the right button still turns the camera; it
    // sends no pointer, so a control underneath is not pressed.
    mapper.Handle(MouseButton(true, SDL_BUTTON_RIGHT, 50, 50));
    mapper.Handle(MouseMotion(40, 50, -10, 0));
    InputCommand right = mapper.TakeCommand();
    EXPECT_NEAR(right.look.x, -1.0f, 1e-4f);
    EXPECT_TRUE(right.pointers.empty());
    mapper.Handle(MouseButton(false, SDL_BUTTON_RIGHT, 40, 50));
    // Moving the mouse with no button down must not turn the camera.
    mapper.Handle(MouseMotion(30, 50, -10, 0));
    EXPECT_EQ(mapper.TakeCommand().look, glm::vec2(0.0f));
}

// SDL can make up mouse events from touches and touches from the mouse. Counting both would turn
// one tap into two pointers, so the mapper goes by the special device ids and drops the copies.
TEST(InputMapperTest, MadeUpEventsOfTheOtherDeviceAreIgnored) {
    InputMapper mapper;
    mapper.Handle(MouseButton(true, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    mapper.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(mapper.TakeCommand().pointers.empty());
}

}  // namespace
}  // namespace platform
