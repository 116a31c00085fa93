// The canvas's controls as game code and content drive them: listeners replaced, presses by path,
// toggles and their groups, bindings to named operations, fills, alpha groups and formatted texts.
#include "UiFixture.h"

#include "platform/content/Library.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiToggleGroup.h"

namespace platform {
namespace {

// Two retargets in a row, then one tap: without the removal inside the helper the tap would record
// "Burger" and then "Book".
TEST_F(UiTest, RemovingAllListenersThenAddingOneLeavesOnlyIt) {
    UiButton* pick = Button("Pick", {0, 0}, {100, 100}, nullptr);
    std::vector<std::string> calls;
    // How the screen manager points the pick button at the item in reach: every earlier action goes.
    auto setPickAction = [&](std::string item) {
        pick->onClick.RemoveAllListeners();
        // The item is captured by copy because the parameter is gone when the helper returns,
        // while the tap comes later.
        pick->onClick.AddListener([&calls, item] { calls.push_back(item); });
    };
    setPickAction("Burger");
    setPickAction("Book");
    EXPECT_EQ(pick->onClick.listenerCount(), 1u);
    Tap({50, 50});
    EXPECT_EQ(calls, std::vector<std::string>{"Book"});
}

// A press runs the listeners as they stood when it began. The first press therefore still calls
// "second" after it was removed and skips "next", which was added midway; the second press finds
// only "next".
TEST_F(UiTest, AListenerThatReplacesTheListenersTakesEffectOnTheNextClick) {
    UiButton* button = Button("Interact", {0, 0}, {100, 100}, nullptr);
    std::vector<std::string> calls;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { calls.push_back("next"); });
    });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    button->Press();
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "next"}));
}

TEST_F(UiTest, ACopiedEventKeepsItsBindingsButNotTheCodesListeners) {
    UiEvent<> original;
    // The event is never invoked in this test, so the binding only has to be present to be
    // counted.
    original.bindings.push_back({canvasObject, "PlayGame", "", nullptr});
    int calls = 0;
    original.AddListener([&] { ++calls; });
    // Copying takes the bindings, which are plain data from content, and leaves behind the
    // listener that code attached to the original.
    UiEvent<> copy = original;
    EXPECT_EQ(copy.bindings.size(), 1u);
    EXPECT_EQ(copy.listenerCount(), 0u);
    // A move hands over the listeners as well, unlike the copy above. The original is not used
    // after this.
    UiEvent<> moved = std::move(original);
    EXPECT_EQ(moved.listenerCount(), 1u);
}

