// A tiny canvas built in code for the canvas tests: an engine with the canvas module, element helpers,
// and ticks driven by pointer events and presses.
#pragma once

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RecordingDrawer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        engine.log().echo = false;
        InstallUi(engine);
        ui = engine.system<UiSystem>();
        canvasObject = engine.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->referenceResolution = {1920.0f, 1080.0f};
        canvas->matchWidthOrHeight = 0.0f;
    }

    // An element with a rectangle: anchors, pivot, offset and size in canvas units.
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 anchorMin,
                         glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        SceneObject* o = engine.CreateObject(name, parent ? parent : canvasObject);
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return o;
    }
    // A button of the given box (top-left anchored, canvas units) with an image and a click counter.
    UiButton* Button(const std::string& name, glm::vec2 min, glm::vec2 size, int* clicks,
                     SceneObject* parent = nullptr) {
        SceneObject* o = Element(name, parent, {0, 0}, {0, 0}, {0, 0}, min, size);
        o->AddComponent<UiImage>();
        auto* b = o->AddComponent<UiButton>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // One tick with these pointer events (canvas units); the command is cleared after it.
    void Tick(std::vector<PointerEvent> pointers = {}, std::vector<std::string> clicks = {}) {
        InputCommand c;
        c.pointers = std::move(pointers);
        c.uiClicks = std::move(clicks);
        engine.SetInput(std::move(c));
        engine.Tick();
        engine.SetInput({});
    }
    void Tap(glm::vec2 at, int id = 0) { Tick({{id, PointerPhase::Down, at}, {id, PointerPhase::Up, at}}); }

    bool LogHas(const std::string& part) {
        for (auto& line : engine.log().lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    RecordingDrawer Draw() {
        RecordingDrawer d;
        ui::DrawCanvas(engine, d);
        return d;
    }

    Engine engine;
    UiSystem* ui = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectRect(const CanvasRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

}  // namespace platform
