// The canvas's share of a frame: laying out and painting a busy 300-element screen into the recording
// drawer, and the hit test the input mapper runs for each finger that goes down.
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RecordingDrawer.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace platform;

// Builds one fixed screen of nested rects and times two things over it: painting the whole canvas,
// and asking whether a pointer position is claimed. Panels, buttons and bars are pinned to a
// single anchor point with an explicit size, while backgrounds and labels are stretched instead.
// Both benchmarks install the UI before building the screen, and build it outside the timed loop.
UiRect* Place(SceneObject* o, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

// 10 panels, each with an alpha group, a background and 9 buttons of an image and a label, and 10
// progress bars: 10 + 10 * (1 + 9 * 2) + 100 = 300 elements.
void BuildBusyScreen(Engine& engine) {
    SceneObject* root = engine.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    for (int p = 0; p < 10; ++p) {
        SceneObject* panel = engine.CreateObject("Panel" + std::to_string(p), root);
        // Anchors step by a tenth from 0.05 to 0.95, so panel 3 is at 0.35 and the ten spread
        // evenly across.
        Place(panel, {0.1f * static_cast<float>(p) + 0.05f, 0.5f}, {0, 0}, {180, 900});
        panel->AddComponent<UiAlphaGroup>()->alpha = 0.9f;
        SceneObject* background = engine.CreateObject("Background", panel);
        background->AddComponent<UiRect>()->Stretch();
        background->AddComponent<UiImage>()->cornerRadius = 12.0f;
        for (int b = 0; b < 9; ++b) {
            SceneObject* button = engine.CreateObject("Button" + std::to_string(b), panel);
            // Buttons are 95 apart and 80 high, which leaves a gap of 15; the last one, b = 8, is
            // at 810.
            Place(button, {0.5f, 0.0f}, {0, 50.0f + 95.0f * static_cast<float>(b)}, {160, 80});
            button->AddComponent<UiImage>()->sprite = "button";
            button->AddComponent<UiButton>();
            SceneObject* label = engine.CreateObject("Label", button);
            label->AddComponent<UiRect>()->Stretch();
            auto* text = label->AddComponent<UiText>();
            text->SetFormat("{0} ({1}/{2})", "Task", b, 9);
            text->alignment = TextAnchor::MiddleCenter;
        }
        for (int f = 0; f < 10; ++f) {
            SceneObject* bar = engine.CreateObject("Bar" + std::to_string(f), panel);
            // Bars are 6 apart and 4 high, from -10 to -64, so they stack without overlapping.
            Place(bar, {0.5f, 1.0f}, {0, -10.0f - 6.0f * static_cast<float>(f)}, {160, 4});
            auto* image = bar->AddComponent<UiImage>();
            image->fillMethod = FillMethod::Horizontal;
            image->fillAmount = 0.1f * static_cast<float>(f);
        }
    }
}

void BM_DrawBusyCanvas(benchmark::State& state) {
    Engine engine;
    engine.log().echo = false;
    InstallUi(engine);
    BuildBusyScreen(engine);
    engine.system<UiSystem>()->SetScreenSize(2400, 1080);
    RecordingDrawer drawer;
    for (auto _ : state) {
        // Without this the recording would grow by a frame per iteration, and the ops counter read
        // after the loop would not describe a single frame.
        drawer.Clear();
        ui::DrawCanvas(engine, drawer);
        benchmark::DoNotOptimize(drawer.ops.data());
    }
    state.counters["ops"] = static_cast<double>(drawer.ops.size());
}
BENCHMARK(BM_DrawBusyCanvas)->Unit(benchmark::kMicrosecond);

void BM_ClaimTestOnBusyCanvas(benchmark::State& state) {
    Engine engine;
    engine.log().echo = false;
    InstallUi(engine);
    BuildBusyScreen(engine);
    UiSystem& ui = *engine.system<UiSystem>();
    float x = 0.0f;
    for (auto _ : state) {
        // The first position tested is 37; x climbs to 1924, the first value above 1900, then
        // returns to 0, so the test cycles through 53 positions at one height.
        x = x > 1900.0f ? 0.0f : x + 37.0f;
        benchmark::DoNotOptimize(ui.ClaimsPointer({x, 500.0f}));
    }
}
BENCHMARK(BM_ClaimTestOnBusyCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