// The press is only queued by the call, so the count stays 0 until a tick handles it. The second
// tick shows that a queued press is used up once and does not repeat.
TEST_F(UiTest, PressButtonClicksOnTheNextTickByPath) {
    SceneObject* hud = Element("HUD", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    int clicks = 0;
    Button("PauseButton", {0, 0}, {100, 100}, &clicks, hud);
    ui::PressButton(engine, "Canvas/HUD/PauseButton");
    EXPECT_EQ(clicks, 0);
    engine.Tick();
    EXPECT_EQ(clicks, 1);
    engine.Tick();
    EXPECT_EQ(clicks, 1);
}

// Each refusal leaves the click count alone and logs the quoted path with a reason, so a script
// that names the wrong button can be traced from the log.
TEST_F(UiTest, APressOfAnUnknownOrHiddenButtonIsLoggedAndIgnored) {
    SceneObject* hud = Element("HUD", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    int clicks = 0;
    Button("PauseButton", {0, 0}, {100, 100}, &clicks, hud);
    Element("Label", hud, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // A slider is a control too, yet it cannot be pressed by path. That gives it a different
    // reason from Label, which has no control at all.
    Element("Volume", hud, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10})->AddComponent<UiSlider>();
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"Canvas/HUD/PlayButton", "no active object"},
        {"Canvas/HUD/Label", "it has no enabled button"},
        {"Nowhere/PauseButton", "no active object"},
        {"Canvas/HUD/Volume", "it takes no presses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The path is passed in with the tick itself, so the press is judged and logged before the
        // check on the next line.
        Tick({}, {c.path});
        EXPECT_TRUE(LogHas(std::string("\"") + c.path + "\" ignored: " + c.why));
    }
    // The button itself stays active here; hiding its parent is enough to refuse the press.
    hud->SetActive(false);
    Tick({}, {"Canvas/HUD/PauseButton"});
    EXPECT_EQ(clicks, 0);

    // A press inside a branch that lets pointers through is refused: a player could not tap it.
    hud->SetActive(true);
    // The group sits on the parent, so the refusal has to look up the branch from the button and
    // not just at the button's own object.
    hud->AddComponent<UiAlphaGroup>()->blocksRaycasts = false;
    Tick({}, {"Canvas/HUD/PauseButton"});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(LogHas("lets pointers through"));
}

// Every toggle made here appends "<name> on" or "<name> off" to one shared list, so a test can
// check the order of notifications across several toggles.
struct Toggles : UiTest {
    // Builds a 50 by 50 toggle with a child image as its tick. The tick's sprite is named after
    // the toggle, which lets a test look for "Music-tick" among the drawn operations to see
    // whether the tick shows.
    UiToggle* Toggle(const std::string& name, glm::vec2 at, UiToggleGroup* group, bool on) {
        SceneObject* o = Element(name, nullptr, {0, 0}, {0, 0}, {0, 0}, at, {50, 50});
        o->AddComponent<UiImage>();
        SceneObject* tick = Element(name + "Tick", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* t = o->AddComponent<UiToggle>();
        t->graphic = tick->AddComponent<UiImage>();
        tick->GetComponent<UiImage>()->sprite = name + "-tick";
        // The starting state is set before the group is assigned, so building one toggle does not
        // switch off others already in the group.
        t->SetIsOnWithoutNotify(on);
        // The component was already added without a group, so assigning the field alone is not
        // enough; the disabling and enabling that follow make it join.
        t->group = group;
        t->SetEnabled(false);  // joins its group when enabled
        t->SetEnabled(true);
        // Attached last, so the list holds only what the test itself causes and nothing from the
        // setup.
        t->onValueChanged.AddListener(
            [this, name](bool v) { events.push_back(name + (v ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> events;
};

// The silent change must still hide the tick, since only the notification is skipped. The tap at
// (25, 25) then goes the ordinary way: state, event and tick all change.
TEST_F(Toggles, SetWithoutNotifyChangesTheStateSilently) {
    UiToggle* music = Toggle("Music", {0, 0}, nullptr, true);
    music->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(music->isOn());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Draw().FindSprite("Music-tick"), nullptr);
    Tap({25, 25});
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(events, std::vector<std::string>{"Music on"});
    EXPECT_NE(Draw().FindSprite("Music-tick"), nullptr);
}

TEST_F(Toggles, AGroupKeepsOneOn) {
    auto* group = canvasObject->AddComponent<UiToggleGroup>();
    UiToggle* a = Toggle("A", {0, 0}, group, true);
    UiToggle* b = Toggle("B", {100, 0}, group, false);
    UiToggle* c = Toggle("C", {200, 0}, group, false);
    // The toggles are 50 wide and start at x 0, 100 and 200, so x 125 hits B. The group turns A
    // off and reports it before B reports itself on.
    Tap({125, 25});
    EXPECT_EQ(events, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    // The last one on stays on.
    Tap({125, 25});
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(events.size(), 2u);

    // Silently, through the group too.
    c->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(events.size(), 2u);

    // With switching off allowed, a tap on the toggle that is on may leave the group with none on.
    group->allowSwitchOff = true;
    Tap({225, 25});
    EXPECT_FALSE(c->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

// A stand-in for a screen manager that content buttons call by name.
struct ScreenManager : Component {
    std::vector<std::string> calls;
    void PlayGame() { calls.push_back("PlayGame"); }
    void ChangeVolumeFromSlider() { calls.push_back("ChangeVolumeFromSlider"); }
    // The number comes from the binding's "arg" field, so an argument of 2 is recorded as
    // "OpenPanel 2".
    void OpenPanel(int n) { calls.push_back("OpenPanel " + std::to_string(n)); }
};

// Registers the component type and its operations in the constructor, before any load, because
// content refers to both by name.
struct ContentButtons : UiTest {
    ContentButtons() {
        engine.registry()
            .Register<ScreenManager>("ScreenManager")
            .Op("PlayGame", &ScreenManager::PlayGame)
            .Op("ChangeVolumeFromSlider", &ScreenManager::ChangeVolumeFromSlider)
            .Op("OpenPanel", &ScreenManager::OpenPanel);
    }
    // Builds the object description under the canvas; the errors of the load, if any.
    std::vector<std::string> Load(const char* text) {
        // The name given here becomes the prefix of each reported error, which the expected
        // messages below rely on.
        LoadContext ctx(engine, "test.json");
        SceneObject* root = engine.content().BuildObject(json::parse(text), canvasObject, ctx, "");
        if (root) ctx.roots.push_back(root);
        // References such as ".." are settled after the whole tree is built and its root listed,
        // and before the objects awaken, so components wake with their bindings in place.
        ctx.RunFixups();
        if (root) engine.Awaken(*root);
        // Set even when there were errors, so a test can destroy what was built. It is null if
        // nothing was built.
        loaded = root;
        return ctx.errors();
    }
    SceneObject* loaded = nullptr;
};

// Play carries two bindings: one names the component that has the operation, the other leaves it
// out and the operation is found among the target's components. Both run in the order written.
TEST_F(ContentButtons, BindingsCallNamedOperationsAndSurviveRemoveAll) {
    auto errors = Load(R"({"name": "Menu", "components": [{"type": "ScreenManager"}], "children": [
        {"name": "Play", "components": [
            {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "sizeDelta": [200, 100]}},
            {"type": "UiImage", "fields": {"color": "#ff8800"}},
            {"type": "UiButton", "fields": {"onClick": [
                {"target": {"ref": ".."}, "op": "PlayGame", "comp": "ScreenManager"},
                {"target": {"ref": ".."}, "op": "OpenPanel", "arg": 2}]}}]},
        {"name": "Music", "components": [
            {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "anchoredPosition": [0, 500], "sizeDelta": [400, 40]}},
            {"type": "UiSlider", "fields": {"value": 0.5, "onValueChanged": [
                {"target": {"ref": ".."}, "op": "ChangeVolumeFromSlider"}]}}]}]})");
    // The message is evaluated only when the assertion fails, so the front of an empty list is
    // never read.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* manager = loaded->GetComponent<ScreenManager>();
    auto* play = loaded->Find("Play")->GetComponent<UiButton>();
    // No listener was added in code; the call is here to show that it leaves the bindings from
    // content working.
    play->onClick.RemoveAllListeners();
    Tap({100, 50});
    // The value moves from 0.5 to 0.25, a real change, so the slider raises its event and the
    // binding runs.
    loaded->Find("Music")->GetComponent<UiSlider>()->SetValue(0.25f);
    EXPECT_EQ(manager->calls,
              (std::vector<std::string>{"PlayGame", "OpenPanel 2", "ChangeVolumeFromSlider"}));
}

TEST_F(ContentButtons, BrokenBindingsAreReportedWhereTheyAre) {
    struct Case {
        const char* binding;
        const char* error;
    };
    // Each error reads as file, then the path to the faulty field, then the message. The path ends
    // at the field to blame: a misspelt operation at "op", a wrong component at "comp", a missing
    // or unresolved target at "target".
    const Case cases[] = {
        {R"({"target": {"ref": ".."}, "op": "PlayGaem"})",
         "test.json: /children/0/components/0/fields/onClick/0/op: no component of \"Menu\" has an operation "
         "\"PlayGaem\""},
        {R"({"target": {"ref": ".."}, "op": "PlayGame", "comp": "UiButton"})",
         "test.json: /children/0/components/0/fields/onClick/0/comp: \"Menu\" has no component UiButton"},
        {R"({"target": {"ref": "../Nobody"}, "op": "PlayGame"})",
         "test.json: /children/0/components/0/fields/onClick/0/target: reference \"../Nobody\" names no "
         "object"},
        {R"({"op": "PlayGame"})",
         "test.json: /children/0/components/0/fields/onClick/0/target: expected a "
         "reference {\"ref\": \"./path\"}"},
        {R"({"target": {"ref": ".."}})",
         "test.json: /children/0/components/0/fields/onClick/0/op: expected the "
         "name of an operation"},
        {R"({"target": {"ref": ".."}, "op": "PlayGame", "when": 1})",
         "test.json: /children/0/components/0/fields/onClick/0/when: unknown field \"when\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding);
        // The binding is spliced in as the first onClick entry of the first component of Menu's
        // first child, which gives the shared path /children/0/components/0/fields/onClick/0.
        std::string text =
            std::string(R"({"name": "Menu", "components": [{"type": "ScreenManager"}], "children": [
            {"name": "Play", "components": [{"type": "UiButton", "fields": {"onClick": [)") +
            c.binding + "]}}]}]}";
        auto errors = Load(text.c_str());
        ASSERT_FALSE(errors.empty());
        // Only the first error is compared, so a case may produce further ones without failing.
        EXPECT_EQ(errors.front(), c.error);
        // Destroying the Menu and ticking clears it away before the next case builds another of
        // the same name.
        engine.Destroy(loaded);
        engine.Tick();
    }
}

// The binding resolves properly at load and loses its target afterwards, so the fault can only be
// noticed at the press. The press must log it by operation name and carry on.
TEST_F(ContentButtons, ABindingWhoseTargetIsGoneIsLoggedNotFatal) {
    ASSERT_TRUE(Load(R"({"name": "Menu", "children": [
        {"name": "Manager", "components": [{"type": "ScreenManager"}]},
        {"name": "Play", "components": [{"type": "UiButton", "fields": {"onClick": [
            {"target": {"ref": "../Manager"}, "op": "PlayGame"}]}}]}]})")
                    .empty());
    engine.Destroy(loaded->Find("Manager"));
    engine.Tick();
    loaded->Find("Play")->GetComponent<UiButton>()->Press();
    EXPECT_TRUE(LogHas("operation \"PlayGame\": its target is gone"));
}

// An origin of 0 means the left or bottom edge and 1 the right or top edge. The expected rectangle
// is in canvas units, with y growing downwards.
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    CanvasRect drawn;
};

TEST_F(UiTest, APlainImageIsCutToItsFill) {
    // The image spans (100, 100) to (500, 200). A quarter of its 400 width is 100, so filling from
    // the left ends at x 200 and from the right starts at x 400. Three tenths of its 100 height is
    // 30, so filling from the bottom starts at y 170. An amount of 1.5 is held to the full image,
    // and method None ignores the amount.
    const FillCase cases[] = {
        {"none", FillMethod::None, 0.25f, 0, {{100, 100}, {500, 200}}},
        {"from the left", FillMethod::Horizontal, 0.25f, 0, {{100, 100}, {200, 200}}},
        {"from the right", FillMethod::Horizontal, 0.25f, 1, {{400, 100}, {500, 200}}},
        {"from the bottom", FillMethod::Vertical, 0.3f, 0, {{100, 170}, {500, 200}}},
        {"from the top", FillMethod::Vertical, 0.3f, 1, {{100, 100}, {500, 130}}},
        {"over full", FillMethod::Horizontal, 1.5f, 0, {{100, 100}, {500, 200}}},
    };
    SceneObject* o = Element("Progress", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 100});
    auto* image = o->AddComponent<UiImage>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        image->fillOrigin = c.origin;
        RecordingDrawer d = Draw();
        ASSERT_EQ(d.ops.size(), 1u);
        EXPECT_EQ(d.ops[0].kind, RecordingDrawer::Kind::FillRect);
        ExpectRect(d.ops[0].rect, c.drawn.min, c.drawn.max);
    }
    // The horizontal method is still set from the last case, so an amount of zero leaves nothing
    // to draw, not even an empty rectangle.
    image->fillAmount = 0.0f;
    EXPECT_TRUE(Draw().ops.empty());
}

// Unlike the plain image, the rectangle stays at its full 80 by 80 and the fill settings are
// passed along unchanged, leaving the cut to the drawer.
TEST_F(UiTest, ASpriteOrRadialFillGoesToTheDrawerWhole) {
    SceneObject* o = Element("Cooldown", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {80, 80});
    auto* image = o->AddComponent<UiImage>();
    image->sprite = "ring";
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = 0.4f;
    image->fillOrigin = 2;
    image->fillClockwise = false;
    // Kept in a variable because the pointer found below refers into its recorded operations.
    RecordingDrawer d = Draw();
    const auto* op = d.FindSprite("ring");
    ASSERT_NE(op, nullptr);
    ExpectRect(op->rect, {100, 100}, {180, 180});
    EXPECT_EQ(op->fill, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(op->fillAmount, 0.4f);
    EXPECT_EQ(op->fillOrigin, 2);
    EXPECT_FALSE(op->fillClockwise);
}

TEST_F(UiTest, AlphaGroupsMultiplyDownTheTree) {
    SceneObject* toast = Element("Toast", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* outer = toast->AddComponent<UiAlphaGroup>();
    outer->alpha = 0.5f;
    SceneObject* inner = Element("Inner", toast, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* innerGroup = inner->AddComponent<UiAlphaGroup>();
    innerGroup->alpha = 0.5f;
    auto* text = inner->AddComponent<UiText>();
    text->text = "Nice throw!";
    text->color = {1, 0, 0, 0.8f};
    // Both groups and the text's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The temporary
    // recording lives to the end of the statement, long enough to read the colour from it.
    EXPECT_NEAR(Draw().FindText("Nice throw!")->colour.a, 0.2f, 1e-6f);
    // The effective alpha covers the groups alone, 0.5 * 0.5 = 0.25, without the text's 0.8.
    EXPECT_FLOAT_EQ(UiAlphaGroup::EffectiveAlpha(*inner), 0.25f);

    // The inner group now starts afresh, so the outer 0.5 drops out: 0.5 * 0.8 = 0.4.
    innerGroup->ignoreParentGroups = true;
    EXPECT_NEAR(Draw().FindText("Nice throw!")->colour.a, 0.4f, 1e-6f);
    innerGroup->ignoreParentGroups = false;
    // At zero the text is left out of the drawing altogether, not drawn transparent.
    outer->alpha = 0.0f;
    EXPECT_EQ(Draw().FindText("Nice throw!"), nullptr);
}

TEST(UiTextFormat, PlacesArgumentsByIndex) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    };
    // Arguments may repeat or come in any order, and doubled braces give literal ones. An index
    // with no argument, a name or a lone brace stays in the text as written, so a bad pattern is
    // visible and does not fail.
    const Case cases[] = {
        {"{0} ({1}/{2})", {"Throw plates", "1", "3"}, "Throw plates (1/3)"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"{3} left", {"x"}, "{3} left"},
        {"{name} {", {"x"}, "{name} {"},
    };
    for (const auto& c : cases) EXPECT_EQ(UiText::Format(c.pattern, c.args), c.out) << c.pattern;

    // Formatting needs no scene object, and numbers can be passed directly beside strings.
    UiText text;
    text.SetFormat("{0} ({1}/{2})", "Hit Miss Krumb", 2, 5);
    EXPECT_EQ(text.text, "Hit Miss Krumb (2/5)");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A player's button (a key or a pad button) pressed this tick.
void PressPlayerButton(Engine& engine, Button b) {
    InputCommand c;
    // The enum value serves as a bit in the mask. The button is also marked as held, as a real
    // press would be.
    c.pressed = static_cast<uint32_t>(b);
    c.held = c.pressed;
    engine.SetInput(std::move(c));
    engine.Tick();
    // Clears the input so that the next tick does not see the same press again.
    engine.SetInput({});
}

TEST_F(UiTest, APlayersButtonClicksTheTopmostButtonOnScreenThatTakesIt) {
    int hud = 0, resume = 0;
    UiButton* pause = Button("Pause", {0, 0}, {100, 100}, &hud);
    pause->hotkeys = {Button::Pause};
    engine.Tick();
    PressPlayerButton(engine, Button::Pause);
    EXPECT_EQ(hud, 1);

    // A panel drawn over the HUD: its button wins, for either of its keys.
    SceneObject* panel = Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Resume's panel is made after Pause and covers the canvas, so Resume is on top although the
    // two buttons do not overlap. Taking a key depends on drawing order, not on position.
    UiButton* resumeButton = Button("Resume", {800, 500}, {200, 80}, &resume, panel);
    resumeButton->hotkeys = {Button::Pause, Button::Back};
    engine.Tick();
    PressPlayerButton(engine, Button::Pause);
    PressPlayerButton(engine, Button::Back);
    EXPECT_EQ(resume, 2);
    EXPECT_EQ(hud, 1) << "one click a press, on the top one";

    // An inert button on top lets the press through to the next one that takes it.
    resumeButton->interactable = false;
    PressPlayerButton(engine, Button::Pause);
    EXPECT_EQ(hud, 2);
    PressPlayerButton(engine, Button::Back);
    EXPECT_EQ(resume, 2) << "nothing else takes Back";

    // A hidden panel's button takes nothing; a button no key names is never clicked by one.
    resumeButton->interactable = true;
    panel->SetActive(false);
    PressPlayerButton(engine, Button::Back);
    // No button lists Interact, so this press must leave both counts as they were.
    PressPlayerButton(engine, Button::Interact);
    EXPECT_EQ(resume, 2);
    EXPECT_EQ(hud, 2);
}

TEST_F(UiTest, TheArrowsMoveAFocusBetweenThePanelsButtonsAndConfirmPressesTheFocusedOne) {
    int hud = 0, play = 0, shop = 0, settings = 0;
    UiButton* pause = Button("Pause", {0, 0}, {100, 100}, &hud);
    pause->hotkeys = {Button::Pause};
    engine.Tick();
    // The play screen has no shade: the arrows walk the cat and focus nothing.
    PressPlayerButton(engine, Button::FocusDown);
    EXPECT_EQ(ui->focused(), nullptr);

    // A panel: a shade over the whole screen and three buttons, Play (the Confirm one) above the other two
    // side by side.
    SceneObject* panel = Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The full-screen image is what turns the arrows from walking into moving the focus, and it
    // also keeps the HUD beneath out of reach.
    Element("Shade", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->AddComponent<UiImage>();
    UiButton* playButton = Button("Play", {860, 400}, {200, 80}, &play, panel);
    playButton->hotkeys = {Button::Confirm};
    UiButton* shopButton = Button("Shop", {700, 600}, {200, 80}, &shop, panel);
    UiButton* settingsButton = Button("Settings", {1020, 600}, {200, 80}, &settings, panel);
    engine.Tick();
    EXPECT_EQ(ui->focused(), nullptr) << "no focus until the player asks for it";

    struct Step {
        // Qualified because the fixture's Button helper hides the enum's plain name here.
        // Button::Pause still works, as lookup before the double colon skips functions.
        platform::Button press;
        UiButton* focused;
    };
    // The steps form a chain, each starting from the focus the last one left. Centres are Play
    // (960, 440), Shop (800, 640) and Settings (1120, 640), so Shop and Settings are equally far
    // below Play and the order of creation decides.
    const Step steps[] = {
        {Button::FocusDown, playButton},  // the first press shows it on the Confirm button
        {Button::FocusDown, shopButton},  // nearest below, the left one first by the list
        {Button::FocusRight, settingsButton},
        {Button::FocusRight, settingsButton},  // nothing further right: it stays
        {Button::FocusUp, playButton},
        {Button::FocusLeft, shopButton},  // the nearest to the left, though lower
        {Button::FocusDown, shopButton},  // nothing below
    };
    for (const Step& s : steps) {
        PressPlayerButton(engine, s.press);
        EXPECT_EQ(ui->focused(), s.focused) << s.focused->gameObject().name;
    }
    // Shown: a frame around the focused button, and around nothing else.
    RecordingDrawer drawn = Draw();
    int frames = 0;
    for (const auto& op : drawn.ops)
        if (op.kind == RecordingDrawer::Kind::StrokeRect && op.colour == UiSystem::kFocusColour) {
            ++frames;
            // The point is Shop's centre, where the last step left the focus.
            EXPECT_TRUE(op.rect.Contains(glm::vec2(800, 640))) << "around Shop";
        }
    EXPECT_EQ(frames, 1);

    // Confirm presses the focused button, not the panel's main one.
    PressPlayerButton(engine, Button::Confirm);
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(play, 0);
    // An inert focused button loses the focus; Confirm goes to the main button again.
    shopButton->interactable = false;
    PressPlayerButton(engine, Button::Confirm);
    EXPECT_EQ(play, 1);
    EXPECT_EQ(shop, 1);
    // The HUD under the shade is never focused; with the panel gone there is no focus.
    for (platform::Button b : {Button::FocusLeft, Button::FocusUp, Button::FocusLeft})
        PressPlayerButton(engine, b);
    // Pause lies above and to the left of the panel's buttons, so these moves would reach it if
    // buttons under the shade counted.
    EXPECT_NE(ui->focused(), pause);
    panel->SetActive(false);
    // Asked without a tick in between, so the answer must already reflect the hidden panel.
    EXPECT_EQ(ui->focused(), nullptr);
    EXPECT_EQ(hud, 0);
    EXPECT_EQ(settings, 0);
}
}  // namespace
}  // namespace platform
