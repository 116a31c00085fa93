// The per-tick input command: what a tick spends, what it keeps, and its recorded form.
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// Samples the input from inside Update, one entry a tick, because the presses are already gone by
// the time Tick has returned to the test.
struct Reader : Component {
    std::vector<uint32_t> pressed;
    std::vector<float> joystickY;
    void Update() override {
        pressed.push_back(engine().input().pressed);
        joystickY.push_back(engine().input().joystick.y);
    }
};

TEST(InputCommand, ATickSpendsItsPressesButKeepsHeldState) {
    Engine engine;
    Reader* r = engine.CreateObject("reader")->AddComponent<Reader>();
    InputCommand c;
    c.joystick = {0, 1};
    c.pressed = static_cast<uint32_t>(Button::Throw);
    // The same button is both pressed and held, so the second tick shows the difference: the press
    // reads 0 while Held is still true.
    c.held = c.pressed;
    c.uiClicks = {"Canvas/HUD/PauseButton"};
    engine.SetInput(c);
    engine.Tick();
    // Without a fresh SetInput the joystick stays at 1, while presses and interface clicks are
    // cleared, so that one press does not act twice.
    engine.Tick();  // no new command
    EXPECT_EQ(r->pressed, (std::vector<uint32_t>{static_cast<uint32_t>(Button::Throw), 0u}));
    EXPECT_EQ(r->joystickY, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_TRUE(engine.input().uiClicks.empty());
    EXPECT_TRUE(engine.input().Held(Button::Throw));
}

TEST(InputCommand, SurvivesItsRecordedFormExactly) {
    InputCommand c;
    // A value with more digits than a float can hold. The comparisons below are exact, so the text
    // must carry enough digits to give back the same float.
    c.joystick = {0.123456789f, -1.0f};
    c.look = {3.5f, -0.25f};
    // Differs from pressed, so a mix-up of the two fields would show.
    c.held = 5;
    c.pressed = 4;
    c.pointers = {{2, PointerPhase::Move, {640.5f, 12.25f}}};
    c.uiClicks = {"Canvas/ChapterPanel/PlayButton"};
    c.keys = {"PageDown"};
    // Goes through real text with dump and parse, not just through a json object in memory.
    InputCommand back = nlohmann::json::parse(nlohmann::json(c).dump()).get<InputCommand>();
    EXPECT_EQ(back.joystick, c.joystick);
    EXPECT_EQ(back.look, c.look);
    EXPECT_EQ(back.held, c.held);
    EXPECT_EQ(back.pressed, c.pressed);
    // An ASSERT, because the lines below index the first pointer and must not run on an empty
    // list.
    ASSERT_EQ(back.pointers.size(), 1u);
    EXPECT_EQ(back.pointers[0].position, c.pointers[0].position);
    EXPECT_EQ(back.pointers[0].phase, PointerPhase::Move);
    EXPECT_EQ(back.uiClicks, c.uiClicks);
    EXPECT_EQ(back.keys, c.keys);
    EXPECT_TRUE(nlohmann::json(InputCommand{}).empty()) << "an idle tick records as {}";
}

}  // namespace
