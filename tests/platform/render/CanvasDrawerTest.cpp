// The canvas drawer's geometry, read back from the ImGui draw list without a window: where texts land for
// each alignment and wrap, which part of an image a fill shows, and how clips nest.
#include "platform/render/ImGuiCanvasDrawer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <functional>

namespace platform {
namespace {

// Draws texts, images and clips through ImGuiCanvasDrawer into ImGui's background draw list, then
// checks the vertices and clip rectangles found there. The fixture opens an ImGui context and one
// frame for each test, and Drawn measures what a single drawing call appended. Y grows downwards,
// so the smaller y is the upper one. Tests of this fixture are skipped where the font file is
// absent, since the text checks need real glyphs.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Starts inside out, with min at FLT_MAX and max at -FLT_MAX, so the first vertex sets both
// corners. When nothing is drawn it stays that way and size() is negative, which the greater-than
// checks catch.
struct Box {
    glm::vec2 min{FLT_MAX}, max{-FLT_MAX};
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
};

class CanvasDrawerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip leaves SetUp before a context exists, but GoogleTest still runs TearDown, which
        // has to cope with that.
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no UI font installed";
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name stops ImGui from reading or writing its settings file, so no saved state
        // passes between runs.
        io.IniFilename = nullptr;
        // There is no window to supply a size, and NewFrame needs one.
        io.DisplaySize = ImVec2(640, 480);
        fonts.push_back(io.Fonts->AddFontFromFileTTF(kFont, 20.0f));
        fonts.push_back(io.Fonts->AddFontFromFileTTF(kFont, 40.0f));
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // The pixels are not used. The call is made because it builds the font atlas, which must
        // be ready before NewFrame.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // No texture is uploaded; the atlas gets a fixed non-zero id and nothing here ever samples
        // it.
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
        ImGui::NewFrame();
        list = ImGui::GetBackgroundDrawList();
        drawer = std::make_unique<ImGuiCanvasDrawer>(*list, fonts, nullptr);
    }
    void TearDown() override {
        // The drawer was built on a list that belongs to the ImGui context, so it goes before the
        // context does.
        drawer.reset();
        // False after a skipped SetUp. Otherwise the frame opened there is closed before its
        // context is destroyed.
        if (ImGui::GetCurrentContext()) {
            ImGui::EndFrame();
            ImGui::DestroyContext();
        }
    }

    // The box around the vertices one drawing call added.
    Box Drawn(const std::function<void()>& draw) {
        // Drawing appends to the list, so the vertices from this index on belong to this call. The
        // list is not cleared within a test, and several draws can be measured in turn.
        int before = list->VtxBuffer.Size;
        draw();
        Box b;
        for (int i = before; i < list->VtxBuffer.Size; ++i) {
            glm::vec2 p(list->VtxBuffer[i].pos.x, list->VtxBuffer[i].pos.y);
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        return b;
    }

    std::vector<ImFont*> fonts;
    // Owned by the ImGui context; valid from SetUp until TearDown destroys the context.
    ImDrawList* list = nullptr;
    std::unique_ptr<ImGuiCanvasDrawer> drawer;
};

TEST_F(CanvasDrawerTest, TextsSitWhereTheirAlignmentPutsThem) {
    const CanvasRect rect{{100, 100}, {300, 200}};
    struct Case {
        TextAnchor anchor;
        float wantX;  // where the text's box should be: -1 left edge, 0 centre, 1 right edge
        float wantY;  // -1 top, 0 middle, 1 bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, -1}, {TextAnchor::UpperCenter, 0, -1}, {TextAnchor::UpperRight, 1, -1},
        {TextAnchor::MiddleLeft, -1, 0}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, 1, 0},
        {TextAnchor::LowerLeft, -1, 1},  {TextAnchor::LowerCenter, 0, 1},  {TextAnchor::LowerRight, 1, 1},
    };
    for (const auto& c : cases) {
        TextDraw t;
        t.rect = rect;
        t.text = "Level 3";
        t.fontSize = 20.0f;
        t.alignment = c.anchor;
        Box b = Drawn([&] { drawer->Text(t); });
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Guards the position checks: an empty draw would have a negative width here.
        ASSERT_GT(b.size().x, 30.0f);
        // Glyph boxes sit a few pixels inside the line's box (bearings, ascent and descent).
        float x = c.wantX < 0   ? b.min.x - rect.min.x
                  : c.wantX > 0 ? rect.max.x - b.max.x
                                : b.centre().x - 200.0f;
        // x is the gap to the wanted edge, or the offset from the rectangle's centre column at
        // 200, so one check near zero serves all nine anchors.
        EXPECT_NEAR(x, 0.0f, 3.0f);
        float y = c.wantY < 0   ? b.min.y - rect.min.y
                  : c.wantY > 0 ? rect.max.y - b.max.y
                                : b.centre().y - 150.0f;
        // The rectangle is 100 high and the line about 20, so a text in the wrong row is off by
        // about 40, far beyond this tolerance.
        EXPECT_NEAR(y, 0.0f, 7.0f);
    }
}

