// Fades of canvas elements: they move alpha over scaled time, multiply through alpha groups, freeze
// with the pause, and end quietly with their element.
#include "UiFixture.h"

#include "platform/tween/InstallTweens.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiText.h"

namespace platform {
namespace {

// The group and the text sit on the same object, so a group's alpha applies to its own object's
// graphics too. The text starts at half alpha, which keeps its share apart from the group's in the
// drawn result.
struct Fades : UiTest {
    Fades() {
        InstallTweens(engine);
        toast = Element("Toast", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        group = toast->AddComponent<UiAlphaGroup>();
        text = toast->AddComponent<UiText>();
        text->text = "Vending machine jammed!";
        text->color = {1, 1, 0, 0.5f};
    }
    void TickFor(int ticks) {
        for (int i = 0; i < ticks; ++i) engine.Tick();
    }
    // Gives 0 when the text is not drawn at all, since a fully faded element may be left out of
    // the drawing.
    float DrawnAlpha() {
        RecordingDrawer d = Draw();
        const auto* op = d.FindText("Vending machine jammed!");
        return op ? op->colour.a : 0.0f;
    }
    SceneObject* toast = nullptr;
    UiAlphaGroup* group = nullptr;
    UiText* text = nullptr;
};

TEST_F(Fades, AGroupFadeMultipliesWhatItsBranchDraws) {
    group->alpha = 0.0f;
    // Linear easing makes the halfway value exact: 15 of the 30 ticks in half a second give 0.5,
    // drawn as 0.5 * 0.5 = 0.25.
    ui::FadeAlpha(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
    TickFor(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(DrawnAlpha(), 0.25f, 1e-3f);
    TickFor(15);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 1e-4f);
}

TEST_F(Fades, ATextsOutlineFadesWithItAndScalesWithTheCanvas) {
    text->outlineColour = {0, 0, 0, 0.8f};
    text->outlineWidth = 2.0f;
    group->alpha = 0.5f;
    RecordingDrawer d = Draw();
    const auto* op = d.FindText("Vending machine jammed!");
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->outlineColour.a, 0.8f * 0.5f * 0.5f, 1e-5f) << "the group's and the text's own alpha";
    // Dividing by the font size cancels the canvas scale, so the check holds at any screen size.
    EXPECT_NEAR(op->outlineWidth / op->fontSize, 2.0f / text->fontSize, 1e-5f) << "canvas units, like the font";

    text->outlineWidth = 0.0f;
    EXPECT_EQ(Draw().FindText("Vending machine jammed!")->outlineWidth, 0.0f) << "no outline asked, none drawn";
}

TEST_F(Fades, AGraphicFadeKeepsItsColourAndFreezesWithThePause) {
    // The text starts at 0.5, so half of the one second leaves 0.25. With time stopped, 30 more
    // ticks change nothing, and the last 30 finish the fade.
    ui::FadeAlpha(*text, 0.0f, 1.0f).SetEase(Ease::Linear);
    TickFor(30);
    EXPECT_NEAR(text->alpha(), 0.25f, 1e-3f);
    EXPECT_EQ(glm::vec3(text->color), glm::vec3(1, 1, 0));
    engine.clock().SetTimeScale(0.0f);
    TickFor(30);
    EXPECT_NEAR(text->alpha(), 0.25f, 1e-3f);
    engine.clock().SetTimeScale(1.0f);
    TickFor(30);
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.0f);
}

TEST_F(Fades, AColourFadeEndsQuietlyWhenItsElementIsDestroyed) {
    bool completed = false;
    ui::FadeColor(*text, {1, 0, 0, 1}, 1.0f).OnComplete([&] { completed = true; });
    TickFor(10);
    engine.Destroy(toast);
    // Runs well past the 50 ticks the fade had left, so a completion still pending would have
    // fired by now.
    TickFor(60);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace platform
