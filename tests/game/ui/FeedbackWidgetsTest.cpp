// The screens' feedback widgets, each on a tiny canvas built in code: the message toast, the graphic
// fader, the screen veil, the squash-on-press button and the hurt flash.
#include "../GameFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "ui/ButtonClickEvent.h"
#include "ui/FadeGraphic.h"
#include "ui/HurtOverlay.h"
#include "ui/ScreenFade.h"
#include "ui/Toast.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Puts one widget at a time on a bare canvas, lets engine time pass in ticks or seconds, and
// compares its alpha, scale or active flag with values worked out by hand. SetUp has to launch the
// engine before it creates the canvas, which is the parent elements fall back on. Elements are
// made asleep, given their components and fields, and then awakened, so a widget starts with the
// values the test chose. SquashButton builds on the same fixture and records the button's scale at
// the moment its action runs.
class Widgets : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }
    // An element not yet awake, so a test can set its fields first; Awaken() brings it to life.
    platform::SceneObject* Element(const std::string& name, glm::vec2 min, glm::vec2 size,
                                   platform::SceneObject* parent = nullptr) {
        auto* o = engine->CreateObject(name, parent ? parent : canvas, /*deferAwake=*/true);
        auto* r = o->AddComponent<platform::UiRect>();
        // Anchors and pivot share one corner, so min is the element's own corner and size its full
        // extent. The squash button at {100, 100} sized {200, 100} covers 100 to 300 across and
        // 100 to 200 up, which is why {150, 150} hits it and {800, 800} misses.
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = min;
        r->sizeDelta = size;
        return o;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine->Tick();
    }
    void Pointer(platform::PointerPhase phase, glm::vec2 at) {
        platform::InputCommand c;
        // The same pointer id in successive calls makes Down, Move and Up one finger's press. A
        // call costs one tick, so time moves on with it.
        c.pointers.push_back({1, phase, at});
        engine->SetInput(c);
        engine->Tick();
    }
    platform::SceneObject* canvas = nullptr;
};

TEST_F(Widgets, ToastFadesOutOverAHundredFramesPerSecondOfDelayAndASecondShowDoublesTheSpeed) {
    auto* o = Element("Toast", {0, 0}, {600, 80});
    o->AddComponent<platform::UiAlphaGroup>();
    // No field links this label to the toast, yet Show must fill it, so it has to be in place as a
    // child before the toast is used.
    auto* label = Element("Text", {0, 0}, {600, 80}, o)->AddComponent<platform::UiText>();
    auto* toast = o->AddComponent<Toast>();
    engine->Awaken(*o);
    EXPECT_EQ(Toast::current.Get(), toast);
    EXPECT_EQ(toast->alpha(), 0.0f) << "hidden until shown";

    toast->Show("New Area Unlocked", 1.5f);
    EXPECT_EQ(label->text, "New Area Unlocked");
    EXPECT_EQ(toast->alpha(), 1.0f);
    // 1.5 s at a hundred frames per second of delay is 150 frames, so a frame takes off 1/150.
    // After 148 about 0.013 is left, and three more go past the end. The fade counts frames, not
    // seconds.
    Ticks(148);
    EXPECT_GT(toast->alpha(), 0.0f) << "150 frames for 1.5 s";
    Ticks(3);
    EXPECT_LE(toast->alpha(), 0.0f);

    toast->Show("Ad Not Available.. Try Again!", 1.5f);
    // Fifty frames bring the alpha down to about 0.67 before the second Show puts it back to full.
    // The first fade is still subtracting, so a frame now takes 2/150.
    Ticks(50);
    toast->Show("Ad Not Available.. Try Again!", 1.5f);
    // Two fades now run side by side: 75 frames from full to nothing.
    Ticks(73);
    EXPECT_GT(toast->alpha(), 0.0f);
    // After 73 frames about 4/150 is left. Three more make 76, one past the 75 needed.
    Ticks(3);
    EXPECT_LE(toast->alpha(), 0.0f);
}