TEST_F(CanvasDrawerTest, LongTextsWrapAtTheRectanglesWidthAndLineBreaksAlwaysBreak) {
    TextDraw t;
    t.rect = {{0, 0}, {120, 300}};
    t.text = "Break vases, mugs and pots in the classroom";
    t.fontSize = 20.0f;
    Box wrapped = Drawn([&] { drawer->Text(t); });
    // One pixel of slack over the rectangle's width of 120.
    EXPECT_LE(wrapped.max.x, 121.0f);
    EXPECT_GT(wrapped.size().y, 3 * 20.0f) << "four or more lines";

    // Same text and rectangle, so only the flag explains the difference: the line now runs past
    // the right edge and stays one line high.
    t.wrap = false;
    Box oneLine = Drawn([&] { drawer->Text(t); });
    EXPECT_GT(oneLine.max.x, 200.0f);
    EXPECT_LT(oneLine.size().y, 22.0f);

    // Wrapping is still off here, so the line break alone has to make the second line.
    t.text = "Level\nComplete";
    Box twoLines = Drawn([&] { drawer->Text(t); });
    EXPECT_GT(twoLines.size().y, 20.0f);
    EXPECT_LT(twoLines.size().y, 42.0f);

    // A word longer than the box still shows, cut into pieces rather than looping forever.
    t.wrap = true;
    // At 5 pixels wide the box cannot hold the word, and a height over 40 means it was cut into
    // more than two lines of 20.
    t.rect = {{0, 0}, {5, 300}};
    t.text = "Unbelievable";
    Box narrow = Drawn([&] { drawer->Text(t); });
    EXPECT_GT(narrow.size().y, 40.0f);
}

TEST_F(CanvasDrawerTest, FillsShowTheRightPartOfAnImage) {
    const CanvasRect rect{{100, 100}, {200, 200}};  // centre (150, 150)
    struct Case {
        const char* what;
        FillMethod fill;
        float amount;
        // What the number means depends on the fill. In these cases horizontal takes 0 as left and
        // 1 as right, vertical 0 as bottom and 1 as top, and radial 0 as bottom, 1 as right and 2
        // as top.
        int origin;
        bool clockwise;
        Box want;
    };
    // A left quarter ends at 100 + 0.25 * 100 = 125. A radial quarter clockwise from the top
    // covers the upper right square. An eighth clockwise from the right turns 45 degrees to the
    // lower right corner, so its bounding box is already that whole square, though only half of it
    // is filled. The plain image ignores its amount of 0.3.
    const Case cases[] = {
        {"none", FillMethod::None, 0.3f, 0, true, {{100, 100}, {200, 200}}},
        {"left quarter", FillMethod::Horizontal, 0.25f, 0, true, {{100, 100}, {125, 200}}},
        {"right quarter", FillMethod::Horizontal, 0.25f, 1, true, {{175, 100}, {200, 200}}},
        {"bottom half", FillMethod::Vertical, 0.5f, 0, true, {{100, 150}, {200, 200}}},
        {"top half", FillMethod::Vertical, 0.5f, 1, true, {{100, 100}, {200, 150}}},
        {"from the top, clockwise, a quarter",
         FillMethod::Radial360,
         0.25f,
         2,
         true,
         {{150, 100}, {200, 150}}},
        {"from the top, anticlockwise, a quarter",
         FillMethod::Radial360,
         0.25f,
         2,
         false,
         {{100, 100}, {150, 150}}},
        {"from the bottom, clockwise, a half",
         FillMethod::Radial360,
         0.5f,
         0,
         true,
         {{100, 100}, {150, 200}}},
        {"from the right, clockwise, an eighth",
         FillMethod::Radial360,
         0.125f,
         1,
         true,
         {{150, 150}, {200, 200}}},
        {"full ring", FillMethod::Radial360, 1.0f, 0, true, {{100, 100}, {200, 200}}},
    };
    for (const auto& c : cases) {
        ImageDraw img;
        img.rect = rect;
        img.fill = c.fill;
        img.fillAmount = c.amount;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        Box b = Drawn([&] { drawer->Image(img); });
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(b.min.x, c.want.min.x, 0.01f);
        EXPECT_NEAR(b.min.y, c.want.min.y, 0.01f);
        EXPECT_NEAR(b.max.x, c.want.max.x, 0.01f);
        EXPECT_NEAR(b.max.y, c.want.max.y, 0.01f);
    }

    // Nothing at all for an empty fill or an invisible colour.
    ImageDraw empty;
    empty.rect = rect;
    empty.fill = FillMethod::Radial360;
    empty.fillAmount = 0.0f;
    // Taken once for both draws below; neither may add a vertex.
    int before = list->VtxBuffer.Size;
    drawer->Image(empty);
    // Back to an unfilled image, which ignores the amount, so that the zero alpha alone has to
    // hide the second draw.
    empty.fill = FillMethod::None;
    empty.colour.a = 0.0f;
    drawer->Image(empty);
    EXPECT_EQ(list->VtxBuffer.Size, before);
}

