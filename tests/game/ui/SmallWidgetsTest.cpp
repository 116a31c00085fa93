// The last small widgets as timelines: the per-frame veil, the graphic fading in while on, the delayed tween
// play, the desktop camera turner and the stick that stays put.
#include "../GameFixture.h"

#include "platform/input/InputMapper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "presentation/TransitionMove.h"
#include "ui/SmallWidgets.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class SmallWidgets : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        engine->LoadScene(1);
        engine->Tick();
    }
};

TEST_F(SmallWidgets, TheCameraVeilFadesEachTimeItComesOn) {
    struct Row {
        bool fadeIn;
        float atStart, halfway, atEnd;
    };
    for (const Row r : {Row{true, 1.0f, 0.5f, 0.0f}, Row{false, 0.0f, 0.5f, 1.0f}}) {
        auto* o = engine->CreateObject("Veil");
        o->SetActive(false);
        auto* fade = o->AddComponent<CameraFade>();
        fade->isFadeIn = r.fadeIn;
        fade->speedScale = 2.0f;  // half a second a fade
        o->SetActive(true);
        EXPECT_FLOAT_EQ(fade->alpha, r.atStart);
        RunSeconds(0.25);
        EXPECT_NEAR(fade->alpha, r.halfway, 0.1f);
        RunSeconds(0.3);
        EXPECT_FALSE(fade->isFading);
        EXPECT_FLOAT_EQ(fade->alpha, r.atEnd);
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_TRUE(fade->isFading) << "again at the next activation";
    }
}

TEST_F(SmallWidgets, TheImageFadesInWhileOnAndOutAsItGoes) {
    auto* o = engine->CreateObject("Picture");
    o->SetActive(false);
    auto* image = o->AddComponent<platform::UiImage>();
    auto* fader = o->AddComponent<ImageFader>();
    fader->fadeDuration = 2.0f;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    RunSeconds(1.0);
    EXPECT_NEAR(image->color.a, 0.75f, 0.03f) << "halfway on the default ease, out-quad";
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    o->SetActive(false);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "faded out over a second as it went off";
}

TEST_F(SmallWidgets, TheDialogsTweenPlaysTenSecondsAfterItIsAsked) {
    auto* o = engine->CreateObject("Dialog");
    auto* rect = o->AddComponent<platform::UiRect>();
    auto* move = o->AddComponent<TransitionMove>();
    move->runOnStart = false;
    move->to = {100, 0};
    move->duration = 0.5f;
    auto* dots = o->AddComponent<ObjectiveDialogDotTween>();
    engine->Tick();
    dots->DOtweePlayWithDelay();
    RunSeconds(9.9);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f);
}

TEST_F(SmallWidgets, TheDesktopTurnerFollowsAAndDAndTheLook) {
    auto* o = engine->CreateObject("Turner");
    o->AddComponent<camerarotate>();
    auto yaw = [&] {
        glm::vec3 f = o->transform().rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    };
    struct Row {
        glm::vec2 stick, look;
        float degrees;  // after 30 ticks
    };
    for (const Row r : {Row{{-1, 0}, {0, 0}, 45.0f}, Row{{1, 0}, {0, 0}, -45.0f}, Row{{0, 0}, {2, 0}, 45.0f}, Row{{0, 0}, {-2, 0}, -45.0f}}) {
        o->transform().SetRotation(glm::quat(1, 0, 0, 0));
        for (int i = 0; i < 30; ++i) {
            platform::InputCommand c;
            c.joystick = r.stick;
            c.look = r.look;
            engine->SetInput(c);
            engine->Tick();
        }
        EXPECT_NEAR(yaw(), r.degrees, 0.5f);
    }
}

// A finger on the fixed stick, through the window's mapper: the drag is the movement input and the handle
// shows it, the background never leaves where it was placed, and letting go stops the cat and centres the
// handle.
TEST_F(SmallWidgets, TheFixedStickStaysPutWhileItsDragIsTheMovementInput) {
    auto* ui = engine->system<platform::UiSystem>();
    ASSERT_NE(ui, nullptr);
    ui->SetScreenSize(1920, 1080);
    platform::SceneObject* canvasObject = engine->CreateObject("Stick canvas");
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->referenceResolution = {1920.0f, 1080.0f};
    canvas->sortOrder = 100;  // over the gameplay screens
    auto element = [&](const char* name, platform::SceneObject* parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
        platform::SceneObject* o = engine->CreateObject(name, parent);
        auto* r = o->AddComponent<platform::UiRect>();
        r->anchorMin = r->anchorMax = anchor;
        r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return r;
    };
    platform::UiRect* zone = element("Stick", canvasObject, {0.25f, 0.5f}, {0, 0}, {960, 1080});
    auto* stick = zone->gameObject().AddComponent<platform::UiFloatingJoystick>();
    platform::UiRect* bg = element("Background", &zone->gameObject(), {0.5f, 0.5f}, {-200, 250}, {200, 200});
    bg->gameObject().AddComponent<platform::UiImage>();
    platform::UiRect* knob = element("Handle", &bg->gameObject(), {0.5f, 0.5f}, {0, 0}, {80, 80});
    knob->gameObject().AddComponent<platform::UiImage>();
    stick->background = bg;
    stick->handle = knob;
    stick->handleRange = 60.0f;
    zone->gameObject().AddComponent<FixedJoystick>();

    platform::InputMapper mapper;
    mapper.SetWindowSize(1920, 1080);
    mapper.SetCanvasScale(ui->PointerScale());
    mapper.SetPointerClaimTest([ui](glm::vec2 p) { return ui->ClaimsPointer(p); });
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 5;
        e.tfinger.x = x / 1920.0f;
        e.tfinger.y = y / 1080.0f;
        return e;
    };
    struct Step {
        Uint32 event;      // the finger's event, at a canvas point
        glm::vec2 at;
        glm::vec2 input;   // the command's movement that tick
        glm::vec2 handle;  // where the handle shows it, in the background
    };
    const Step steps[] = {
        // clang-format off
        {SDL_FINGERDOWN,   {300, 700}, {0.0f, 0.0f},  {0, 0}},     // down away from the background
        {SDL_FINGERMOTION, {350, 700}, {0.5f, 0.0f},  {30, 0}},    // half the mapper's radius right
        {SDL_FINGERMOTION, {300, 600}, {0.0f, 1.0f},  {0, -60}},   // a full tilt up: forward
        {SDL_FINGERMOTION, {500, 900}, {0.7071f, -0.7071f}, {42.43f, 42.43f}},  // past the rim: held at it
        {SDL_FINGERUP,     {500, 900}, {0.0f, 0.0f},  {0, 0}},
        // clang-format on
    };
    engine->Tick();  // the stick's first frame: its home is taken
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "finger at " << s.at.x << "," << s.at.y);
        mapper.Handle(finger(s.event, s.at.x, s.at.y));
        platform::InputCommand c = mapper.TakeCommand();
        EXPECT_NEAR(c.joystick.x, s.input.x, 1e-3f);
        EXPECT_NEAR(c.joystick.y, s.input.y, 1e-3f);
        engine->SetInput(c);
        engine->Tick();
        EXPECT_EQ(stick->held(), s.event != SDL_FINGERUP);
        EXPECT_NEAR(knob->anchoredPosition.x, s.handle.x, 0.01f);
        EXPECT_NEAR(knob->anchoredPosition.y, s.handle.y, 0.01f);
        EXPECT_EQ(bg->anchoredPosition, glm::vec2(-200, 250)) << "the background stays where it was placed";
    }
}

}  // namespace