TEST_F(Widgets, FadeGraphicWaitsItsDelayFadesFromItsStartValueAndRemovesOnlyItself) {
    auto* o = Element("Objective", {0, 0}, {400, 80});
    auto* image = o->AddComponent<platform::UiImage>();
    auto* fader = o->AddComponent<FadeGraphic>();
    fader->initialAlphaValue = 128;
    fader->finalAlphaValue = 255;
    fader->fadeDuration = 1.0f;
    fader->delayBeforeFade = 0.5f;
    // 0.2 is neither the start value (128/255, about 0.5) nor the end value, so a fader that
    // touched the image during the delay would show.
    image->SetAlpha(0.2f);
    engine->Awaken(*o);
    RunSeconds(0.5 - 1.0 / 60);
    EXPECT_EQ(image->alpha(), 0.2f) << "nothing happens during the delay";
    // One tick ends the delay and one gives room for the first fade step, which adds about 0.008
    // and stays inside the 0.01 tolerance.
    RunSeconds(1.0 / 60 + 1.0 / 60);
    EXPECT_NEAR(image->alpha(), 128.0f / 255.0f, 0.01f);
    RunSeconds(0.5);
    EXPECT_NEAR(image->alpha(), (128.0f / 255.0f + 1.0f) / 2.0f, 0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(image->alpha(), 1.0f);
    EXPECT_EQ(o->GetComponent<FadeGraphic>(), nullptr);
    EXPECT_TRUE(o->activeInHierarchy()) << "its object stays";
}

TEST_F(Widgets, FadeGraphicCanStartFromTheGraphicsOwnAlpha) {
    auto* o = Element("Objective", {0, 0}, {400, 80});
    auto* text = o->AddComponent<platform::UiText>();
    text->SetAlpha(0.6f);
    auto* fader = o->AddComponent<FadeGraphic>();
    // Replaces initialAlphaValue on waking. The end value, duration and delay keep their defaults,
    // which must bring the text to zero within 1.1 s.
    fader->getCurrentAlphaValue = true;
    fader->disableObjectAfterFade = false;
    engine->Awaken(*o);
    EXPECT_EQ(fader->initialAlphaValue, 153) << "0.6 of 255, truncated";
    RunSeconds(1.1);
    EXPECT_EQ(text->alpha(), 0.0f);
    EXPECT_NE(o->GetComponent<FadeGraphic>(), nullptr) << "kept when asked to";
}

TEST_F(Widgets, ScreenFadeFollowsASmoothCurveAndIgnoresAFadeAskedForDuringOne) {
    auto* o = Element("Veil", {0, 0}, {1920, 1080});
    auto* veil = o->AddComponent<ScreenFade>();
    engine->Awaken(*o);
    EXPECT_EQ(ScreenFade::instance.Get(), veil);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 0.5 it is exactly
    // half.
    EXPECT_EQ(ScreenFade::FadeOutCurve(0.5f), 0.5f);
    EXPECT_NEAR(ScreenFade::FadeOutCurve(0.25f), 0.15625f, 1e-6f);

    // Fading in clears the veil, so alpha starts at 1 and falls to 0. FadeOut goes the other way
    // and covers the screen.
    veil->FadeIn();
    EXPECT_TRUE(veil->isFading);
    EXPECT_EQ(veil->alpha, 1.0f);
    // A whole fade takes 1/0.7, about 1.43 s, so this is its midpoint, where the curve gives 0.5.
    RunSeconds(0.5 / 0.7);
    EXPECT_NEAR(veil->alpha, 0.5f, 0.02f);
    veil->FadeOut();
    RunSeconds(0.3);
    EXPECT_LT(veil->alpha, 0.5f) << "the fade-out was ignored";
    // The rest of the first fade: 1.43 - 0.71 - 0.3, about 0.41 s, with two ticks to spare.
    RunSeconds(1.0 / 0.7 - 0.5 / 0.7 - 0.3 + 2.0 / 60);
    EXPECT_FALSE(veil->isFading);
    EXPECT_EQ(veil->alpha, 0.0f);

    veil->FadeOut();
    EXPECT_TRUE(veil->isFading) << "a fade after the last one ended runs";
    RunSeconds(1.5);
    EXPECT_EQ(veil->alpha, 1.0f);
}

TEST_F(Widgets, ScreenFadeCutShortByHidingDoesNotBlockTheNextOne) {
    auto* o = Element("Veil", {0, 0}, {1920, 1080});
    auto* veil = o->AddComponent<ScreenFade>();
    engine->Awaken(*o);
    veil->FadeIn();
    RunSeconds(0.3);
    // Hiding the object stops the fade midway. If isFading stayed set, the FadeOut below would be
    // ignored and alpha would not reach 1.
    o->SetActive(false);
    o->SetActive(true);
    veil->FadeOut();
    RunSeconds(1.5);
    EXPECT_EQ(veil->alpha, 1.0f);
}

class SquashButton : public Widgets {
  protected:
    void SetUp() override {
        Widgets::SetUp();
        auto* o = Element("Button", {100, 100}, {200, 100});
        o->AddComponent<platform::UiImage>();
        button = o->AddComponent<platform::UiButton>();
        // The listener reads o_ when it runs, not now, so o_ may be filled in a few lines later,
        // as long as that is before the first press.
        button->onClick.AddListener([this] { clicks.push_back(o_->transform().localScale().x); });
        squash = o->AddComponent<ButtonClickEvent>();
        o_ = o;
        engine->Awaken(*o);
        engine->Tick();  // its first frame takes the button's actions over
    }
    float Scale() const { return o_->transform().localScale().x; }
    platform::SceneObject* o_ = nullptr;
    platform::UiButton* button = nullptr;
    ButtonClickEvent* squash = nullptr;
    std::vector<float> clicks;  // the button's scale at each action
};

TEST_F(SquashButton, ReleasedOutsideItScalesBackWithoutAClick) {
    engine->clock().SetTimeScale(0.0f);  // the feedback runs on real time: it works on the pause panel
    Pointer(platform::PointerPhase::Down, {150, 150});
    RunSeconds(0.1);
    EXPECT_NEAR(Scale(), 0.7f, 0.01f);
    // The finger leaves the button before it lifts, so the release lands outside and must not
    // count as a click.
    Pointer(platform::PointerPhase::Move, {800, 800});
    Pointer(platform::PointerPhase::Up, {800, 800});
    RunSeconds(0.15);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SquashButton, AClickRunsTheActionsOnceAfterTheRelease) {
    Pointer(platform::PointerPhase::Down, {150, 150});
    Ticks(2);
    EXPECT_TRUE(clicks.empty()) << "nothing while held";
    EXPECT_LT(Scale(), 1.0f);
    Pointer(platform::PointerPhase::Up, {150, 150});
    // The action has run within the tick of the release, without waiting for the button to grow
    // back.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(squash->isClicked);
    RunSeconds(0.15);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
}

TEST_F(SquashButton, ATapByPathOrAnInertButtonBehaveAsTheButtonWould) {
    platform::ui::PressButton(*engine, "Canvas/Button");
    engine->Tick();
    EXPECT_EQ(clicks.size(), 1u) << "a tap with no pointer before it is a whole press";
    button->interactable = false;
    // Calls the handler directly, so the handler itself has to respect interactable. The count
    // stays at the one click from the tap.
    squash->CallButtonClickEvent();
    EXPECT_EQ(clicks.size(), 1u) << "an inert button runs nothing";
}

TEST_F(Widgets, HurtOverlayFlashesInAndHidesItselfASecondLater) {
    auto* o = Element("Hurt", {0, 0}, {1920, 1080});
    auto* image = o->AddComponent<platform::UiImage>();
    // Starts transparent, so the full alpha expected below can come only from the flash.
    image->SetAlpha(0.0f);
    o->AddComponent<HurtOverlay>();
    engine->Awaken(*o);
    RunSeconds(0.5 + 1.0 / 60);
    EXPECT_EQ(image->alpha(), 1.0f);
    EXPECT_TRUE(o->activeSelf());
    // Brings the total to just over a second, when the overlay switches its own object off.
    RunSeconds(0.5);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