TEST_F(CanvasDrawerTest, ARotatedImageTurnsAboutItsCentre) {
    ImageDraw bar;
    bar.rect = {{100, 140}, {200, 160}};  // 100 wide, 20 high
    // The bar turns about (150, 150), so its 100 by 20 becomes 20 by 100: x from 140 to 160 and y
    // from 100 to 200.
    bar.rotation = 90.0f;
    Box b = Drawn([&] { drawer->Image(bar); });
    EXPECT_NEAR(b.size().x, 20.0f, 0.01f);
    EXPECT_NEAR(b.size().y, 100.0f, 0.01f);
    EXPECT_NEAR(b.centre().x, 150.0f, 0.01f);
    EXPECT_NEAR(b.centre().y, 150.0f, 0.01f);

    // A quarter fill from the left, turned clockwise a quarter, is the top quarter of the turned bar.
    bar.fill = FillMethod::Horizontal;
    // Before the turn the fill covers x from 100 to 125. The left end swings to the top, so it
    // must cover y from 100 to 125 afterwards, which shows that the fill is cut before the
    // rotation.
    bar.fillAmount = 0.25f;
    Box q = Drawn([&] { drawer->Image(bar); });
    EXPECT_NEAR(q.min.y, 100.0f, 0.01f);
    EXPECT_NEAR(q.max.y, 125.0f, 0.01f);
}

TEST_F(CanvasDrawerTest, ClipsNestAndAnUnmatchedPopIsHarmless) {
    // Reads the top of ImGui's own clip stack, whose four numbers are the two corners and not a
    // corner and a size.
    auto currentClip = [&] {
        ImVec4 c = list->_ClipRectStack.back();
        return CanvasRect{{c.x, c.y}, {c.z, c.w}};
    };
    CanvasRect screen = currentClip();
    drawer->PushClip({{10, 10}, {200, 200}});
    drawer->PushClip({{100, 0}, {300, 150}});
    // A nested clip is the overlap of both: the larger of the minimums, (100, 10), and the smaller
    // of the maximums, (200, 150).
    EXPECT_EQ(currentClip(), (CanvasRect{{100, 10}, {200, 150}}));
    EXPECT_EQ(drawer->clipDepth(), 2);
    drawer->PopClip();
    EXPECT_EQ(currentClip(), (CanvasRect{{10, 10}, {200, 200}}));
    drawer->PopClip();
    drawer->PopClip();  // one too many: ignored
    EXPECT_EQ(drawer->clipDepth(), 0);
    // The stack still ends at the rectangle it had before the first push, so the extra pop did not
    // remove ImGui's own entry.
    EXPECT_EQ(currentClip(), screen);
}

}  // namespace
}  // namespace platform
