// Canvas layout: anchored rectangles at different window sizes, scale about the pivot, world buttons,
// draw order and clipping.
#include "UiFixture.h"

#include "platform/ui/UiClip.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiWorldButton.h"

namespace platform {
namespace {

// Checks the canvas from the outside: a test builds a small tree with the fixture's element
// helpers, gives the UI system a screen size or a world-to-screen function, then reads the boxes
// in pixels or the recorded draw operations. Several tests also tap a point, so that what is drawn
// and what is hit are held to the same geometry. Boxes have their origin at the top left with y
// growing downwards. Screen size, match and projection must be set before the layout, draw or tap
// that is to show them.
struct ScreenCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    float scale;
    // Pixel boxes of: the pause button in the top-right corner, an inset full-screen panel, and a label
    // centred at the bottom of that panel.
    CanvasRect pause, panel, label;
};

TEST_F(UiTest, AnchoredElementsFollowTheWindowSize) {
    const ScreenCase cases[] = {
        {"reference",
         {1920, 1080},
         0.0f,
         1.0f,
         {{1700, 20}, {1900, 120}},
         {{50, 50}, {1870, 1030}},
         {{760, 910}, {1160, 1010}}},
        {"half size",
         {960, 540},
         0.0f,
         0.5f,
         {{850, 10}, {950, 60}},
         {{25, 25}, {935, 515}},
         {{380, 455}, {580, 505}}},
        // A wider phone keeping the reference height: same scale, more canvas units across.
        {"wide, match height",
         {2400, 1080},
         1.0f,
         1.0f,
         {{2180, 20}, {2380, 120}},
         {{50, 50}, {2350, 1030}},
         {{1000, 910}, {1400, 1010}}},
        // Width ratio 2, height ratio 1, blended half way in log space: scale sqrt(2).
        {"wide, blended", {3840, 1080}, 0.5f, std::sqrt(2.0f), {}, {}, {}},
    };
    // The pivot is the corner that the offset moves. On the 2400 unit wide canvas the right edge
    // is 2400 - 20 = 2380 and the left 2380 - 200 = 2180; at scale 0.5 the reference box
    // 1700..1900 becomes 850..950.
    SceneObject* pause = Element("Pause", nullptr, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 100});
    // With the anchors on opposite corners the size is added to the parent's, so -100 about a
    // centred pivot leaves 50 units free on each side.
    SceneObject* panel = Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    // Anchored to the panel and not to the canvas: the panel's bottom is at 1030, so the label
    // ends at 1010 and starts at 910.
    SceneObject* label = Element("Label", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {400, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->matchWidthOrHeight = c.match;
        ui->SetScreenSize(c.screen.x, c.screen.y);
        ui->Layout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The blended case gives no boxes and checks the scale alone.
        if (c.pause == CanvasRect{}) continue;
        ExpectRect(pause->GetComponent<UiRect>()->screenRect(), c.pause.min, c.pause.max);
        ExpectRect(panel->GetComponent<UiRect>()->screenRect(), c.panel.min, c.panel.max);
        ExpectRect(label->GetComponent<UiRect>()->screenRect(), c.label.min, c.label.max);
    }
}

// The scale is read with no layout or tick in between, so the new canvas must already know the
// screen size. Its reference resolution is left at the default; 0.5 is 960 over a reference width
// of 1920.
TEST_F(UiTest, ACanvasMadeAfterTheScreenSizeWasSetTakesIt) {
    ui->SetScreenSize(960, 540);
    SceneObject* later = engine.CreateObject("Later");
    auto* c = later->AddComponent<Canvas>();
    c->matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(c->scaleFactor(), 0.5f, 1e-5f);
}

// The first size gives scale 1, so a canvas that missed the change while inactive would still read
// 1 here instead of 0.5.
TEST_F(UiTest, ACanvasThatWasOffWhenTheWindowChangedTakesTheNewSize) {
    ui->SetScreenSize(1920, 1080);
    canvasObject->SetActive(false);
    ui->SetScreenSize(960, 540);
    canvasObject->SetActive(true);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
}

TEST_F(UiTest, ScaleSquashesAboutThePivotAndCarriesToChildren) {
    // Unscaled, this box is 100..300 by 150..250. Halved about its centre (200, 200) it becomes
    // 150..250 by 175..225.
    SceneObject* button = Element("Button", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 100});
    // The icon fills its parent and has no scale of its own, so it matches the button's box only
    // if the parent's scale reaches it.
    SceneObject* icon = Element("Icon", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    button->transform().SetLocalScale({0.5f, 0.5f, 1});
    ui->Layout();
    ExpectRect(button->GetComponent<UiRect>()->screenRect(), {150, 175}, {250, 225});
    ExpectRect(icon->GetComponent<UiRect>()->screenRect(), {150, 175}, {250, 225});
}

TEST_F(UiTest, TextSizeFollowsTheCanvasScale) {
    SceneObject* o = Element("Objective", nullptr, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {400, 60});
    auto* text = o->AddComponent<UiText>();
    text->text = "Break 3 plates";
    text->fontSize = 40;
    ui->SetScreenSize(960, 540);
    // The scale is 0.5, so font size 40 is drawn as 20 and the box 10..410 by 10..70 as 5..205 by
    // 5..35. The recorder stays in a local because the pointer found below is used after this
    // statement.
    RecordingDrawer d = Draw();
    const auto* op = d.FindText("Break 3 plates");
    ASSERT_NE(op, nullptr);
    EXPECT_FLOAT_EQ(op->fontSize, 20.0f);
    ExpectRect(op->rect, {5, 5}, {205, 35});
}

TEST_F(UiTest, CanvasesDrawInSortOrderThenTreeOrder) {
    auto sprite = [&](SceneObject* parent, const std::string& name) {
        SceneObject* o = Element(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        o->AddComponent<UiImage>()->sprite = name;
        return o;
    };
    // The popup is made before the HUD's elements, so creation order alone could not give the
    // expected list.
    SceneObject* top = engine.CreateObject("Popups");
    top->AddComponent<Canvas>()->sortOrder = 5;
    sprite(top, "popup");
    SceneObject* hud = sprite(nullptr, "hud");
    sprite(hud, "hud-child");
    sprite(nullptr, "hud-sibling");

    RecordingDrawer d = Draw();
    std::vector<std::string> order;
    for (auto& op : d.ops) order.push_back(op.text);
    EXPECT_EQ(order, (std::vector<std::string>{"hud", "hud-child", "hud-sibling", "popup"}));
}

// The pause panel lives in the HUD's tree but must cover the tutorial's cards, whose canvas draws over
// the HUD: a canvas inside another that sorts on its own is drawn and hit at its own place, and only there.
TEST_F(UiTest, ACanvasInsideAnotherThatSortsOnItsOwnLeavesTheOuterTree) {
    // The sprite name doubles as the label by which a draw operation is recognised in the order
    // lists.
    auto sprite = [&](SceneObject* parent, const std::string& name) {
        SceneObject* o = Element(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        o->AddComponent<UiImage>()->sprite = name;
        return o;
    };
    sprite(nullptr, "hud");
    SceneObject* pause = sprite(nullptr, "pause");
    auto* pauseCanvas = pause->AddComponent<Canvas>();
    pauseCanvas->sortOrder = 40;
    int resumes = 0;
    // Resume covers the whole reference screen, as the card does, so one tap in the middle tells
    // which of the two lies on top.
    Button("Resume", {0, 0}, {1920, 1080}, &resumes, pause);
    sprite(nullptr, "hud-after");
    SceneObject* cards = engine.CreateObject("Cards");
    cards->AddComponent<Canvas>()->sortOrder = 5;
    SceneObject* card = Element("Card", cards, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1920, 1080});
    card->AddComponent<UiImage>()->sprite = "card";
    int oks = 0;
    card->AddComponent<UiButton>()->onClick.AddListener([&] { ++oks; });

    struct Case {
        bool overrideSorting;
        std::vector<std::string> order;
        int resumes, oks;
    };
    // Without the override the pause canvas's order of 40 counts for nothing: it draws at its
    // place in the HUD's tree and the card takes the tap. With it, 40 beats the cards' 5, and the
    // pause branch moves to the end and takes the tap. The unnamed entry after "pause" is Resume's
    // image, for which Button sets no sprite.
    const Case cases[] = {
        {false, {"hud", "pause", "", "hud-after", "card"}, 0, 1},
        {true, {"hud", "hud-after", "card", "pause", ""}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrideSorting);
        // Both cases share one tree, so the switch must take effect on a live canvas, and the
        // counters start again from zero.
        pauseCanvas->overrideSorting = c.overrideSorting;
        resumes = oks = 0;
        RecordingDrawer d = Draw();
        std::vector<std::string> order;
        for (auto& op : d.ops) order.push_back(op.text);
        EXPECT_EQ(order, c.order);
        Tap({960, 540});
        EXPECT_EQ(resumes, c.resumes);
        EXPECT_EQ(oks, c.oks);
    }
}

TEST_F(UiTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    SceneObject* panel = Element("Pause", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->AddComponent<UiImage>()->sprite = "panel";
    SceneObject* child = Element("Title", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* title = child->AddComponent<UiImage>();
    title->sprite = "title";
    title->SetEnabled(false);
    EXPECT_EQ(Draw().ops.size(), 1u);
    panel->SetActive(false);
    EXPECT_TRUE(Draw().ops.empty());
    // The panel is switched on again so that the empty drawing below can only come from the
    // disabled canvas.
    panel->SetActive(true);
    canvas->SetEnabled(false);
    EXPECT_TRUE(Draw().ops.empty());
}

TEST_F(UiTest, AClipCutsItsBranchForDrawingAndForPointers) {
    SceneObject* list = Element("List", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    list->AddComponent<UiClip>();
    int inside = 0, outside = 0;
    Button("Visible", {20, 20}, {50, 50}, &inside, list);
    Button("ScrolledAway", {300, 20}, {50, 50}, &outside, list);  // at (400, 120), beyond the list's edge
    // This point lies inside ScrolledAway's own box, 400..450 by 120..170, but outside the list's
    // 100..300, so only the clip can keep the click away.
    Tap({420, 140});
    Tap({140, 140});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);

    RecordingDrawer d = Draw();
    EXPECT_EQ(d.openClips(), 0);
    // Asserted before front() and back(), which need a non-empty list. The list has no image of
    // its own, so its clip opens before anything is drawn.
    ASSERT_EQ(d.Count(RecordingDrawer::Kind::PushClip), 1u);
    ExpectRect(d.ops.front().rect, {100, 100}, {300, 300});
    EXPECT_EQ(d.ops.back().kind, RecordingDrawer::Kind::PopClip);
}

TEST_F(UiTest, WorldButtonsSitOverTheirWorldPointOrNowhere) {
    SceneObject* discoBall = engine.CreateObject("DiscoBall");
    discoBall->transform().SetPosition({3, 1, 5});
    int clicks = 0;
    SceneObject* o = Element("DiscoOffer", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {80, 40});
    o->AddComponent<UiImage>();
    auto* offer = o->AddComponent<UiWorldButton>();
    offer->target = discoBall;
    offer->worldOffset = {0, 2, 0};
    offer->onClick.AddListener([&] { ++clicks; });

    // Without a camera the button is nowhere: not drawn, not hit.
    EXPECT_TRUE(Draw().ops.empty());
    // The button's plain anchored box would be -40..40 by -20..20, so this tap would hit if it
    // fell back to that place. The count of 1 after the later tap shows that it did not.
    Tap({0, 0});

    glm::vec3 seen{};
    bool visible = true;
    ui->SetWorldToScreen([&](const glm::vec3& p) -> std::optional<glm::vec2> {
        seen = p;
        if (!visible) return std::nullopt;
        return glm::vec2(p.x * 100.0f, p.z * 100.0f);
    });
    ui->Layout();
    // The point asked for is the target's position plus the offset: (3, 1, 5) + (0, 2, 0). It maps
    // to pixel (300, 500), and the 80 by 40 box is centred there.
    EXPECT_EQ(seen, glm::vec3(3, 3, 5));
    ExpectRect(o->GetComponent<UiRect>()->screenRect(), {260, 480}, {340, 520});
    Tap({300, 500});
    EXPECT_EQ(clicks, 1);

    visible = false;  // behind the camera
    // The same point as the tap that hit, with no layout call in between: the tick itself must
    // notice that the point is gone.
    Tap({300, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AWorldSpaceCanvasHangsOnTheScreenPointOfItsObject) {
    SceneObject* board = engine.CreateObject("ScoreBoard");
    board->transform().SetPosition({2, 0, 4});
    auto* boardCanvas = board->AddComponent<Canvas>();
    boardCanvas->renderMode = CanvasRenderMode::WorldSpace;
    auto* boardRect = board->AddComponent<UiRect>();
    boardRect->sizeDelta = {200, 100};
    boardRect->pivot = {0.5f, 0.0f};  // its top edge on the point: it hangs below
    SceneObject* line = engine.CreateObject("Line", board);
    line->AddComponent<UiRect>()->Stretch();
    line->AddComponent<UiImage>()->sprite = "board";

    EXPECT_EQ(Draw().FindSprite("board"), nullptr);  // no camera yet
    ui->SetWorldToScreen([](const glm::vec3& p) -> std::optional<glm::vec2> {
        if (p.z <= 0.0f) return std::nullopt;
        return glm::vec2(p.x * 100.0f, 500.0f);
    });
    RecordingDrawer d = Draw();
    ASSERT_NE(d.FindSprite("board"), nullptr);
    // The object at (2, 0, 4) maps to (200, 500). The 200 by 100 board is centred across that
    // point and hangs from it, giving 100..300 by 500..600, which the stretched line fills.
    ExpectRect(d.FindSprite("board")->rect, {100, 500}, {300, 600});
    // A negative z makes the function above return no point, and the child's image must vanish
    // along with the canvas.
    board->transform().SetPosition({2, 0, -1});
    EXPECT_EQ(Draw().FindSprite("board"), nullptr);
}

}  // namespace
}  // namespace platform
