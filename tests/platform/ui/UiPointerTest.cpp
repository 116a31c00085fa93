// Pointers on the canvas: hit order, what lets pointers through, clicks on release, pointer areas,
// sliders, the floating joystick and which pointers the canvas keeps from the camera.
#include "UiFixture.h"

#include "platform/input/InputMapper.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiFloatingJoystick.h"
#include "platform/ui/UiPointerArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace platform {
namespace {

// Feeds pointer events through whole engine ticks and checks which element gets them, mostly by
// counters and logs that listeners fill. An event lands on the topmost element that catches
// pointers; a press then belongs to the element it began on until that finger lifts, wherever it
// moves. Events in one command are handled in order, so a press and its release can share a tick
// or be split over several. Other checks ask ClaimsPointer which points the canvas keeps from the
// camera, and the last test joins that to the input mapper.
TEST_F(UiTest, TheTopmostElementTakesTheTap) {
    int below = 0, above = 0, popup = 0;
    Button("Below", {100, 100}, {200, 200}, &below);
    Button("Above", {150, 150}, {200, 200}, &above);
    Tap({200, 200});  // both cover it: the later sibling is drawn on top
    Tap({120, 120});  // only the first
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // Between canvases the sort order decides, not the tree.
    SceneObject* popups = engine.CreateObject("Popups");
    popups->AddComponent<Canvas>()->sortOrder = 10;
    Button("Ok", {0, 0}, {1920, 1080}, &popup, popups);
    // The sort orders change between taps, so each tap has to use the current values: at 20 the
    // fixture's canvas beats the popup's 10, at 0 it loses the same point to the full-size Ok
    // button.
    canvas->sortOrder = 20;
    Tap({200, 200});
    EXPECT_EQ(above, 2);
    canvas->sortOrder = 0;
    Tap({200, 200});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(above, 2);
}

TEST_F(UiTest, ALabelOnAButtonPassesTheTapToTheButton) {
    int clicks = 0;
    UiButton* b = Button("Play", {100, 100}, {300, 100}, &clicks);
    SceneObject* label = Element("Label", &b->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = label->AddComponent<UiText>();
    text->text = "PLAY";
    // With this on, the stretched label is itself the topmost catcher of the tap. It has no click
    // listener, so the hit must go up to the parent button.
    text->raycastTarget = true;
    Tap({250, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, WhatLetsATapThrough) {
    // Each case puts a cover over the button and changes one thing about it.
    struct Case {
        const char* name;
        void (*setup)(SceneObject& cover);
        bool reachesButton;
    };
    const Case cases[] = {
        {"an image catching pointers", [](SceneObject&) {}, false},
        {"raycastTarget off", [](SceneObject& c) { c.GetComponent<UiImage>()->raycastTarget = false; }, true},
        {"the image disabled", [](SceneObject& c) { c.GetComponent<UiImage>()->SetEnabled(false); }, true},
        {"the cover inactive", [](SceneObject& c) { c.SetActive(false); }, true},
        {"alpha 0 still catches", [](SceneObject& c) { c.AddComponent<UiAlphaGroup>()->alpha = 0.0f; },
         false},
        {"a group letting pointers through",
         [](SceneObject& c) { c.AddComponent<UiAlphaGroup>()->blocksRaycasts = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        UiButton* button = Button("Throw", {100, 100}, {100, 100}, &clicks);
        // Made after the button as its sibling, so it lies on top and gets the first chance at the
        // tap.
        SceneObject* cover = Element("Cover", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        cover->AddComponent<UiImage>();
        c.setup(*cover);
        Tap({150, 150});
        EXPECT_EQ(clicks, c.reachesButton ? 1 : 0);
        // The button's listener points at this round's clicks, so button and cover must both be
        // gone before the next round taps the same spot.
        engine.Destroy(&button->gameObject());
        engine.Destroy(cover);
        engine.Tick();
    }
}

TEST_F(UiTest, AButtonClicksOnReleaseOverItself) {
    int clicks = 0;
    UiButton* b = Button("Pick", {100, 100}, {100, 100}, &clicks);
    Tick({{0, PointerPhase::Down, {150, 150}}});
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(clicks, 0);
    Tick({{0, PointerPhase::Move, {400, 400}}, {0, PointerPhase::Up, {400, 400}}});
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks, 0);

    // Slid off and back on before letting go still clicks.
    Tick({{0, PointerPhase::Down, {150, 150}}, {0, PointerPhase::Move, {400, 400}}});
    Tick({{0, PointerPhase::Move, {160, 160}}, {0, PointerPhase::Up, {160, 160}}});
    EXPECT_EQ(clicks, 1);

    // A release that starts elsewhere is no click.
    Tick({{0, PointerPhase::Down, {600, 600}}});
    // The release is over the button, but the press began at (600, 600) on nothing, so the count
    // stays at 1.
    Tick({{0, PointerPhase::Up, {150, 150}}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, APressedButtonLooksPressedAndAnInertOneGreyed) {
    UiButton* b = Button("Slap", {100, 100}, {100, 100}, nullptr);
    b->pressedScale = 0.8f;
    RecordingDrawer normal = Draw();
    ASSERT_EQ(normal.ops.size(), 1u);
    EXPECT_EQ(normal.ops[0].colour, glm::vec4(1.0f));

    // Only the press is sent: a Tap would lift the finger within the same tick and nothing pressed
    // would be drawn.
    Tick({{0, PointerPhase::Down, {150, 150}}});
    RecordingDrawer pressed = Draw();
    EXPECT_EQ(pressed.ops[0].colour, b->pressedColor);
    ExpectRect(pressed.ops[0].rect, {100, 100}, {180, 180});  // squashed about its pivot, the top-left
    Tick({{0, PointerPhase::Up, {150, 150}}});

    b->interactable = false;
    EXPECT_EQ(Draw().ops[0].colour, b->disabledColor);
}

TEST_F(UiTest, InertButtonsDoNotClick) {
    struct Case {
        const char* name;
        void (*setup)(UiButton& b);
    };
    const Case cases[] = {
        {"not interactable", [](UiButton& b) { b.interactable = false; }},
        {"button disabled", [](UiButton& b) { b.SetEnabled(false); }},
        {"group not interactable",
         [](UiButton& b) { b.gameObject().parent()->AddComponent<UiAlphaGroup>()->interactable = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        SceneObject* panel = Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        UiButton* b = Button("Home", {100, 100}, {100, 100}, &clicks, panel);
        c.setup(*b);
        Tap({150, 150});
        // A press by path has no position, so this shows the button itself refusing rather than a
        // tap that missed it.
        EXPECT_FALSE(ui->Press("Canvas/Panel/Home"));
        EXPECT_EQ(clicks, 0);
        engine.Destroy(panel);
        engine.Tick();
    }
}

TEST_F(UiTest, ButtonsWorkWhileTheGameIsPaused) {
    int clicks = 0;
    Button("Resume", {100, 100}, {100, 100}, &clicks);
    engine.clock().SetTimeScale(0.0f);
    // Two routes are tried at time scale 0, a pointer tap and then a click by path in the command,
    // one click each.
    Tap({150, 150});
    Tick({}, {"Canvas/Resume"});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, APointerAreaReportsPressDragAndReleaseOfOnePointer) {
    SceneObject* o = Element("AimArea", nullptr, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* area = o->AddComponent<UiPointerArea>();
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        // The inner lambda refers to log itself and copies the pointer in what, which stays good
        // because string literals outlive the test.
        return [&log, what](const UiPointer& p) {
            log.push_back(std::string(what) + " " + std::to_string(p.id) + " " +
                          std::to_string(int(p.position.x)) + "," + std::to_string(int(p.position.y)) + " d" +
                          std::to_string(int(p.delta.x)) + "," + std::to_string(int(p.delta.y)));
        };
    };
    area->onPointerDown.AddListener(note("down"));
    area->onDrag.AddListener(note("drag"));
    area->onPointerUp.AddListener(note("up"));

    Tick({{2, PointerPhase::Down, {1200, 500}}});
    EXPECT_TRUE(area->isPressed());
    EXPECT_EQ(area->pointerId(), 2);
    // A second finger on the area is not followed.
    Tick({{3, PointerPhase::Down, {1500, 500}},
          {2, PointerPhase::Move, {1210, 490}},
          {3, PointerPhase::Move, {1600, 600}},
          {2, PointerPhase::Move, {1230, 480}}});
    // tickDelta adds up both moves of finger 2 in this tick, (10, -10) and (20, -10), and takes
    // nothing from finger 3. A tick without moves brings it back to zero.
    EXPECT_EQ(area->tickDelta(), glm::vec2(30, -20));
    Tick();
    EXPECT_EQ(area->tickDelta(), glm::vec2(0, 0));
    Tick({{3, PointerPhase::Up, {1600, 600}}, {2, PointerPhase::Up, {1230, 480}}});
    EXPECT_FALSE(area->isPressed());
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 1200,500 d0,0", "drag 2 1210,490 d10,-10",
                                             "drag 2 1230,480 d20,-10", "up 2 1230,480 d0,0"}));
}

TEST_F(UiTest, PointerPositionsAreInCanvasUnitsAtAnyWindowSize) {
    ui->SetScreenSize(960, 540);
    int clicks = 0;
    Button("Hint", {100, 100}, {100, 100}, &clicks);
    EXPECT_FLOAT_EQ(ui->PointerScale(), 0.5f);
    Tap({150, 150});  // canvas units: the button, though pixel (150, 150) lies outside its (50..100) box
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TheCanvasKeepsPointersOverControlsAndPanelsOnly) {
    Button("Pause", {0, 0}, {100, 100}, nullptr);
    SceneObject* look = Element("LookRegion", nullptr, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // This area covers x 960..1920, and the aim area at 1500..1700 by 800..1000 lies on it. Point
    // (1600, 900) is over both, so the later sibling's claim has to win.
    look->AddComponent<UiPointerArea>()->claimsPointer = false;
    SceneObject* aim = Element("Aim", nullptr, {0, 0}, {0, 0}, {0, 0}, {1500, 800}, {200, 200});
    aim->AddComponent<UiPointerArea>();
    SceneObject* toast = Element("Toast", nullptr, {0, 0}, {0, 0}, {0, 0}, {600, 0}, {400, 100});
    toast->AddComponent<UiImage>();

    // No tick or Layout comes before these calls, so ClaimsPointer has to work on elements just
    // built.
    EXPECT_TRUE(ui->ClaimsPointer({50, 50}));      // a button
    EXPECT_FALSE(ui->ClaimsPointer({1200, 300}));  // the look region turns the camera too
    EXPECT_TRUE(ui->ClaimsPointer({1600, 900}));   // the aim area keeps its drag
    EXPECT_TRUE(ui->ClaimsPointer({700, 50}));     // a panel
    EXPECT_FALSE(ui->ClaimsPointer({300, 600}));   // nothing there
}

TEST_F(UiTest, ASliderFollowsTheDragWithinItsRange) {
    SceneObject* o = Element("Music", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40});
    o->AddComponent<UiImage>();
    SceneObject* fill = Element("Fill", o, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    auto* slider = o->AddComponent<UiSlider>();
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    slider->fillRect = fill->GetComponent<UiRect>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The track runs from x 100 to 500: 200 gives 0.25, or 2.5 of 10, rounded to 3, and 205 gives
    // 2.625, the same step. At 900 the finger has left the slider, yet the drag goes on and is
    // clamped.
    Tick({{0, PointerPhase::Down, {200, 120}}});                                     // a quarter: 2.5 -> 3
    Tick({{0, PointerPhase::Move, {205, 120}}});                                     // still 3: no event
    Tick({{0, PointerPhase::Move, {900, 120}}, {0, PointerPhase::Up, {900, 120}}});  // past the end: 10
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(fill->GetComponent<UiRect>()->anchorMax.x, 1.0f);

    // Setting the value this way still clamps and still moves the fill; only the listener is left
    // out, so values keeps two entries.
    slider->SetValueWithoutNotify(-4.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(fill->GetComponent<UiRect>()->anchorMax.x, 0.0f);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(UiTest, AJoystickHiddenBeforeItsFirstFrameStillRestsWhereItWasPlaced) {
    // The level hides the controls as the scene starts: the stick is let go before it ever drew.
    SceneObject* zone = Element("Joystick", nullptr, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* stick = zone->AddComponent<UiFloatingJoystick>();
    SceneObject* bg = Element("Background", zone, {0, 1}, {0, 1}, {0.5f, 0.5f}, {250, -250}, {200, 200});
    stick->background = bg->GetComponent<UiRect>();
    zone->SetActive(false);
    // No tick has recorded a resting place yet, so the reset must leave the background alone
    // instead of sending it to an unset position. No handle is assigned either, and the call has
    // to cope with that.
    stick->ResetHandle();
    EXPECT_EQ(bg->GetComponent<UiRect>()->anchoredPosition, glm::vec2(250, -250));
    zone->SetActive(true);
    Tick();
    EXPECT_EQ(stick->startingPosition(), glm::vec2(250, -250));
}

TEST_F(UiTest, AHeldButtonReportsItsDragsUntilLetGo) {
    int clicks = 0;
    UiButton* b = Button("Throw", {100, 100}, {200, 200}, &clicks);
    std::vector<glm::vec2> drags;
    b->onDrag.AddListener([&](const UiPointer& p) { drags.push_back(p.position); });
    Tick({{1, PointerPhase::Move, {150, 150}}});  // hovering is no drag
    Tick({{1, PointerPhase::Down, {150, 150}}});
    Tick({{1, PointerPhase::Move, {150, 140}}});
    Tick({{1, PointerPhase::Move, {400, 140}}});  // off the button: still the same finger's drag
    Tick({{1, PointerPhase::Up, {400, 140}}});
    Tick({{1, PointerPhase::Move, {150, 150}}});
    EXPECT_EQ(drags, (std::vector<glm::vec2>{{150, 140}, {400, 140}}));
    EXPECT_EQ(clicks, 0) << "let go off the button";
}

TEST_F(UiTest, TheFloatingJoystickShowsWhereTheFingerWentDownAndTheStick) {
    SceneObject* zone = Element("Joystick", nullptr, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* stick = zone->AddComponent<UiFloatingJoystick>();
    SceneObject* bg = Element("Background", zone, {0, 1}, {0, 1}, {0.5f, 0.5f}, {250, -250}, {200, 200});
    bg->AddComponent<UiImage>();
    SceneObject* knob = Element("Handle", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    knob->AddComponent<UiImage>();
    stick->background = bg->GetComponent<UiRect>();
    stick->handle = knob->GetComponent<UiRect>();
    stick->handleRange = 60.0f;
    Tick();  // before the first frame: the resting place is taken
    EXPECT_EQ(stick->startingPosition(), glm::vec2(250, -250));

    // The background rests with its centre at (250, 830), 250 in and 250 up from the bottom-left
    // corner, and jumps under the finger on the press.
    Tick({{1, PointerPhase::Down, {400, 600}}});
    EXPECT_TRUE(stick->held());
    ui->Layout();
    EXPECT_EQ(bg->GetComponent<UiRect>()->screenRect().centre(), glm::vec2(400, 600));

    // The fixture's Tick carries no stick value, so this command is built by hand. The knob
    // follows the command rather than the finger: (1, 0.5) times 60 gives (60, 30), and y turns
    // over because the stick counts up and the canvas down. Each axis is scaled alone, so the knob
    // may lie farther out than 60.
    InputCommand c;
    c.joystick = {1.0f, 0.5f};
    engine.SetInput(c);
    engine.Tick();
    engine.SetInput({});
    EXPECT_EQ(knob->GetComponent<UiRect>()->anchoredPosition, glm::vec2(60, -30));

    Tick({{1, PointerPhase::Up, {450, 500}}});
    EXPECT_FALSE(stick->held());
    // The background is back at 150..350 by 730..930, clear of (400, 600), so the claim check
    // below meets the joystick's area alone.
    EXPECT_EQ(bg->GetComponent<UiRect>()->anchoredPosition, glm::vec2(250, -250));
    EXPECT_EQ(knob->GetComponent<UiRect>()->anchoredPosition, glm::vec2(0, 0));
    // The joystick's area lets the same finger steer the cat.
    EXPECT_FALSE(ui->ClaimsPointer({400, 600}));
}

// The window's wiring: the mapper asks the canvas which fingers it keeps, at the canvas's scale.
TEST_F(UiTest, AFingerOnAButtonClicksItAndMovesNothingAtAnyWindowSize) {
    ui->SetScreenSize(960, 540);
    SceneObject* look = Element("LookRegion", nullptr, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* lookArea = look->AddComponent<UiPointerArea>();
    lookArea->claimsPointer = false;
    int clicks = 0;
    Button("Throw", {1600, 800}, {200, 200}, &clicks);  // canvas units, over the look region

    InputMapper mapper;
    // Window size and scale must match the canvas: 0.9 of 960 is pixel 864, and dividing by the
    // scale of 0.5 gives canvas 1728.
    mapper.SetWindowSize(960, 540);
    mapper.SetCanvasScale(ui->PointerScale());
    mapper.SetPointerClaimTest([this](glm::vec2 p) { return ui->ClaimsPointer(p); });
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    auto tick = [&] {
        // The same command drives the engine and goes back to the caller, so both sides of the
        // wiring can be checked. The empty input afterwards keeps its events from being played
        // again.
        InputCommand c = mapper.TakeCommand();
        engine.SetInput(c);
        engine.Tick();
        engine.SetInput({});
        return c;
    };

    mapper.Handle(finger(SDL_FINGERDOWN, 1, 0.9f, 0.85f));  // canvas (1728, 918): the button
    mapper.Handle(finger(SDL_FINGERDOWN, 2, 0.6f, 0.3f));   // canvas (1152, 324): the look region
    tick();
    // Both fingers move, but 0.88 is canvas 1689.6, still on the button at 1600..1800, so the
    // later release counts as a click.
    mapper.Handle(finger(SDL_FINGERMOTION, 1, 0.88f, 0.85f));
    mapper.Handle(finger(SDL_FINGERMOTION, 2, 0.65f, 0.3f));
    InputCommand moved = tick();
    EXPECT_EQ(moved.joystick, glm::vec2(0.0f));
    EXPECT_GT(moved.look.x, 0.0f);  // the look finger turns the camera
    EXPECT_EQ(lookArea->pointerId(), 2);
    mapper.Handle(finger(SDL_FINGERUP, 1, 0.88f, 0.85f));
    mapper.Handle(finger(SDL_FINGERUP, 2, 0.65f, 0.3f));
    tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(lookArea->isPressed());
}

}  // namespace
}  // namespace platform
