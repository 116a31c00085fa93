// The last small widgets as timelines: the per-frame veil, the graphic fading in while on, the delayed tween
// play, the desktop camera turner and the stick that stays put.
#include "../GameFixture.h"

#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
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

}  // namespace
